/*
 * Tests what the main window does as it starts: writing the built-in item catalogue when none
 * exists, filling the connection panel from the settings file, connecting at once when asked, and
 * closing the connection when the window closes. Each test builds a ShopWindow, may write settings
 * before calling Start, and then checks units by whether they are shown or enabled and by their
 * text. ConnectionSettings is checked alongside the ticked boxes it mirrors.
 * ExpectWaitingForConnection gathers the checks shared by every start that ends without a
 * connection.
 */
#include "window/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/computer/computer_name.h"
#include "platform/files/program_files.h"
#include "shop/item_catalogue.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/builtin_item_catalogue.h"
#include "window/builtin_texts.h"
#include "window/connection_settings.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"
#include "window/settings_file.h"

using testing_support::Gbk;
using testing_support::IsEnabled;
using testing_support::IsShown;
using testing_support::IsTabEnabled;
using testing_support::ShopItem;
using testing_support::ShopWindow;
using testing_support::TextOf;

namespace {

std::string SettingsFileContent() {
    return platform::ReadWholeFile(SettingsFilePath()).value_or("<missing>");
}

// Writes the settings file before the window starts, scrambled values through the program's
// own scrambler.
void WriteSettings(const std::vector<std::pair<const char*, std::string>>& plain,
                   const std::vector<std::pair<const char*, std::string>>& scrambled = {}) {
    // Scrambled writes need the scrambler key, and these writes happen before Start.
    AssignScramblerKey();
    for (const auto& [key, value] : plain) {
        ASSERT_TRUE(WriteSetting(key, value));
    }
    for (const auto& [key, value] : scrambled) {
        ASSERT_TRUE(WriteScrambledSetting(key, value));
    }
}

void ExpectWaitingForConnection() {
    EXPECT_TRUE(IsShown("分组框1"));
    EXPECT_TRUE(IsShown("分组框4"));
    EXPECT_FALSE(IsShown("分组框2"));
    EXPECT_FALSE(IsShown("超级列表框1"));
    EXPECT_FALSE(IsShown("高级选择夹2"));
    // Of the ten main tabs only index 8 is enabled while no connection is open.
    for (int tab = 0; tab < 10; ++tab) {
        EXPECT_EQ(IsTabEnabled("高级选择夹1", tab), tab == 8) << "main tab " << tab;
    }
    EXPECT_FALSE(ShopConnection->IsOpen());
}

TEST(Startup, FirstStartInAnEmptyFolderWritesTheCatalogueAndShowsTheTrustedMachineNamePanel) {
    ShopWindow shop;
    // Removing the shop file leaves no files behind, so this start finds neither a catalogue nor a
    // settings file.
    std::filesystem::remove(shop.ShopFile());
    shop.Start();

    const auto catalogue = platform::ReadWholeFile(ItemCatalogueFilePath());
    ASSERT_TRUE(catalogue.has_value());
    // The whole built-in catalogue is written byte for byte, 1,463,620 bytes of it.
    EXPECT_EQ(catalogue->size(), 1'463'620u);
    EXPECT_TRUE(*catalogue == BuiltInItemCatalogue());

    EXPECT_TRUE(选择框3.Ticked());
    EXPECT_TRUE(选择框4.Ticked());
    EXPECT_EQ(Gbk(TextOf("选择框3")), Gbk("开启信任连接"));
    EXPECT_EQ(Gbk(TextOf("选择框4")), Gbk("机器名连接"));
    EXPECT_EQ(ConnectionSettings.Trusted, "1");
    EXPECT_EQ(ConnectionSettings.AddressMode, "1");
    // With the trusted and machine-name modes both on, the port, account and password rows stay
    // hidden.
    for (const char* hidden : {"标签5", "编辑框6", "标签7", "编辑框7", "标签8", "编辑框8"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
    // On a first start the server box defaults to the computer name plus the SQLEXPRESS instance,
    // the database box to World and the port box to 1433.
    EXPECT_EQ(Gbk(编辑框5.Text()), Gbk(platform::ComputerName() + "\\SQLEXPRESS"));
    EXPECT_EQ(Gbk(编辑框9.Text()), Gbk("World"));
    EXPECT_EQ(Gbk(编辑框6.Text()), Gbk("1433"));

    EXPECT_EQ(TitleText.size(), 51u);
    // The title is stored scrambled and decodes with the joined key, coming to 51 bytes.
    EXPECT_EQ(Gbk(TitleText), Gbk(UnscrambleText(ScrambledTitleText(), JoinScramblerKey())));
    EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk(TitleText));
    const auto place = testing_support::WindowPlace();
    EXPECT_EQ(place.width, 888);
    EXPECT_EQ(place.height, 596);
    EXPECT_EQ(Gbk(TextOf("标签3")),
              Gbk(UnscrambleText(ScrambledInstructionsText(), JoinScramblerKey())));

    ExpectWaitingForConnection();
    for (const char* unit : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "修改按钮", "添加按钮",
                             "删除按钮", "排序按钮", "选择框1", "选择框2"}) {
        EXPECT_FALSE(IsEnabled(unit)) << unit;
    }
    EXPECT_EQ(testing_support::PlaceOf("高级选择夹2").left, 2);
    EXPECT_EQ(testing_support::PlaceOf("高级选择夹2").top, 23);

    // Startup writes back only the address mode, which is stored as 信任入口=1.
    EXPECT_EQ(Gbk(SettingsFileContent()), Gbk("[数据库配置]\r\n信任入口=1\r\n"));
}

TEST(Startup, LeavesAnExistingCatalogueFileAsItIs) {
    // An empty file is left alone as well, so an existing file is never replaced, whatever it
    // holds.
    for (const std::string content : {"", "guid,name,describe\r\n50,x,\r\n"}) {
        ShopWindow shop;
        ASSERT_TRUE(platform::WriteWholeFile(ItemCatalogueFilePath(), content));
        shop.Start();
        EXPECT_EQ(Gbk(platform::ReadWholeFile(ItemCatalogueFilePath()).value_or("<missing>")),
                  Gbk(content));
    }
}

TEST(Startup, ConnectsAtOnceOnlyWhenAutoConnectIsExactlyOne) {
    // Only the exact text "1" connects: surrounding spaces, "true", an empty value and an absent
    // key all leave the window waiting.
    const std::vector<std::optional<std::string>> values{"1",  "0", "true",      " 1",
                                                         "1 ", "",  std::nullopt};
    for (const auto& value : values) {
        SCOPED_TRACE(value.value_or("<no key>"));
        ShopWindow shop({ShopItem(1, 1, 1, 50)});
        WriteSettings({}, {{SettingsKeyAddress, "db-server"},
                           {SettingsKeyDatabaseName, shop.ShopFileName()}});
        if (value) {
            WriteSettings({{SettingsKeyAutoConnect, *value}});
        }
        shop.Start();
        // Comparing the optional with "1" is false for nullopt, so an absent key counts as no.
        const bool connects = value == "1";
        EXPECT_EQ(ShopConnection->IsOpen(), connects);
        EXPECT_EQ(IsShown("分组框2"), connects);
        EXPECT_EQ(IsShown("分组框1"), !connects);
        EXPECT_TRUE(shop.Answers().MessageBoxes().empty());
        if (connects) {
            // After connecting, the key still reads 1 and the item catalogue has been loaded.
            EXPECT_EQ(Gbk(ReadSetting(SettingsKeyAutoConnect, "<missing>")), Gbk("1"));
            EXPECT_EQ(ItemCatalogue.Guids.size(), 23'925u);
        }
    }
}

TEST(Startup, AFailingAutoConnectShowsItsMessageAndLeavesThePanel) {
    ShopWindow shop;
    WriteSettings({{SettingsKeyAutoConnect, "1"}},
                  {{SettingsKeyAddress, "db-server"},
                   {SettingsKeyDatabaseName, shop.Folder().gbk() + "/no-such-shop.db"}});
    shop.Start();

    // A failed auto-connect shows exactly one message box and leaves the connection panel showing
    // with no connection open.
    ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
    EXPECT_EQ(Gbk(shop.Answers().MessageBoxes()[0].text), Gbk("信任连接失败！请检查参数是否正确"));
    ExpectWaitingForConnection();
    EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk(TitleText));
}

// Unlike a first start, an existing file with no keys leaves every box empty instead of filling in
// the defaults.
TEST(Startup, ASettingsFileWithoutKeysLeavesBothModesOnAndTheBoxesEmpty) {
    ShopWindow shop;
    ASSERT_TRUE(platform::WriteWholeFile(SettingsFilePath(), "[数据库配置]\r\n"));
    shop.Start();

    EXPECT_TRUE(选择框3.Ticked());
    EXPECT_TRUE(选择框4.Ticked());
    EXPECT_EQ(ConnectionSettings.Trusted, "1");
    EXPECT_EQ(ConnectionSettings.AddressMode, "1");
    for (const auto& box : {编辑框5, 编辑框6, 编辑框7, 编辑框8, 编辑框9}) {
        EXPECT_EQ(Gbk(box.Text()), Gbk("")) << box.Name();
    }
    // Even so, the address mode is written back as 1.
    EXPECT_EQ(Gbk(ReadSetting(SettingsKeyAddressMode, "<missing>")), Gbk("1"));
    ExpectWaitingForConnection();
}

TEST(Startup, ATrustedValueOtherThanOneShowsTheSqlLogin) {
    // Anything but "1", including the empty text, counts as 0, and the SQL account and password
    // rows are shown.
    for (const std::string trusted : {"0", "", "yes"}) {
        SCOPED_TRACE(trusted);
        ShopWindow shop;
        WriteSettings({{SettingsKeyTrusted, trusted}});
        shop.Start();

        EXPECT_FALSE(选择框3.Ticked());
        EXPECT_EQ(Gbk(TextOf("选择框3")), Gbk("关闭信任连接"));
        EXPECT_EQ(ConnectionSettings.Trusted, "0");
        for (const char* shown : {"标签7", "编辑框7", "标签8", "编辑框8"}) {
            EXPECT_TRUE(IsShown(shown)) << shown;
        }
    }
}

TEST(Startup, FillsThePanelFromTheSettingsFile) {
    ShopWindow shop;
    // The password holds ; } and = to show that these characters come back whole through scrambled
    // storage.
    WriteSettings({{SettingsKeyTrusted, "0"}, {SettingsKeyAddressMode, "2"}},
                  {{SettingsKeyAddress, "10.0.0.7"},
                   {SettingsKeyPort, "14330"},
                   {SettingsKeyAccount, "商城管理"},
                   {SettingsKeyPassword, "p;w}d="},
                   {SettingsKeyDatabaseName, "Game库"}});
    shop.Start();

    EXPECT_FALSE(选择框4.Ticked());
    EXPECT_EQ(Gbk(TextOf("选择框4")), Gbk("IP+端口连接"));
    EXPECT_EQ(ConnectionSettings.AddressMode, "2");
    EXPECT_TRUE(IsShown("编辑框6"));
    EXPECT_TRUE(IsShown("标签5"));
    EXPECT_EQ(Gbk(编辑框5.Text()), Gbk("10.0.0.7"));
    EXPECT_EQ(Gbk(编辑框6.Text()), Gbk("14330"));
    EXPECT_EQ(Gbk(编辑框7.Text()), Gbk("商城管理"));
    EXPECT_EQ(Gbk(编辑框8.Text()), Gbk("p;w}d="));
    // The password box shows one asterisk for each of its six characters.
    EXPECT_EQ(Gbk(testing_support::DisplayedText("编辑框8")), Gbk("******"));
    EXPECT_EQ(Gbk(编辑框9.Text()), Gbk("Game库"));
    EXPECT_EQ(Gbk(ConnectionSettings.Account), Gbk("商城管理"));
    EXPECT_EQ(Gbk(ReadSetting(SettingsKeyAddressMode, "<missing>")), Gbk("2"));
    ExpectWaitingForConnection();
}

// A stored empty server counts as a value and is not replaced by the machine-name default.
TEST(Startup, AStoredEmptyServerReplacesTheDefaultServer) {
    ShopWindow shop;
    WriteSettings({{SettingsKeyAddressMode, "1"}}, {{SettingsKeyAddress, ""}});
    shop.Start();
    EXPECT_EQ(Gbk(编辑框5.Text()), Gbk(""));
}

TEST(Startup, GoesOnWhenTheCatalogueAndTheSettingsCannotBeWritten) {
    ShopWindow shop;
    const std::string missingFolder = shop.Folder().gbk() + "/no-such-folder";
    // With the program folder missing, both file writes fail, but startup still carries on with
    // the defaults.
    platform::SetProgramFolderForTesting(missingFolder);
    shop.Start();

    EXPECT_FALSE(platform::FileExists(ItemCatalogueFilePath()));
    EXPECT_FALSE(platform::FileExists(SettingsFilePath()));
    EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk(TitleText));
    EXPECT_EQ(ConnectionSettings.AddressMode, "1");
    EXPECT_EQ(Gbk(编辑框5.Text()), Gbk(platform::ComputerName() + "\\SQLEXPRESS"));
    ExpectWaitingForConnection();
}

TEST(Startup, ClosingTheWindowClosesTheConnection) {
    ShopWindow shop({ShopItem(1, 1, 1, 50)});
    shop.Connect();
    ASSERT_TRUE(ShopConnection->IsOpen());
    // Closing the window alone, with no other call, must close the open connection.
    testing_support::CloseWindow();
    EXPECT_FALSE(ShopConnection->IsOpen());
}

}  // namespace
