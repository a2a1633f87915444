#pragma once
// Automation values to and from the QVariants of Qt SQL; texts cross from GBK to Unicode here.
#include <QVariant>

#include "platform/automation/value.h"

namespace platform::ado {

automation::Value ValueOfVariant(const QVariant& variant);

// For binding: a text as a text, a whole number as a 64-bit integer, another number as a double;
// empty and null bind as SQL NULL.
QVariant VariantOfValue(const automation::Value& value);

}  // namespace platform::ado
