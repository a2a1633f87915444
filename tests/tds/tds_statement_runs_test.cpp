// What the ADO layer sends FreeTDS per statement run: one request each. A statement with values
// is prepared at its first run and executed again by its handle at every later run, never
// unprepared in between (only a statement that may change the schema releases it); one without
// values runs as one SQL batch. Whole numbers that fit 32 bits travel as int, texts as one
// varchar size, whatever their length.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "db/AdoConnection.h"
#include "db/AdoRecordset.h"
#include "tds/tds_responder.h"

namespace {

std::vector<std::string> Types(const tds::TdsRequest& request) {
    std::vector<std::string> types;
    for (const auto& value : request.values) {
        types.push_back(value.type);
    }
    return types;
}

class TdsStatementRuns : public testing::Test {
protected:
    void SetUp() override {
        server.Answer("select count(*) from item_shop", tds::TdsReply::Number(1));
        server.Answer("select top 0 * into item_shop0", tds::TdsReply::RowCount(0));
        ASSERT_TRUE(connection.OpenSqlServer(server.Address(), "shop", "sa", "secret"));
        server.ClearRequests();
    }
    void TearDown() override { EXPECT_TRUE(server.Faults().empty()); }

    tds::TdsResponder server;
    AdoConnection connection;
    AdoRecordset recordset;
};

TEST_F(TdsStatementRuns, OneRequestPerRunAndAPreparedStatementRunsAgainByItsHandle) {
    const std::string insert = "insert into item_shop (sort_idx, item_guid) values (?, ?)";
    for (int id = 1; id <= 3; ++id) {
        recordset.Open(insert, connection, true, {id, 46700 + id});
        EXPECT_EQ(recordset.LastStatementError(), "");
        recordset.Open("select count(*) from item_shop where item_guid=?", connection, true,
                       {46700 + id});
        EXPECT_EQ(recordset.RecordCount(), 1);
    }
    recordset.Open("select top 0 * into item_shop0 from item_shop", connection, true);
    const auto requests = server.Requests();
    // Making a table releases the kept statements: they were prepared for the old schema.
    EXPECT_EQ(tds::Procedures(requests),
              (std::vector<std::string>{"sp_prepexec", "sp_prepexec", "sp_execute", "sp_execute",
                                        "sp_execute", "sp_execute", "batch", "sp_unprepare",
                                        "sp_unprepare"}));
    ASSERT_EQ(requests.size(), 9u);
    EXPECT_EQ(requests[4].values[1].value, "46703");
    EXPECT_EQ(requests[4].handle, requests[2].handle);
    EXPECT_EQ(std::set({requests[7].handle, requests[8].handle}),
              std::set({requests[0].handle, requests[1].handle}));
}

TEST_F(TdsStatementRuns, WholeNumbersTravelAsIntAndTextsAsOneSize) {
    const std::string update =
        "update item_shop set batch_price=?, rent_remain_sec=? where sort_idx=?";
    recordset.Open(update, connection, true, {555, std::int64_t{86400}, "7"});
    recordset.Open(update, connection, true, {5, std::int64_t{5'000'000'000}, "123456"});
    recordset.Open("select count(*) from item_shop where item_type=? and sub_type=?", connection,
                   true, {1, 4});
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Types(requests[0]), (std::vector<std::string>{"int", "int", "varchar(8000)"}));
    EXPECT_EQ(Types(requests[1]), (std::vector<std::string>{"int", "bigint", "varchar(8000)"}));
    EXPECT_EQ(requests[1].values[1].value, "5000000000");
    EXPECT_EQ(requests[1].values[2].value, "123456");
    EXPECT_EQ(Types(requests[2]), (std::vector<std::string>{"int", "int"}));
}

TEST_F(TdsStatementRuns, AKeptStatementCarriesTextsOfEveryLengthWhole) {
    server.Answer("select @P1", tds::TdsReply::Number(1));
    // Growing past the first buffer, past the usual declared size, and back.
    const std::vector<std::size_t> lengths{1, 20, 300, 5000, 9000, 20};
    for (std::size_t length : lengths) {
        std::string text(length, 'x');
        text.front() = '<';
        text.back() = '>';
        recordset.Open("select ?", connection, true, {text});
        EXPECT_EQ(recordset.LastStatementError(), "") << length;
    }
    auto requests = server.Requests();
    // Bound again, and so prepared again, only past the usual declared size.
    ASSERT_EQ(tds::Procedures(requests),
              (std::vector<std::string>{"sp_prepexec", "sp_execute", "sp_execute", "sp_execute",
                                        "sp_unprepare", "sp_prepexec", "sp_execute"}));
    std::erase_if(requests,
                  [](const auto& request) { return request.procedure == "sp_unprepare"; });
    ASSERT_EQ(requests.size(), lengths.size());
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(lengths[i]);
        ASSERT_EQ(requests[i].values.size(), 1u);
        std::string text(lengths[i], 'x');
        text.front() = '<';
        text.back() = '>';
        EXPECT_EQ(requests[i].values[0].value, text) << requests[i].values[0].type;
    }
}

}  // namespace
