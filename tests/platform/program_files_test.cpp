#include "platform/files/program_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/file_size_limit.h"
#include "support/temp_folder.h"

using testing_support::TempFolder;

TEST(ProgramFiles, ProgramFolderIsTheExecutablesFolder) {
    platform::SetProgramFolderForTesting("");
    auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(platform::ProgramFolder(), exe.parent_path().string());
    platform::SetProgramFolderForTesting("/tmp/elsewhere");
    EXPECT_EQ(platform::ProgramFolder(), "/tmp/elsewhere");
    platform::SetProgramFolderForTesting("");
}

TEST(ProgramFiles, WritesAndReadsGbkNamedFilesWhole) {
    TempFolder folder;
    const std::string path = folder.gbk() + "/商城物品表.csv";
    const std::string content("guid,name\r\n\0\xFF", 13);
    EXPECT_FALSE(platform::FileExists(path));
    EXPECT_FALSE(platform::ReadWholeFile(path).has_value());
    ASSERT_TRUE(platform::WriteWholeFile(path, content));
    EXPECT_TRUE(platform::FileExists(path));
    EXPECT_TRUE(
        std::filesystem::exists(folder / reinterpret_cast<const char*>(u8"商城物品表.csv")));
    EXPECT_EQ(platform::ReadWholeFile(path).value(), content);
}

TEST(ProgramFiles, FailsOnMissingFoldersAndOnFolders) {
    TempFolder folder;
    EXPECT_FALSE(platform::WriteWholeFile(folder.gbk() + "/missing/x.txt", "x"));
    EXPECT_FALSE(platform::FileExists(folder.gbk()));  // a folder is no file
    EXPECT_FALSE(platform::ReadWholeFile(folder.gbk()).has_value());
}

std::vector<std::filesystem::path> FilesIn(const TempFolder& folder) {
    return {std::filesystem::directory_iterator(folder.path()),
            std::filesystem::directory_iterator()};
}

// A write that fails halfway (here a file size limit, as a full disk would) leaves the old file
// byte for byte and no new file beside it; a write that succeeds keeps the file's permissions.
TEST(ProgramFiles, ReplacesAFileWholeOrNotAtAll) {
    TempFolder folder;
    const std::string path = folder.gbk() + "/备份.sql";
    const std::string old(300, 'o');
    ASSERT_TRUE(platform::WriteWholeFile(path, old));
    ASSERT_EQ(chmod((folder / reinterpret_cast<const char*>(u8"备份.sql")).c_str(), 0640), 0);
    const auto filesBefore = FilesIn(folder);

    {
        testing_support::FileSizeLimit fullDisk(4096);
        EXPECT_FALSE(platform::WriteWholeFile(path, std::string(10000, 'n')));
    }
    EXPECT_EQ(platform::ReadWholeFile(path).value(), old);
    EXPECT_EQ(FilesIn(folder), filesBefore);

    const std::string replacement(10000, 'n');
    ASSERT_TRUE(platform::WriteWholeFile(path, replacement));
    EXPECT_EQ(platform::ReadWholeFile(path).value(), replacement);
    EXPECT_EQ(FilesIn(folder), filesBefore);
    EXPECT_EQ(
        std::filesystem::status(folder / reinterpret_cast<const char*>(u8"备份.sql")).permissions(),
        std::filesystem::perms(0640));
}
