#pragma once
// The Server value as FreeTDS reads it.
#include <QString>

namespace platform::ado {

// The Server value as FreeTDS is given it: "host\instance,port" becomes "host,port" and a final
// comma with no port after it goes; the one value that the rewriting changes.
QString FreeTdsServer(const QString& server);

}  // namespace platform::ado
