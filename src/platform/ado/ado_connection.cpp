#include "platform/ado/ado_connection.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include "platform/ado/ado_recordset.h"
#include "platform/ado/error_texts.h"
#include "platform/ado/members.h"
#include "platform/ado/sqlite_dialect.h"
#include "platform/ado/variant_values.h"
#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

QString NewConnectionName() {
    static int next = 0;
    return QStringLiteral("ado-connection-%1").arg(++next);
}

// Qt 6.4's ODBC driver hands over a column's table name with the NULs of its buffer behind it.
QString WithoutNuls(QString text) {
    qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0) {
        text.truncate(nul);
    }
    return text;
}

}  // namespace

ConnectionObject::ConnectionObject() : name_(NewConnectionName()) {
    database_ = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name_);
}

ConnectionObject::~ConnectionObject() {
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

// The SQLite driver has no wide-character entry points, and unixODBC narrows the wide texts
// that Qt hands it by keeping each character's low byte (measured: "é" arrives as 0xE9 also
// under a UTF-8 locale). Texts for that driver therefore travel as their UTF-8 bytes, one byte
// per character, and come back the same way. Bound values and fetched data are not affected:
// the driver converts those itself.
QString ConnectionObject::ToDriverText(const QString& text) const {
    return narrowDriver_ ? QString::fromLatin1(text.toUtf8()) : text;
}

QString ConnectionObject::FromDriverText(const QString& text) const {
    return narrowDriver_ ? QString::fromUtf8(text.toLatin1()) : text;
}

void ConnectionObject::Fail(const QSqlError& error, const char* fallback) const {
    QString text = FromDriverText(error.text()).trimmed();
    throw CallError(text.isEmpty() ? std::string(fallback) : ToGbk(text));
}

bool ConnectionObject::IsOpen() const {
    return database_.isOpen();
}

void ConnectionObject::Open(const std::string& connectionString) {
    if (IsOpen()) {
        throw CallError(error_texts::kAlreadyOpen);
    }
    DriverConnectionString forDriver = ForServingDriver(connectionString);
    if (!forDriver.error.isEmpty()) {
        throw CallError(ToGbk(forDriver.error));
    }
    driver_ = forDriver.driver;
    narrowDriver_ = driver_ == ServingDriver::Sqlite;
    database_.setDatabaseName(ToDriverText(forDriver.text));
    if (!database_.open()) {
        Fail(database_.lastError(), "The connection could not be opened.");
    }
}

void ConnectionObject::RequireOpen() const {
    if (!IsOpen()) {
        throw CallError(error_texts::kClosed);
    }
}

void ConnectionObject::Close() {
    RequireOpen();
    database_.close();
    inTransaction_ = false;
}

StatementResult ConnectionObject::Run(const std::string& statement,
                                      const std::vector<automation::Value>& parameters) {
    if (!IsOpen()) {
        throw CallError(error_texts::kBadConnection);
    }
    QString text = FromGbk(statement);
    const QString original = text;
    if (driver_ == ServingDriver::Sqlite) {
        SqliteStatement adapted = AdaptForSqlite(text);
        if (!adapted.runs) {
            return StatementResult{};
        }
        text = adapted.text;
    }
    QSqlQuery query(database_);
    // Scrollable queries make FreeTDS open server cursors; the result is fetched whole anyway.
    query.setForwardOnly(true);
    bool ran = false;
    if (parameters.empty()) {
        ran = query.exec(ToDriverText(text));
    } else if (query.prepare(ToDriverText(text))) {
        for (const auto& parameter : parameters) {
            query.addBindValue(VariantOfValue(parameter));
        }
        ran = query.exec();
    }
    if (!ran) {
        Fail(query.lastError(), "The statement could not be run.");
    }
    StatementResult result;
    result.hasRows = query.isSelect();
    result.rowsAffected = query.numRowsAffected();
    if (!result.hasRows) {
        return result;
    }
    QSqlRecord record = query.record();
    for (int column = 0; column < record.count(); ++column) {
        QString name = FromDriverText(WithoutNuls(record.fieldName(column)));
        QString table = FromDriverText(WithoutNuls(record.field(column).tableName()));
        if (driver_ == ServingDriver::Sqlite && IsUnnamedSqliteColumn(original, name, table)) {
            name.clear();
        }
        result.names.push_back(name);
        result.baseTables.push_back(table);
    }
    while (query.next()) {
        std::vector<automation::Value> row;
        row.reserve(result.names.size());
        for (int column = 0; column < record.count(); ++column) {
            row.push_back(ValueOfVariant(query.value(column)));
        }
        result.rows.push_back(std::move(row));
    }
    if (query.lastError().isValid()) {
        Fail(query.lastError(), "The result could not be read.");
    }
    return result;
}

QString ConnectionObject::QuotedName(const QString& name) const {
    // Qt 6.4's ODBC driver leaves the closing quotation mark off for the SQLite driver, so
    // names are quoted here.
    QChar quote = driver_ == ServingDriver::MariaDb ? u'`' : u'"';
    QString doubled = name;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

automation::Value ConnectionObject::Invoke(std::string_view member, CallKind kind,
                                           const std::vector<Value>& args) {
    if (kind == CallKind::PropertyGet && Is(member, "State")) {
        return IsOpen() ? 1 : 0;
    }
    if (kind == CallKind::Method) {
        if (Is(member, "Open")) {
            Open(automation::TextOf(Arg(args, 0)));
            return Value();
        }
        if (Is(member, "Close")) {
            Close();
            return Value();
        }
        if (Is(member, "Execute")) {
            auto recordset = std::make_shared<RecordsetObject>();
            recordset->OpenResult(std::static_pointer_cast<ConnectionObject>(shared_from_this()),
                                  Run(automation::TextOf(Arg(args, 0))), kReadOnlyLock);
            return Object(recordset);
        }
        if (Is(member, "BeginTrans")) {
            RequireOpen();
            if (!database_.transaction()) {
                Fail(database_.lastError(), error_texts::kNotAllowed);
            }
            inTransaction_ = true;
            return 1;
        }
        if (Is(member, "CommitTrans") || Is(member, "RollbackTrans")) {
            RequireOpen();
            if (!inTransaction_) {
                throw CallError(error_texts::kNoTransaction);
            }
            bool ended = Is(member, "CommitTrans") ? database_.commit() : database_.rollback();
            if (!ended) {
                Fail(database_.lastError(), error_texts::kNotAllowed);
            }
            inTransaction_ = false;
            return Value();
        }
    }
    UnknownMember(member, kind);
}

}  // namespace platform::ado
