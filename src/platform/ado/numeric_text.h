#pragma once
// A value of a column declared as a number, from the text the driver holds for it. SQLite keeps
// each value as what it is, whatever the column's declared type: a column declared INTEGER may
// hold 99.5, 1.0e+20 or 'abc', which the driver's own conversion turns into 99, 1 and NULL. Read
// as text, each keeps its kind and its value.
#include <string_view>

#include "platform/ado/result_column.h"

namespace platform::ado {

// For a column of Integers storage: a whole number within 64 bits as an integer, any other
// number as a number. For a column of Numbers storage: every number as a number. Anything else
// is the text itself (utf8, given back as GBK).
automation::Value NumberFromText(std::string_view utf8, ResultColumn::Storage declared);

}  // namespace platform::ado
