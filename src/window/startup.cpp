/*
 * Runs when MainWindow is created. It assigns the scrambler key and writes the item catalogue when
 * that file is missing. It loads the connection panel from the settings file and hides or disables
 * the editing parts. It sets the unscrambled title and instructions, and connects at once when
 * auto-connect is set to "1". It also registers that routine and the destroy handler by name.
 */
#include "window/startup.h"

#include <string>

#include "platform/files/program_files.h"
#include "shop/item_catalogue.h"
#include "shop/single_item_editor.h"
#include "window/builtin_item_catalogue.h"
#include "window/builtin_texts.h"
#include "window/connection_panel.h"
#include "window/connection_settings.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"
#include "window/settings_file.h"

namespace {

// An existing file, whatever it holds, stays as it is; a failed write is not reported.
void WriteItemCatalogueIfMissing() {
    const std::string path = ItemCatalogueFilePath();
    if (!platform::FileExists(path)) {
        platform::WriteWholeFile(path, std::string(BuiltInItemCatalogue()));
    }
}

// Without a settings file, the form's defaults stay and the two modes are applied to the boxes as
// the form ticked them. Otherwise every field and both boxes are replaced from the file.
void SetUpConnectionPanel() {
    if (!platform::FileExists(SettingsFilePath())) {
        ApplyTrustedConnectionMode();
        ApplyServerAddressMode();
        return;
    }
    // A missing key reads as "1" for both mode keys. Any other value, for example "0" or "yes",
    // unticks the box below.
    ConnectionSettings.Trusted = ReadSetting(SettingsKeyTrusted, "1");
    ConnectionSettings.AddressMode = ReadSetting(SettingsKeyAddressMode, "1");
    ConnectionSettings.Address = ReadScrambledSetting(SettingsKeyAddress);
    ConnectionSettings.Port = ReadScrambledSetting(SettingsKeyPort);
    ConnectionSettings.Account = ReadScrambledSetting(SettingsKeyAccount);
    ConnectionSettings.Password = ReadScrambledSetting(SettingsKeyPassword);
    ConnectionSettings.DatabaseName = ReadScrambledSetting(SettingsKeyDatabaseName);
    选择框3.SetTicked(ConnectionSettings.Trusted == "1");
    选择框4.SetTicked(ConnectionSettings.AddressMode == "1");
    // The boxes are ticked before their modes are applied, and the texts are set only after that.
    ApplyTrustedConnectionMode();
    ApplyServerAddressMode();
    编辑框5.SetText(ConnectionSettings.Address);
    编辑框6.SetText(ConnectionSettings.Port);
    编辑框7.SetText(ConnectionSettings.Account);
    编辑框8.SetText(ConnectionSettings.Password);
    编辑框9.SetText(ConnectionSettings.DatabaseName);
}

}  // namespace

void InitializeMainWindow() {
    // This comes first because the scrambled settings, the title and the instructions are all
    // unscrambled with the joined key, and that key is empty until this call.
    AssignScramblerKey();
    UpdateFilterDuplicatesCaption();
    WriteItemCatalogueIfMissing();
    SetUpConnectionPanel();
    高级选择夹2.SetVisible(false);
    超级列表框1.SetVisible(false);
    分组框2.SetVisible(false);
    选择框1.SetEnabled(false);
    选择框2.SetEnabled(false);
    TitleText = UnscrambleText(ScrambledTitleText(), JoinScramblerKey());
    MainWindow.SetTitle(TitleText);
    for (const auto& box : {编辑框1, 编辑框2, 编辑框3, 编辑框4}) {
        box.SetEnabled(false);
    }
    for (const auto& button : {修改按钮, 添加按钮, 删除按钮, 排序按钮}) {
        button.SetEnabled(false);
    }
    高级选择夹2.SetPosition(2, 23);
    MainWindow.SetSize(888, 596);
    标签3.SetText(UnscrambleText(ScrambledInstructionsText(), JoinScramblerKey()));
    SetConnectedMainTabsEnabled(false);
    // Only the exact text "1" connects. A missing key reads as "", which leaves the panel waiting
    // for the button. ConnectDatabase runs last, after the panel and the disabled state are in
    // place.
    if (ReadSetting(SettingsKeyAutoConnect, "") == "1") {
        ConnectDatabase();
    }
}

void CloseConnectionOnDestroy() {
    // ShopConnection must exist at this point, which means CreateProgramGlobals has run and
    // ReleaseProgramGlobals has not.
    ShopConnection->Close();
}

void AddStartupHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("InitializeMainWindow", InitializeMainWindow);
    handlers.Add("CloseConnectionOnDestroy", CloseConnectionOnDestroy);
}
