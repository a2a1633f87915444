/*
 * Classifies the driver library that odbcinst.ini lists under a driver name by a fragment of its
 * path, so callers can tell whether SQLite, FreeTds or MariaDb serves it.
 */
#include "platform/ado/serving_driver.h"

#include <odbcinst.h>

namespace platform::ado {

ServingDriver ServingDriverOf(const QString& driverName) {
    char library[1024] = {};
    QByteArray name = driverName.toUtf8();
    // An unknown name leaves the empty default in library, so no fragment matches and the result
    // is Other.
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

}  // namespace platform::ado
