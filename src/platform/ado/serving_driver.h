#pragma once
// Which library serves a driver name, read from the odbcinst.ini in force.
#include <QString>

namespace platform::ado {

enum class ServingDriver { Sqlite, FreeTds, MariaDb, Other };
ServingDriver ServingDriverOf(const QString& driverName);

}  // namespace platform::ado
