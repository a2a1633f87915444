#include "platform/files/program_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/text/gbk.h"

namespace platform {

namespace {

std::string& FolderOverride() {
    static std::string folder;
    return folder;
}

std::filesystem::path NativePath(const std::string& gbkPath) {
    return std::filesystem::path(GbkToUtf8(gbkPath));
}

bool WriteAll(int file, const std::string& content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t count = write(file, content.data() + written, content.size() - written);
        if (count < 0 && errno != EINTR) {
            return false;
        }
        written += count < 0 ? 0 : static_cast<std::size_t>(count);
    }
    return true;
}

// A name for a new file beside target: the target's name, the process's id, a counter, ".new".
std::filesystem::path NameBeside(const std::filesystem::path& target) {
    static unsigned attempt = 0;
    std::filesystem::path name = target;
    name += "." + std::to_string(getpid()) + "-" + std::to_string(++attempt) + ".new";
    return name;
}

// Creates a new file beside target, readable as the process's umask allows; -1 when it cannot.
int CreateFileBeside(const std::filesystem::path& target, std::filesystem::path& created) {
    for (int tries = 0; tries < 100; ++tries) {
        created = NameBeside(target);
        const int file = open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST) {
            return file;
        }
    }
    return -1;
}

// Gives the complete unnamed file its place as target: the target's own name when there is no
// such file yet, else a name beside it that then replaces the target.
bool PlaceUnnamedFile(int file, const std::filesystem::path& target) {
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (errno != EEXIST) {
        return false;
    }
    for (int tries = 0; tries < 100; ++tries) {
        const std::filesystem::path beside = NameBeside(target);
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, beside.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            if (rename(beside.c_str(), target.c_str()) == 0) {
                return true;
            }
            unlink(beside.c_str());
            return false;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

// Gives file the permissions of the file it replaces, if there is one, then writes content to it
// and syncs it to disk.
bool FillFile(int file, const std::filesystem::path& target, const std::string& content) {
    struct stat existing {};
    const bool keptMode =
        stat(target.c_str(), &existing) != 0 || fchmod(file, existing.st_mode & 07777) == 0;
    return keptMode && WriteAll(file, content) && fsync(file) == 0;
}

// The file that path names once every symbolic link at its end is followed, so that a write
// replaces the file a link points to and leaves the link a link. A link's relative target is
// taken from the link's folder. Nothing when the links go round in a loop or cannot be read.
std::optional<std::filesystem::path> LinkTarget(std::filesystem::path path) {
    // As many links as the kernel follows in one path before it gives up.
    constexpr int kMostLinks = 40;
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) {
            return path;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return std::nullopt;
}

// Makes the rename of a file in folder durable; a folder that cannot be synced (some file
// systems refuse) leaves the file in place all the same.
void SyncFolder(const std::filesystem::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

}  // namespace

std::string ProgramFolder() {
    if (!FolderOverride().empty()) {
        return FolderOverride();
    }
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return Utf8ToGbk(exe.parent_path().string());
}

void SetProgramFolderForTesting(const std::string& folder) {
    FolderOverride() = folder;
}

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(NativePath(path), error);
}

bool SameFile(const std::string& path, const std::string& otherPath) {
    struct stat one {};
    struct stat other {};
    return stat(NativePath(path).c_str(), &one) == 0 &&
           stat(NativePath(otherPath).c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // A folder opens as a stream but fails (with an exception) on the first read.
    if (!FileExists(path)) {
        return std::nullopt;
    }
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return content;
}

// The content goes into a new file in the same folder, which takes the place of the old file
// only once it is wholly written and on disk; on any failure the new file is gone and the old
// one stays as it was. (QSaveFile does the same but goes on when the sync to disk fails.) When
// path is a symbolic link, the folder and the file replaced are those of the file it points to.
bool WriteWholeFile(const std::string& path, const std::string& content) {
    const std::optional<std::filesystem::path> linkTarget = LinkTarget(NativePath(path));
    if (!linkTarget) {
        return false;
    }
    const std::filesystem::path& target = *linkTarget;
    const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
    // The new file has no name until it is complete, so that a process killed while writing
    // it leaves nothing behind. A file system without unnamed files gets a named one.
    const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        const bool placed = FillFile(unnamed, target, content) && PlaceUnnamedFile(unnamed, target);
        const bool closed = close(unnamed) == 0;
        if (placed) {
            SyncFolder(target.parent_path());
        }
        return placed && closed;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return false;
    }
    std::filesystem::path created;
    const int file = CreateFileBeside(target, created);
    if (file < 0) {
        return false;
    }
    const bool written = FillFile(file, target, content);
    const bool closed = close(file) == 0;
    if (!written || !closed || rename(created.c_str(), target.c_str()) != 0) {
        unlink(created.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}

bool RestrictToOwner(const std::string& path) {
    std::error_code error;
    std::filesystem::permissions(
        NativePath(path), std::filesystem::perms::group_all | std::filesystem::perms::others_all,
        std::filesystem::perm_options::remove, error);
    return !error;
}

}  // namespace platform
