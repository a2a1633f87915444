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
// True when both paths name one existing file (the same device and inode), whatever their names
// and the symbolic links on the way. Opens neither.
bool SameFile(const std::string& path, const std::string& otherPath);
std::optional<std::string> ReadWholeFile(const std::string& path);
// Replaces the file's content whole, or leaves the file as it was when the write fails: the
// content is written and synced to disk in a new file beside it, which then takes its place. A
// replaced file keeps its permissions. A path that is a symbolic link writes the file the link
// points to (created when missing), and the link stays as it was.
bool WriteWholeFile(const std::string& path, const std::string& content);
// Takes every permission of the group and of others from an existing file, so that only its owner
// may read or write it. True when the file is its owner's alone afterwards.
bool RestrictToOwner(const std::string& path);

}  // namespace platform
