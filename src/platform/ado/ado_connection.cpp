/*
 * Runs statements for the connection object over ODBC and keeps the link usable across timeouts
 * and lost connections. Open adapts the connection string for the serving driver and logs in. Run
 * clears Errors, refuses statements inside a lost transaction and logs in again when the link was
 * lost. It then adapts the text for SQLite and sends it either directly or through a cache keyed
 * by parameter signature and text. Execute bounds each run by the command timeout on a statement
 * thread, and a run that outlives even its cancel hands the connection to that thread through
 * GiveUpLink. Finish turns the driver's outcome into rows or into a CallError with Errors set,
 * while LinkState carries lost links, failed logins and transactions from one call to the next.
 */
#include "platform/ado/ado_connection.h"

#include <malloc.h>

#include <algorithm>

#include "platform/ado/ado_recordset.h"
#include "platform/ado/error_texts.h"
#include "platform/ado/link_failure.h"
#include "platform/ado/members.h"
#include "platform/ado/sqlite_dialect.h"
#include "platform/ado/sqlite_pragma.h"
#include "platform/ado/statement_kind.h"
#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

// Enough for the shapes a run of the editor repeats (a batch add runs three).
constexpr std::size_t kPreparedStatements = 16;

// Thrown when a failed preparation or run leaves no diagnostic text.
constexpr const char* kNotRun = "The statement could not be run.";

// SQL Server's error for the handle of a prepared statement that it no longer holds.
constexpr SQLINTEGER kUnknownPreparedStatement = 8179;

// True when the server said that it no longer holds the handle of a statement run.
bool PreparedStatementUnknown(const DriverRun& run) {
    // Only SQL_ERROR counts, so a success with info that carries 8179 does not cause a second
    // preparation.
    return run.result == SQL_ERROR &&
           std::ranges::any_of(run.records, [](const Diagnostic& record) {
               return record.nativeError == kUnknownPreparedStatement;
           });
}

// A result of this many values or more: the SQLite driver holds such a result whole as one
// small allocation per value until the statement closes (it reads row by row only without
// parameters and only when told to), and freed small blocks between live ones stay resident.
constexpr long long kLargeResultValues = 100000;

// After a large result's statement closed, the pages its freed blocks held go back to the
// system; for small results the heap's reuse is cheaper than the walk over it.
void ReleaseFreedPages(const StatementResult& result) {
    // The product is taken in long long. Example: 20,000 rows of 5 columns is 100,000 values and
    // trims; 20,000 rows of 4 columns is 80,000 and does not.
    if (result.RowCount() * static_cast<long long>(result.columns.size()) >= kLargeResultValues) {
        malloc_trim(0);
    }
}

// A connection given up on while a statement ran on it, with its statements: freed in order
// once that run has ended.
struct GivenUpConnection {
    GivenUpConnection(OdbcHandle connection, std::unique_ptr<OdbcHandle> direct,
                      StatementCache prepared)
        : connection(std::move(connection)),
          direct(std::move(direct)),
          prepared(std::move(prepared)) {}
    GivenUpConnection(const GivenUpConnection&) = delete;
    GivenUpConnection& operator=(const GivenUpConnection&) = delete;
    // The prepared statements are freed first, then the direct statement, then the connection is
    // disconnected, so no statement handle outlives its connection. The environment is not held
    // here and stays with the connection object.
    ~GivenUpConnection() {
        prepared.Clear();
        direct.reset();
        SQLDisconnect(connection.get());
    }

    OdbcHandle connection;
    std::unique_ptr<OdbcHandle> direct;
    StatementCache prepared;
};

}  // namespace

// The cache of prepared statements is sized by kPreparedStatements.
ConnectionObject::ConnectionObject() : prepared_(kPreparedStatements) {}

// Close throws on a closed connection, so the destructor calls it only while open_ is set.
ConnectionObject::~ConnectionObject() {
    if (open_) {
        Close();
    }
}

void ConnectionObject::Open(const std::string& connectionString) {
    if (IsOpen()) {
        throw CallError(error_texts::kAlreadyOpen);
    }
    DriverConnectionString forDriver = ForServingDriver(connectionString);
    // A conversion error is reported in GBK before any handle is made, and the connection stays
    // closed.
    if (!forDriver.error.isEmpty()) {
        throw CallError(ToGbk(forDriver.error));
    }
    driver_ = forDriver.driver;
    // The SQLite driver has no wide entry points. FreeTDS reads a narrow connection string
    // before its ClientCharset applies, so it gets the string wide and statements in UTF-8.
    wide_ = driver_ != ServingDriver::Sqlite && driver_ != ServingDriver::FreeTds;
    driverConnectionString_ = forDriver.text;
    // Errors is cleared first, so that after a failed login it holds only that login's records.
    errors_->Clear();
    try {
        LogIn();
    } catch (const CallError&) {
        // The environment is released on a failed login, so a later Open starts with a new one;
        // open_ stays false.
        environment_ = OdbcHandle();
        throw;
    }
    open_ = true;
    // Resetting the link drops a previous session's lost flag, failed login and catalog.
    // RememberCatalog then records the new session's database for later logins.
    link_.Reset();
    RememberCatalog();
    if (driver_ == ServingDriver::Sqlite) {
        journalMode_.Check(connection_);
    }
}

void ConnectionObject::LogIn() {
    // This differs from wide_: FreeTDS connects wide but runs statements narrow, while SQLite is
    // narrow throughout.
    const bool wideOpen = driver_ != ServingDriver::Sqlite;
    // The environment is made once and kept across the logins of RestoreLink; only the connection
    // handle is new each time.
    if (environment_.IsEmpty()) {
        environment_ = OdbcHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
        SQLSetEnvAttr(environment_.get(), SQL_ATTR_ODBC_VERSION,
                      reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    }
    connection_ = OdbcHandle(SQL_HANDLE_DBC, environment_.get());
    if (connection_.IsEmpty()) {
        throw CallError("The connection could not be opened.");
    }
    // FreeTDS bounds the login by the login timeout, and by the connection timeout in its stead
    // when the login timeout is 0: both are the login's wait, so that 0 waits without end.
    const auto loginWait =
        reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(link_.connectionTimeout()));
    // Both attributes get the same value: with a ConnectionTimeout of 15 the login is bounded at
    // 15 s whichever attribute the driver honours, and 0 leaves it unbounded.
    SQLSetConnectAttr(connection_.get(), SQL_ATTR_LOGIN_TIMEOUT, loginWait, 0);
    SQLSetConnectAttr(connection_.get(), SQL_ATTR_CONNECTION_TIMEOUT, loginWait, 0);
    ApiText text(driverConnectionString_, wideOpen);
    SQLRETURN result = wideOpen
                           ? SQLDriverConnectW(connection_.get(), nullptr, text.wide(), SQL_NTS,
                                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)
                           : SQLDriverConnect(connection_.get(), nullptr, text.narrow(), SQL_NTS,
                                              nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!Succeeded(result)) {
        // Diagnostics are read before the handle is released, since they are attached to it. A
        // timed-out login gets a message naming its timeout; other failures get the driver's text,
        // or a fixed text when the driver gave none.
        const std::vector<Diagnostic> records = Diagnostics(connection_, wideOpen);
        connection_ = OdbcHandle();
        errors_->Set(ErrorRecords(records));
        if (LinkFailureOf(records, false) == LinkFailure::TimedOut) {
            throw CallError(LoginTimedOutText(link_.connectionTimeout()));
        }
        const QString error = DiagnosticText(records);
        throw CallError(error.isEmpty() ? std::string("The connection could not be opened.")
                                        : ToGbk(error));
    }
    // The direct statement handle is made only after a successful login, anew on each login.
    direct_ = std::make_unique<OdbcHandle>(SQL_HANDLE_STMT, connection_.get());
}

void ConnectionObject::RestoreLink() {
    // While a login may be tried, every statement of the old connection is freed and that
    // connection is disconnected before logging in again, and the session's database is then
    // restored. A failure of either step is recorded by LoginFailed and falls through to the error
    // below. When no login may be tried yet, that error is thrown at once, with no wait.
    if (link_.MayLogIn()) {
        prepared_.Clear();
        direct_.reset();
        if (!connection_.IsEmpty()) {
            SQLDisconnect(connection_.get());
            connection_ = OdbcHandle();
        }
        try {
            LogIn();
            ReturnToCatalog();
            link_.Restored();
            return;
        } catch (const CallError& failure) {
            link_.LoginFailed(failure.what());
        }
    }
    // The error carries the text of the last login failure and is the only record in Errors.
    const ErrorRecord error{NotReconnectedText(link_.loginFailure()), kNotConnectedState, 0};
    errors_->Set({error});
    throw CallError(error.description);
}

std::optional<CallError> ConnectionObject::LinkError(const std::vector<Diagnostic>& records,
                                                     bool cancelled) {
    const bool dead = ConnectionDead();
    // A cancel from the statement thread always counts as a timeout, whatever the records say;
    // otherwise the records and the dead-connection attribute decide.
    const LinkFailure failure = cancelled ? LinkFailure::TimedOut : LinkFailureOf(records, dead);
    if (failure == LinkFailure::None) {
        return std::nullopt;
    }
    // After a timeout the link lives on when the server answered the cancel.
    if (dead || failure == LinkFailure::Lost) {
        link_.MarkLost();
    }
    const ErrorRecord error =
        failure == LinkFailure::TimedOut
            ? ErrorRecord{TimedOutText(link_.commandTimeout()), kTimedOutState, 0}
            : ErrorRecord{LinkLostText(records), kLinkLostState, 0};
    // The timeout or lost-link record is put into Errors together with the driver's records.
    errors_->Set(ErrorRecords(records, &error));
    return CallError(error.description);
}

QString ConnectionObject::CurrentCatalog() const {
    SQLINTEGER length = 0;
    if (wide_) {
        // The buffer holds 1024 code units, and the driver reports the wide length in bytes, hence
        // the halving. The cap of 1023 keeps a truncated or overlong reported length inside the
        // buffer: "shop" comes back as length 8, which gives 4 characters.
        std::u16string name(1024, u'\0');
        if (!Succeeded(SQLGetConnectAttrW(connection_.get(), SQL_ATTR_CURRENT_CATALOG, name.data(),
                                          static_cast<SQLINTEGER>(name.size() * 2), &length))) {
            return {};
        }
        return QString::fromUtf16(name.data(), std::min<qsizetype>(length / 2, 1023));
    }
    std::string name(1024, '\0');
    if (!Succeeded(SQLGetConnectAttr(connection_.get(), SQL_ATTR_CURRENT_CATALOG, name.data(),
                                     static_cast<SQLINTEGER>(name.size()), &length))) {
        return {};
    }
    return QString::fromUtf8(name.data(), std::min<qsizetype>(length, 1023));
}

void ConnectionObject::RememberCatalog() {
    // Skipped while the link is lost, when the driver cannot answer. An empty answer keeps the
    // catalog remembered before.
    if (!link_.lost() && !connection_.IsEmpty()) {
        if (QString catalog = CurrentCatalog(); !catalog.isEmpty()) {
            link_.SetCatalog(std::move(catalog));
        }
    }
}

void ConnectionObject::SessionMayHaveChanged() {
    // Every kept statement is dropped, so the next run with values prepares against the current
    // table shapes.
    prepared_.Clear();
    RememberCatalog();
    if (driver_ == ServingDriver::Sqlite) {
        journalMode_.Check(connection_);
    }
}

void ConnectionObject::ReturnToCatalog() {
    const QString& catalog = link_.catalog();
    // Nothing is set when no catalog was remembered or when the new session already uses it, for
    // example as the connection string's default database.
    if (catalog.isEmpty() || CurrentCatalog() == catalog) {
        return;
    }
    ApiText name(catalog, wide_);
    const SQLRETURN result = wide_ ? SQLSetConnectAttrW(connection_.get(), SQL_ATTR_CURRENT_CATALOG,
                                                        name.wide(), SQL_NTS)
                                   : SQLSetConnectAttr(connection_.get(), SQL_ATTR_CURRENT_CATALOG,
                                                       name.narrow(), SQL_NTS);
    if (!Succeeded(result)) {
        throw CallError(NotReturnedText(catalog, Diagnostics(connection_, wide_)));
    }
}

void ConnectionObject::CheckConnectionRequest(SQLRETURN result) {
    if (Succeeded(result)) {
        return;
    }
    const std::vector<Diagnostic> records = Diagnostics(connection_, wide_);
    // The link counts as lost when the handle is gone, or when the diagnostics or the
    // dead-connection attribute point to a lost link. The refusal is thrown either way.
    if (connection_.IsEmpty() || LinkFailureOf(records, ConnectionDead()) != LinkFailure::None) {
        link_.MarkLost();
    }
    errors_->Set(ErrorRecords(records));
    const QString error = DiagnosticText(records);
    throw CallError(error.isEmpty() ? std::string(error_texts::kNotAllowed) : ToGbk(error));
}

void ConnectionObject::BeginTransaction() {
    RequireOpen();
    // Nested transactions are refused.
    if (link_.inTransaction()) {
        throw CallError(error_texts::kNotAllowed);
    }
    errors_->Clear();
    // A lost link is restored before autocommit is turned off, so the transaction starts on the
    // new connection. TransactionBegun comes only after autocommit is off, so a failure leaves no
    // transaction recorded.
    if (link_.lost()) {
        RestoreLink();
    }
    SetAutocommit(false);
    link_.TransactionBegun();
}

void ConnectionObject::EndTransaction(SQLSMALLINT end) {
    RequireOpen();
    if (!link_.inTransaction()) {
        throw CallError(error_texts::kNoTransaction);
    }
    errors_->Clear();
    // A transaction lost with the link is recorded as ended and reported without sending any
    // request, so later statements and BeginTrans are accepted again.
    if (link_.transactionLost()) {
        link_.TransactionEnded();
        const ErrorRecord error{kTransactionLost, kTransactionLostState, 0};
        errors_->Set({error});
        throw CallError(error.description);
    }
    try {
        CheckConnectionRequest(SQLEndTran(SQL_HANDLE_DBC, connection_.get(), end));
        // Autocommit is turned back on only after the end succeeded, so a refused commit leaves
        // the transaction open.
        SetAutocommit(true);
    } catch (const CallError&) {
        // A transaction that went with the link is over; one the server refused to end is not.
        if (link_.lost()) {
            link_.TransactionEnded();
        }
        throw;
    }
    link_.TransactionEnded();
}

bool ConnectionObject::ConnectionDead() const {
    SQLUINTEGER dead = SQL_CD_FALSE;
    // The connection is dead only when the handle exists, the attribute read succeeds and it says
    // true. A driver that cannot report the attribute counts as alive.
    return !connection_.IsEmpty() &&
           Succeeded(
               SQLGetConnectAttr(connection_.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr)) &&
           dead == SQL_CD_TRUE;
}

void ConnectionObject::ApplyCommandTimeout(const OdbcHandle& statement) const {
    // The SQLite driver turns a query timeout into a longer lock wait than its own Timeout.
    if (driver_ != ServingDriver::Sqlite) {
        // Set on the statement before each run, so a CommandTimeout changed between runs applies
        // to the next one.
        SQLSetStmtAttr(statement.get(), SQL_ATTR_QUERY_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(link_.commandTimeout())),
                       0);
    }
}

void ConnectionObject::RequireOpen() const {
    if (!IsOpen()) {
        throw CallError(error_texts::kClosed);
    }
}

void ConnectionObject::Close() {
    RequireOpen();
    prepared_.Clear();
    direct_.reset();
    // An open transaction is rolled back only while the link is live; on a lost link there is
    // nothing to roll back.
    if (link_.inTransaction() && !link_.lost()) {
        SQLEndTran(SQL_HANDLE_DBC, connection_.get(), SQL_ROLLBACK);
    }
    if (!connection_.IsEmpty()) {
        SQLDisconnect(connection_.get());
    }
    connection_ = OdbcHandle();
    // The statement threads, including those of runs given up on, are released before the
    // environment, as the comment on givenUp_ requires.
    thread_.reset();
    givenUp_.clear();
    environment_ = OdbcHandle();
    open_ = false;
    link_.Reset();
    errors_->Clear();
}

void ConnectionObject::SetAutocommit(bool on) {
    SQLRETURN result = SQLSetConnectAttr(
        connection_.get(), SQL_ATTR_AUTOCOMMIT,
        reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0);
    CheckConnectionRequest(result);
}

DriverRun ConnectionObject::Execute(const OdbcHandle& statement,
                                    std::function<SQLRETURN()> execute) {
    const bool wide = wide_;
    // The SQLite driver rounds or drops what a number column holds beyond its declared type.
    const NumberReading numbers =
        driver_ == ServingDriver::Sqlite ? NumberReading::AsText : NumberReading::AsDeclared;
    // On SQLite, or with a CommandTimeout of 0, the statement runs on the calling thread with no
    // bound.
    if (driver_ == ServingDriver::Sqlite || link_.commandTimeout() == 0) {
        return RunOnDriver(execute, statement, wide, numbers);
    }
    // The thread is made on the first bounded run and reused by later ones.
    if (!thread_) {
        thread_ = std::make_unique<StatementThread>();
    }
    // The result is shared so that a run given up on can still write it after this call has
    // returned. The statement it refers to stays alive, because its handle is held on the heap and
    // is handed to that thread.
    auto run = std::make_shared<DriverRun>();
    const StatementThread::Ending ending = thread_->Run(
        [run, &statement, wide, numbers, execute = std::move(execute)] {
            *run = RunOnDriver(execute, statement, wide, numbers);
        },
        statement.get(),
        StatementThread::Clock::now() + std::chrono::seconds(link_.commandTimeout()));
    if (ending == StatementThread::Ending::GivenUp) {
        // Neither the run nor its cancel ended in time: the connection goes to the thread, and
        // only the timeout record is put into Errors.
        GiveUpLink();
        const ErrorRecord error{TimedOutText(link_.commandTimeout()), kTimedOutState, 0};
        errors_->Set({error});
        throw CallError(error.description);
    }
    // A cancelled run still returns its records, and Finish reports it as a timeout through
    // LinkError.
    run->cancelled = ending == StatementThread::Ending::Cancelled;
    return std::move(*run);
}

void ConnectionObject::GiveUpLink() {
    // The connection, the direct statement and the prepared statements move to the busy thread,
    // which frees them when its run ends. This object keeps an empty connection and a new empty
    // cache, so the next statement logs in again.
    auto leftovers = std::make_shared<GivenUpConnection>(std::move(connection_), std::move(direct_),
                                                         std::move(prepared_));
    connection_ = OdbcHandle();
    prepared_ = StatementCache(kPreparedStatements);
    thread_->HandOver(std::move(leftovers));
    // Threads whose runs have ended are dropped first, so the list holds only runs still going.
    // thread_ is moved out, so the next bounded run starts a new thread.
    std::erase_if(givenUp_, [](const auto& thread) { return !thread->Busy(); });
    givenUp_.push_back(std::move(thread_));
    link_.MarkLost();
}

StatementResult ConnectionObject::Finish(DriverRun run) {
    // SQL_NO_DATA, as from a statement that affected no rows, counts as success with whatever was
    // fetched, and the page release is skipped.
    if (run.result == SQL_NO_DATA) {
        return std::move(run.fetched);
    }
    if (!Succeeded(run.result)) {
        // Precedence: a link error comes first. After it, the driver's records go into Errors, an
        // exception stored while reading results is rethrown, and otherwise the driver's text is
        // thrown.
        if (std::optional<CallError> linkError = LinkError(run.records, run.cancelled)) {
            throw *linkError;
        }
        errors_->Set(ErrorRecords(run.records));
        if (run.stopped) {
            std::rethrow_exception(run.stopped);
        }
        const QString error = DiagnosticText(run.records);
        throw CallError(error.isEmpty() ? std::string(kNotRun) : ToGbk(error));
    }
    ReleaseFreedPages(run.fetched);
    return std::move(run.fetched);
}

StatementResult ConnectionObject::RunDirect(const QString& text) {
    ApplyCommandTimeout(*direct_);
    const SQLHSTMT statement = direct_->get();
    return Finish(
        Execute(*direct_, [statement, apiText = ApiText(text, wide_), wide = wide_]() mutable {
            return wide ? SQLExecDirectW(statement, apiText.wide(), SQL_NTS)
                        : SQLExecDirect(statement, apiText.narrow(), SQL_NTS);
        }));
}

PreparedStatement& ConnectionObject::Prepared(const std::string& key, const QString& text) {
    if (PreparedStatement* kept = prepared_.Find(key)) {
        return *kept;
    }
    // A statement is added only after its preparation succeeded, since Check throws before Add and
    // the new handle is then freed.
    OdbcHandle statement(SQL_HANDLE_STMT, connection_.get());
    ApiText apiText(text, wide_);
    SQLRETURN result = wide_ ? SQLPrepareW(statement.get(), apiText.wide(), SQL_NTS)
                             : SQLPrepare(statement.get(), apiText.narrow(), SQL_NTS);
    Check(result, statement, wide_, kNotRun);
    return prepared_.Add(key, std::move(statement));
}

StatementResult ConnectionObject::RunPrepared(const QString& text,
                                              const std::vector<Value>& values) {
    // The same text run with values of other types gets its own key, and so its own prepared
    // statement.
    const std::string key = BoundParameters::Signature(values) + '\n' + text.toStdString();
    // A statement whose preparation or run failed is not kept: the driver may hold it half
    // prepared, and its next run prepares it anew. One that the server no longer holds is
    // prepared again and run once more: the server did not run it.
    for (int attempt = 1;; ++attempt) {
        PreparedStatement& prepared = Prepared(key, text);
        try {
            prepared.parameters.Bind(prepared.statement, values, wide_);
            ApplyCommandTimeout(prepared.statement);
            const SQLHSTMT statement = prepared.statement.get();
            DriverRun run =
                Execute(prepared.statement, [statement] { return SQLExecute(statement); });
            // Only the first attempt retries after removing the stale entry. If the second run
            // also reports an unknown handle, it fails through Finish instead of looping.
            if (attempt == 1 && PreparedStatementUnknown(run)) {
                prepared_.Remove(key);
                continue;
            }
            return Finish(std::move(run));
        } catch (...) {
            // Any failure, including timeouts and link errors, drops the entry, so the next run
            // prepares the statement anew.
            prepared_.Remove(key);
            throw;
        }
    }
}

StatementResult ConnectionObject::Run(const std::string& statement,
                                      const std::vector<Value>& parameters,
                                      StatementOrigin origin) {
    if (!IsOpen()) {
        // A closed connection is reported here as a bad connection, unlike the members that use
        // RequireOpen.
        throw CallError(error_texts::kBadConnection);
    }
    errors_->Clear();
    if (link_.transactionLost()) {
        const ErrorRecord error{kInsideLostTransaction, kTransactionLostState, 0};
        errors_->Set({error});
        throw CallError(error.description);
    }
    if (link_.lost()) {
        RestoreLink();
    }
    if (driver_ == ServingDriver::Sqlite) {
        journalMode_.RestoreWhenFree(connection_);
    }
    QString text = FromGbk(statement);
    // The unadapted text is kept because the schema check and the unnamed-column check both read
    // the statement as written.
    const QString original = text;
    if (driver_ == ServingDriver::Sqlite) {
        SqliteStatement adapted = AdaptForSqlite(text);
        if (!adapted.runs) {
            // A statement the adapter does not run yields an empty result, with nothing sent and
            // the prepared statements untouched.
            return StatementResult{};
        }
        text = adapted.text;
    }
    // After a statement that may change a table's shape or the session (any from outside the
    // program may), whether it ran or not, no kept statement is run again: each reads the shape
    // it was prepared for. Nor is the statement itself kept.
    const bool keepsPrepared =
        origin == StatementOrigin::Program && KeepsSchemaAndSession(original);
    StatementResult result;
    try {
        result = parameters.empty() ? RunDirect(text) : RunPrepared(text, parameters);
    } catch (...) {
        if (!keepsPrepared) {
            // Run on failure as well as on success, since a failed statement may have changed part
            // of the schema or session.
            SessionMayHaveChanged();
        }
        throw;
    }
    if (!keepsPrepared) {
        SessionMayHaveChanged();
    }
    if (driver_ == ServingDriver::Sqlite) {
        for (std::size_t column = 0; column < result.names.size(); ++column) {
            // Columns of the result that the original text leaves unnamed, judged against their
            // base tables, get an empty name.
            if (IsUnnamedSqliteColumn(original, result.names[column], result.baseTables[column])) {
                result.names[column].clear();
            }
        }
    }
    return result;
}

QString ConnectionObject::QuotedName(const QString& name) const {
    // On MariaDB a`b becomes `a``b`; on the other drivers a"b becomes "a""b".
    QChar quote = driver_ == ServingDriver::MariaDb ? u'`' : u'"';
    QString doubled = name;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

automation::Value ConnectionObject::Invoke(std::string_view member, CallKind kind,
                                           const std::vector<Value>& args) {
    if (kind == CallKind::PropertyGet && Is(member, "State")) {
        // 1 while open, 0 while closed.
        return IsOpen() ? 1 : 0;
    }
    if (kind == CallKind::PropertyGet && Is(member, "Errors")) {
        return Object(errors_);
    }
    // Not ADO's: the local file that holds the open database (GBK), empty for a server's.
    if (kind == CallKind::PropertyGet && Is(member, "DatabaseFile")) {
        return IsOpen() && driver_ == ServingDriver::Sqlite
                   ? Utf8ToGbk(SqliteDatabaseFile(connection_))
                   : std::string();
    }
    if (Is(member, "ConnectionTimeout") || Is(member, "CommandTimeout")) {
        const bool login = Is(member, "ConnectionTimeout");
        if (kind == CallKind::PropertyGet) {
            return login ? link_.connectionTimeout() : link_.commandTimeout();
        }
        if (kind == CallKind::PropertyPut) {
            // A missing argument reads as -1 and goes to the setter like any other value; a setter
            // that returns false turns it into a bad-argument error.
            const double seconds = NumberArg(args, 0, -1);
            if (!(login ? link_.SetConnectionTimeout(seconds) : link_.SetCommandTimeout(seconds))) {
                throw CallError(error_texts::kBadArgument);
            }
            return Value();
        }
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
            // The statement runs without parameters as a program statement, and the recordset
            // keeps a shared reference to this connection under the read-only lock.
            auto recordset = std::make_shared<RecordsetObject>();
            recordset->OpenResult(std::static_pointer_cast<ConnectionObject>(shared_from_this()),
                                  Run(automation::TextOf(Arg(args, 0))), kReadOnlyLock);
            return Object(recordset);
        }
        if (Is(member, "BeginTrans")) {
            BeginTransaction();
            // BeginTrans returns 1, since nested transactions are refused.
            return 1;
        }
        if (Is(member, "CommitTrans") || Is(member, "RollbackTrans")) {
            EndTransaction(Is(member, "CommitTrans") ? SQL_COMMIT : SQL_ROLLBACK);
            return Value();
        }
    }
    UnknownMember(member, kind);
}

}  // namespace platform::ado
