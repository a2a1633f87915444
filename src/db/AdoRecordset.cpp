/*
 * Runs one statement at a time through a new ADO recordset and keeps its Fields for reading and
 * writing values. Each Open goes through OpenStatement, which first closes the earlier result,
 * then either passes the statement text straight to the recordset or builds a parameterised
 * command. It then records the error text and whether the outcome is unknown. Every other member
 * works on the current recordset and reports success by whether LastErrorText is empty afterwards,
 * so they need a successful Open first.
 */
#include "db/AdoRecordset.h"

#include <algorithm>
#include <cmath>
#include <limits>

using platform::automation::CreateObject;
using platform::automation::LastErrorText;
using platform::automation::Object;
using platform::automation::Value;
using platform::automation::ValueKind;

namespace {

// Every Open uses a keyset cursor with optimistic locking, which allows moving back and forth and
// editing rows in place.
constexpr int kKeysetCursor = 1;
constexpr int kOptimisticLock = 3;
// UpdateBatch and CancelBatch act on all pending rows.
constexpr int kAffectAll = 3;
// The ADO layer's bit of Open's Options for statement text from outside the program.
constexpr int kOutsideText = 0x10000;

// ADO data types and direction of statement parameters.
constexpr int kParameterInput = 1;
constexpr int kTypeBigInt = 20;
constexpr int kTypeDouble = 5;
constexpr int kTypeVarWChar = 202;

// Integer and Bool bind as big integers, Number as double, and any other kind, text and null
// included, as a wide varying text: true binds as a big integer.
int ParameterType(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Integer:
        case ValueKind::Bool:
            return kTypeBigInt;
        case ValueKind::Number:
            return kTypeDouble;
        default:
            return kTypeVarWChar;
    }
}

// A command on connection whose "?" marks take parameters, each bound with its own type.
Object ParameterisedCommand(const std::string& statement, const Value& connection,
                            const StatementParameters& parameters) {
    Object command = CreateObject("ADODB.Command");
    command.Put("ActiveConnection", connection);
    command.Put("CommandText", statement);
    Object list = command.GetObject("Parameters");
    for (const auto& value : parameters) {
        // The size is the text's length in bytes, raised to at least 1: "abc" gives 3, while an
        // empty text or a number gives 1.
        int size = value.kind() == ValueKind::Text ? static_cast<int>(value.AsText().size()) : 0;
        Object parameter = command.CallObject(
            "CreateParameter",
            {"", ParameterType(value), kParameterInput, std::max(size, 1), value});
        list.Call("Append", {parameter});
    }
    return command;
}

// True when the first of the connection's errors leaves open whether the statement was carried
// out: the server did not answer in time, or the link broke while the statement ran.
bool OutcomeUnknown(const Object& connection) {
    Object errors = connection.GetObject("Errors");
    // Without errors on the connection the outcome is known; only the first error's SQLState is
    // looked at.
    if (errors.GetNumber("Count") < 1) {
        return false;
    }
    const std::string state =
        platform::automation::TextOf(errors.GetObject("Item", {0}).Get("SQLState"));
    return state == "HYT00" || state == "08S01";
}

}  // namespace

AdoRecordset::AdoRecordset() {
    platform::automation::CoInitialize();
}

AdoRecordset::~AdoRecordset() {
    Recordset.Release();
    Fields.Release();
    platform::automation::CoUninitialize();
}

bool AdoRecordset::Open(const std::string& source, AdoConnection& connection, bool isSql,
                        const StatementParameters& parameters) {
    // A table name becomes a full query: "item_shop" runs as "select * from item_shop".
    return OpenStatement(isSql ? source : "select * from " + source, connection, parameters,
                         std::nullopt);
}

bool AdoRecordset::OpenOutsideText(const std::string& statement, AdoConnection& connection) {
    return OpenStatement(statement, connection, {}, kOutsideText);
}

bool AdoRecordset::OpenStatement(const std::string& statement, AdoConnection& connection,
                                 const StatementParameters& parameters,
                                 std::optional<int> options) {
    // Closed first, so the earlier result is released even when this statement fails.
    Close();
    Object connectionObject = connection.GetConnection();
    Value connectionValue(connectionObject);
    Recordset = CreateObject("ADODB.Recordset");
    // Without parameters the text goes straight to Open; the options are appended as a fifth
    // argument only when given.
    if (parameters.empty()) {
        std::vector<Value> arguments{statement, connectionValue, kKeysetCursor, kOptimisticLock};
        if (options) {
            arguments.emplace_back(*options);
        }
        Recordset.Call("Open", arguments);
    } else {
        Object command = ParameterisedCommand(statement, connectionValue, parameters);
        // When the command could not be built, Open is skipped and the building error becomes the
        // recorded error.
        if (LastErrorText().empty()) {
            Recordset.Call("Open", {command, Value(), kKeysetCursor, kOptimisticLock});
        }
    }
    // Recorded right after Open, before the Fields read below can change LastErrorText.
    lastStatementError_ = LastErrorText();
    // The connection's errors are read only after a failure, so a successful statement never
    // counts as unknown.
    lastStatementOutcomeUnknown_ = !lastStatementError_.empty() && OutcomeUnknown(connectionObject);
    // Fields is taken even for a statement with no rows, and the result comes from the recordset's
    // state.
    Fields = Recordset.GetObject("Fields");
    return IsOpen();
}

void AdoRecordset::Close() {
    Fields.Release();
    Recordset.Call("Close");
    Recordset.Release();
}

bool AdoRecordset::IsOpen() {
    double state = Recordset.GetNumber("State");
    return LastErrorText().empty() && std::fabs(state - 1) <= 1e-7;
}

std::int32_t AdoRecordset::RecordCount() {
    // The count is truncated and clamped to the 32-bit range: 3e9 gives 2147483647, and ADO's -1
    // for an unknown count stays -1.
    double count = std::trunc(Recordset.GetNumber("RecordCount"));
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(count, kLowest, kHighest));
}

std::int64_t AdoRecordset::RecordsAffected() {
    const double count = Recordset.GetNumber("RecordsAffected");
    // A failed read returns -1 instead of the number read.
    return LastErrorText().empty() ? static_cast<std::int64_t>(count) : -1;
}

bool AdoRecordset::AddNew() {
    Recordset.Call("AddNew");
    return LastErrorText().empty();
}

bool AdoRecordset::Delete(std::int32_t affectRecords) {
    Recordset.Call("Delete", {affectRecords});
    return LastErrorText().empty();
}

Value AdoRecordset::GetFieldValue(const std::string& fieldName) {
    Object field = Fields.GetObject("Item", {fieldName});
    Value value = field.Get("Value");
    // When the lookup or the read left error text, as for an unknown field or no current row, the
    // empty Value is returned.
    return LastErrorText().empty() ? value : Value();
}

Value AdoRecordset::GetFieldValueAt(std::int32_t index) {
    Object field = Fields.GetObject("Item", {index});
    Value value = field.Get("Value");
    return LastErrorText().empty() ? value : Value();
}

bool AdoRecordset::SetFieldValue(const std::string& fieldName, const Value& value) {
    Object field = Fields.GetObject("Item", {fieldName});
    field.Put("Value", value);
    return LastErrorText().empty();
}

bool AdoRecordset::SetFieldValueAt(std::int32_t index, const Value& value) {
    Object field = Fields.GetObject("Item", {index});
    field.Put("Value", value);
    return LastErrorText().empty();
}

bool AdoRecordset::Move(std::int32_t numRecords, std::int32_t start) {
    // start is passed as ADO's Start bookmark, and numRecords counts from it.
    Recordset.Call("Move", {numRecords, start});
    return LastErrorText().empty();
}

bool AdoRecordset::MoveNext() {
    Recordset.Call("MoveNext");
    return LastErrorText().empty();
}

bool AdoRecordset::MovePrevious() {
    Recordset.Call("MovePrevious");
    return LastErrorText().empty();
}

bool AdoRecordset::MoveFirst() {
    Recordset.Call("MoveFirst");
    return LastErrorText().empty();
}

bool AdoRecordset::MoveLast() {
    Recordset.Call("MoveLast");
    return LastErrorText().empty();
}

bool AdoRecordset::IsBof() {
    return Recordset.GetBool("BOF");
}

bool AdoRecordset::IsEof() {
    return Recordset.GetBool("EOF");
}

bool AdoRecordset::Update() {
    Recordset.Call("Update");
    return LastErrorText().empty();
}

bool AdoRecordset::CancelUpdate() {
    Recordset.Call("CancelUpdate");
    return LastErrorText().empty();
}

bool AdoRecordset::UpdateBatch() {
    // All pending batch changes are sent or discarded together.
    Recordset.Call("UpdateBatch", {kAffectAll});
    return LastErrorText().empty();
}

bool AdoRecordset::CancelBatch() {
    Recordset.Call("CancelBatch", {kAffectAll});
    return LastErrorText().empty();
}
