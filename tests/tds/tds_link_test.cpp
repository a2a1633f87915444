// The editor over FreeTDS when the server stalls or drops the link: every wait ends with a text
// that says what happened, the window answers afterwards, the next operation connects again, and
// a change that may have reached the server is reported as of unknown outcome, never sent again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "support/gui_operator.h"
#include "support/title_recorder.h"
#include "tds/shop_statements.h"
#include "tds/tds_shop_window.h"
#include "tds/tds_two_goods.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using tds::Misbehaviour;
using testing::HasSubstr;
using testing::Not;
using testing_support::Click;
using testing_support::TdsShopWindow;
using testing_support::WindowTitle;
using namespace tds_statements;
using Clock = std::chrono::steady_clock;

constexpr int kShortWait = 1;  // seconds, for a login and for each statement
// A bound that only a wait without end, or one wait per row, would pass.
constexpr auto kGenerousBound = std::chrono::seconds(20);

const std::string kTimedOut = "The server did not answer in time";
const std::string kLost = "The connection to the server was lost";

// The title after action, which must end within the generous bound.
std::string TitleAfter(const std::function<void()>& action) {
    const Clock::time_point start = Clock::now();
    action();
    EXPECT_LT(Clock::now() - start, kGenerousBound);
    return WindowTitle();
}

// The window answers: a category load works (after a new login, when the link was lost).
void ExpectCategoryLoads() {
    testing_support::ClickTab("高级选择夹2", 1);
    testing_support::ClickTab("高级选择夹2", 0);
    EXPECT_THAT(WindowTitle(), HasSubstr("分类读取完毕! 共有2个商品"));
    EXPECT_EQ(超级列表框1.RowCount(), 2);
}

void OpenOtherCategory() {
    testing_support::ClickTab("高级选择夹2", 1);
}

// Sets the second row's batch_size to 7.
void ModifyRow() {
    testing_support::ClickRow("超级列表框1", 1);
    testing_support::DoubleClick("超级列表框1", 1);
    编辑框2.SetText("7");
    Click("修改按钮");
}

void BatchAddRange(const std::string& head, const std::string& tail) {
    编辑框10.SetText(head);
    编辑框11.SetText(tail);
    Click("批量添加");
}

void BatchDeleteBothRows() {
    testing_support::SetRowTicked("超级列表框1", 0, true);
    testing_support::SetRowTicked("超级列表框1", 1, true);
    Click("批量删除");
}

// Connected with short waits, 推荐 / 新品 open showing two goods, in advanced mode with 5, 500
// and 450 in the value boxes, on a fixed clock; what came before is forgotten.
class TdsLink : public testing_support::TdsTwoGoods {
protected:
    TdsLink() { ConnectWithWaits(kShortWait); }
};

// A server that stops answering at a statement: the category load, a modify, the third insert of
// a batch add.
struct StallCase {
    const char* name;
    std::string statement;
    int occurrence;
    std::function<void()> action;
    std::vector<std::string> title;  // what the title says
};

void PrintTo(const StallCase& c, std::ostream* out) {
    *out << c.name;
}

class TdsStall : public TdsLink, public testing::WithParamInterface<StallCase> {};

TEST_P(TdsStall, EndsWithATimeoutTextAndTheWindowAnswersOnceTheServerIsBack) {
    const StallCase& c = GetParam();
    shop.MisbehaveAt(c.statement, Misbehaviour::Silence, c.occurrence);

    const std::string title = TitleAfter(c.action);

    for (const std::string& part : c.title) {
        EXPECT_THAT(title, HasSubstr(part));
    }
    shop.Server().Restart();
    // After a failed login, statements fail at once for as long as a login may wait.
    testing_support::Wait(kShortWait * 1000 + 200);
    ExpectCategoryLoads();
}

INSTANTIATE_TEST_SUITE_P(
    LoadModifyAndBatch, TdsStall,
    testing::Values(
        StallCase{"categoryLoad", kCount, 1, OpenOtherCategory, {"分类读取失败! " + kTimedOut}},
        StallCase{"modify",
                  kModify,
                  1,
                  ModifyRow,
                  {"本条数据[46767]修改结果未知, 可能已执行! " + kTimedOut}},
        StallCase{"midBatch",
                  kInsert,
                  3,
                  [] { BatchAddRange("46857", "46860"); },
                  {"批量添加完毕共2个!  46857-46860", "另有1个添加失败! " + kLost,
                   "另有1个添加结果未知, 可能已执行! " + kTimedOut}}),
    [](const auto& info) { return std::string(info.param.name); });

// The server drops the link: in the middle of a result, before answering a delete of a batch,
// or by a restart while the editor is idle.
struct DropCase {
    const char* name;
    std::function<void(TdsShopWindow&)> drop;
    std::function<void()> action;
    std::vector<std::string> title;
};

void PrintTo(const DropCase& c, std::ostream* out) {
    *out << c.name;
}

class TdsDrop : public TdsLink, public testing::WithParamInterface<DropCase> {};

TEST_P(TdsDrop, SaysTheLinkWasLostAndTheNextOperationConnectsAgain) {
    const DropCase& c = GetParam();
    c.drop(shop);
    const int connections = shop.Server().Connections();

    const std::string title = TitleAfter(c.action);

    for (const std::string& part : c.title) {
        EXPECT_THAT(title, HasSubstr(part));
    }
    ExpectCategoryLoads();
    EXPECT_EQ(shop.Server().Connections(), connections + 1);
}

INSTANTIATE_TEST_SUITE_P(
    ResultBatchAndRestart, TdsDrop,
    testing::Values(DropCase{"midResult",
                             [](TdsShopWindow& shop) {
                                 shop.MisbehaveAt(kSelect, Misbehaviour::CloseMidAnswer);
                             },
                             OpenOtherCategory,
                             {"分类读取失败! " + kLost}},
                    DropCase{"midBatch",
                             [](TdsShopWindow& shop) {
                                 shop.MisbehaveAt(kBatchDelete, Misbehaviour::CloseUnanswered);
                             },
                             BatchDeleteBothRows,
                             {"批量删除完毕!共2条,其中1条结果未知, 可能已执行! " + kLost}},
                    DropCase{"restart",
                             [](TdsShopWindow& shop) { shop.Server().Restart(); },
                             OpenOtherCategory,
                             {"分类读取失败! " + kLost}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TdsLink, ModifyThatTheServerAppliedBeforeTheLinkDroppedIsOfUnknownOutcomeAndSentOnce) {
    shop.MisbehaveAt(kModify, Misbehaviour::CloseUnanswered);

    ModifyRow();

    const std::string title = WindowTitle();
    EXPECT_THAT(title, HasSubstr("本条数据[46767]修改结果未知, 可能已执行! " + kLost));
    EXPECT_THAT(title, Not(HasSubstr("修改失败")));
    EXPECT_THAT(title, Not(HasSubstr("修改完毕")));
    // The reload connected again; the modify itself was not sent again.
    EXPECT_EQ(
        shop.Sent(),
        Then({{kModify, {"46767", "7", "18888", "188", "0", "0", "2", "46767", "1", "2"}}}, kLoad));
}

// The countdown of a batch says what became of each row: a row whose statement the server may
// have carried out before the link dropped is of unknown outcome, neither skipped nor done.
TEST_F(TdsLink, TheCountdownSaysWhichRowsOutcomeIsUnknown) {
    const std::string unknown = "结果未知, 可能已执行! ";
    const std::string firstName = 超级列表框1.CellText(0, 1);
    const std::string secondName = 超级列表框1.CellText(1, 1);
    struct Case {
        const char* what;
        std::string statement;
        int occurrence;
        std::function<void()> action;
        std::vector<std::string> countdown;
    };
    const Case cases[] = {
        {"batch delete",
         kBatchDelete,
         1,
         BatchDeleteBothRows,
         {"本条数据[" + firstName + "]删除" + unknown + "共2条.还剩1条",
          "本条数据[" + secondName + "]删除完毕!共2条.还剩0条"}},
        {"batch add",
         kInsert,
         2,
         [] { BatchAddRange("46857", "46859"); },
         {"本条数据[46857]添加完毕!共3条.还剩2条",
          "本条数据[46858]添加" + unknown + "共3条.还剩1条",
          "本条数据[46859]添加完毕!共3条.还剩0条"}},
    };
    // The batch delete leaves the panel as it is, so the batch add follows it at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shop.MisbehaveAt(c.statement, Misbehaviour::CloseUnanswered, c.occurrence);
        testing_support::TitleRecorder titles;

        c.action();

        std::vector<std::string> countdown;
        std::copy_if(titles.Titles().begin(), titles.Titles().end(), std::back_inserter(countdown),
                     [](const std::string& title) { return title.rfind("本条数据[", 0) == 0; });
        EXPECT_EQ(countdown, c.countdown);
    }
}

TEST_F(TdsLink, BatchOnAServerThatStoppedAnsweringTriesOneLoginAndFailsTheRestAtOnce) {
    shop.MisbehaveAt(kInsert, Misbehaviour::Silence, 2);
    const int connections = shop.Server().Connections();

    const std::string title = TitleAfter([] { BatchAddRange("46857", "46866"); });

    EXPECT_EQ(shop.Server().Connections(), connections + 1);
    const Sent sent = shop.Sent();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const auto& statement) { return statement.text == kInsert; }),
              2);
    EXPECT_THAT(title, HasSubstr("批量添加完毕共1个!  46857-46866"));
    EXPECT_THAT(title, HasSubstr("另有8个添加失败! " + kLost));
    EXPECT_THAT(title, HasSubstr("另有1个添加结果未知, 可能已执行! " + kTimedOut));
}

// A statement ends within its timeout, results included: a server that sends a category slowly
// is cancelled at the timeout and answers the cancel, and the link stays; a silent one does not
// answer the cancel either, and the link is given up a few seconds later.
TEST_F(TdsLink, CategoryTricklingInSlowerThanTheTimeoutIsCancelledAndTheLinkStays) {
    // 600 rows come in about 90 packets, half a second apart: some 45 s in all.
    std::vector<testing_support::ShopTableRow> rows;
    for (int row = 1; row <= 600; ++row) {
        rows.push_back(testing_support::ShopItem(row, 1, 2, 46708));
    }
    shop.ShowRows(rows);
    shop.MisbehaveAt(kSelect, Misbehaviour::Trickle);
    const int connections = shop.Server().Connections();

    const std::string title = TitleAfter(OpenOtherCategory);

    EXPECT_THAT(title, HasSubstr("分类读取失败! " + kTimedOut));
    shop.ShowRows(
        {testing_support::ShopItem(1, 1, 2, 46708), testing_support::ShopItem(2, 1, 2, 46767)});
    ExpectCategoryLoads();
    EXPECT_EQ(shop.Server().Connections(), connections);
}

TEST_F(TdsLink, SilentServerFailsTheStatementSoonAfterItsTimeoutNotTwiceIt) {
    constexpr int kTimeout = 8;
    ShopConnection->GetConnection().Put("CommandTimeout", kTimeout);
    shop.MisbehaveAt(kCount, Misbehaviour::Silence);

    const Clock::time_point start = Clock::now();
    OpenOtherCategory();

    // The timeout, a few seconds for the cancel and the new login's wait for the reload; the
    // driver alone waits as long again for the answer to its cancel.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(kTimeout + 6));
    EXPECT_THAT(WindowTitle(), HasSubstr("分类读取失败! " + kTimedOut));
    shop.Server().Restart();
    testing_support::Wait(kShortWait * 1000 + 200);
    ExpectCategoryLoads();
}

TEST(TdsStart, WindowAppearsWithinTheLoginTimeoutWhenTheServerIsSilent) {
    TdsShopWindow shop;
    shop.SaveSettingsThatConnectAtStart();
    shop.Server().GoSilent();

    const Clock::time_point start = Clock::now();
    shop.Window().Start();

    // The default login timeout is 15 s; without one the window would wait as long as the server.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(45));
    EXPECT_FALSE(testing_support::IsShown("分组框2"));
    const auto& boxes = shop.Window().Answers().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "连接失败！");
}

}  // namespace
