#pragma once
// Files as the system sees them: paths and contents are GBK byte strings.
#include <optional>
#include <string>

namespace platform {

// The folder of the running executable, without a trailing "/".
std::string ProgramFolder();
// Tests point the program at another folder; an empty text restores the real one.
void SetProgramFolderForTesting(const std::string& folder);

bool FileExists(const std::string& path);
std::optional<std::string> ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, const std::string& content);

}  // namespace platform
