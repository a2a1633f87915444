#pragma once
// An index over the catalogue's ids that answers "the first id, in file order, that contains this
// text" without scanning the ids one by one.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CatalogueIndex {
public:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    // Empty: it covers no ids.
    CatalogueIndex() = default;
    explicit CatalogueIndex(const std::vector<std::string>& guids);

    // The position of the first element of guids (the ids the index was built over) that
    // contains text byte for byte; kNone when none does. A text of one to five digits is
    // answered from the index; any other text is sought only among the ids that are not one to
    // five digits, since no such id can contain it.
    std::size_t FirstContaining(const std::vector<std::string>& guids, std::string_view text) const;

private:
    // The first position by digit text: the text of n digits (leading zeros included) with
    // value v at kFirstKey[n] + v.
    std::vector<std::uint32_t> firstByDigits_;
    // Positions of the ids that are not one to five digits, in file order.
    std::vector<std::uint32_t> otherIds_;
    std::size_t size_ = 0;
};
