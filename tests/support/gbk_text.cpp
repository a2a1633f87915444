/*
 * Prints a GbkText for GoogleTest as its UTF-8 text in quotes, then its byte count.
 */
#include "support/gbk_text.h"

#include "platform/text/gbk.h"

namespace testing_support {

void PrintTo(const GbkText& text, std::ostream* out) {
    *out << '"' << platform::GbkToUtf8(text.bytes) << "\" (" << text.bytes.size() << " GBK bytes)";
}

}  // namespace testing_support
