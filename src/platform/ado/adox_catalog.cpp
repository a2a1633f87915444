/*
 * Builds CREATE TABLE statements from catalog objects that a script assembles. A TableObject
 * collects ColumnObjects through its Columns.Append. A column's AutoIncrement is set through its
 * Properties, which are available only once ParentCatalog names a catalog. Appending a table to a
 * CatalogObject's Tables runs the statement on the catalog's connection at once. The collections
 * here only append; the catalog keeps no list of tables.
 */
#include "platform/ado/adox_catalog.h"

#include <array>

#include "platform/ado/error_texts.h"
#include "platform/ado/members.h"
#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

struct TypeName {
    int adoType;
    const char* sql;
    bool sized;  // takes the defined size in parentheses
};

// SqlTypeOf scans this table in order. Several numbers share one SQL name, and a number missing
// from the table is rejected when the table is created.
constexpr std::array<TypeName, 22> kTypeNames{{
    {2, "smallint", false},
    {3, "int", false},
    {4, "real", false},
    {5, "float", false},
    {6, "money", false},
    {7, "datetime", false},
    {11, "bit", false},
    {16, "smallint", false},
    {17, "tinyint", false},
    {20, "bigint", false},
    {72, "uniqueidentifier", false},
    {128, "binary", true},
    {129, "char", true},
    {130, "nchar", true},
    {131, "numeric", false},
    {135, "datetime", false},
    {200, "varchar", true},
    {201, "text", false},
    {202, "nvarchar", true},
    {203, "ntext", false},
    {204, "varbinary", true},
    {205, "image", false},
}};

// A collection object that appends to a list owned by its parent.
template <class Append>
class AppendOnlyCollection : public automation::Dispatch {
public:
    explicit AppendOnlyCollection(Append append) : append_(std::move(append)) {}
    Value Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) override {
        if (kind == CallKind::Method && Is(member, "Append")) {
            // The callback receives the raw arguments and checks them itself; anything it throws
            // passes out to the caller of Append.
            append_(args);
            return Value();
        }
        UnknownMember(member, kind);
    }

private:
    Append append_;
};

template <class Append>
Object MakeCollection(Append append) {
    // Each Append callback type gets its own collection class through the template.
    return Object(std::make_shared<AppendOnlyCollection<Append>>(std::move(append)));
}

class AutoIncrementProperty : public automation::Dispatch {
public:
    explicit AutoIncrementProperty(std::shared_ptr<ColumnObject> column)
        : column_(std::move(column)) {}
    Value Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) override {
        if (Is(member, "Value") && kind == CallKind::PropertyPut) {
            // Any nonzero number turns the flag on. Only putting Value is served; reading it is
            // not.
            column_->autoIncrement = automation::NumberOf(Arg(args, 0)) != 0;
            return Value();
        }
        UnknownMember(member, kind);
    }

private:
    std::shared_ptr<ColumnObject> column_;
};

class ColumnProperties : public automation::Dispatch {
public:
    explicit ColumnProperties(std::shared_ptr<ColumnObject> column) : column_(std::move(column)) {}
    Value Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) override {
        if (kind != CallKind::PropertyPut && Is(member, "Item")) {
            // AutoIncrement is the only property name served.
            if (!Is(automation::TextOf(Arg(args, 0)), "AutoIncrement")) {
                throw CallError(error_texts::kItemNotFound);
            }
            // The property writes straight into the shared column, so setting it after the column
            // is appended still reaches the CREATE TABLE.
            return Object(std::make_shared<AutoIncrementProperty>(column_));
        }
        UnknownMember(member, kind);
    }

private:
    std::shared_ptr<ColumnObject> column_;
};

}  // namespace

QString SqlTypeOf(int adoType, int definedSize) {
    for (const auto& entry : kTypeNames) {
        if (entry.adoType == adoType) {
            QString sql = QString::fromLatin1(entry.sql);
            // Sized types take at least 1: type 200 with DefinedSize 50 gives varchar(50), and
            // with DefinedSize 0 it gives varchar(1).
            return entry.sized ? sql + QStringLiteral("(%1)").arg(std::max(definedSize, 1)) : sql;
        }
    }
    // Returns empty for an unlisted number; CreateTable turns that into an error.
    return QString();
}

Value ColumnObject::Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) {
    // The first argument is fetched once and serves each put below.
    Value value = Arg(args, 0);
    if (kind == CallKind::PropertyPut) {
        if (Is(member, "ParentCatalog")) {
            // Only whether a catalog object was given is kept, not the catalog itself.
            hasCatalog = ObjectAs<CatalogObject>(value) != nullptr;
            return Value();
        }
        if (Is(member, "Name")) {
            // Names are stored as delivered, in GBK, and converted back only when the statement is
            // built.
            name = automation::TextOf(value);
            return Value();
        }
        if (Is(member, "Type")) {
            type = static_cast<int>(automation::NumberOf(value));
            return Value();
        }
        if (Is(member, "DefinedSize")) {
            definedSize = static_cast<int>(automation::NumberOf(value));
            return Value();
        }
    }
    if (kind == CallKind::PropertyGet) {
        if (Is(member, "Properties")) {
            // The provider's properties exist once the column belongs to a catalog.
            if (!hasCatalog) {
                throw CallError(error_texts::kNotAllowed);
            }
            return Object(std::make_shared<ColumnProperties>(
                std::static_pointer_cast<ColumnObject>(shared_from_this())));
        }
    }
    UnknownMember(member, kind);
}

Value TableObject::Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) {
    if (Is(member, "Name") && kind == CallKind::PropertyPut) {
        name = automation::TextOf(Arg(args, 0));
        return Value();
    }
    if (Is(member, "Columns") && kind == CallKind::PropertyGet) {
        auto self = std::static_pointer_cast<TableObject>(shared_from_this());
        // The lambda holds the table by shared pointer, which keeps the table alive as long as the
        // returned collection.
        return MakeCollection([self](const std::vector<Value>& appendArgs) {
            // Item (a column or a name), then Type and DefinedSize when given.
            Value item = Arg(appendArgs, 0);
            // A column object is appended as the same shared object, so later puts on it still
            // reach the table; a name alone makes a fresh column.
            auto column = ObjectAs<ColumnObject>(item);
            if (column == nullptr) {
                column = std::make_shared<ColumnObject>();
                column->name = automation::TextOf(item);
            }
            // An empty (omitted) argument keeps the column's current type or size.
            if (!Arg(appendArgs, 1).IsEmpty()) {
                column->type = static_cast<int>(automation::NumberOf(Arg(appendArgs, 1)));
            }
            if (!Arg(appendArgs, 2).IsEmpty()) {
                column->definedSize = static_cast<int>(automation::NumberOf(Arg(appendArgs, 2)));
            }
            self->columns.push_back(column);
        });
    }
    UnknownMember(member, kind);
}

void CatalogObject::CreateTable(const TableObject& table) {
    // The catalog's connection must still be open when the table is appended.
    if (connection_ == nullptr || !connection_->IsOpen()) {
        throw CallError(error_texts::kBadConnection);
    }
    QString definitions;
    for (const auto& column : table.columns) {
        QString sqlType = SqlTypeOf(column->type, column->definedSize);
        if (sqlType.isEmpty()) {
            throw CallError("Type is invalid.");
        }
        if (column->autoIncrement) {
            // On SQLite the column's own type is replaced and the column becomes the primary key.
            // Other drivers keep the type and add IDENTITY(1,1).
            sqlType = connection_->driver() == ServingDriver::Sqlite
                          ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                          : sqlType + QStringLiteral(" IDENTITY(1,1)");
        }
        // Example: a column of type 202 with DefinedSize 20 contributes its quoted name followed
        // by nvarchar(20).
        definitions += (definitions.isEmpty() ? QString() : QStringLiteral(", ")) +
                       connection_->QuotedName(FromGbk(column->name)) + u' ' + sqlType;
    }
    // The statement runs as soon as the table is appended; a failure propagates out of Append.
    connection_->Run(ToGbk(QStringLiteral("CREATE TABLE ") +
                           connection_->QuotedName(FromGbk(table.name)) + QStringLiteral(" (") +
                           definitions + u')'));
}

Value CatalogObject::Invoke(std::string_view member, CallKind kind,
                            const std::vector<Value>& args) {
    if (Is(member, "ActiveConnection") && kind == CallKind::PropertyPut) {
        auto connection = ObjectAs<ConnectionObject>(Arg(args, 0));
        // Only an open connection is accepted.
        if (connection == nullptr || !connection->IsOpen()) {
            throw CallError(error_texts::kBadConnection);
        }
        connection_ = std::move(connection);
        return Value();
    }
    if (Is(member, "Tables") && kind == CallKind::PropertyGet) {
        auto self = std::static_pointer_cast<CatalogObject>(shared_from_this());
        return MakeCollection([self](const std::vector<Value>& appendArgs) {
            auto table = ObjectAs<TableObject>(Arg(appendArgs, 0));
            if (table == nullptr) {
                // Only a TableObject can be appended; a name alone is refused.
                throw CallError(error_texts::kBadArgument);
            }
            self->CreateTable(*table);
        });
    }
    UnknownMember(member, kind);
}

}  // namespace platform::ado
