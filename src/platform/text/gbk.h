#pragma once
// The one conversion between the system's GBK byte strings and Qt's Unicode strings.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString FromGbk(std::string_view gbk);
std::string ToGbk(const QString& text);
// True when GBK holds every character of text: ToGbk gives it back unchanged through FromGbk
// (a character outside GBK becomes "?").
bool GbkCarries(const QString& text);

// For the file system, which speaks UTF-8 on Linux.
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace platform
