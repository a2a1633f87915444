/*
 * Fields and Field share the recordset through a shared pointer, which keeps it alive while either
 * exists. They hold no row data themselves.
 */
#pragma once
// A recordset's Fields collection and its Field objects: views of the recordset's current row.
#include <memory>

#include "platform/ado/ado_recordset.h"

namespace platform::ado {

class FieldsObject : public automation::Dispatch {
public:
    explicit FieldsObject(std::shared_ptr<RecordsetObject> recordset)
        : recordset_(std::move(recordset)) {}
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

private:
    std::shared_ptr<RecordsetObject> recordset_;
};

class FieldObject : public automation::Dispatch {
public:
    FieldObject(std::shared_ptr<RecordsetObject> recordset, int column)
        : recordset_(std::move(recordset)), column_(column) {}
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

private:
    std::shared_ptr<RecordsetObject> recordset_;
    // The column is fixed at creation by ColumnOf. A Field therefore names a column, not a value:
    // reading it after a move gives the new row's value.
    int column_;
};

}  // namespace platform::ado
