// OpenMySql against a real MariaDB server that the suite starts on a free loopback port.
#include <gtest/gtest.h>

#include "db/AdoConnection.h"
#include "db/AdoRecordset.h"
#include "db/mariadb_server.h"
#include "support/gbk_text.h"

using platform::automation::TextOf;
using testing_support::Gbk;

namespace {

// Holds ";", "}" and "=", so the test shows that they reach the server inside one password value.
const std::string kPassword = "p;w}d=";

class MariaDb : public testing::Test {
protected:
    // One server for the whole suite. SetUp then fails each test at once if the server did not
    // come up.
    static void SetUpTestSuite() { server = new MariaDbServer("shop", kPassword); }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_EQ(server->failure(), ""); }

    static MariaDbServer* server;
};

MariaDbServer* MariaDb::server = nullptr;

TEST_F(MariaDb, OpenMySqlCarriesThePasswordAndRunsStatements) {
    AdoConnection connection;
    std::string port = server->port();
    ASSERT_TRUE(connection.OpenMySql("127.0.0.1", "shop", "shop", kPassword, port));
    // The port string must be the same after OpenMySql.
    EXPECT_EQ(port, server->port());

    AdoRecordset recordset;
    EXPECT_FALSE(recordset.Open("create table goods (id int, name varchar(40))", connection, true));
    EXPECT_EQ(recordset.LastStatementError(), "");
    const std::string name = "商城 'x';";
    EXPECT_FALSE(recordset.Open("insert into goods values (?, ?)", connection, true, {7, name}));
    EXPECT_EQ(recordset.LastStatementError(), "");
    // The id is bound as text, and the server still finds the int row 7.
    ASSERT_TRUE(recordset.Open("select name from goods where id=?", connection, true, {"7"}));
    EXPECT_EQ(recordset.RecordCount(), 1);
    EXPECT_EQ(Gbk(TextOf(recordset.GetFieldValue("name"))), Gbk(name));
    ASSERT_TRUE(recordset.Open("select database()", connection, true));
    EXPECT_EQ(TextOf(recordset.GetFieldValueAt(0)), "shop");
}

TEST_F(MariaDb, WrongPasswordFailsTheOpen) {
    AdoConnection connection;
    std::string port = server->port();
    // The correct password without its final "=", which must be refused.
    EXPECT_FALSE(connection.OpenMySql("127.0.0.1", "shop", "shop", "p;w}d", port));
    EXPECT_FALSE(connection.IsOpen());
}

}  // namespace
