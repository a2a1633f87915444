// The journal mode the editor's SQLite connection works in is the rollback journal its driver
// options choose, whatever mode another program or a statement puts the file in.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "db/AdoConnection.h"
#include "db/AdoRecordset.h"
#include "platform/text/gbk.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"

namespace {

std::string JournalMode(AdoConnection& connection) {
    AdoRecordset recordset;
    EXPECT_TRUE(recordset.Open("PRAGMA journal_mode", connection, true));
    return platform::automation::TextOf(recordset.GetFieldValueAt(0));
}

// Another program holding the file open in WAL mode until it is told to end.
class WalHolder {
public:
    explicit WalHolder(const std::filesystem::path& file) {
        int ready[2];
        int end[2];
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(end), 0);
        child_ = fork();
        if (child_ == 0) {
            close(end[1]);
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, "PRAGMA journal_mode=WAL; SELECT count(*) FROM item_shop", nullptr,
                         nullptr, nullptr);
            char byte = 1;
            (void)!write(ready[1], &byte, 1);
            (void)!read(end[0], &byte, 1);
            sqlite3_close(db);
            _exit(0);
        }
        char byte = 0;
        EXPECT_EQ(read(ready[0], &byte, 1), 1);
        close(ready[0]);
        close(ready[1]);
        close(end[0]);
        end_ = end[1];
    }
    ~WalHolder() { End(); }

    void End() {
        if (child_ > 0) {
            close(end_);
            waitpid(child_, nullptr, 0);
            child_ = -1;
        }
    }

private:
    pid_t child_ = -1;
    int end_ = -1;
};

class SqliteJournalModeTest : public testing::Test {
protected:
    SqliteJournalModeTest() { testing_support::WriteShopFile(file_, {}); }

    bool Connect() {
        return connection_.OpenSqlServer("127.0.0.1,1433", platform::Utf8ToGbk(file_.string()),
                                         "sa", "secret");
    }

    testing_support::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "shop.db";
    AdoConnection connection_;
};

TEST_F(SqliteJournalModeTest, ARollbackJournalFromTheStart) {
    ASSERT_TRUE(Connect());
    EXPECT_EQ(JournalMode(connection_), "truncate");
}

// While the other program holds the file, WAL holds (leaving it needs the file to itself); the
// first statement after that program ended finds the rollback journal set again.
TEST_F(SqliteJournalModeTest, SetAgainOnceAnotherProgramInWalModeLetsGo) {
    WalHolder other(file_);
    ASSERT_TRUE(Connect());
    EXPECT_EQ(JournalMode(connection_), "wal");

    other.End();

    EXPECT_EQ(JournalMode(connection_), "truncate");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "shop.db-wal"));
}

TEST_F(SqliteJournalModeTest, AStatementThatSwitchesToWalIsUndone) {
    ASSERT_TRUE(Connect());
    AdoRecordset recordset;
    recordset.Open("PRAGMA journal_mode=WAL", connection_, true);

    EXPECT_EQ(JournalMode(connection_), "truncate");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "shop.db-wal"));
}

}  // namespace
