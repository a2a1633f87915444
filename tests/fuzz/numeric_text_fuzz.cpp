// Values of SQLite columns declared as numbers, read from the text the driver holds. A value is
// never rounded on the way: one read as a whole number is spelt without fraction or exponent and
// is the number that C's own reading of the text gives; one read as another number is that
// number; anything else comes back as the text itself.
#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/ado/numeric_text.h"
#include "platform/text/gbk.h"

using platform::ado::NumberFromText;
using platform::ado::ResultColumn;
using platform::automation::ValueKind;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(InputBytes(data, size));
    for (const auto declared : {ResultColumn::Storage::Integers, ResultColumn::Storage::Numbers}) {
        const platform::automation::Value value = NumberFromText(text, declared);
        // strtod stops at the first zero byte; such a text is no number.
        char* end = nullptr;
        errno = 0;
        const double spelt = std::strtod(text.c_str(), &end);
        const bool inRange = errno != ERANGE;
        const bool wholeText = !text.empty() && end == text.c_str() + text.size();
        switch (value.kind()) {
            case ValueKind::Integer:
                Require(declared == ResultColumn::Storage::Integers,
                        "only a column declared whole gives whole numbers");
                Require(text.find_first_of(".eEnN") == std::string::npos,
                        "a whole number is spelt without fraction or exponent");
                Require(wholeText && spelt == static_cast<double>(value.AsInteger()),
                        "a whole number is the number its text spells");
                Require(std::to_string(value.AsInteger()).size() <= text.size(),
                        "a whole number's digits are all in its text");
                break;
            case ValueKind::Number:
                Require(wholeText && (spelt == value.AsNumber() ||
                                      (std::isnan(spelt) && std::isnan(value.AsNumber()))),
                        "a number is the number its text spells");
                break;
            case ValueKind::Text: {
                const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
                const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
                // Beyond a double's range the text stays a text.
                Require(!wholeText || !inRange || std::isnan(spelt) || std::isinf(spelt) ||
                            text.find_first_of(" \t\n\v\f\rxX+") != std::string::npos,
                        "a text that spells a number in SQLite's form is read as one");
                Require(!utf8 || value.AsText() == platform::Utf8ToGbk(text),
                        "any other value is its text");
                break;
            }
            default:
                Require(false, "a value is a whole number, a number or a text");
        }
    }
    return 0;
}
