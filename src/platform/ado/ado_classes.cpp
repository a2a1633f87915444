// Registers the ProgIDs of this facility, as installing ADO would.
#include "platform/ado/ado_command.h"
#include "platform/ado/ado_recordset.h"
#include "platform/ado/adox_catalog.h"

namespace platform::ado {

namespace {

template <class T>
automation::ClassFactory FactoryOf() {
    return [] { return std::make_shared<T>(); };
}

const bool registered = [] {
    automation::RegisterClass("ADODB.Connection", FactoryOf<ConnectionObject>());
    automation::RegisterClass("ADODB.Recordset", FactoryOf<RecordsetObject>());
    automation::RegisterClass("ADODB.Command", FactoryOf<CommandObject>());
    automation::RegisterClass("ADOX.Catalog", FactoryOf<CatalogObject>());
    automation::RegisterClass("ADOX.Table", FactoryOf<TableObject>());
    automation::RegisterClass("ADOX.Column", FactoryOf<ColumnObject>());
    return true;
}();

}  // namespace

}  // namespace platform::ado
