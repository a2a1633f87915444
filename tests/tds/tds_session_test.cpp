// A new login after a lost link puts the session back, or goes no further: it returns to the
// database that the session was using, and a transaction that was open when the link went is
// lost with it, not carried on statement by statement on the new login.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/AdoConnection.h"
#include "db/AdoRecordset.h"
#include "platform/automation/automation.h"
#include "tds/tds_responder.h"

namespace {

using testing::HasSubstr;

const std::string kLost = "The connection to the server was lost";

class TdsSession : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(connection.OpenSqlServer(server.Address(), "shop", "sa", "secret"));
    }
    void TearDown() override { EXPECT_TRUE(server.Faults().empty()); }

    // Runs statement; its error, "" when it ran.
    std::string Run(const std::string& statement) {
        recordset.Open(statement, connection, true);
        return recordset.LastStatementError();
    }
    // The statements that reached the server since the last call.
    std::vector<std::string> Received() {
        std::vector<std::string> statements;
        for (const auto& request : server.Requests()) {
            statements.push_back(request.statement);
        }
        server.ClearRequests();
        return statements;
    }

    tds::TdsResponder server;
    AdoConnection connection;
    AdoRecordset recordset;
};

TEST_F(TdsSession, NewLoginReturnsToTheDatabaseThatTheSessionWasUsing) {
    ASSERT_EQ(Run("use [zone1]"), "");
    server.MisbehaveAt("delete", tds::Misbehaviour::CloseUnanswered);
    EXPECT_THAT(Run("delete from item_shop where sort_idx=1"), HasSubstr(kLost));
    Received();

    EXPECT_EQ(Run("delete from item_shop where sort_idx=2"), "");

    ASSERT_EQ(server.Logins().size(), 2u);
    EXPECT_EQ(server.Logins()[1].database, "shop");
    EXPECT_EQ(Received(),
              (std::vector<std::string>{"USE [zone1]", "delete from item_shop where sort_idx=2"}));
}

TEST_F(TdsSession, NewLoginThatCannotReturnToTheDatabaseRunsNothing) {
    ASSERT_EQ(Run("use [zone1]"), "");
    server.MisbehaveAt("delete", tds::Misbehaviour::CloseUnanswered);
    EXPECT_THAT(Run("delete from item_shop where sort_idx=1"), HasSubstr(kLost));
    server.Answer("USE [zone1]", tds::TdsReply::Error("Database 'zone1' does not exist."));
    Received();

    const std::string error = Run("delete from item_shop where sort_idx=2");

    EXPECT_THAT(error, HasSubstr("could not be made again"));
    EXPECT_THAT(error, HasSubstr("zone1"));
    EXPECT_FALSE(recordset.LastStatementOutcomeUnknown());
    EXPECT_EQ(Received(), std::vector<std::string>{"USE [zone1]"});
}

TEST_F(TdsSession, TransactionLostWithTheLinkRefusesStatementsUntilItIsEnded) {
    ASSERT_TRUE(connection.BeginTrans());
    ASSERT_EQ(Run("delete from item_shop where sort_idx=1"), "");
    server.MisbehaveAt("delete from item_shop where sort_idx=2",
                       tds::Misbehaviour::CloseUnanswered);
    EXPECT_THAT(Run("delete from item_shop where sort_idx=2"), HasSubstr(kLost));
    Received();

    const std::string refused = Run("delete from item_shop where sort_idx=3");
    EXPECT_THAT(refused, HasSubstr("inside a transaction"));
    EXPECT_FALSE(recordset.LastStatementOutcomeUnknown());
    EXPECT_TRUE(Received().empty());
    EXPECT_EQ(server.Logins().size(), 1u);

    EXPECT_FALSE(connection.RollbackTrans());
    EXPECT_THAT(platform::automation::LastErrorText(), HasSubstr("transaction was lost"));

    // Ended, the next statement logs in again and runs on its own.
    EXPECT_EQ(Run("delete from item_shop where sort_idx=4"), "");
    EXPECT_EQ(server.Logins().size(), 2u);
    EXPECT_EQ(Received(), std::vector<std::string>{"delete from item_shop where sort_idx=4"});
}

TEST_F(TdsSession, BeginTransOnALinkThatWentMarksItLostAndTheNextStatementLogsInAgain) {
    server.Restart();

    EXPECT_FALSE(connection.BeginTrans());

    EXPECT_EQ(Run("delete from item_shop where sort_idx=1"), "");
    EXPECT_EQ(server.Logins().size(), 2u);
}

}  // namespace
