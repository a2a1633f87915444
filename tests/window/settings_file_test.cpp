/*
 * Tests the settings file: where it lives, how plain and scrambled values are written and read
 * back, its permissions, and how hand-written lines fare when the program writes. The fixture
 * points the program folder and the current folder at two separate temporary folders, so a file
 * that landed in the current folder would be caught. It also assigns the scrambler key that
 * scrambled settings need. TearDown undoes all three.
 */
#include "window/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/files/program_files.h"
#include "platform/text/gbk.h"
#include "support/gbk_text.h"
#include "support/temp_folder.h"
#include "window/scrambler_key.h"

using testing_support::Gbk;
using testing_support::TempFolder;

namespace {

class SettingsFile : public testing::Test {
protected:
    void SetUp() override {
        platform::SetProgramFolderForTesting(programFolder_.gbk());
        std::filesystem::current_path(currentFolder_.path());
        AssignScramblerKey();
    }
    void TearDown() override {
        ScramblerKey = {};
        // This leaves the temporary current folder before the TempFolder members are destroyed
        // after TearDown.
        std::filesystem::current_path("/");
        platform::SetProgramFolderForTesting("");
    }
    std::string Content() const {
        // The "<missing>" text makes an absent file stand out in a failed comparison.
        return platform::ReadWholeFile(SettingsFilePath()).value_or("<missing>");
    }

    TempFolder programFolder_;
    TempFolder currentFolder_;
};

}  // namespace

TEST_F(SettingsFile, LivesInTheProgramsFolderWhateverTheCurrentFolder) {
    EXPECT_EQ(Gbk(SettingsFilePath()), Gbk(programFolder_.gbk() + "/Varnou商城.ini"));
    EXPECT_EQ(ReadSetting(SettingsKeyTrusted, "1"), "1");
    // With no file yet, a scrambled read of an absent key gives the empty text.
    EXPECT_EQ(ReadScrambledSetting(SettingsKeyAddress), "");

    ASSERT_TRUE(WriteSetting(SettingsKeyAddressMode, "1"));
    // SettingsKeyAddressMode is stored under 信任入口, and the first write creates both the section
    // and the file.
    EXPECT_EQ(Gbk(Content()), Gbk("[数据库配置]\r\n信任入口=1\r\n"));
    EXPECT_TRUE(std::filesystem::is_regular_file(
        programFolder_ / reinterpret_cast<const char*>(u8"Varnou商城.ini")));
    EXPECT_TRUE(std::filesystem::is_empty(currentFolder_.path()));
}

TEST_F(SettingsFile, KeepsTheLoginScrambledInAFileForItsOwnerAlone) {
    const std::vector<std::pair<const char*, std::string>> saved{
        {SettingsKeyAddress, "127.0.0.1"},
        {SettingsKeyPort, "1433"},
        {SettingsKeyAccount, "sa"},
        {SettingsKeyPassword, ""},
        {SettingsKeyDatabaseName, "商城库"}};
    ASSERT_TRUE(WriteSetting(SettingsKeyTrusted, "0"));
    ASSERT_TRUE(WriteSetting(SettingsKeyAddressMode, "2"));
    for (const auto& [key, value] : saved) {
        ASSERT_TRUE(WriteScrambledSetting(key, value));
    }
    ASSERT_TRUE(WriteSetting(SettingsKeyAutoConnect, "0"));

    for (const auto& [key, value] : saved) {
        EXPECT_EQ(Gbk(ReadScrambledSetting(key)), Gbk(value));
    }
    // Nine bytes scramble to eighteen characters, so a plain read shows only the scrambled form.
    EXPECT_EQ(ReadSetting(SettingsKeyAddress, "").size(), 18u);
    // An empty password is still written as a present key, so the read returns its empty value
    // instead of the default.
    EXPECT_EQ(ReadSetting(SettingsKeyPassword, "<default>"), "");
    EXPECT_EQ(Content().find("127.0.0.1"), std::string::npos);
    EXPECT_EQ(Content().find("商城库"), std::string::npos);
    EXPECT_EQ(ReadSetting(SettingsKeyTrusted, "1"), "0");
    EXPECT_EQ(ReadSetting(SettingsKeyAutoConnect, ""), "0");

    struct stat status {};
    ASSERT_EQ(stat(platform::GbkToUtf8(SettingsFilePath()).c_str(), &status), 0);
    // Only the owner may read or write the file, which holds the scrambled login.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(SettingsFile, HandEditedLinesSurviveTheProgramsWrites) {
    const std::string edited =
        "; edited by hand\r\n[数据库配置]\r\n自动连接=1\r\n信任入口=1\r\n\r\n[其他]\r\nx=y\r\n";
    ASSERT_TRUE(platform::WriteWholeFile(SettingsFilePath(), edited));
    ASSERT_TRUE(WriteSetting(SettingsKeyAddressMode, "2"));
    ASSERT_TRUE(WriteSetting(SettingsKeyTrusted, "1"));
    // The existing key changes in place, the new key is appended at the end of its section before
    // the blank line, and the comment and the other section are kept.
    EXPECT_EQ(Gbk(Content()),
              Gbk("; edited by hand\r\n[数据库配置]\r\n自动连接=1\r\n信任入口=2\r\n信任连接=1\r\n"
                  "\r\n[其他]\r\nx=y\r\n"));
}
