// The text scrambler with the program's key: a text without a zero byte comes back from its
// scrambled form whatever masks were drawn, and any text at all unscrambles without fault.
#include <string>

#include "fuzz_support.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"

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
    return 0;
}
