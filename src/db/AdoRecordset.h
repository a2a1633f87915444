#pragma once
// Runs one statement at a time on an AdoConnection and gives access to its result through an
// "ADODB.Recordset" and its Fields. Nothing is thrown and nothing is shown: failures come back as
// false, and a failed field read as the empty value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/AdoConnection.h"
#include "platform/automation/automation.h"

// Values for the "?" marks of a statement, in order: each a GBK text or a number.
using StatementParameters = std::vector<platform::automation::Value>;

class AdoRecordset {
public:
    AdoRecordset();
    virtual ~AdoRecordset();
    AdoRecordset(const AdoRecordset&) = delete;
    AdoRecordset& operator=(const AdoRecordset&) = delete;

    // Closes the earlier result, then runs source (a statement when isSql, else a table name)
    // on connection. True when the statement returned a result; a statement that returns no
    // rows (INSERT, UPDATE, ...) gives false even when it succeeded.
    virtual bool Open(const std::string& source, AdoConnection& connection, bool isSql = false,
                      const StatementParameters& parameters = {});
    virtual void Close();
    virtual bool IsOpen();
    virtual std::int32_t RecordCount();
    virtual bool AddNew();
    virtual bool Delete(std::int32_t affectRecords = 1);
    // The field's value in the current row; the empty value when there is no such field, no
    // current row or no result. "" names a result column that carries no name (a count).
    virtual platform::automation::Value GetFieldValue(const std::string& fieldName);
    // index counts from 0.
    virtual platform::automation::Value GetFieldValueAt(std::int32_t index);
    virtual bool SetFieldValue(const std::string& fieldName,
                               const platform::automation::Value& value);
    virtual bool SetFieldValueAt(std::int32_t index, const platform::automation::Value& value);
    virtual bool Move(std::int32_t numRecords, std::int32_t start = 0);
    virtual bool MoveNext();
    virtual bool MovePrevious();
    virtual bool MoveFirst();
    virtual bool MoveLast();
    virtual bool IsBof();
    virtual bool IsEof();
    virtual bool Update();
    virtual bool CancelUpdate();
    virtual bool UpdateBatch();
    virtual bool CancelBatch();

    // Open of a statement whose text comes from outside the program (a backup script's line),
    // run unchanged and without values. Such a text may hold anything, so the connection keeps
    // no prepared statement across it.
    bool OpenOutsideText(const std::string& statement, AdoConnection& connection);

    // The rows that the statement of the last Open changed (INSERT, UPDATE, DELETE); -1 when the
    // driver did not tell, the statement did not run, or the recordset is closed.
    std::int64_t RecordsAffected();

    // The database's error text (GBK) for the statement of the last Open; empty when it ran.
    const std::string& LastStatementError() const { return lastStatementError_; }
    // True when the statement of the last Open failed without telling whether the database
    // carried it out: the server did not answer in time, or the connection was lost while it
    // ran. Such a statement is not sent again by itself.
    bool LastStatementOutcomeUnknown() const { return lastStatementOutcomeUnknown_; }

private:
    // Open's steps for statement; options, when given, is passed on as the recordset Open's
    // Options.
    bool OpenStatement(const std::string& statement, AdoConnection& connection,
                       const StatementParameters& parameters, std::optional<int> options);

    platform::automation::Object Recordset;
    platform::automation::Object Fields;
    std::string lastStatementError_;
    bool lastStatementOutcomeUnknown_ = false;
};
