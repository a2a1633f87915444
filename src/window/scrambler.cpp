#include "window/scrambler.h"

#include <algorithm>
#include <random>

#include "platform/clock/clock.h"

namespace {

int DrawMaskFromReseededSource() {
    std::mt19937 source(static_cast<std::mt19937::result_type>(platform::ClockTicks()));
    return std::uniform_int_distribution<int>(0, 5)(source);
}

// Position (from 0) of the first occurrence of c in key; -2 when c is absent or empty, the
// "not found" of a search that counts from 1, less one.
int PositionIn(std::string_view key, std::string_view c) {
    const auto position = c.empty() ? std::string_view::npos : key.find(c.front());
    return position == std::string_view::npos ? -2 : static_cast<int>(position);
}

// The character at position, or nothing when the table is too short to have one.
std::string_view CharacterAt(std::string_view key, int position) {
    return key.substr(std::min<std::size_t>(static_cast<std::size_t>(position), key.size()), 1);
}

}  // namespace

std::string ScrambleText(std::string_view text, std::string_view key) {
    return ScrambleTextWithMasks(text, key, DrawMaskFromReseededSource);
}

std::string ScrambleTextWithMasks(std::string_view text, std::string_view key,
                                  const std::function<int()>& nextMask) {
    const int length = static_cast<int>(key.size());
    std::string scrambled;
    if (length == 0) {
        return scrambled;
    }
    scrambled.reserve(text.size() * 2);
    for (const char byte : text) {
        const int mask = nextMask();
        const int masked = static_cast<unsigned char>(byte) ^ mask;
        const int remainder = masked % length;
        const int quotient = masked / length;
        scrambled += CharacterAt(key, remainder);
        scrambled += CharacterAt(key, quotient * 8 + mask);
    }
    return scrambled;
}

std::string UnscrambleText(std::string_view text, std::string_view key) {
    const int length = static_cast<int>(key.size());
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t j = 0; j < text.size(); j += 2) {
        const int first = PositionIn(key, text.substr(j, 1));
        const int second = PositionIn(key, text.substr(j + 1, 1));
        const int quotient = second / 8;  // truncates toward zero, also for -1
        const int mask = second - 8 * quotient;
        const char byte = static_cast<char>(((quotient * length + first) ^ mask) & 0xFF);
        if (byte == '\0') {
            break;
        }
        bytes += byte;
    }
    return bytes;
}
