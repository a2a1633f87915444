/*
 * Checks that the three built-in texts are carried scrambled, at twice their plain length.
 * Unscrambling each with the configured key must yield exactly the GBK form of its file under
 * data/texts/. Further tests check the shape of each text: a one-line title, four numbered
 * instruction steps plus a remark line, and a backup preamble made only of SQL comment lines.
 * Unscrambled sets the global key only for the length of one call, so no test leaves a key behind
 * for the next.
 */
#include "window/builtin_texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/text/gbk.h"
#include "support/gbk_text.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"

using testing_support::Gbk;

namespace {

// The key must be assigned before JoinScramblerKey reads it. Resetting ScramblerKey to empty
// afterwards keeps later tests from finding it already set.
std::string Unscrambled(std::string_view scrambled) {
    AssignScramblerKey();
    std::string text = UnscrambleText(scrambled, JoinScramblerKey());
    ScramblerKey = {};
    return text;
}

// The plain text in data/texts/, as GBK.
std::string PlainText(const std::string& file) {
    // Requires SHOP_SOURCE_DIR to be set, because its value goes straight into std::string. The
    // file is read in binary so its CRLFs survive, then converted from UTF-8 to GBK to match the
    // unscrambled bytes.
    std::ifstream in(std::string(std::getenv("SHOP_SOURCE_DIR")) + "/data/texts/" + file,
                     std::ios::binary);
    return platform::Utf8ToGbk(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

// Splits at every CRLF and always keeps the piece after the last one. So "a\r\nb" gives {"a",
// "b"}, text ending in CRLF gives a final empty line, and empty text gives one empty line.
std::vector<std::string> LinesSplitAtCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

TEST(BuiltinTexts, AreCarriedScrambledAndUnscrambleToTheirPlainTextsWithTheConfiguredKey) {
    struct Case {
        std::string_view scrambled;
        const char* file;
        std::size_t bytes;
    };
    for (const Case& c : {Case{ScrambledTitleText(), "title.txt", 51},
                          Case{ScrambledInstructionsText(), "instructions.txt", 532},
                          Case{ScrambledBackupPreamble(), "backup_preamble.sql", 312}}) {
        // Each plain byte is carried as two scrambled characters, so the title's 51 bytes take
        // 102.
        EXPECT_EQ(c.scrambled.size(), 2 * c.bytes) << c.file;
        const std::string text = Unscrambled(c.scrambled);
        EXPECT_EQ(text.size(), c.bytes) << c.file;
        EXPECT_EQ(Gbk(text), Gbk(PlainText(c.file))) << c.file;
        EXPECT_EQ(text.find('\0'), std::string::npos) << c.file;
    }
}

TEST(BuiltinTexts, TitleIsOneLine) {
    const std::string title = Unscrambled(ScrambledTitleText());
    EXPECT_EQ(title.find_first_of("\r\n"), std::string::npos);
}

TEST(BuiltinTexts, InstructionsHaveFourNumberedStepsAndTheScratchTableRemark) {
    const auto lines = LinesSplitAtCrLf(Unscrambled(ScrambledInstructionsText()));
    std::vector<std::string> steps;
    for (const auto& line : lines) {
        // line[1] is read only once line[0] is known to be a digit. On a one-character line it
        // reads the string's terminating null, so a lone "3" does not count as a step.
        if (!line.empty() && line[0] >= '1' && line[0] <= '9' && line[1] == '.') {
            steps.push_back(line.substr(0, 2));
        }
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"1.", "2.", "3.", "4."}));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "备注:程序会在库里添加一个名为[item_shop0]的空库,用来排序商城物品所用."),
              lines.end());
}

TEST(BuiltinTexts, BackupPreambleIsSqlCommentLinesWithoutALineEndAtItsEnd) {
    const std::string preamble = Unscrambled(ScrambledBackupPreamble());
    ASSERT_GE(preamble.size(), 2u);
    // Because the preamble does not end in CRLF, the split below yields no trailing empty line,
    // which the "-- " check would reject.
    EXPECT_NE(preamble.substr(preamble.size() - 2), "\r\n");
    for (const auto& line : LinesSplitAtCrLf(preamble)) {
        EXPECT_EQ(line.substr(0, 3), "-- ") << Gbk(line).bytes;
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    }
}
