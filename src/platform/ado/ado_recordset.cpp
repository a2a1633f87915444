/*
 * Backs the recordset with a StatementResult held in memory. Open runs the statement through the
 * connection, and OpenResult installs the rows; after that the cursor moves by index over the
 * cached columns. Edits pass through a None/Edit/Add state that buffers values in editValues_ and
 * marks the columns put in edited_. Update turns the buffer into an INSERT or UPDATE, and Delete
 * issues a DELETE. Each statement locates the row by its cached values, then mirrors the change
 * into the cached columns. Every move goes through MoveTo, which commits a pending edit first.
 */
#include "platform/ado/ado_recordset.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/ado/ado_command.h"
#include "platform/ado/ado_fields.h"
#include "platform/ado/error_texts.h"
#include "platform/ado/members.h"
#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

// Move's start: from the current row, the first or the last.
constexpr int kFromCurrent = 0;
constexpr int kFromFirst = 1;
constexpr int kFromLast = 2;

// This is Delete's only accepted AffectRecords value; any other is refused.
constexpr int kAffectCurrent = 1;

// Open's Options when none is given.
constexpr int kUnspecified = -1;

// Where the text comes from, by the bit of Open's Options that marks outside text; options that
// are no bits (unspecified, out of range) mark none.
StatementOrigin OriginOf(double options) {
    // The range check keeps the cast to int32 defined. For example, 0x10001 has the bit set and
    // marks outside text, while the default -1 fails the range check instead of having every bit
    // set.
    const bool outside = options >= 0 && options <= std::numeric_limits<std::int32_t>::max() &&
                         (static_cast<std::int32_t>(options) & kOutsideTextOption) != 0;
    return outside ? StatementOrigin::Outside : StatementOrigin::Program;
}

}  // namespace

void RecordsetObject::OpenResult(std::shared_ptr<ConnectionObject> connection,
                                 StatementResult result, int lockType) {
    connection_ = std::move(connection);
    lockType_ = lockType;
    // A result whose hasRows is false leaves the recordset closed. Its rowsAffected still stays
    // readable through RecordsAffected, which does not require the recordset to be open.
    open_ = result.hasRows;
    result_ = std::move(result);
    // Names are converted to GBK once here, so ColumnOf's first pass can compare bytes without
    // converting on each call.
    gbkNames_.clear();
    for (const QString& name : result_.names) {
        gbkNames_.push_back(ToGbk(name));
    }
    // The cursor starts on the first row. With zero rows, 0 equals RowCount(), so BOF and EOF are
    // both true.
    position_ = 0;
    currentDeleted_ = false;
    editMode_ = EditMode::None;
}

void RecordsetObject::Open(const std::vector<Value>& args) {
    if (open_) {
        throw CallError(error_texts::kAlreadyOpen);
    }
    Value source = Arg(args, 0);
    // Arguments follow ADO's order: Source, ActiveConnection, an unread third argument, LockType,
    // then Options. The lock type defaults to read-only.
    int lockType = static_cast<int>(NumberArg(args, 3, kReadOnlyLock));
    if (lockType == kBatchOptimisticLock) {
        throw CallError("Batch updating is not supported by this provider.");
    }
    const StatementOrigin origin = OriginOf(NumberArg(args, 4, kUnspecified));
    std::shared_ptr<ConnectionObject> connection;
    StatementResult result;
    // This is reset before Run. If Run throws, OpenResult is never reached, and RecordsAffected
    // then reads -1 rather than an earlier statement's count.
    result_.rowsAffected = -1;
    // A Command source supplies its own connection and parameter values; the second argument is
    // not read in that case.
    if (auto command = ObjectAs<CommandObject>(source)) {
        connection = command->connection();
        if (connection == nullptr) {
            throw CallError(error_texts::kBadConnection);
        }
        result = connection->Run(command->text(), command->ParameterValues(), origin);
    } else {
        connection = ObjectAs<ConnectionObject>(Arg(args, 1));
        // Without a command, Source must be text and the second argument must be a connection
        // object.
        if (connection == nullptr || source.kind() != automation::ValueKind::Text) {
            throw CallError(error_texts::kBadConnection);
        }
        result = connection->Run(source.AsText(), {}, origin);
    }
    OpenResult(std::move(connection), std::move(result), lockType);
}

void RecordsetObject::Close() {
    RequireOpen();
    open_ = false;
    // Clearing the result drops the cached rows. connection_ and position_ keep their values until
    // the next OpenResult replaces them.
    result_ = StatementResult{};
    gbkNames_.clear();
    editMode_ = EditMode::None;
}

void RecordsetObject::RequireOpen() const {
    if (!open_) {
        throw CallError(error_texts::kClosed);
    }
}

bool RecordsetObject::IsBof() const {
    RequireOpen();
    // While the current row is deleted, neither BOF nor EOF is set. This holds even when deleting
    // the last row leaves position_ equal to RowCount().
    return !currentDeleted_ && (position_ < 0 || RowCount() == 0);
}

bool RecordsetObject::IsEof() const {
    RequireOpen();
    return !currentDeleted_ && position_ >= RowCount();
}

void RecordsetObject::RequireCurrentRow() const {
    RequireOpen();
    if (currentDeleted_) {
        throw CallError(error_texts::kDeletedRow);
    }
    // This covers BOF, EOF and an empty result alike.
    if (position_ < 0 || position_ >= RowCount()) {
        throw CallError(error_texts::kNoCurrentRecord);
    }
}

int RecordsetObject::ColumnCount() const {
    // Returns zero when closed, so ColumnOf finds nothing and throws on a closed recordset.
    return open_ ? static_cast<int>(result_.names.size()) : 0;
}

int RecordsetObject::ColumnOf(const Value& nameOrPosition) const {
    using automation::ValueKind;
    if (nameOrPosition.kind() == ValueKind::Text) {
        // The name as delivered matches byte for byte in nearly every call, found by a scan of
        // the few names (cheaper than hashing the name); names compare without regard to case,
        // as ADO's do.
        const std::string& gbkName = nameOrPosition.AsText();
        for (int column = 0; column < ColumnCount(); ++column) {
            if (gbkNames_[column] == gbkName) {
                return column;
            }
        }
        // The second pass converts the name back and compares without regard to case; for example,
        // "id" matches a column delivered as "ID".
        const QString name = FromGbk(nameOrPosition.AsText());
        for (int column = 0; column < ColumnCount(); ++column) {
            if (QString::compare(result_.names[column], name, Qt::CaseInsensitive) == 0) {
                return column;
            }
        }
    } else if (nameOrPosition.kind() == ValueKind::Integer ||
               nameOrPosition.kind() == ValueKind::Number) {
        double position = automation::NumberOf(nameOrPosition);
        // A fractional position truncates: 2.5 with three columns passes the check and gives
        // column 2.
        if (position >= 0 && position < ColumnCount()) {
            return static_cast<int>(position);
        }
    }
    throw CallError(error_texts::kItemNotFound);
}

Value RecordsetObject::FieldValue(int column) const {
    RequireOpen();
    if (editMode_ != EditMode::None) {
        // During Edit or Add the buffered values are read. A value just put therefore reads back
        // before Update, and a new row reads Null in any column not yet put.
        return editValues_.at(column);
    }
    RequireCurrentRow();
    return result_.columns.at(column).At(static_cast<std::size_t>(position_));
}

std::vector<Value> RecordsetObject::RowValues(long long position) const {
    std::vector<Value> row;
    for (const auto& column : result_.columns) {
        row.push_back(column.At(static_cast<std::size_t>(position)));
    }
    return row;
}

void RecordsetObject::SetFieldValue(int column, const Value& value) {
    RequireUpdatable();
    if (editMode_ == EditMode::None) {
        RequireCurrentRow();
        editMode_ = EditMode::Edit;
        // The first put on a row snapshots its current values. edited_ marks only the columns
        // actually put, so Update writes those columns alone.
        editValues_ = RowValues(position_);
        edited_.assign(editValues_.size(), false);
    }
    editValues_.at(column) = value;
    edited_.at(column) = true;
}

void RecordsetObject::MoveTo(long long position) {
    // A pending change is written before the cursor leaves its row, as ADO does.
    Update();
    // This is reached only after Update succeeds; if the write throws, both the cursor and the
    // pending edit stay as they were.
    currentDeleted_ = false;
    // Clamping to -1..RowCount() makes a move past either end land on BOF or EOF. For example,
    // Move 10 from row 2 of 5 gives position 5, which is EOF.
    position_ = std::clamp(position, -1LL, RowCount());
}

void RecordsetObject::Move(long long count, int start) {
    RequireOpen();
    long long from = position_;
    if (start == kFromFirst) {
        from = 0;
    } else if (start == kFromLast) {
        // With no rows this start is -1, so the move is measured from BOF.
        from = RowCount() - 1;
    } else if (start != kFromCurrent) {
        throw CallError(error_texts::kBadArgument);
    } else if (currentDeleted_ && count > 0) {
        // The deleted row is gone from the rows; the next one already sits at its place.
        from = position_ - 1;
    } else if ((IsBof() && count < 0) || (IsEof() && count > 0) ||
               (count == 0 && (IsBof() || IsEof()))) {
        // Moving further off an end, or Move 0 with no current row, fails here instead of
        // clamping.
        throw CallError(error_texts::kNoCurrentRecord);
    }
    // Example: after deleting row 3 of 5, the old row 4 sits at index 3. MoveNext then goes from 2
    // to 3, reaching it, and MovePrevious goes from 3 to 2.
    MoveTo(from + count);
}

void RecordsetObject::RequireUpdatable() const {
    RequireOpen();
    // Any lock type but read-only allows edits; batch optimistic was already refused at Open.
    if (lockType_ == kReadOnlyLock) {
        throw CallError(error_texts::kReadOnly);
    }
}

QString RecordsetObject::BaseTable() const {
    QString table;
    for (const auto& columnTable : result_.baseTables) {
        // Every column must name the same non-empty base table. A column without a base table, or
        // columns from two tables, refuse editing.
        if (columnTable.isEmpty() || (!table.isEmpty() && columnTable != table)) {
            throw CallError(error_texts::kNoBaseTable);
        }
        table = columnTable;
    }
    // This is also reached when the result has no columns at all.
    if (table.isEmpty()) {
        throw CallError(error_texts::kNoBaseTable);
    }
    return table;
}

QString RecordsetObject::RowCondition(const std::vector<Value>& row,
                                      std::vector<Value>& parameters) {
    QString table = BaseTable();
    QString condition;
    std::vector<Value> conditionValues;
    for (size_t column = 0; column < row.size(); ++column) {
        condition += condition.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        condition += connection_->QuotedName(result_.names[column]);
        // Null and Empty cannot match with =, so they become IS NULL and bind no value. For
        // example, the row (7, Null) yields " WHERE id = ? AND name IS NULL" with one parameter.
        if (row[column].IsNull() || row[column].IsEmpty()) {
            condition += QStringLiteral(" IS NULL");
        } else {
            condition += QStringLiteral(" = ?");
            conditionValues.push_back(row[column]);
        }
    }
    // Matches are counted first, so an UPDATE or DELETE runs only when the row's values single out
    // one row.
    StatementResult count = connection_->Run(
        ToGbk(QStringLiteral("SELECT COUNT(*) FROM ") + connection_->QuotedName(table) + condition),
        conditionValues);
    // A count query that returns no row counts as zero matches.
    double matches = count.RowCount() == 0 ? 0 : automation::NumberOf(count.columns[0].At(0));
    if (matches < 1) {
        throw CallError(error_texts::kRowNotFound);
    }
    if (matches > 1) {
        throw CallError(error_texts::kTooManyRows);
    }
    // These values go after the caller's own values, matching the order of the ? marks in "SET ...
    // WHERE ...".
    parameters.insert(parameters.end(), conditionValues.begin(), conditionValues.end());
    return condition;
}

void RecordsetObject::InsertPendingRow() {
    QString table = BaseTable();
    QString columns;
    QString marks;
    std::vector<Value> values;
    for (size_t column = 0; column < editValues_.size(); ++column) {
        // Only columns put since AddNew are listed, leaving the others to the table's defaults. If
        // none was put, DEFAULT VALUES is used.
        if (!edited_[column]) {
            continue;
        }
        columns += (columns.isEmpty() ? QString() : QStringLiteral(", ")) +
                   connection_->QuotedName(result_.names[column]);
        marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        values.push_back(editValues_[column]);
    }
    QString statement = QStringLiteral("INSERT INTO ") + connection_->QuotedName(table);
    statement += columns.isEmpty()
                     ? QStringLiteral(" DEFAULT VALUES")
                     : QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + marks + u')';
    connection_->Run(ToGbk(statement), values);
    // The cached row is appended from the buffered values, with Null where nothing was put, and is
    // not re-read. Values the database fills in therefore show as Null.
    const auto end = static_cast<std::size_t>(RowCount());
    for (size_t column = 0; column < editValues_.size(); ++column) {
        result_.columns[column].Insert(end, editValues_[column]);
    }
    // The inserted row becomes the current row.
    position_ = RowCount() - 1;
}

void RecordsetObject::UpdatePendingRow() {
    QString assignments;
    std::vector<Value> values;
    for (size_t column = 0; column < editValues_.size(); ++column) {
        if (!edited_[column]) {
            continue;
        }
        assignments += (assignments.isEmpty() ? QString() : QStringLiteral(", ")) +
                       connection_->QuotedName(result_.names[column]) + QStringLiteral(" = ?");
        values.push_back(editValues_[column]);
    }
    // An Edit with no column put writes nothing and skips the row lookup.
    if (assignments.isEmpty()) {
        return;
    }
    QString table = BaseTable();
    // The row is located by its cached values, read before editValues_ is copied back, so the
    // WHERE clause matches the values still in the database.
    QString condition = RowCondition(RowValues(position_), values);
    connection_->Run(ToGbk(QStringLiteral("UPDATE ") + connection_->QuotedName(table) +
                           QStringLiteral(" SET ") + assignments + condition),
                     values);
    for (size_t column = 0; column < editValues_.size(); ++column) {
        result_.columns[column].Set(static_cast<std::size_t>(position_), editValues_[column]);
    }
}

void RecordsetObject::Update() {
    if (editMode_ == EditMode::Add) {
        InsertPendingRow();
    } else if (editMode_ == EditMode::Edit) {
        UpdatePendingRow();
    }
    // This is reached only when the write succeeds; a failure leaves the edit pending for another
    // Update or a CancelUpdate.
    editMode_ = EditMode::None;
}

void RecordsetObject::CancelUpdate() {
    if (editMode_ == EditMode::Add) {
        position_ = positionBeforeAdd_;
    }
    editMode_ = EditMode::None;
}

void RecordsetObject::Delete(int affectRecords) {
    RequireUpdatable();
    if (affectRecords != kAffectCurrent) {
        throw CallError(error_texts::kNotAllowed);
    }
    // A pending Edit or AddNew is discarded, not written, before the delete.
    CancelUpdate();
    RequireCurrentRow();
    std::vector<Value> values;
    QString table = BaseTable();
    QString condition = RowCondition(RowValues(position_), values);
    connection_->Run(
        ToGbk(QStringLiteral("DELETE FROM ") + connection_->QuotedName(table) + condition), values);
    for (auto& column : result_.columns) {
        // Erasing shifts the later rows down, so position_ now indexes the next row, while
        // currentDeleted_ records that no row is current.
        column.Erase(static_cast<std::size_t>(position_));
    }
    currentDeleted_ = true;
}

Value RecordsetObject::Invoke(std::string_view member, CallKind kind,
                              const std::vector<Value>& args) {
    if (kind == CallKind::PropertyGet) {
        if (Is(member, "State")) {
            return open_ ? 1 : 0;
        }
        if (Is(member, "RecordsAffected")) {
            return static_cast<std::int64_t>(result_.rowsAffected);
        }
        if (Is(member, "RecordCount")) {
            RequireOpen();
            return static_cast<std::int64_t>(RowCount());
        }
        if (Is(member, "BOF")) {
            // BOF, EOF and RecordCount throw on a closed recordset through RequireOpen, whereas
            // State and RecordsAffected answer without it.
            return IsBof();
        }
        if (Is(member, "EOF")) {
            return IsEof();
        }
        if (Is(member, "Fields")) {
            // Each read makes a new Fields object sharing this recordset.
            return Object(std::make_shared<FieldsObject>(
                std::static_pointer_cast<RecordsetObject>(shared_from_this())));
        }
        UnknownMember(member, kind);
    }
    if (kind != CallKind::Method) {
        UnknownMember(member, kind);
    }
    if (Is(member, "Open")) {
        Open(args);
    } else if (Is(member, "Close")) {
        Close();
    } else if (Is(member, "MoveNext")) {
        Move(1, kFromCurrent);
    } else if (Is(member, "MovePrevious")) {
        Move(-1, kFromCurrent);
    } else if (Is(member, "MoveFirst") || Is(member, "MoveLast")) {
        RequireOpen();
        if (RowCount() == 0) {
            throw CallError(error_texts::kNoCurrentRecord);
        }
        // Unlike Move, MoveFirst and MoveLast ignore BOF, EOF and the deleted flag; they need only
        // at least one row.
        MoveTo(Is(member, "MoveFirst") ? 0 : RowCount() - 1);
    } else if (Is(member, "Move")) {
        Move(static_cast<long long>(NumberArg(args, 0, 0)),
             static_cast<int>(NumberArg(args, 1, kFromCurrent)));
    } else if (Is(member, "AddNew")) {
        RequireUpdatable();
        // A pending change is written before the new row starts.
        Update();
        positionBeforeAdd_ = position_;
        editMode_ = EditMode::Add;
        // Every column starts Null and unmarked. The new row joins the cached columns only when
        // Update inserts it.
        editValues_.assign(result_.names.size(), Value::Null());
        edited_.assign(result_.names.size(), false);
        currentDeleted_ = false;
    } else if (Is(member, "Update") || Is(member, "UpdateBatch")) {
        RequireUpdatable();
        Update();
    } else if (Is(member, "CancelUpdate") || Is(member, "CancelBatch")) {
        RequireUpdatable();
        CancelUpdate();
    } else if (Is(member, "Delete")) {
        Delete(static_cast<int>(NumberArg(args, 0, kAffectCurrent)));
    } else {
        UnknownMember(member, kind);
    }
    return Value();
}

}  // namespace platform::ado
