/*
 * Drives the connection panel through the GUI operator on a ShopWindow fixture and checks what
 * clicking 连接数据库 does. Covered are the refusal messages and their order, the connection string
 * handed to the ODBC driver, the settings saved scrambled to the settings file, the catalogue load
 * and the switch to the editor panel. Other tests cover the two mode check boxes and the listing
 * of goods once connected. Fill puts the panel into a PanelInput state, and
 * OpenConnectionAttributes reads back the driver string of the open connection.
 */
#include "window/connection_panel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QStringList>
#include <map>
#include <string>
#include <vector>

#include "platform/ado/ado_connection.h"
#include "platform/files/program_files.h"
#include "platform/gui/units.h"
#include "platform/text/gbk.h"
#include "shop/item_catalogue.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "support/title_recorder.h"
#include "window/connection_settings.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"
#include "window/settings_file.h"

using platform::gui::kMbIconError;
using platform::gui::kMbOk;
using testing_support::Click;
using testing_support::Gbk;
using testing_support::IsShown;
using testing_support::ShopItem;
using testing_support::ShopWindow;
using testing_support::TextOf;

namespace {

// The panel as the operator leaves it before clicking 连接数据库.
struct PanelInput {
    // trusted and byMachineName are the wanted ticked states of 选择框3 and 选择框4. The strings go, in
    // field order, to 编辑框5, 6, 9, 7 and 8.
    bool trusted = true;
    bool byMachineName = true;
    std::string server;
    std::string port;
    std::string databaseName;
    std::string account;
    std::string password;
};

// Sets the modes by clicking their check boxes, as the operator does, then fills the boxes.
void Fill(const PanelInput& input) {
    // Clicks only on a mismatch, since each click toggles the box and runs its handler, as the
    // operator's click would.
    if (选择框3.Ticked() != input.trusted) {
        Click("选择框3");
    }
    if (选择框4.Ticked() != input.byMachineName) {
        Click("选择框4");
    }
    编辑框5.SetText(input.server);
    编辑框6.SetText(input.port);
    编辑框9.SetText(input.databaseName);
    编辑框7.SetText(input.account);
    编辑框8.SetText(input.password);
}

// Returns "<missing>" when the file can't be read, so a before/after comparison still notices the
// file appearing.
std::string SettingsFileContent() {
    return platform::ReadWholeFile(SettingsFilePath()).value_or("<missing>");
}

// The keywords (in lower case) and values of the connection string that the open connection
// handed to its ODBC driver.
std::map<std::string, std::string> OpenConnectionAttributes() {
    std::map<std::string, std::string> attributes;
    // If the connection is not an ADO ConnectionObject, or is closed, the map stays empty and the
    // callers' at() lookups throw and fail the test.
    const auto connection = std::dynamic_pointer_cast<platform::ado::ConnectionObject>(
        ShopConnection->GetConnection().target());
    if (connection != nullptr && connection->IsOpen()) {
        // Splits a string such as "Server=h;Database=d" at semicolons, skipping empty pieces, and
        // each piece at its first '='. A piece with no '=' gives indexOf -1, so left(-1) and
        // mid(0) both return the whole piece, as key and as value.
        for (const QString& pair :
             connection->driverConnectionString().split(u';', Qt::SkipEmptyParts)) {
            const auto equals = pair.indexOf(u'=');
            attributes[platform::ToGbk(pair.left(equals).toLower())] =
                platform::ToGbk(pair.mid(equals + 1));
        }
    }
    return attributes;
}

// One refused connect: its trace label, the panel input, and the message text and box style
// expected.
struct RefusedConnect {
    const char* what;
    PanelInput input;  // a databaseName of "shop" stands for the shop file, "none" for no file
    const char* message;
    unsigned style;
};

// The cases show the order of the checks: server, then database name, then port (only in IP mode,
// and before a missing account), then account and password (only for the SQL login). A " " server
// passes the server check. Inputs that pass every check reach the driver and fail on the missing
// file with the error box of their mode.
TEST(ConnectDatabase, RefusesWithTheFirstMessageThatAppliesAndLeavesThePanelAsItWas) {
    const std::vector<RefusedConnect> cases{
        {"no server, no database",
         {true, true, "", "1433", "", "sa", "pw"},
         "请输入MSSQL服务器",
         kMbOk},
        {"no database", {true, true, "host", "1433", "", "sa", "pw"}, "请输入MSSQL数据库名", kMbOk},
        {"IP mode without port",
         {true, false, "127.0.0.1", "", "shop", "", ""},
         "请输入数据库端口",
         kMbOk},
        {"SQL login, IP mode without port or account",
         {false, false, "127.0.0.1", "", "shop", "", ""},
         "请输入数据库端口",
         kMbOk},
        {"SQL login without account or password",
         {false, true, "host", "1433", "shop", "", ""},
         "请输入数据库帐号",
         kMbOk},
        {"SQL login without password",
         {false, true, "host", "", "shop", "sa", ""},
         "请输入数据库密码",
         kMbOk},
        {"trusted login, machine name, no port, missing file",
         {true, true, "host", "", "none", "", ""},
         "信任连接失败！请检查参数是否正确",
         kMbIconError},
        {"trusted login, IP mode, missing file",
         {true, false, "127.0.0.1", "1433", "none", "", ""},
         "信任连接失败！请检查参数是否正确",
         kMbIconError},
        {"SQL login, missing file",
         {false, false, "127.0.0.1", "1433", "none", "sa", "pw"},
         "连接失败！",
         kMbIconError},
        {"trusted login, blank server",
         {true, true, " ", "", "none", "", ""},
         "信任连接失败！请检查参数是否正确",
         kMbIconError},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.what);
        ShopWindow shop({ShopItem(1, 1, 1, 50)});
        shop.Start();
        PanelInput input = refused.input;
        // Turns the two placeholders into real paths under the fixture's folder.
        if (input.databaseName == "shop") {
            input.databaseName = shop.ShopFileName();
        } else if (input.databaseName == "none") {
            input.databaseName = shop.Folder().gbk() + "/no-such-shop.db";
        }
        Fill(input);
        // Snapshots the settings record, the settings file and the title so the checks below can
        // show that a refusal changes none of them.
        const ConnectionSettingsRecord settingsBefore = ConnectionSettings;
        const std::string fileBefore = SettingsFileContent();
        const std::string titleBefore = testing_support::WindowTitle();

        Click("连接数据库");

        ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
        const auto& box = shop.Answers().MessageBoxes()[0];
        EXPECT_EQ(Gbk(box.text), Gbk(refused.message));
        EXPECT_EQ(box.style, refused.style);
        EXPECT_EQ(Gbk(box.title), Gbk(""));
        EXPECT_FALSE(ShopConnection->IsOpen());
        EXPECT_TRUE(IsShown("分组框1"));
        EXPECT_TRUE(IsShown("分组框4"));
        EXPECT_FALSE(IsShown("分组框2"));
        EXPECT_FALSE(testing_support::IsTabEnabled("高级选择夹1", 0));
        EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk(titleBefore));
        EXPECT_EQ(Gbk(SettingsFileContent()), Gbk(fileBefore));
        EXPECT_EQ(ConnectionSettings.Trusted, settingsBefore.Trusted);
        EXPECT_EQ(ConnectionSettings.AddressMode, settingsBefore.AddressMode);
        EXPECT_EQ(Gbk(ConnectionSettings.DatabaseName), Gbk(settingsBefore.DatabaseName));
        EXPECT_EQ(Gbk(编辑框5.Text()), Gbk(input.server));
        EXPECT_EQ(Gbk(编辑框9.Text()), Gbk(input.databaseName));
        EXPECT_TRUE(ItemCatalogue.Guids.empty());
    }
}

// A failed connect must not block a second attempt. The fixture's Connect then succeeds without
// adding a second message box.
TEST(ConnectDatabase, CanBeRepeatedAfterAFailure) {
    ShopWindow shop({ShopItem(1, 1, 1, 50)});
    shop.Start();
    编辑框9.SetText(shop.Folder().gbk() + "/no-such-shop.db");
    Click("连接数据库");
    ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);

    shop.Connect();
    EXPECT_TRUE(ShopConnection->IsOpen());
    EXPECT_EQ(shop.Answers().MessageBoxes().size(), 1u);
}

TEST(ConnectDatabase, SwitchesToTheEditorSavesTheSettingsAndLoadsTheCatalogue) {
    ShopWindow shop({ShopItem(1, 1, 1, 50)});
    shop.Start();
    // The password holds '}' and '=', characters with meaning in ODBC connection strings, to show
    // it is saved and read back unchanged.
    Fill({false, false, "127.0.0.1", "1433", shop.ShopFileName(), "sa", "p}w=d"});
    // Made before the click so it records every title set during the connect, not only the last
    // one.
    testing_support::TitleRecorder titles;

    Click("连接数据库");

    EXPECT_TRUE(shop.Answers().MessageBoxes().empty());
    ASSERT_TRUE(ShopConnection->IsOpen());
    // All ten main tabs become enabled, where a refusal leaves tab 0 disabled.
    for (int tab = 0; tab < 10; ++tab) {
        EXPECT_TRUE(testing_support::IsTabEnabled("高级选择夹1", tab)) << "main tab " << tab;
    }
    EXPECT_FALSE(IsShown("分组框1"));
    EXPECT_FALSE(IsShown("连接数据库"));
    EXPECT_FALSE(IsShown("分组框4"));
    ASSERT_TRUE(IsShown("分组框2"));
    // Once connected, 分组框2 sits at top -1 and the short height 190, against the form's top of 137
    // and height 564.
    const auto editor = testing_support::PlaceOf("分组框2");
    EXPECT_EQ(editor.top, -1);
    EXPECT_EQ(editor.width, 232);
    EXPECT_EQ(editor.height, 190);

    ASSERT_FALSE(titles.Titles().empty());
    EXPECT_EQ(Gbk(titles.Titles().front()), Gbk("数据库连接正常.请选择商店   " + TitleText));
    EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk("请选择需要操作的大类   " + TitleText));

    // Trusted "0" is the SQL login and AddressMode "2" the IP mode, matching the unticked boxes
    // Fill left.
    EXPECT_EQ(ConnectionSettings.Trusted, "0");
    EXPECT_EQ(ConnectionSettings.AddressMode, "2");
    EXPECT_EQ(Gbk(ConnectionSettings.Address), Gbk("127.0.0.1"));
    EXPECT_EQ(Gbk(ConnectionSettings.Port), Gbk("1433"));
    EXPECT_EQ(Gbk(ConnectionSettings.Account), Gbk("sa"));
    EXPECT_EQ(Gbk(ConnectionSettings.Password), Gbk("p}w=d"));
    EXPECT_EQ(Gbk(ConnectionSettings.DatabaseName), Gbk(shop.ShopFileName()));

    EXPECT_EQ(ReadSetting(SettingsKeyTrusted, ""), "0");
    EXPECT_EQ(ReadSetting(SettingsKeyAddressMode, ""), "2");
    EXPECT_EQ(ReadSetting(SettingsKeyAutoConnect, ""), "0");
    const std::string storedAddress = ReadSetting(SettingsKeyAddress, "");
    EXPECT_EQ(storedAddress.size(), 18u);
    EXPECT_EQ(Gbk(UnscrambleText(storedAddress, JoinScramblerKey())), Gbk("127.0.0.1"));
    EXPECT_EQ(Gbk(ReadScrambledSetting(SettingsKeyPort)), Gbk("1433"));
    EXPECT_EQ(Gbk(ReadScrambledSetting(SettingsKeyAccount)), Gbk("sa"));
    EXPECT_EQ(Gbk(ReadScrambledSetting(SettingsKeyPassword)), Gbk("p}w=d"));
    EXPECT_EQ(SettingsFileContent().find("p}w=d"), std::string::npos);
    EXPECT_EQ(Gbk(ReadScrambledSetting(SettingsKeyDatabaseName)), Gbk(shop.ShopFileName()));

    // 23,925 entries, with the header row as entry 0 named "name".
    EXPECT_EQ(ItemCatalogue.Guids.size(), 23'925u);
    EXPECT_EQ(Gbk(ItemCatalogue.Names.at(0)), Gbk("name"));
}

// One server case: the panel input and the Server attribute the driver must receive.
struct ServerText {
    const char* what;
    PanelInput input;
    const char* server;  // the server text the driver receives
};

// Only a trusted login in machine-name mode sends the server alone. Every other combination
// appends ",port", even an empty port, which turns "db-host" into "db-host,". The trusted login
// sends Trusted_Connection and no UID or PWD; the SQL login sends UID and PWD and no
// Trusted_Connection.
TEST(ConnectDatabase, AddsThePortToTheServerExceptForATrustedLoginByMachineName) {
    const std::vector<ServerText> cases{
        {"trusted, IP address", {true, false, "127.0.0.1", "1433", "", "", ""}, "127.0.0.1,1433"},
        {"trusted, machine name",
         {true, true, "db-host\\SQLEXPRESS", "1433", "", "", ""},
         "db-host\\SQLEXPRESS"},
        {"SQL login, IP address",
         {false, false, "10.0.0.7", "14330", "", "sa", "pw"},
         "10.0.0.7,14330"},
        {"SQL login, machine name",
         {false, true, "db-host\\SQLEXPRESS", "1433", "", "sa", "pw"},
         "db-host\\SQLEXPRESS,1433"},
        {"SQL login, machine name, empty port",
         {false, true, "db-host", "", "", "sa", "pw"},
         "db-host,"},
    };
    for (const auto& connect : cases) {
        SCOPED_TRACE(connect.what);
        ShopWindow shop;
        shop.Start();
        PanelInput input = connect.input;
        // Every case connects to the fixture's shop file, so the Database attribute can be checked
        // as well.
        input.databaseName = shop.ShopFileName();
        Fill(input);

        Click("连接数据库");

        ASSERT_TRUE(ShopConnection->IsOpen());
        const auto attributes = OpenConnectionAttributes();
        EXPECT_EQ(Gbk(attributes.at("server")), Gbk(connect.server));
        EXPECT_EQ(Gbk(attributes.at("database")), Gbk(shop.ShopFileName()));
        if (input.trusted) {
            EXPECT_EQ(attributes.count("uid"), 0u);
            EXPECT_EQ(attributes.count("pwd"), 0u);
            EXPECT_EQ(attributes.count("trusted_connection"), 1u);
        } else {
            EXPECT_EQ(attributes.at("uid"), "sa");
            EXPECT_EQ(attributes.at("pwd"), "pw");
            EXPECT_EQ(attributes.count("trusted_connection"), 0u);
        }
    }
}

// Each listed starting value (none, empty, "true", " 1" with its leading space, and "0") ends as
// "0" after a connect.
TEST(ConnectDatabase, WritesAutoConnectZeroUnlessItIsOne) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<none>", "0"}, {"", "0"}, {"true", "0"}, {" 1", "0"}, {"0", "0"}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        ShopWindow shop;
        if (before != "<none>") {
            // Written before Start, so the window starts with the value already in the file.
            ASSERT_TRUE(WriteSetting(SettingsKeyAutoConnect, before));
        }
        shop.Start();
        编辑框5.SetText("db-server");
        shop.Connect();
        EXPECT_EQ(Gbk(ReadSetting(SettingsKeyAutoConnect, "<missing>")), Gbk(after));
    }
}

// The file is first made readable by others (0644). After a connect that saves a password, its
// permission bits must be exactly 0600: read and write for the owner only.
TEST(ConnectDatabase, MakesASettingsFileThatOthersCanReadOwnerOnlyBeforeSavingTheLogin) {
    ShopWindow shop;
    ASSERT_TRUE(WriteSetting(SettingsKeyAutoConnect, "0"));
    // chmod and stat take the path in UTF-8, while SettingsFilePath gives it in GBK.
    const std::string file = platform::GbkToUtf8(SettingsFilePath());
    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    shop.Start();
    Fill({false, false, "127.0.0.1", "1433", shop.ShopFileName(), "sa", "secret"});

    Click("连接数据库");

    ASSERT_TRUE(ShopConnection->IsOpen());
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(Gbk(ReadScrambledSetting(SettingsKeyPassword)), Gbk("secret"));
}

TEST(ConnectDatabase, SavesAnEmptyPasswordAsAnEmptyValue) {
    ShopWindow shop;
    shop.Start();
    shop.Connect();
    // An empty password is stored as an empty raw value. The address reads back as 编辑框5's text,
    // and the default login writes Trusted "1".
    EXPECT_EQ(Gbk(ReadSetting(SettingsKeyPassword, "<missing>")), Gbk(""));
    EXPECT_EQ(Gbk(ReadScrambledSetting(SettingsKeyAddress)), Gbk(编辑框5.Text()));
    EXPECT_EQ(Gbk(ReadSetting(SettingsKeyTrusted, "<missing>")), Gbk("1"));
}

// Toggling 选择框3 changes its caption, ConnectionSettings.Trusted and whether the account and
// password units show. It writes nothing to the settings file.
TEST(ConnectionModes, TheTrustedLoginHidesAccountAndPasswordAndWritesNothing) {
    ShopWindow shop;
    shop.Start();
    const std::string fileBefore = SettingsFileContent();

    Click("选择框3");
    EXPECT_EQ(Gbk(TextOf("选择框3")), Gbk("关闭信任连接"));
    EXPECT_EQ(ConnectionSettings.Trusted, "0");
    for (const char* unit : {"标签7", "编辑框7", "标签8", "编辑框8"}) {
        EXPECT_TRUE(IsShown(unit)) << unit;
    }
    Click("选择框3");
    EXPECT_EQ(Gbk(TextOf("选择框3")), Gbk("开启信任连接"));
    EXPECT_EQ(ConnectionSettings.Trusted, "1");
    for (const char* unit : {"标签7", "编辑框7", "标签8", "编辑框8"}) {
        EXPECT_FALSE(IsShown(unit)) << unit;
    }
    EXPECT_EQ(Gbk(SettingsFileContent()), Gbk(fileBefore));
}

// Unlike the login mode, the address mode is written to the file on every toggle. Switching to IP
// mode fills an empty 编辑框5 with 127.0.0.1. Switching back keeps the typed "db-server", and two
// more clicks leave it too, because the box is no longer empty.
TEST(ConnectionModes, TheAddressModeWritesItselfAndFillsOnlyAnEmptyServer) {
    ShopWindow shop;
    shop.Start();
    编辑框5.SetText("");

    Click("选择框4");
    EXPECT_EQ(Gbk(TextOf("选择框4")), Gbk("IP+端口连接"));
    EXPECT_EQ(ConnectionSettings.AddressMode, "2");
    EXPECT_EQ(Gbk(编辑框5.Text()), Gbk("127.0.0.1"));
    EXPECT_TRUE(IsShown("标签5"));
    EXPECT_TRUE(IsShown("编辑框6"));
    EXPECT_EQ(ReadSetting(SettingsKeyAddressMode, ""), "2");

    编辑框5.SetText("");
    testing_support::TypeText("编辑框5", "db-server");
    Click("选择框4");
    EXPECT_EQ(Gbk(TextOf("选择框4")), Gbk("机器名连接"));
    EXPECT_EQ(ConnectionSettings.AddressMode, "1");
    EXPECT_EQ(Gbk(编辑框5.Text()), Gbk("db-server"));
    EXPECT_FALSE(IsShown("标签5"));
    EXPECT_FALSE(IsShown("编辑框6"));
    EXPECT_EQ(ReadSetting(SettingsKeyAddressMode, ""), "1");

    Click("选择框4");
    Click("选择框4");
    EXPECT_EQ(Gbk(编辑框5.Text()), Gbk("db-server"));
    EXPECT_EQ(ReadSetting(SettingsKeyAddressMode, ""), "1");
}

// Of the three items, one shows on sub tab 0 of main tab 0 and two on sub tab 1. Guid 50 is the
// first item row of the built-in catalogue, so its name is Names[1], right after the header at
// Names[0].
TEST(ConnectedWindow, ListsTheGoodsOfTheCategoryChosenOnTheTabs) {
    ShopWindow shop({ShopItem(1, 1, 2, 50), ShopItem(2, 1, 3, 51), ShopItem(3, 1, 3, 52)});
    shop.Connect();

    shop.OpenCategory(0, 0);
    ASSERT_TRUE(IsShown("超级列表框1"));
    ASSERT_EQ(超级列表框1.RowCount(), 1);
    EXPECT_EQ(超级列表框1.CellText(0, 2), "50");
    EXPECT_EQ(Gbk(超级列表框1.CellText(0, 1)), Gbk(ItemCatalogue.Names.at(1)));

    shop.OpenCategory(0, 1);
    ASSERT_EQ(超级列表框1.RowCount(), 2);
    EXPECT_EQ(超级列表框1.CellText(1, 2), "52");
}

}  // namespace
