#pragma once
// GBK byte strings that GoogleTest compares byte for byte and prints readably.
#include <ostream>
#include <string>

namespace testing_support {

struct GbkText {
    std::string bytes;
    bool operator==(const GbkText&) const = default;
};

inline GbkText Gbk(std::string bytes) {
    return GbkText{std::move(bytes)};
}

void PrintTo(const GbkText& text, std::ostream* out);

}  // namespace testing_support
