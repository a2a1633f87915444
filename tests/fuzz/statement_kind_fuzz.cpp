// Which statements keep the prepared ones. A statement (GBK bytes read as the ADO layer reads
// them) that is said to leave the schema and the session as they were is, wherever SQLite can
// prepare it against a copy of the shop's tables, one statement and nothing after it but blanks
// and comments, and SQLite's authorizer sees it do nothing but read and change rows.
#include <sqlite3.h>

#include <QString>

#include "fuzz_support.h"
#include "platform/ado/statement_kind.h"
#include "platform/text/gbk.h"

namespace {

// The actions of a plain SELECT, INSERT, UPDATE or DELETE; every other one (a definition, a
// pragma, an attach, a transaction) changes the schema or the session.
int OnlyRowActions(void* changes, int action, const char*, const char*, const char*, const char*) {
    switch (action) {
        case SQLITE_SELECT:
        case SQLITE_READ:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE:
            break;
        default:
            *static_cast<bool*>(changes) = true;
    }
    return SQLITE_OK;
}

sqlite3* Database() {
    static sqlite3* database = [] {
        sqlite3* opened = nullptr;
        Require(sqlite3_open(":memory:", &opened) == SQLITE_OK, "an SQLite database");
        Require(sqlite3_exec(opened,
                             "create table item_shop (sort_idx int, in_use int, item_type int, "
                             "sub_type int, item_guid int, cur_num int, max_num int, "
                             "batch_size int, batch_price int, batch_discount_price int, "
                             "group_limit int, group_rate int, sell_count int, "
                             "rent_remain_sec int, hot_sell int);"
                             "create table item_shop0 as select * from item_shop;",
                             nullptr, nullptr, nullptr) == SQLITE_OK,
                "the shop's tables");
        return opened;
    }();
    return database;
}

// Nothing but blanks and comments in text, as SQLite reads it.
bool NoStatementIn(const char* text, int size) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(Database(), text, size, &statement, nullptr);
    sqlite3_finalize(statement);
    return result == SQLITE_OK && statement == nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = platform::FromGbk(InputBytes(data, size));
    if (!platform::ado::KeepsSchemaAndSession(text)) {
        return 0;
    }
    // SQLite reads the text up to its first zero character.
    QByteArray utf8 = text.toUtf8();
    utf8.truncate(utf8.indexOf('\0') < 0 ? utf8.size() : utf8.indexOf('\0'));
    bool changes = false;
    sqlite3_set_authorizer(Database(), OnlyRowActions, &changes);
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int result = sqlite3_prepare_v2(Database(), utf8.constData(),
                                          static_cast<int>(utf8.size()), &statement, &tail);
    sqlite3_set_authorizer(Database(), nullptr, nullptr);
    sqlite3_finalize(statement);
    if (result != SQLITE_OK || statement == nullptr) {
        return 0;
    }
    Require(!changes, "a statement that keeps the prepared ones only reads and changes rows");
    const int rest = static_cast<int>(utf8.constData() + utf8.size() - tail);
    Require(NoStatementIn(tail, rest), "a statement that keeps the prepared ones is alone");
    return 0;
}
