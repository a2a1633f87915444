/*
 * Tests the scrambler, which turns each byte into two characters of a 62-character table and turns
 * such pairs back into bytes. The fixture assigns the global ScramblerKey before each test and
 * clears it after, so JoinScramblerKey gives the full table only while a test runs. The tests
 * check the key's shape, the output length, round trips over every byte and mask, that repeated
 * scrambles differ, that a mismatched table fails, and how malformed input decodes.
 */
#include "window/scrambler.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "support/gbk_text.h"
#include "window/scrambler_key.h"

using testing_support::Gbk;

namespace {

class Scrambler : public testing::Test {
protected:
    // ScramblerKey is global state, and TearDown empties it so that one test's key cannot carry
    // over into the next.
    void SetUp() override { AssignScramblerKey(); }
    void TearDown() override { ScramblerKey = {}; }
};

// Bytes run from 1 to 255 because a zero byte ends the text on unscrambling, as the malformed
// cases show, so text holding one would not come back whole.
std::string RandomTextWithoutZeroByte(std::mt19937& random, std::size_t length) {
    std::uniform_int_distribution<int> byte(1, 255);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        text += static_cast<char>(byte(random));
    }
    return text;
}

}  // namespace

TEST_F(Scrambler, KeyIsSixPiecesJoinedIntoSixtyTwoDifferentCharacters) {
    // The six lengths add up to 62, the size of the joined table.
    const std::vector<std::size_t> lengths{7, 16, 17, 9, 7, 6};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        EXPECT_EQ(ScramblerKey[i].size(), lengths[i]) << "piece " << i + 1;
    }
    const std::string key = JoinScramblerKey();
    EXPECT_EQ(key, ScramblerKey[0] + ScramblerKey[1] + ScramblerKey[2] + ScramblerKey[3] +
                       ScramblerKey[4] + ScramblerKey[5]);
    // Sixty-two distinct characters in a 62-character key means no character repeats, so each
    // character stands for exactly one table index.
    EXPECT_EQ(std::set<char>(key.begin(), key.end()).size(), 62u);
    EXPECT_EQ(std::set<char>(ScramblerAlphabet.begin(), ScramblerAlphabet.end()).size(), 62u);

    ScramblerKey = {};
    EXPECT_EQ(JoinScramblerKey(), "");
}

TEST_F(Scrambler, GivesTwoTableCharactersPerByte) {
    const std::string key = JoinScramblerKey();
    EXPECT_EQ(ScrambleText("", key), "");
    EXPECT_EQ(UnscrambleText("", key), "");
    // Nine bytes give eighteen characters, and the two-character literal counts four bytes here,
    // which gives eight.
    EXPECT_EQ(ScrambleText("127.0.0.1", key).size(), 18u);
    EXPECT_EQ(ScrambleText("商城", key).size(), 8u);
    for (const char c : ScrambleText("商城127.0.0.1", key)) {
        EXPECT_NE(key.find(c), std::string::npos) << c;
    }
}

// By the arithmetic that the malformed cases spell out, a byte xor its mask is at most 255, so its
// quotient by 62 is at most 4, and the second character's index q * 8 + r is at most 4 * 8 + 5 =
// 37.
TEST_F(Scrambler, EveryByteWithEveryMaskComesBackAndItsSecondCharacterIsAmongTheFirst38) {
    // The check runs on both the joined key and ScramblerAlphabet, so the bound does not depend on
    // one table's order.
    for (const std::string& key : {JoinScramblerKey(), std::string(ScramblerAlphabet)}) {
        for (int byte = 1; byte <= 255; ++byte) {
            for (int mask = 0; mask <= 5; ++mask) {
                const std::string text(1, static_cast<char>(byte));
                const std::string scrambled =
                    ScrambleTextWithMasks(text, key, [mask] { return mask; });
                ASSERT_EQ(scrambled.size(), 2u);
                EXPECT_LT(key.find(scrambled[1]), 38u) << "byte " << byte << " mask " << mask;
                EXPECT_EQ(Gbk(UnscrambleText(scrambled, key)), Gbk(text))
                    << "byte " << byte << " mask " << mask;
            }
        }
    }
}

TEST_F(Scrambler, RandomTextsComeBackWhateverMasksWereDrawn) {
    const std::string key = JoinScramblerKey();
    // The fixed seed keeps the 200 rounds repeatable. Lengths run from 0 to 299, so the empty text
    // is covered too.
    std::mt19937 random(20240611);
    for (int round = 0; round < 200; ++round) {
        const std::string text = RandomTextWithoutZeroByte(random, random() % 300);
        const std::string scrambled = ScrambleText(text, key);
        ASSERT_EQ(scrambled.size(), 2 * text.size());
        for (std::size_t i = 1; i < scrambled.size(); i += 2) {
            ASSERT_LT(key.find(scrambled[i]), 38u);
        }
        ASSERT_EQ(Gbk(UnscrambleText(scrambled, key)), Gbk(text)) << "round " << round;
    }
    EXPECT_EQ(UnscrambleText(ScrambleText("Varnou商城")), "Varnou商城");  // ScramblerAlphabet
}

TEST_F(Scrambler, TwoScramblesOfOneTextDifferAndBothComeBack) {
    const std::string key = JoinScramblerKey();
    const std::string text = "127.0.0.1 数据库配置 sa 密码 Varnou商城 KeloVarnou 0123456789";
    const std::string first = ScrambleText(text, key);
    const std::string second = ScrambleText(text, key);
    // Masks are drawn inside ScrambleText, so a text this long is expected to come out differently
    // each time while still decoding to the same bytes.
    EXPECT_NE(first, second);
    EXPECT_EQ(UnscrambleText(first, key), text);
    EXPECT_EQ(UnscrambleText(second, key), text);
}

TEST_F(Scrambler, OnlyTheTableThatScrambledUnscrambles) {
    const std::string text = "sa 密码";
    const std::string scrambled = ScrambleText(text, JoinScramblerKey());
    // The same characters sit at other indices in another table, so the decoded bytes differ from
    // the text.
    EXPECT_NE(UnscrambleText(scrambled, ScramblerAlphabet), text);
}

TEST_F(Scrambler, MalformedInputGivesBytesByTheArithmeticWithoutFailing) {
    struct Case {
        const char* scrambled;
        std::string bytes;
    };
    // With ScramblerAlphabet "1" is at 1, "A" at 10, "0" at 0; "!" and a missing second
    // character count as -2, which gives q = 0 and r = -2.
    const std::vector<Case> cases{
        {"1", "\xFF"},     // odd length: (1 xor -2) & 0xFF
        {"A!", "\xF4"},    // (10 xor -2) & 0xFF
        {"!!", ""},        // a zero byte ends the text
        {"1000", "\x01"},  // "10" is byte 1, "00" is a zero byte
        {"0010", ""},      // a leading zero byte gives the empty text
        {"1z", "\xB6"},    // "z" at 61: q = 7, r = 5: ((7 * 62 + 1) xor 5) & 0xFF
    };
    // Each case passes through the one-argument overload, whose table is the one the index comment
    // above describes.
    for (const auto& c : cases) {
        EXPECT_EQ(Gbk(UnscrambleText(c.scrambled)), Gbk(c.bytes)) << c.scrambled;
    }
    // An empty table yields empty output for non-empty text rather than indexing into nothing.
    EXPECT_EQ(ScrambleText("abc", ""), "");
    EXPECT_LE(ScrambleText("\xFF\xFF", "abc").size(), 4u);  // too short a table: no overrun
}
