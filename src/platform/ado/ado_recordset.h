#pragma once
// "ADODB.Recordset": a result fetched whole on open, with ADO's keyset-cursor movement (BOF, EOF,
// Move...). Its editing calls (AddNew, Update, Delete, ...) write a result of one table at once,
// as parameterised statements that find the row by all its values and touch it only when
// exactly one row matches.
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/ado_connection.h"
#include "platform/automation/dispatch.h"

namespace platform::ado {

inline constexpr int kReadOnlyLock = 1;
inline constexpr int kBatchOptimisticLock = 4;

// This provider's own bit of Open's Options, beside ADO's command types and execute options: the
// statement text comes from outside the program (StatementOrigin::Outside).
inline constexpr int kOutsideTextOption = 0x10000;

class RecordsetObject : public automation::Dispatch {
public:
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

    // Holds result; the recordset is open when the result has rows.
    void OpenResult(std::shared_ptr<ConnectionObject> connection, StatementResult result,
                    int lockType);

    // For Fields and Field: columns by name (GBK) or position, and the current row's values.
    int ColumnCount() const;
    int ColumnOf(const automation::Value& nameOrPosition) const;
    automation::Value FieldValue(int column) const;
    void SetFieldValue(int column, const automation::Value& value);

private:
    enum class EditMode { None, Edit, Add };

    void Open(const std::vector<automation::Value>& args);
    void Close();
    void RequireOpen() const;
    bool IsBof() const;
    bool IsEof() const;
    long long RowCount() const { return result_.RowCount(); }
    std::vector<automation::Value> RowValues(long long position) const;
    void RequireCurrentRow() const;
    void MoveTo(long long position);
    void Move(long long count, int start);
    void Update();
    void CancelUpdate();
    void Delete(int affectRecords);
    void RequireUpdatable() const;
    QString BaseTable() const;
    // " WHERE ..." finding row by all its values, with the values to bind appended to
    // parameters. Fails unless exactly one row matches.
    QString RowCondition(const std::vector<automation::Value>& row,
                         std::vector<automation::Value>& parameters);
    void InsertPendingRow();
    void UpdatePendingRow();

    bool open_ = false;
    std::shared_ptr<ConnectionObject> connection_;
    int lockType_ = kReadOnlyLock;
    StatementResult result_;
    std::vector<std::string> gbkNames_;  // the columns' names as delivered, in GBK
    long long position_ = 0;             // -1: before the first row; RowCount(): after the last
    bool currentDeleted_ = false;
    EditMode editMode_ = EditMode::None;
    std::vector<automation::Value> editValues_;
    std::vector<bool> edited_;
    long long positionBeforeAdd_ = 0;
};

}  // namespace platform::ado
