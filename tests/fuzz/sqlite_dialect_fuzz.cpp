// The SQLite adapter. A statement (GBK bytes read as the ADO layer reads them) that the adapter
// skips holds no SQL for SQLite itself (sqlite3_prepare_v2 finds nothing but blanks and
// comments), unless it is a use statement; any statement adapts without fault.
#include <sqlite3.h>

#include <QString>

#include "fuzz_support.h"
#include "platform/ado/sqlite_dialect.h"
#include "platform/text/gbk.h"

namespace {

sqlite3* Database() {
    static sqlite3* database = [] {
        sqlite3* opened = nullptr;
        Require(sqlite3_open(":memory:", &opened) == SQLITE_OK, "an SQLite database");
        return opened;
    }();
    return database;
}

// SQLite finds no statement in text, which it reads up to its first zero character: nothing but
// blanks and comments.
bool SqliteFindsNoStatement(const QString& text) {
    const QByteArray utf8 = text.toUtf8().left(text.toUtf8().indexOf('\0'));
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int result = sqlite3_prepare_v2(Database(), utf8.constData(),
                                          static_cast<int>(utf8.size()), &statement, &tail);
    sqlite3_finalize(statement);
    return result == SQLITE_OK && statement == nullptr && tail == utf8.constData() + utf8.size();
}

bool IsUseStatement(const QString& text) {
    const QString start = text.trimmed();
    return start.left(3).compare(QStringLiteral("use"), Qt::CaseInsensitive) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString statement = platform::FromGbk(InputBytes(data, size));
    const platform::ado::SqliteStatement adapted = platform::ado::AdaptForSqlite(statement);
    if (!adapted.runs) {
        Require(SqliteFindsNoStatement(statement) || IsUseStatement(statement),
                "a statement with a token outside comments is never skipped");
    }
    return 0;
}
