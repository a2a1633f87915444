#pragma once
// Private-profile ini files read and written one key at a time: GBK text of "[section]" and
// "key=value" lines. Our own small line editor, because no library fits: SimpleIni rewrites the
// whole file and does not know GBK's two-byte characters, QSettings mangles GBK.
#include <string>

namespace platform {

// The value of key in section, exactly as it stands after the "=" up to the line end (a key
// present with nothing after its "=" gives ""), or defaultValue when the file, the section or
// the key is missing. CR LF, LF and a lone CR each end a line.
std::string ReadIniValue(const std::string& path, const std::string& section,
                         const std::string& key, const std::string& defaultValue);

// Sets key in section to value. Creates the file, the section or the key when missing; only the
// key's line is rewritten or added, every other byte of the file stays. A file it creates is
// readable and writable by its owner alone. False when the file cannot be read or written, and
// for a value holding a CR or LF, which a line cannot carry.
bool WriteIniValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace platform
