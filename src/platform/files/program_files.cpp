#include "platform/files/program_files.h"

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

bool WriteWholeFile(const std::string& path, const std::string& content) {
    std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    return !out.fail();
}

}  // namespace platform
