#include "platform/files/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
