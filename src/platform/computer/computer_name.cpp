/*
 * Returns the host name Qt reports, converted to GBK text.
 */
#include "platform/computer/computer_name.h"

#include <QSysInfo>

#include "platform/text/gbk.h"

namespace platform {

std::string ComputerName() {
    return ToGbk(QSysInfo::machineHostName());
}

}  // namespace platform
