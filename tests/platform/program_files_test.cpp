#include "platform/files/program_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// A process killed while it writes a file (kill -9 during an export) leaves no part of the new
// file behind: not beside an earlier file, which stays as it was, nor where there was none. The
// child kills itself as its write passes the first megabyte.
TEST(ProgramFiles, AWriterKilledMidWriteLeavesNothingBehind) {
    for (const bool earlier : {true, false}) {
        TempFolder folder;
        const std::string path = folder.gbk() + "/shop.sql";
        if (earlier) {
            ASSERT_TRUE(platform::WriteWholeFile(path, "the earlier backup"));
        }
        const auto filesBefore = FilesIn(folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            struct sigaction killSelf {};
            killSelf.sa_handler = [](int) { kill(getpid(), SIGKILL); };
            sigaction(SIGXFSZ, &killSelf, nullptr);
            const rlimit oneMegabyte{1 << 20, 1 << 20};
            setrlimit(RLIMIT_FSIZE, &oneMegabyte);
            platform::WriteWholeFile(path, std::string(20 << 20, 'n'));
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "earlier: " << earlier;
        EXPECT_EQ(FilesIn(folder), filesBefore) << "earlier: " << earlier;
        if (earlier) {
            EXPECT_EQ(platform::ReadWholeFile(path).value(), "the earlier backup");
        }
    }
}

// Every file and link under a folder, each with its kind and, for a link, where it points.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string line = entry.path().lexically_relative(folder).string();
        if (entry.is_symlink()) {
            line += " -> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            line += " (file)";
        }
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// A write through a symbolic link replaces the file the link points to, in that file's folder,
// with that file's permissions; the link and everything else stay as they were.
TEST(ProgramFiles, WritesThroughSymbolicLinks) {
    struct Case {
        const char* what;
        // Each link in out/ with its target; "@/" stands for the test's folder.
        std::vector<std::pair<std::string, std::string>> links;
        std::string written;  // the file that receives the content, under the folder
        bool existed;         // whether that file was there before, with mode 0640
    };
    const Case cases[] = {
        {"absolute link to a file in another folder",
         {{"backup.sql", "@/target/kept.sql"}},
         "target/kept.sql",
         true},
        {"relative link", {{"backup.sql", "../target/kept.sql"}}, "target/kept.sql", true},
        {"dangling link", {{"backup.sql", "../target/new.sql"}}, "target/new.sql", false},
        {"chain of links",
         {{"backup.sql", "middle.sql"}, {"middle.sql", "../target/kept.sql"}},
         "target/kept.sql",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::filesystem::create_directory(folder / "out");
        std::filesystem::create_directory(folder / "target");
        { std::ofstream(folder / "target/kept.sql") << "old"; }
        ASSERT_EQ(chmod((folder / "target/kept.sql").c_str(), 0640), 0);
        for (const auto& [link, target] : c.links) {
            std::filesystem::create_symlink(
                target.starts_with("@") ? (folder / target.substr(2)).string() : target,
                folder / "out" / link);
        }
        std::vector<std::string> expected = Entries(folder.path());
        if (!c.existed) {
            expected.push_back(c.written + " (file)");
            std::sort(expected.begin(), expected.end());
        }

        ASSERT_TRUE(platform::WriteWholeFile(folder.gbk() + "/out/backup.sql", "new"));

        EXPECT_EQ(Entries(folder.path()), expected);
        EXPECT_EQ(platform::ReadWholeFile(folder.gbk() + "/" + c.written), "new");
        if (c.existed) {
            EXPECT_EQ(std::filesystem::status(folder / c.written).permissions(),
                      std::filesystem::perms(0640));
        }
    }
}

TEST(ProgramFiles, LinksThatGoRoundFailTheWrite) {
    TempFolder folder;
    std::filesystem::create_symlink("b.sql", folder / "a.sql");
    std::filesystem::create_symlink("a.sql", folder / "b.sql");
    const std::vector<std::string> before = Entries(folder.path());

    EXPECT_FALSE(platform::WriteWholeFile(folder.gbk() + "/a.sql", "new"));
    EXPECT_EQ(Entries(folder.path()), before);
}
