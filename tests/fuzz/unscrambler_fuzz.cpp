// The text scrambler with the program's key: a text without a zero byte comes back from its
// scrambled form whatever masks were drawn. Any text at all unscrambles without fault, each pair
// of characters into one byte on its own (the round trip pins what a pair that the scrambler
// writes gives), up to the first pair that gives a zero byte, which ends the text; characters
// outside the key are all read alike, and a last character without its partner reads as if a
// character outside the key followed it.
#include <string>

#include "fuzz_support.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"

namespace {

// A byte that the key does not hold.
char OutsideKey(const std::string& key) {
    char byte = 0;
    while (key.find(++byte) != std::string::npos) {
    }
    return byte;
}

void CheckAnyText(std::string_view input, const std::string& key) {
    const std::string unscrambled = UnscrambleText(input, key);
    const char outside = OutsideKey(key);
    std::string pairByPair;
    std::string alike;
    for (size_t at = 0; at < input.size(); at += 2) {
        std::string pair(input.substr(at, 2));
        if (pair.size() == 1) {
            Require(UnscrambleText(pair, key) == UnscrambleText(pair + outside, key),
                    "a last character alone reads as if one outside the key followed it");
        }
        const std::string byte = UnscrambleText(pair, key);
        Require(byte.size() <= 1, "one byte per pair");
        if (byte.empty()) {
            break;
        }
        pairByPair += byte;
    }
    Require(unscrambled == pairByPair, "each pair on its own, up to the first zero byte");
    Require(unscrambled.find('\0') == std::string::npos, "a zero byte ends the text");
    for (const char c : input) {
        alike += key.find(c) == std::string::npos ? outside : c;
    }
    Require(UnscrambleText(alike, key) == unscrambled, "characters outside the key read alike");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string key = [] {
        AssignScramblerKey();
        return JoinScramblerKey();
    }();
    std::string_view input = InputBytes(data, size);
    std::string text(input.substr(0, input.find('\0')));
    size_t next = 0;
    std::string scrambled =
        ScrambleTextWithMasks(text, key, [&] { return data[next++ % size] % 6; });
    Require(scrambled.size() == 2 * text.size(), "two characters per byte");
    Require(UnscrambleText(scrambled, key) == text, "UnscrambleText(ScrambleText(t)) == t");
    Require(UnscrambleText(input, key).size() <= (size + 1) / 2, "one byte per pair at most");
    CheckAnyText(input, key);
    return 0;
}
