#pragma once
// The settings file Varnou商城.ini in the program's folder: one section of eight keys, read and
// written one key at a time. It holds the login, which the scrambler only hides from a casual
// look, so a file that a write creates is readable and writable by its owner alone, and an
// existing file is made so before the account or the password is written into it.
#include <string>

inline constexpr char SettingsSection[] = "数据库配置";
inline constexpr char SettingsKeyTrusted[] = "信任连接";      // ConnectionSettings.Trusted
inline constexpr char SettingsKeyAddressMode[] = "信任入口";  // ConnectionSettings.AddressMode
inline constexpr char SettingsKeyAddress[] = "地址";          // scrambled
inline constexpr char SettingsKeyPort[] = "端口";             // scrambled
inline constexpr char SettingsKeyAccount[] = "帐号";          // scrambled
inline constexpr char SettingsKeyPassword[] = "密码";         // scrambled
inline constexpr char SettingsKeyDatabaseName[] = "库名";     // scrambled
inline constexpr char SettingsKeyAutoConnect[] = "自动连接";  // exactly "1": connect at start

// The program's folder + "/Varnou商城.ini".
std::string SettingsFilePath();

// The key's value, or defaultValue when the file or the key is missing.
std::string ReadSetting(const std::string& key, const std::string& defaultValue);
// Writes one key, creating the file, the section or the key when missing. False when the file
// cannot be written; the callers carry on with the values in memory.
bool WriteSetting(const std::string& key, const std::string& value);

// The same for the scrambled keys, through the scrambler with the joined ScramblerKey; a missing
// key reads as the empty text.
std::string ReadScrambledSetting(const std::string& key);
bool WriteScrambledSetting(const std::string& key, const std::string& value);
// The same for a secret (the account or the password): an existing file is first made its
// owner's alone; when that fails the secret is not written.
bool WriteSecretSetting(const std::string& key, const std::string& value);
