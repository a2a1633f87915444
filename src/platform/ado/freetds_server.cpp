#include "platform/ado/freetds_server.h"

namespace platform::ado {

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

}  // namespace platform::ado
