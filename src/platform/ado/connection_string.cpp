#include "platform/ado/connection_string.h"

#include <odbcinst.h>

#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

// The Access driver name that Jet's OLE DB strings are carried to.
const QString kAccessDriver = QStringLiteral("Microsoft Access Driver (*.mdb)");

bool SameKey(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

const Attribute* Find(const std::vector<Attribute>& attributes, const QString& key) {
    for (const auto& attribute : attributes) {
        if (SameKey(attribute.key, key)) {
            return &attribute;
        }
    }
    return nullptr;
}

// Reads "key=" at `at`; the key is trimmed, hasValue tells whether "=" followed it. Returns
// false at the end of the text.
bool ReadKey(const QString& text, qsizetype& at, QString& key, bool& hasValue) {
    while (at < text.size() && (text[at] == u';' || text[at].isSpace())) {
        ++at;
    }
    if (at >= text.size()) {
        return false;
    }
    qsizetype equals = text.indexOf(u'=', at);
    qsizetype semicolon = text.indexOf(u';', at);
    if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
        qsizetype end = semicolon < 0 ? text.size() : semicolon;
        key = text.mid(at, end - at).trimmed();
        at = end;
        hasValue = false;
        return true;
    }
    key = text.mid(at, equals - at).trimmed();
    at = equals + 1;
    hasValue = true;
    return true;
}

QString ReadBareValue(const QString& text, qsizetype& at) {
    qsizetype end = text.indexOf(u';', at);
    if (end < 0) {
        end = text.size();
    }
    QString value = text.mid(at, end - at);
    at = end;
    return value;
}

// Reads a value enclosed in open...close where a doubled close stands for one.
std::optional<QString> ReadEnclosedValue(const QString& text, qsizetype& at, QChar close) {
    QString value;
    for (++at; at < text.size(); ++at) {
        if (text[at] == close) {
            if (at + 1 < text.size() && text[at + 1] == close) {
                value += close;
                ++at;
                continue;
            }
            ++at;
            // Whatever follows the closing mark up to the next ";" is not part of the value.
            ReadBareValue(text, at);
            return value;
        }
        value += text[at];
    }
    return std::nullopt;
}

std::optional<std::vector<Attribute>> Parse(const QString& text, const QString& openers) {
    std::vector<Attribute> attributes;
    qsizetype at = 0;
    QString key;
    bool hasValue = false;
    while (ReadKey(text, at, key, hasValue)) {
        if (!hasValue) {
            attributes.push_back({key, QString()});
            continue;
        }
        qsizetype opener = at;
        while (opener < text.size() && text[opener] == u' ') {
            ++opener;
        }
        if (opener < text.size() && openers.contains(text[opener])) {
            at = opener;
            QChar close = text[at] == u'{' ? QChar(u'}') : text[at];
            auto value = ReadEnclosedValue(text, at, close);
            if (!value) {
                return std::nullopt;
            }
            attributes.push_back({key, *value});
        } else {
            attributes.push_back({key, ReadBareValue(text, at)});
        }
    }
    return attributes;
}

QString Braced(const QString& value) {
    QString doubled = value;
    doubled.replace(u'}', QStringLiteral("}}"));
    return u'{' + doubled + u'}';
}

// The SQLite driver copies the string into a buffer of 4096 bytes and each value into one of
// 512, each with its terminating zero.
constexpr qsizetype kSqliteStringBytes = 4095;
constexpr qsizetype kSqliteValueBytes = 511;

// The value as the driver reads it, or an error text.
std::optional<QString> ValueForDriver(const Attribute& attribute, ServingDriver driver,
                                      QString& error) {
    const QString& value = attribute.value;
    bool hasSemicolon = value.contains(u';');
    if (value.contains(QChar(0)) || attribute.key.contains(QChar(0))) {
        // Drivers read the string as C text: a zero ends it.
        error =
            QStringLiteral("The driver cannot carry a zero character in ") + attribute.key + u'.';
        return std::nullopt;
    }
    switch (driver) {
        case ServingDriver::Sqlite:
            // The SQLite driver knows no braces: a value ends at the first ";".
            if (hasSemicolon) {
                error = QStringLiteral("The SQLite driver cannot carry \";\" in the value of ") +
                        attribute.key + u'.';
                return std::nullopt;
            }
            if (value.toUtf8().size() > kSqliteValueBytes) {
                error = QStringLiteral(
                            "The SQLite driver cannot carry more than 511 bytes in "
                            "the value of ") +
                        attribute.key + u'.';
                return std::nullopt;
            }
            return value;
        case ServingDriver::FreeTds:
            // FreeTDS 1.3 reads a value that begins with "{" up to the first "}" followed by
            // ";", keeping every other "}" as it is: braces where ";" or a leading "{" need
            // them, with the value inside unchanged. Only "};" cannot be carried that way.
            if (!hasSemicolon && !value.startsWith(u'{')) {
                return value;
            }
            if (value.contains(QStringLiteral("};"))) {
                error = QStringLiteral("The FreeTDS driver cannot carry \"};\" in a value (") +
                        attribute.key + u')';
                return std::nullopt;
            }
            return u'{' + value + u'}';
        case ServingDriver::MariaDb:
        case ServingDriver::Other:
            break;
    }
    bool needsBraces = hasSemicolon || value.startsWith(u'{') || value != value.trimmed();
    return needsBraces ? Braced(value) : value;
}

void ServerPortBeforeInstance(std::vector<Attribute>& attributes) {
    for (auto& attribute : attributes) {
        if (SameKey(attribute.key, QStringLiteral("Server"))) {
            attribute.value = FreeTdsServer(attribute.value);
        }
    }
}

void AddUnlessPresent(std::vector<Attribute>& attributes, const QString& key,
                      const QString& value) {
    if (Find(attributes, key) == nullptr) {
        attributes.push_back({key, value});
    }
}

// Jet's OLE DB string becomes an ODBC string for the Access driver.
std::vector<Attribute> JetToOdbc(const std::vector<Attribute>& oleDb) {
    std::vector<Attribute> odbc{{QStringLiteral("Driver"), kAccessDriver}};
    if (const Attribute* source = Find(oleDb, QStringLiteral("Data Source"))) {
        odbc.push_back({QStringLiteral("DBQ"), source->value});
    }
    if (const Attribute* password = Find(oleDb, QStringLiteral("Password"))) {
        odbc.push_back({QStringLiteral("PWD"), password->value});
    }
    return odbc;
}

const QString kUnclosedBrace =
    QStringLiteral("The connection string has a brace that is not closed.");

// One character per byte.
QString BytesAsText(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A key or value of a string parsed one character per byte, read as GBK text; empty when it
// is no GBK text (a lead byte without its trail byte does not read back as the same bytes).
std::optional<QString> ReadGbk(const QString& bytes) {
    const std::string fieldBytes = bytes.toLatin1().toStdString();
    QString text = FromGbk(fieldBytes);
    if (ToGbk(text) != fieldBytes) {
        return std::nullopt;
    }
    return text;
}

// Every key and value read as GBK text; empty, with an error naming the key, when one is not.
std::optional<std::vector<Attribute>> ReadFields(const std::vector<Attribute>& attributes,
                                                 QString& error) {
    std::vector<Attribute> read;
    for (const auto& attribute : attributes) {
        auto key = ReadGbk(attribute.key);
        auto value = ReadGbk(attribute.value);
        if (!key || !value) {
            error = QStringLiteral("The value of ") + key.value_or(attribute.key) +
                    QStringLiteral(" holds bytes that are no GBK text.");
            return std::nullopt;
        }
        read.push_back({*key, *value});
    }
    return read;
}

// A string with a Driver pair goes to the form its serving driver reads, Jet's OLE DB string to
// the Access driver, anything else (a DSN) to the driver manager as given.
DriverConnectionString Route(const QString& text, const QString& asGiven) {
    DriverConnectionString result;
    auto odbc = ParseOdbcAttributes(text);
    if (odbc && Find(*odbc, QStringLiteral("Driver")) != nullptr) {
        auto fields = ReadFields(*odbc, result.error);
        if (!fields) {
            return result;
        }
        return WriteForDriver(*fields,
                              ServingDriverOf(Find(*fields, QStringLiteral("Driver"))->value));
    }
    auto oleDb = ParseOleDbAttributes(text);
    if (oleDb && Find(*oleDb, QStringLiteral("Provider")) != nullptr) {
        auto fields = ReadFields(*oleDb, result.error);
        if (!fields) {
            return result;
        }
        const Attribute* provider = Find(*fields, QStringLiteral("Provider"));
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

std::optional<std::vector<Attribute>> ParseOdbcAttributes(const QString& text) {
    return Parse(text, QStringLiteral("{"));
}

std::optional<std::vector<Attribute>> ParseOleDbAttributes(const QString& text) {
    return Parse(text, QStringLiteral("\"'"));
}

ServingDriver ServingDriverOf(const QString& driverName) {
    char library[1024] = {};
    QByteArray name = driverName.toUtf8();
    SQLGetPrivateProfileString(name.constData(), "Driver", "", library, sizeof library,
                               "ODBCINST.INI");
    QString path = QString::fromUtf8(library);
    if (path.contains(QStringLiteral("sqlite3odbc"))) {
        return ServingDriver::Sqlite;
    }
    if (path.contains(QStringLiteral("tdsodbc"))) {
        return ServingDriver::FreeTds;
    }
    if (path.contains(QStringLiteral("maodbc"))) {
        return ServingDriver::MariaDb;
    }
    return ServingDriver::Other;
}

// FreeTDS 1.3 takes everything after "\" for the instance name, "instance,port", and asks the
// SQL Server Browser for it, so the port is never used and the connect fails. The Windows driver
// connects to the port when one is given; so does "host,port". A comma with nothing after it
// names no port (the panel's port box may be empty): FreeTDS would take it into the instance or
// host name, so it goes.
QString FreeTdsServer(const QString& given) {
    const QString server = given.endsWith(u',') ? given.chopped(1) : given;
    const qsizetype instance = server.indexOf(u'\\');
    const qsizetype comma = server.lastIndexOf(u',');
    bool isPort = false;
    server.mid(comma + 1).toUInt(&isPort);
    if (instance < 0 || comma < instance || !isPort) {
        return server;
    }
    QString hostAndPort = server;
    return hostAndPort.remove(instance, comma - instance);
}

DriverConnectionString WriteForDriver(const std::vector<Attribute>& attributes,
                                      ServingDriver driver) {
    std::vector<Attribute> all = attributes;
    if (driver == ServingDriver::Sqlite) {
        // A missing file is an error, never a new empty database. A rollback journal: an idle
        // connection holds no lock, so nothing is lost when something else in the process opens
        // and closes the file (which drops every POSIX lock the process holds on it), whereas a
        // WAL connection relies on its lock to keep other processes from deleting the WAL under
        // it. TRUNCATE with FULL sync commits by truncating the journal and syncing that, so
        // every committed change is on disk when its statement returns.
        AddUnlessPresent(all, QStringLiteral("NoCreat"), QStringLiteral("1"));
        AddUnlessPresent(all, QStringLiteral("JournalMode"), QStringLiteral("TRUNCATE"));
        AddUnlessPresent(all, QStringLiteral("SyncPragma"), QStringLiteral("FULL"));
        // A file locked by another writer fails the statement after about 3 s instead of 200:
        // the driver waits its timeout twice, once in SQLite's busy handler and once more when
        // it runs the statement again after SQLite gave up.
        AddUnlessPresent(all, QStringLiteral("Timeout"), QStringLiteral("1500"));
    } else if (driver == ServingDriver::FreeTds) {
        // Statements reach FreeTDS as narrow calls in UTF-8. TDS 7.4 is pinned so that FreeTDS
        // never falls back to TDS 5.0, whose login carries the password in clear; the login goes
        // over TLS wherever the server offers it.
        AddUnlessPresent(all, QStringLiteral("ClientCharset"), QStringLiteral("UTF-8"));
        AddUnlessPresent(all, QStringLiteral("TDS_Version"), QStringLiteral("7.4"));
        AddUnlessPresent(all, QStringLiteral("Encryption"), QStringLiteral("request"));
        ServerPortBeforeInstance(all);
    }
    DriverConnectionString result;
    result.driver = driver;
    for (const auto& attribute : all) {
        auto value = ValueForDriver(attribute, driver, result.error);
        if (!value) {
            result.text.clear();
            return result;
        }
        result.text += (result.text.isEmpty() ? QString() : QStringLiteral(";")) + attribute.key +
                       u'=' + *value;
    }
    // Qt passes the string's terminating NUL as part of it: a final ";" keeps that NUL out of
    // the last value. The MariaDB driver ends its values at the NUL itself and takes ";" and NUL
    // for a broken pair.
    if (driver != ServingDriver::MariaDb) {
        result.text += u';';
    }
    if (driver == ServingDriver::Sqlite && result.text.toUtf8().size() > kSqliteStringBytes) {
        result.error = QStringLiteral(
            "The SQLite driver cannot carry a connection string of "
            "more than 4095 bytes.");
        result.text.clear();
    }
    return result;
}

std::optional<std::vector<Attribute>> ParseGbkOdbcAttributes(std::string_view connectionString,
                                                             QString& error) {
    auto attributes = ParseOdbcAttributes(BytesAsText(connectionString));
    if (!attributes) {
        error = kUnclosedBrace;
        return std::nullopt;
    }
    return ReadFields(*attributes, error);
}

DriverConnectionString ForServingDriver(std::string_view connectionString) {
    // One character per byte: the grammar's marks are single bytes, and each key and value is
    // read as GBK on its own, so that no value's last byte joins the mark after it.
    return Route(BytesAsText(connectionString), FromGbk(connectionString));
}

}  // namespace platform::ado
