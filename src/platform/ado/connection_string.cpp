#include "platform/ado/connection_string.h"

#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

// The Access driver name that Jet's OLE DB strings are carried to.
const QString kAccessDriver = QStringLiteral("Microsoft Access Driver (*.mdb)");

// Jet's OLE DB string becomes an ODBC string for the Access driver.
std::vector<Attribute> JetToOdbc(const std::vector<Attribute>& oleDb) {
    std::vector<Attribute> odbc{{QStringLiteral("Driver"), kAccessDriver}};
    if (const Attribute* source = FindAttribute(oleDb, QStringLiteral("Data Source"))) {
        odbc.push_back({QStringLiteral("DBQ"), source->value});
    }
    if (const Attribute* password = FindAttribute(oleDb, QStringLiteral("Password"))) {
        odbc.push_back({QStringLiteral("PWD"), password->value});
    }
    return odbc;
}

// A string with a Driver pair goes to the form its serving driver reads, Jet's OLE DB string to
// the Access driver, anything else (a DSN) to the driver manager as given.
DriverConnectionString Route(const QString& text, const QString& asGiven) {
    DriverConnectionString result;
    auto odbc = ParseOdbcAttributes(text);
    if (odbc && FindAttribute(*odbc, QStringLiteral("Driver")) != nullptr) {
        auto fields = ReadFields(*odbc, result.error);
        if (!fields) {
            return result;
        }
        return WriteForDriver(
            *fields, ServingDriverOf(FindAttribute(*fields, QStringLiteral("Driver"))->value));
    }
    auto oleDb = ParseOleDbAttributes(text);
    if (oleDb && FindAttribute(*oleDb, QStringLiteral("Provider")) != nullptr) {
        auto fields = ReadFields(*oleDb, result.error);
        if (!fields) {
            return result;
        }
        const Attribute* provider = FindAttribute(*fields, QStringLiteral("Provider"));
        if (provider->value.startsWith(QStringLiteral("Microsoft.Jet.OLEDB"),
                                       Qt::CaseInsensitive)) {
            return WriteForDriver(JetToOdbc(*fields), ServingDriverOf(kAccessDriver));
        }
        result.error = QStringLiteral("Provider cannot be found: ") + provider->value;
        return result;
    }
    if (!odbc) {
        result.error = kUnclosedBrace;
        return result;
    }
    result.text = asGiven.endsWith(u';') ? asGiven : asGiven + u';';
    return result;
}

}  // namespace

DriverConnectionString ForServingDriver(std::string_view connectionString) {
    // One character per byte: the grammar's marks are single bytes, and each key and value is
    // read as GBK on its own, so that no value's last byte joins the mark after it.
    return Route(BytesAsText(connectionString), FromGbk(connectionString));
}

}  // namespace platform::ado
