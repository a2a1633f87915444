/*
 * Reads and writes single keys in the settings file's one section, passing the scrambled keys'
 * values through the scrambler with the joined ScramblerKey.
 */
#include "window/settings_file.h"

#include "platform/files/program_files.h"
#include "platform/ini/ini_file.h"
#include "window/scrambler.h"
#include "window/scrambler_key.h"

std::string SettingsFilePath() {
    return platform::ProgramFolder() + "/Varnou商城.ini";
}

std::string ReadSetting(const std::string& key, const std::string& defaultValue) {
    return platform::ReadIniValue(SettingsFilePath(), SettingsSection, key, defaultValue);
}

bool WriteSetting(const std::string& key, const std::string& value) {
    return platform::WriteIniValue(SettingsFilePath(), SettingsSection, key, value);
}

std::string ReadScrambledSetting(const std::string& key) {
    // A missing key reads as "". UnscrambleText's loop over character pairs never runs on "", so
    // the result is "" as well.
    return UnscrambleText(ReadSetting(key, ""), JoinScramblerKey());
}

bool WriteScrambledSetting(const std::string& key, const std::string& value) {
    return WriteSetting(key, ScrambleText(value, JoinScramblerKey()));
}

bool WriteSecretSetting(const std::string& key, const std::string& value) {
    const std::string path = SettingsFilePath();
    // Only an existing file is restricted first. A missing file is left for the scrambled write to
    // create.
    if (platform::FileExists(path) && !platform::RestrictToOwner(path)) {
        return false;
    }
    return WriteScrambledSetting(key, value);
}
