#pragma once
// "ADOX.Catalog" with its Tables, and "ADOX.Table", "ADOX.Column" with the collections they
// need: a table appended to the catalog is created by one CREATE TABLE statement.
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/ado_connection.h"

namespace platform::ado {

class ColumnObject : public automation::Dispatch {
public:
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

    std::string name;
    int type = 202;  // VarWChar
    int definedSize = 0;
    bool autoIncrement = false;
    bool hasCatalog = false;
};

class TableObject : public automation::Dispatch {
public:
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

    std::string name;
    std::vector<std::shared_ptr<ColumnObject>> columns;
};

class CatalogObject : public automation::Dispatch {
public:
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

private:
    void CreateTable(const TableObject& table);

    std::shared_ptr<ConnectionObject> connection_;
};

// The SQL type that an ADO data type number stands for; empty for an unknown number.
QString SqlTypeOf(int adoType, int definedSize);

}  // namespace platform::ado
