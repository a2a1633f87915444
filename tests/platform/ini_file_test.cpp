/*
 * Tests reading and writing single keys of an INI file whose name, sections and keys are GBK
 * bytes. The fixture keeps the file in a temporary folder. Store and Content write and read its
 * raw bytes, and Read asks for a key with the default "<default>", so a missing key can be told
 * apart from an empty value. Paths stay GBK and go through GbkToUtf8 only where a test calls the
 * system directly.
 */
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/program_files.h"
#include "platform/text/gbk.h"
#include "support/gbk_text.h"
#include "support/temp_folder.h"

using testing_support::Gbk;
using testing_support::TempFolder;

namespace {

class IniFile : public testing::Test {
protected:
    std::string Path() const { return folder_.gbk() + "/Varnou商城.ini"; }
    void Store(const std::string& content) {
        ASSERT_TRUE(platform::WriteWholeFile(Path(), content));
    }
    // A missing file reads as "<missing>", which no expected content equals.
    std::string Content() const { return platform::ReadWholeFile(Path()).value_or("<missing>"); }
    std::string Read(const std::string& section, const std::string& key) const {
        return platform::ReadIniValue(Path(), section, key, "<default>");
    }
    mode_t Mode() const {
        struct stat status {};
        EXPECT_EQ(stat(platform::GbkToUtf8(Path()).c_str(), &status), 0);
        return status.st_mode & 0777;
    }

private:
    TempFolder folder_;
};

}  // namespace

TEST_F(IniFile, ReadsTheValueOrTheDefaultWhenFileSectionOrKeyIsMissing) {
    EXPECT_EQ(Read("数据库配置", "地址"), "<default>");  // no file
    Store(
        "[其他]\r\n地址=elsewhere\r\n"
        "[数据库配置]\r\n信任连接=\r\n地址=Ab12\r\n自动连接= 1\r\n"
        " 库名 =World\r\n;密码=x\r\n端口\r\n");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"信任连接", ""},       // present but empty: not the default
        {"地址", "Ab12"},       // the one in its own section, not the other
        {"自动连接", " 1"},     // the value exactly as it stands
        {"库名", "World"},      // blanks around a key name do not count
        {"密码", "<default>"},  // a line that does not name the key
        {"端口", "<default>"},  // a line without "=" holds no key
        {"帐号", "<default>"},  // missing key
    };
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(Gbk(Read("数据库配置", key)), Gbk(value)) << platform::GbkToUtf8(key);
    }
    EXPECT_EQ(Read("没有", "地址"), "<default>");  // missing section
}

TEST_F(IniFile, FindsSectionNamesWhoseSecondBytesLookLikeABracket) {
    // 癩 is B0 5D in GBK: its second byte is "]".
    Store("[癩]\r\nkey=one\r\n[\xB0]\r\nkey=two\r\n");
    // The second header holds only the lead byte B0, the same bytes as the first header up to its
    // 5D. A scan that ended the name at the first "]" byte would confuse the two sections, and the
    // expected content shows the write changes the first section only.
    EXPECT_EQ(Read("癩", "key"), "one");
    ASSERT_TRUE(platform::WriteIniValue(Path(), "癩", "key", "three"));
    EXPECT_EQ(Gbk(Content()), Gbk("[癩]\r\nkey=three\r\n[\xB0]\r\nkey=two\r\n"));
}

TEST_F(IniFile, WritesOneKeyAndKeepsEveryOtherByte) {
    struct Case {
        const char* what;
        std::string before;
        std::string key;
        std::string value;
        std::string after;
    };
    // Every case writes into 数据库配置 and compares the whole file, so any byte changed outside the
    // one value shows up. Each added line ends in CRLF, while existing line ends, whether a lone
    // CR or LF, stay as they were.
    const std::vector<Case> cases{
        {"changes the value in place",
         "; comment\n[数据库配置]\r\n地址=old\r\n 端口 = 1433\n\n[x]\r\n", "端口", "2",
         "; comment\n[数据库配置]\r\n地址=old\r\n 端口 =2\n\n[x]\r\n"},
        {"empties a value", "[数据库配置]\r\n密码=Ab\r\n", "密码", "", "[数据库配置]\r\n密码=\r\n"},
        {"adds a key after the section's last line", "[数据库配置]\r\n地址=a\r\n\r\n[x]\r\ny=1",
         "库名", "b", "[数据库配置]\r\n地址=a\r\n库名=b\r\n\r\n[x]\r\ny=1"},
        {"adds a key to a last line without line end", "[数据库配置]\r\n地址=a", "库名", "b",
         "[数据库配置]\r\n地址=a\r\n库名=b\r\n"},
        {"adds a missing section at the end", "[x]\r\ny=1\r\n", "信任入口", "1",
         "[x]\r\ny=1\r\n[数据库配置]\r\n信任入口=1\r\n"},
        {"ends an open last line first", "[x]\ny=1", "信任入口", "2",
         "[x]\ny=1\r\n[数据库配置]\r\n信任入口=2\r\n"},
        {"fills an empty file", "", "信任入口", "1", "[数据库配置]\r\n信任入口=1\r\n"},
        {"changes the first of two", "[数据库配置]\r\n地址=a\r\n地址=b\r\n", "地址", "c",
         "[数据库配置]\r\n地址=c\r\n地址=b\r\n"},
        {"adds a key after a last line ended by a lone CR", "[数据库配置]\r\n自动连接=1\r", "库名",
         "b", "[数据库配置]\r\n自动连接=1\r库名=b\r\n"},
        {"changes a value ended by a lone CR", "[数据库配置]\r地址=a\r端口=1\r", "地址", "c",
         "[数据库配置]\r地址=c\r端口=1\r"},
    };
    // Store overwrites the file, so each case starts from its own bytes.
    for (const auto& c : cases) {
        Store(c.before);
        ASSERT_TRUE(platform::WriteIniValue(Path(), "数据库配置", c.key, c.value)) << c.what;
        EXPECT_EQ(Gbk(Content()), Gbk(c.after)) << c.what;
        EXPECT_EQ(Gbk(Read("数据库配置", c.key)), Gbk(c.value)) << c.what;
    }
}

TEST_F(IniFile, CreatesTheFileForItsOwnerAloneAndLeavesAnExistingFilesMode) {
    // With umask 0, a file created with a wide default mode would keep that mode, so the 0600
    // below shows the write asks for owner-only access itself.
    const mode_t saved = umask(0);  // the file's mode must not rely on the umask
    ASSERT_TRUE(platform::WriteIniValue(Path(), "数据库配置", "信任入口", "1"));
    EXPECT_EQ(Gbk(Content()), Gbk("[数据库配置]\r\n信任入口=1\r\n"));
    EXPECT_EQ(Mode(), 0600u);

    ASSERT_EQ(chmod(platform::GbkToUtf8(Path()).c_str(), 0640), 0);
    ASSERT_TRUE(platform::WriteIniValue(Path(), "数据库配置", "密码", "Ab"));
    EXPECT_EQ(Mode(), 0640u);
    umask(saved);
}

TEST_F(IniFile, FailsWithoutATouchWhenThePathCannotBeAFile) {
    // A folder at the path cannot be written as a file, so the write reports failure and the read
    // finds no value.
    std::filesystem::create_directory(platform::GbkToUtf8(Path()));
    EXPECT_FALSE(platform::WriteIniValue(Path(), "数据库配置", "信任入口", "1"));
    EXPECT_EQ(Read("数据库配置", "信任入口"), "<default>");
    EXPECT_FALSE(platform::WriteIniValue(Path() + "/missing/x.ini", "s", "k", "v"));
}

TEST_F(IniFile, EndsLinesAtCrLfLfAndLoneCrSoThatNoValueCarriesOne) {
    // The line ends here are a lone CR, LF, CRLF, CR followed by CRLF, and LF followed by CR. Each
    // pair that is not CRLF makes an empty line, and no value may keep a CR.
    Store("[数据库配置]\r地址=a\r端口=b\n帐号=c\r\n密码=d\r\r\n库名=e\n\r自动连接=1\r");
    const std::vector<std::pair<std::string, std::string>> cases{{"地址", "a"}, {"端口", "b"},
                                                                 {"帐号", "c"}, {"密码", "d"},
                                                                 {"库名", "e"}, {"自动连接", "1"}};
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(Gbk(Read("数据库配置", key)), Gbk(value)) << platform::GbkToUtf8(key);
    }
}

TEST_F(IniFile, AMissingKeyWrittenAfterALastLoneCrLeavesTheLastKeyIntact) {
    Store("[数据库配置]\r\n信任连接=0\r\n自动连接=1\r");
    ASSERT_TRUE(platform::WriteIniValue(Path(), "数据库配置", "库名", "shop"));
    // 自动连接 still reading "1" shows the new key went after the lone CR rather than into that line.
    EXPECT_EQ(Read("数据库配置", "自动连接"), "1");
    EXPECT_EQ(Read("数据库配置", "库名"), "shop");
}

TEST_F(IniFile, RefusesAValueWithALineEnd) {
    Store("[数据库配置]\r\n地址=a\r\n");
    // Each value holds a CR or LF and would split into extra lines such as c=d, so every write is
    // refused and the file stays as it was.
    for (const std::string value : {"b\r\nc=d", "b\n", "\rb"}) {
        EXPECT_FALSE(platform::WriteIniValue(Path(), "数据库配置", "地址", value));
    }
    EXPECT_EQ(Gbk(Content()), Gbk("[数据库配置]\r\n地址=a\r\n"));
}

TEST_F(IniFile, ALeadByteWithoutItsTrailByteDoesNotHideTheEqualsSign) {
    // 0x81 before "=" has no trail byte: "=" is no second byte and ends the key.
    Store("[数据库配置]\r\n\x81=one\r\n\xFF=two\r\n");
    EXPECT_EQ(Read("数据库配置", "\x81"), "one");
    EXPECT_EQ(Read("数据库配置", "\xFF"), "two");
}
