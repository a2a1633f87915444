#include "platform/ado/driver_writers.h"

#include <optional>

#include "platform/ado/freetds_server.h"

namespace platform::ado {

namespace {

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
    if (FindAttribute(attributes, key) == nullptr) {
        attributes.push_back({key, value});
    }
}

}  // namespace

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

}  // namespace platform::ado
