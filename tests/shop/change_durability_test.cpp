// A change that the editor made is in the shop file for good, whatever happens to the file
// around it: something inside the editor's process opens and closes the file (which drops every
// POSIX lock that the process holds on it, as a file dialog listing its folder did), another
// process opens, reads and closes it, and then the editor's process is killed. The editor runs
// in a child process; this process checks the file through connections of its own.
#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/program_files.h"
#include "platform/gui/units.h"
#include "shop_window_probe.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"

namespace {

using testing_support::Click;
using testing_support::ShopTableRow;
using testing_support::ShopWindow;
using testing_support::TypeText;

// Three goods of 推荐 / 新品 (1, 2) and one of 推荐 / 特价 (1, 3), sort_idx with gaps.
const std::vector<ShopTableRow> kShop = {
    {10, 1, 1, 2, 46708, 0, 0, 1, 18888, 188, 0, 0, 0, 0, 0},
    {20, 1, 1, 2, 46767, 0, 0, 5, 500, 450, 0, 0, 0, 86400, 0},
    {30, 1, 1, 2, 46857, 0, 0, 1, 300, 300, 0, 0, 0, 0, 0},
    {40, 1, 1, 3, 46158, 0, 0, 1, 100, 90, 0, 0, 0, 0, 0},
};

constexpr int kWaitMilliseconds = 60000;

void SelectRow(int row) {
    testing_support::ClickRow("超级列表框1", row);
    testing_support::DoubleClick("超级列表框1", row);
}

void AdvancedMode() {
    Click("选择框1");
}

struct Change {
    const char* what;
    // In the editor with 推荐 / 新品 open, before the file is opened and closed.
    std::function<void(ShopWindow&)> prepare;
    // In the editor, after another process read the file.
    std::function<void()> make;
    const char* check;
    long long expected;
};

const Change kChanges[] = {
    {"modify",
     [](ShopWindow&) {
         SelectRow(0);
         TypeText("编辑框3", "999");
     },
     [] { Click("修改按钮"); }, "select batch_price from item_shop where item_guid = 46708", 999},
    {"delete", [](ShopWindow&) { SelectRow(1); }, [] { Click("删除按钮"); },
     "select count(*) from item_shop where item_guid = 46767", 0},
    {"add",
     [](ShopWindow&) {
         TypeText("编辑框1", "50");
         TypeText("编辑框3", "900");
     },
     [] { Click("添加按钮"); },
     "select count(*) from item_shop where item_guid = 50 and batch_price = 900", 1},
    {"batch add",
     [](ShopWindow&) {
         AdvancedMode();
         if (!选择框5.Ticked()) {
             Click("选择框5");
         }
         编辑框12.SetText("70\r\n71\r\n72\r\n");
     },
     [] { Click("批量添加"); }, "select count(*) from item_shop where item_guid in (70, 71, 72)",
     3},
    {"batch delete",
     [](ShopWindow&) {
         AdvancedMode();
         testing_support::TickRows({0, 2});
     },
     [] { Click("批量删除"); }, "select count(*) from item_shop where item_guid in (46708, 46857)",
     0},
    {"renumbering", [](ShopWindow&) { SelectRow(0); }, [] { Click("排序按钮"); },
     "select max(sort_idx) from item_shop", 4},
    {"import line",
     [](ShopWindow& shop) {
         const std::string script = shop.Folder().gbk() + "/line.sql";
         ASSERT_TRUE(platform::WriteWholeFile(
             script, "INSERT INTO item_shop VALUES (9,1,1,2,777,0,0,1,18888,188,0,0,0,0,0)\r\n"));
         shop.Answers().ChooseNextFile(script);
     },
     [] { Click("导入商城"); }, "select count(*) from item_shop where item_guid = 777", 1},
};

// One end of a pipe that carries one byte per step between the editor and the test.
bool Signal(int fd) {
    return write(fd, "x", 1) == 1;
}

bool AwaitSignal(int fd) {
    pollfd ready{fd, POLLIN, 0};
    char byte = 0;
    return poll(&ready, 1, kWaitMilliseconds) == 1 && read(fd, &byte, 1) == 1;
}

// What query finds in the file through a connection of this process; -1 when it cannot be read.
long long SeenInFile(const ShopWindow& shop, const char* query) {
    try {
        return testing_support::NumberFromShopFile(shop.ShopFile(), query);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        return -1;
    }
}

// Another process opens the file, reads the table and closes the file.
void ReadInAnotherProcess(const std::filesystem::path& file) {
    const pid_t reader = fork();
    if (reader == 0) {
        sqlite3* db = nullptr;
        const bool read =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(db, "select * from item_shop", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        _exit(read ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process read";
}

// The editor's process: connects, opens 推荐 / 新品, prepares the change, opens and closes the
// shop file, waits for the go, makes the change, and waits to be killed.
[[noreturn]] void RunEditor(ShopWindow& shop, const Change& change, int toTest, int fromTest) {
    shop.Connect();
    shop.OpenCategory(0, 0);
    change.prepare(shop);
    close(open(shop.ShopFile().c_str(), O_RDONLY));
    if (Signal(toTest) && AwaitSignal(fromTest)) {
        change.make();
        Signal(toTest);
    }
    char byte = 0;
    while (read(fromTest, &byte, 1) > 0) {
    }
    _exit(0);
}

TEST(ChangeDurability, EveryKindOfChangeSurvivesALostLockAnotherReaderAndAKill) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        ShopWindow shop(kShop);
        int toTest[2] = {};
        int fromTest[2] = {};
        ASSERT_EQ(pipe(toTest), 0);
        ASSERT_EQ(pipe(fromTest), 0);
        const pid_t editor = fork();
        ASSERT_GE(editor, 0);
        if (editor == 0) {
            close(toTest[0]);
            close(fromTest[1]);
            RunEditor(shop, change, toTest[1], fromTest[0]);
        }
        close(toTest[1]);
        close(fromTest[0]);

        const bool ready = AwaitSignal(toTest[0]);
        EXPECT_TRUE(ready) << "the editor prepared the change";
        if (ready) {
            ReadInAnotherProcess(shop.ShopFile());
            Signal(fromTest[1]);
            EXPECT_TRUE(AwaitSignal(toTest[0])) << "the editor made the change";
            EXPECT_EQ(SeenInFile(shop, change.check), change.expected) << "while the editor runs";
        }
        kill(editor, SIGKILL);
        waitpid(editor, nullptr, 0);
        close(toTest[0]);
        close(fromTest[1]);
        EXPECT_EQ(SeenInFile(shop, change.check), change.expected) << "after the editor was killed";
    }
}

}  // namespace
