// A prepared statement that the server refused or no longer holds does not stop later runs of
// the statement: a refused prepare fails only its own run, and a statement whose handle the
// server lost is prepared again and run once more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk.h"
#include "support/gui_operator.h"
#include "tds/shop_statements.h"
#include "tds/tds_shop_window.h"
#include "tds/tds_two_goods.h"
#include "window/main_window_form.h"

namespace {

using testing_support::Click;
using testing_support::SentStatement;
using testing_support::TdsShopWindow;
using testing_support::WindowTitle;
using namespace tds_statements;

// The statements' starts as they reach the server.
const std::string kSelectStart = "select * from item_shop";
const std::string kInsertStart = "INSERT INTO item_shop";

bool TitleStartsWith(const std::string& start) {
    return WindowTitle().rfind(start, 0) == 0;
}

// Connected, with 推荐 / 新品 showing two goods, on a fixed clock.
class TdsPreparedTrouble : public testing_support::TdsTwoGoods {
protected:
    TdsPreparedTrouble() { shop.Answer(kCreateScratch, tds::TdsReply::RowCount(0)); }
};

TEST_F(TdsPreparedTrouble, ARefusedPrepareFailsOneLoadAndTheNextLoadsWork) {
    shop.Server().RefuseNextPrepare(kSelectStart, "the plan cache is full");
    shop.Connect();
    shop.Forget();

    shop.Window().OpenCategory(0, 0);
    EXPECT_TRUE(TitleStartsWith("分类读取失败! ")) << platform::GbkToUtf8(WindowTitle());
    EXPECT_NE(WindowTitle().find("the plan cache is full"), std::string::npos);
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        shop.Window().OpenCategory(0, 0);
        EXPECT_TRUE(TitleStartsWith("分类读取完毕! 共有2个商品"))
            << platform::GbkToUtf8(WindowTitle());
    }
    EXPECT_EQ(shop.Sent(), Then(Then(kLoad, kLoad), kLoad));
    EXPECT_EQ(tds::Procedures(shop.Server().Requests()),
              (std::vector<std::string>{"sp_prepexec", "sp_prepexec", "sp_execute", "sp_prepexec",
                                        "sp_execute", "sp_execute"}));
}

TEST_F(TdsPreparedTrouble, AfterARefusedInsertTheOtherRowsOfABatchReachTheServer) {
    shop.Connect();
    shop.Window().OpenCategory(0, 0);
    shop.Server().RefuseNextPrepare(kInsertStart, "item_guid 47001 is withdrawn");
    Click("选择框1");  // advanced mode
    编辑框2.SetText("5");
    编辑框3.SetText("500");
    编辑框4.SetText("450");
    std::string list;
    for (int id = 47001; id <= 47010; ++id) {
        list += std::to_string(id) + "\r\n";
    }
    if (!选择框5.Ticked()) {
        Click("选择框5");  // from the id list
    }
    if (选择框6.Ticked()) {
        Click("选择框6");  // no duplicate filter
    }
    编辑框12.SetText(list);
    shop.Forget();

    Click("批量添加");

    Sent inserts;
    for (int k = 1; k <= 10; ++k) {
        inserts.push_back(
            {kInsert,
             {std::to_string(kProvisionalBase + k), "1", "1", "2", std::to_string(47000 + k), "0",
              "0", "5", "500", "450", "0", "0", "0", "0", "0"}});
    }
    EXPECT_EQ(shop.Sent(), Then(inserts, kRenumbering));
    const std::string title = WindowTitle();
    EXPECT_TRUE(TitleStartsWith("批量添加完毕共添加9个!  另有1个添加失败! "))
        << platform::GbkToUtf8(title);
    EXPECT_NE(title.find("item_guid 47001 is withdrawn"), std::string::npos);
}

TEST_F(TdsPreparedTrouble, AStatementTheServerNoLongerHoldsIsPreparedAgainOnce) {
    shop.Connect();
    shop.Window().OpenCategory(0, 0);
    shop.Server().ForgetNextPrepared(kSelectStart);
    shop.Forget();

    shop.Window().OpenCategory(0, 0);
    EXPECT_TRUE(TitleStartsWith("分类读取完毕! 共有2个商品")) << platform::GbkToUtf8(WindowTitle());
    shop.Window().OpenCategory(0, 0);
    EXPECT_TRUE(TitleStartsWith("分类读取完毕! 共有2个商品")) << platform::GbkToUtf8(WindowTitle());

    // The select sent by its lost handle, then prepared again; the next load runs it by the
    // new handle.
    EXPECT_EQ(shop.Sent(), Then(Then({kLoad[0], kLoad[1]}, {kLoad[1]}), kLoad));
    const auto requests = shop.Server().Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().procedure, "sp_execute");
}

}  // namespace
