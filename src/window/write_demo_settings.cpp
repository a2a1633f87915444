// Build tool of scripts/run: writes a settings file that makes the editor connect at start, with
// a trusted login, to the shop database given (for the demo, the path of an SQLite file). The
// values are scrambled with the configured key, as the editor stores them.
#include <iostream>
#include <string>

#include "platform/ini/ini_file.h"
#include "platform/text/gbk.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"
#include "window/settings_file.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: write_demo_settings <settings file> <server> <database>\n";
        return 2;
    }
    const std::string file = platform::Utf8ToGbk(argv[1]);
    AssignScramblerKey();
    const auto write = [&file](const char* key, const std::string& value) {
        return platform::WriteIniValue(file, SettingsSection, key, value);
    };
    const auto scrambled = [](const char* utf8) {
        return ScrambleText(platform::Utf8ToGbk(utf8), JoinScramblerKey());
    };
    if (!write(SettingsKeyAddress, scrambled(argv[2])) ||
        !write(SettingsKeyDatabaseName, scrambled(argv[3])) ||
        !write(SettingsKeyAutoConnect, "1")) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
