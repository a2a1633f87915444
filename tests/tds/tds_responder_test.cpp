// The responder as FreeTDS sees it, driven through the bare ODBC API: the three ways a
// parameterised statement can travel, and how many requests each costs.
#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

#include <string>
#include <vector>

#include "tds/tds_responder.h"

namespace {

// One ODBC connection to the responder through FreeTDS ("SQL Server" in config/odbcinst.ini).
class OdbcClient {
public:
    // A failed connect only leaves connected() false, and the statement handle is allocated
    // regardless, so each test asserts connected() first.
    explicit OdbcClient(const tds::TdsResponder& server) {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        std::string text = "Driver=SQL Server;Server=" + server.Address() +
                           ";Database=shop;Uid=sa;Pwd=secret;TDS_Version=7.4;ClientCharset=UTF-8;";
        connected_ =
            SQL_SUCCEEDED(SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                           SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT));
        SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &stmt_);
    }
    ~OdbcClient() {
        // Handles are freed child first: the statement, then the connection after disconnecting,
        // then the environment.
        SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
        SQLDisconnect(dbc_);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        SQLFreeHandle(SQL_HANDLE_ENV, env_);
    }

    bool connected() const { return connected_; }
    SQLHSTMT stmt() const { return stmt_; }

private:
    SQLHENV env_ = SQL_NULL_HANDLE;
    SQLHDBC dbc_ = SQL_NULL_HANDLE;
    SQLHSTMT stmt_ = SQL_NULL_HANDLE;
    bool connected_ = false;
};

// The pointer is into the string's own buffer, so the string must outlive the call that uses it.
SQLCHAR* Text(std::string& statement) {
    return reinterpret_cast<SQLCHAR*>(statement.data());
}

void BindInt(SQLHSTMT stmt, SQLINTEGER& value) {
    // Binds parameter 1 to the address of value, not to its current number, so the driver reads
    // value at each SQLExecute. That is how the first test sends 8 after changing it.
    SQLBindParameter(stmt, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &value, 0, nullptr);
}

// A delete by sort_idx prepared on a connection to the responder, with the value 7 at hand.
class PreparedDelete : public testing::Test {
protected:
    PreparedDelete() {
        std::string statement = "delete from item_shop where sort_idx = ?";
        SQLPrepare(client.stmt(), Text(statement), SQL_NTS);
    }

    // Declared before client, so the responder is listening when client's initializer connects to
    // it.
    tds::TdsResponder server;
    OdbcClient client{server};
    SQLINTEGER value = 7;
};

TEST_F(PreparedDelete, BoundOnceRunsEachLaterExecutionAsOneRequest) {
    ASSERT_TRUE(client.connected());
    BindInt(client.stmt(), value);

    EXPECT_TRUE(SQL_SUCCEEDED(SQLExecute(client.stmt())));
    // With the same binding kept, the second execution reuses the handle from sp_prepexec and
    // travels as one sp_execute.
    value = 8;
    EXPECT_TRUE(SQL_SUCCEEDED(SQLExecute(client.stmt())));

    EXPECT_EQ(tds::Procedures(server.Requests()),
              (std::vector<std::string>{"sp_prepexec", "sp_execute"}));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // The sp_execute is recorded with the text of its prepared statement, with @P1 in place of the
    // question mark.
    EXPECT_EQ(requests[1].statement, "delete from item_shop where sort_idx = @P1");
    ASSERT_EQ(requests[1].values.size(), 1u);
    EXPECT_EQ(requests[1].values[0].type, "int");
    EXPECT_EQ(requests[1].values[0].value, "8");
    EXPECT_TRUE(server.Faults().empty());
}

TEST_F(PreparedDelete, BindingAgainBeforeAnExecutionMakesFreeTdsPrepareAgain) {
    ASSERT_TRUE(client.connected());

    BindInt(client.stmt(), value);
    EXPECT_TRUE(SQL_SUCCEEDED(SQLExecute(client.stmt())));
    // Binding again drops the prepared handle, so FreeTDS releases it with sp_unprepare and
    // prepares anew.
    BindInt(client.stmt(), value);
    EXPECT_TRUE(SQL_SUCCEEDED(SQLExecute(client.stmt())));

    EXPECT_EQ(tds::Procedures(server.Requests()),
              (std::vector<std::string>{"sp_prepexec", "sp_unprepare", "sp_prepexec"}));
}

TEST(TdsResponder, DirectExecutionWithParametersIsOneRequestOfSpExecutesql) {
    tds::TdsResponder server;
    // The answer is keyed by the statement as it arrives, with @P1, not by the question mark the
    // program wrote.
    server.Answer("select count(*) from item_shop where item_guid = @P1", tds::TdsReply::Number(3));
    OdbcClient client(server);
    ASSERT_TRUE(client.connected());
    std::string statement = "select count(*) from item_shop where item_guid = ?";
    SQLINTEGER value = 46708;
    BindInt(client.stmt(), value);

    EXPECT_TRUE(SQL_SUCCEEDED(SQLExecDirect(client.stmt(), Text(statement), SQL_NTS)));
    SQLINTEGER count = 0;
    EXPECT_TRUE(SQL_SUCCEEDED(SQLFetch(client.stmt())));
    SQLGetData(client.stmt(), 1, SQL_C_SLONG, &count, 0, nullptr);

    EXPECT_EQ(count, 3);
    EXPECT_EQ(tds::Procedures(server.Requests()), (std::vector<std::string>{"sp_executesql"}));
    ASSERT_EQ(server.Requests().size(), 1u);
    // sp_executesql carries the parameter's declaration beside the statement, and an int binding
    // declares it INT.
    EXPECT_EQ(server.Requests()[0].declaration, "@P1 INT");
    EXPECT_TRUE(server.Faults().empty());
}

}  // namespace
