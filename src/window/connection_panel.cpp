/*
 * Checks the connection panel's inputs, opens ShopConnection with a trusted or an account login,
 * and on success shows the editor, saves the settings and loads the item catalogue. The two
 * check-box handlers keep ConnectionSettings.Trusted and AddressMode in step with their boxes;
 * ConnectDatabase reads Trusted, not the box, both to choose the login and to decide whether
 * account and password are required.
 */
#include "window/connection_panel.h"

#include <string>

#include "platform/computer/computer_name.h"
#include "shop/item_catalogue.h"
#include "window/connection_settings.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"
#include "window/settings_file.h"

namespace {

using platform::gui::kMbIconError;
using platform::gui::kMbOk;

// The default server of machine-name mode is the named instance SQLEXPRESS on this computer, e.g.
// computer PC1 gives "PC1\SQLEXPRESS".
std::string DefaultMachineNameServer() {
    return platform::ComputerName() + "\\SQLEXPRESS";
}

// The message of the first input that the panel lacks for its kind of login, or nullptr.
const char* FirstMissingInput() {
    if (编辑框5.Text().empty()) {
        return "请输入MSSQL服务器";
    }
    if (编辑框9.Text().empty()) {
        return "请输入MSSQL数据库名";
    }
    // The port is required only in IP-and-port mode (选择框4 unticked).
    if (!选择框4.Ticked() && 编辑框6.Text().empty()) {
        return "请输入数据库端口";
    }
    // A trusted login needs no account or password, so the check ends here.
    if (ConnectionSettings.Trusted == "1") {
        return nullptr;
    }
    if (编辑框7.Text().empty()) {
        return "请输入数据库帐号";
    }
    if (编辑框8.Text().empty()) {
        return "请输入数据库密码";
    }
    return nullptr;
}

bool OpenTrusted() {
    std::string server = 编辑框5.Text();
    if (!选择框4.Ticked()) {
        server += "," + 编辑框6.Text();
    }
    return ShopConnection->OpenSqlServerTrusted(server, 编辑框9.Text());
}

bool OpenWithAccount() {
    // An account login appends the port whatever the address mode.
    const std::string server = 编辑框5.Text() + "," + 编辑框6.Text();
    return ShopConnection->OpenSqlServer(server, 编辑框9.Text(), 编辑框7.Text(), 编辑框8.Text());
}

void SaveConnectionSettings() {
    WriteSetting(SettingsKeyTrusted, ConnectionSettings.Trusted);
    WriteSetting(SettingsKeyAddressMode, ConnectionSettings.AddressMode);
    WriteScrambledSetting(SettingsKeyAddress, 编辑框5.Text());
    WriteScrambledSetting(SettingsKeyPort, 编辑框6.Text());
    WriteSecretSetting(SettingsKeyAccount, 编辑框7.Text());
    WriteSecretSetting(SettingsKeyPassword, 编辑框8.Text());
    WriteScrambledSetting(SettingsKeyDatabaseName, 编辑框9.Text());
    // An auto-connect value of "1" is kept; any other or missing value is written as "0".
    if (ReadSetting(SettingsKeyAutoConnect, "") != "1") {
        WriteSetting(SettingsKeyAutoConnect, "0");
    }
}

}  // namespace

void ApplyTrustedConnectionMode() {
    const bool trusted = 选择框3.Ticked();
    选择框3.SetCaption(trusted ? "开启信任连接" : "关闭信任连接");
    ConnectionSettings.Trusted = trusted ? "1" : "0";
    标签7.SetVisible(!trusted);
    编辑框7.SetVisible(!trusted);
    标签8.SetVisible(!trusted);
    编辑框8.SetVisible(!trusted);
}

void ApplyServerAddressMode() {
    const bool byMachineName = 选择框4.Ticked();
    选择框4.SetCaption(byMachineName ? "机器名连接" : "IP+端口连接");
    ConnectionSettings.AddressMode = byMachineName ? "1" : "2";
    // The address mode is saved at once, while the trusted mode reaches the file only through
    // SaveConnectionSettings after a successful connect.
    WriteSetting(SettingsKeyAddressMode, ConnectionSettings.AddressMode);
    // Only an empty server box gets the default, so a typed server is kept when the mode changes.
    if (编辑框5.Text().empty()) {
        编辑框5.SetText(byMachineName ? DefaultMachineNameServer() : "127.0.0.1");
    }
    标签5.SetVisible(!byMachineName);
    编辑框6.SetVisible(!byMachineName);
}

void ConnectDatabase() {
    if (const char* missing = FirstMissingInput()) {
        MainWindow.MessageBox(missing, {}, kMbOk);
        return;
    }
    const bool trusted = ConnectionSettings.Trusted == "1";
    if (!(trusted ? OpenTrusted() : OpenWithAccount())) {
        MainWindow.MessageBox(trusted ? "信任连接失败！请检查参数是否正确" : "连接失败！", {},
                              kMbIconError);
        return;
    }
    CompleteConnection();
}

void CompleteConnection() {
    SetConnectedMainTabsEnabled(true);
    分组框1.SetVisible(false);
    分组框2.SetVisible(true);
    分组框4.SetVisible(false);
    分组框2.SetTop(-1);
    分组框2.SetWidth(232);
    分组框2.SetHeight(190);
    MainWindow.SetTitle("数据库连接正常.请选择商店   " + TitleText);
    // These fields are copied only after a successful open, so a failed connect leaves them as
    // they were.
    ConnectionSettings.Address = 编辑框5.Text();
    ConnectionSettings.Port = 编辑框6.Text();
    ConnectionSettings.Account = 编辑框7.Text();
    ConnectionSettings.Password = 编辑框8.Text();
    ConnectionSettings.DatabaseName = 编辑框9.Text();
    SaveConnectionSettings();
    LoadItemCatalogue();
}

void SetConnectedMainTabsEnabled(bool enabled) {
    // Index 8 is not in the list and keeps its state.
    for (const int tab : {0, 1, 2, 3, 4, 5, 6, 7, 9}) {
        高级选择夹1.SetTabEnabled(tab, enabled);
    }
}

void AddConnectionPanelHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("ApplyTrustedConnectionMode", ApplyTrustedConnectionMode);
    handlers.Add("ApplyServerAddressMode", ApplyServerAddressMode);
    handlers.Add("ConnectDatabase", ConnectDatabase);
}
