// A step that the server refused, or that may have run before the link dropped or the server
// went silent, over FreeTDS: a batch add from the list adds nothing when emptying its category
// first did not certainly work, and a renumbering that may have run says that its outcome is
// unknown. Each title names the step and gives the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "support/gui_operator.h"
#include "tds/shop_statements.h"
#include "tds/tds_shop_window.h"
#include "tds/tds_two_goods.h"
#include "window/main_window_form.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing_support::Click;
using testing_support::TdsShopWindow;
using testing_support::WindowTitle;
using namespace tds_statements;

constexpr int kShortWait = 1;  // seconds, for a login and for each statement

const std::string kEmptyCategory = "delete from item_shop where item_type=? and sub_type=?";
const std::string kDenied =
    "The permission was denied on the object 'item_shop', database 'shop', schema 'dbo'.";

// What the server does to the step's statement, and what the title then says after the step's
// name, and why.
struct StepFault {
    const char* name;
    std::function<void(TdsShopWindow&, const std::string& statement)> fault;
    std::string outcome;
    std::string reason;
};

void PrintTo(const StepFault& c, std::ostream* out) {
    *out << c.name;
}

// Connected with short waits, 推荐 / 新品 open showing two goods, in advanced mode with 5, 500
// and 450 in the value boxes; what came before is forgotten.
class TdsFailedStep : public testing_support::TdsTwoGoods,
                      public testing::WithParamInterface<StepFault> {
protected:
    TdsFailedStep() { ConnectWithWaits(kShortWait); }
};

TEST_P(TdsFailedStep, BatchAddThatCouldNotEmptyItsCategoryAddsNothing) {
    GetParam().fault(shop, kEmptyCategory);
    Click("选择框5");  // from the list
    Click("选择框7");  // emptying the category first
    编辑框12.SetText("46857\r\n46858\r\n46859");

    Click("批量添加");

    const Sent sent = shop.Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (testing_support::SentStatement{kEmptyCategory, {"1", "2"}}));
    EXPECT_EQ(std::ranges::count(sent, kInsert, &testing_support::SentStatement::text), 0)
        << "the list is not added beside goods that may still be on sale";
    const std::string title = WindowTitle();
    EXPECT_THAT(title, HasSubstr("批量添加失败! 清空小类" + GetParam().outcome));
    EXPECT_THAT(title, HasSubstr(GetParam().reason));
    EXPECT_THAT(title, Not(HasSubstr("批量添加完毕")));
}

TEST_P(TdsFailedStep, RenumberingSaysWhetherItMayHaveRun) {
    testing_support::DoubleClick("超级列表框1", 0);  // makes 排序按钮 available
    GetParam().fault(shop, kRenumber);

    Click("排序按钮");

    const std::string title = WindowTitle();
    EXPECT_THAT(title, HasSubstr("物品序列号重新计算" + GetParam().outcome));
    EXPECT_THAT(title, HasSubstr(GetParam().reason));
}

tds::TdsReply PermissionDenied() {
    tds::TdsReply reply = tds::TdsReply::Error(kDenied);
    reply.errorNumber = 229;
    return reply;
}

INSTANTIATE_TEST_SUITE_P(
    RefusedDroppedAndSilent, TdsFailedStep,
    testing::Values(StepFault{"refused",
                              [](TdsShopWindow& shop, const std::string& statement) {
                                  shop.Answer(statement, PermissionDenied());
                              },
                              "失败! ", kDenied},
                    StepFault{"linkDroppedAfterItRan",
                              [](TdsShopWindow& shop, const std::string& statement) {
                                  shop.MisbehaveAt(statement, tds::Misbehaviour::CloseUnanswered);
                              },
                              "结果未知, 可能已执行! ", "The connection to the server was lost"},
                    StepFault{"serverSilent",
                              [](TdsShopWindow& shop, const std::string& statement) {
                                  shop.MisbehaveAt(statement, tds::Misbehaviour::Silence);
                              },
                              "结果未知, 可能已执行! ", "The server did not answer in time"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
