/*
 * Maps every run of one to five digits inside each id to the position of the first id that
 * contains it, so a digit query is a single table read. The key of a run of n digits with value v
 * is kFirstKey[n] + v, where kFirstKey[n] counts all shorter runs. So "7" is key 7, "07" is 10 + 7
 * = 17 and "007" is 110 + 7 = 117, which keeps leading zeros distinct, and 111110 keys cover them
 * all. Ids that are not one to five digits are also listed, for a linear search of any other
 * query.
 */
#include "shop/catalogue_index.h"

#include <array>
#include <limits>

namespace {

constexpr std::size_t kMaxDigits = 5;
// kFirstKey[n]: the first key of the texts of n digits; kFirstKey[kMaxDigits + 1]: the keys.
constexpr std::array<std::uint32_t, kMaxDigits + 2> kFirstKey = {0,    0,     10,    110,
                                                                 1110, 11110, 111110};
constexpr std::uint32_t kUnset = std::numeric_limits<std::uint32_t>::max();

bool IsDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsShortDigitText(std::string_view text) {
    if (text.empty() || text.size() > kMaxDigits) {
        return false;
    }
    for (const char byte : text) {
        if (!IsDigit(byte)) {
            return false;
        }
    }
    return true;
}

}  // namespace

CatalogueIndex::CatalogueIndex(const std::vector<std::string>& guids)
    : firstByDigits_(kFirstKey[kMaxDigits + 1], kUnset), size_(guids.size()) {
    for (std::size_t i = 0; i < guids.size(); ++i) {
        const std::string& guid = guids[i];
        const auto position = static_cast<std::uint32_t>(i);
        if (!IsShortDigitText(guid)) {
            otherIds_.push_back(position);
        }
        // Every text of up to five digits inside the id: positions only go up, so a key keeps
        // the first position that set it.
        for (std::size_t start = 0; start < guid.size(); ++start) {
            std::uint32_t value = 0;
            // The run stops at the first non-digit or after five digits.
            for (std::size_t length = 1; length <= kMaxDigits && start + length <= guid.size() &&
                                         IsDigit(guid[start + length - 1]);
                 ++length) {
                value = value * 10 + static_cast<std::uint32_t>(guid[start + length - 1] - '0');
                // For id "4a12" at position 3 this sets "4", "1", "12" and "2", unless an earlier
                // id has already set them.
                std::uint32_t& first = firstByDigits_[kFirstKey[length] + value];
                if (first == kUnset) {
                    first = position;
                }
            }
        }
    }
}

std::size_t CatalogueIndex::FirstContaining(const std::vector<std::string>& guids,
                                            std::string_view text) const {
    // With no ids, even the empty text finds nothing.
    if (size_ == 0) {
        return kNone;
    }
    if (text.empty()) {  // every id contains it
        return 0;
    }
    if (IsShortDigitText(text)) {
        std::uint32_t value = 0;
        for (const char byte : text) {
            value = value * 10 + static_cast<std::uint32_t>(byte - '0');
        }
        const std::uint32_t first = firstByDigits_[kFirstKey[text.size()] + value];
        return first == kUnset ? kNone : first;
    }
    for (const std::uint32_t position : otherIds_) {
        if (guids[position].find(text) != std::string::npos) {
            return position;
        }
    }
    return kNone;
}
