#pragma once
// GBK texts of the system to Qt's strings and back, with the Windows "\r\n" line breaks.
#include <QString>
#include <string>
#include <string_view>

#include "platform/text/gbk.h"

namespace platform::gui {

inline QString ToQt(std::string_view gbk) {
    return FromGbk(gbk);
}

// "\r\n" becomes the "\n" that Qt's widgets break lines at.
inline QString LinesToQt(std::string_view gbk) {
    return FromGbk(gbk).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

inline std::string LinesFromQt(QString text) {
    return ToGbk(text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

}  // namespace platform::gui
