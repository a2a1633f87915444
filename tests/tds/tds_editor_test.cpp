// The editor over FreeTDS: what the server receives when the operator connects, loads a category,
// adds, modifies and deletes goods, changes a category, copies to 热销 and renumbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/gbk.h"
#include "support/gui_operator.h"
#include "tds/shop_statements.h"
#include "tds/sql_browser.h"
#include "tds/tds_shop_window.h"
#include "tds/tds_two_goods.h"
#include "window/main_window_form.h"

namespace {

using testing_support::Click;
using testing_support::SentStatement;
using testing_support::ServerForm;
using testing_support::ShopItem;
using testing_support::ShopTableRow;
using testing_support::TdsShopWindow;
using namespace tds_statements;

// Connected over address,port with 推荐 / 新品 open, showing two goods, on a fixed clock; what
// the connect and the load sent is forgotten.
class TdsEditor : public testing_support::TdsTwoGoods {
protected:
    // Forget must come after the load, so that each test's Sent() holds only what its own clicks
    // caused.
    TdsEditor() {
        shop.Connect();
        shop.Window().OpenCategory(0, 0);
        shop.Forget();
    }

    // The operator double-clicks a row, which puts it into the editor's boxes.
    static void EditRow(int row) {
        // The click comes before the double-click, as an operator's would; both go to the same
        // row.
        testing_support::ClickRow("超级列表框1", row);
        testing_support::DoubleClick("超级列表框1", row);
    }
};

class TdsConnect : public testing::TestWithParam<ServerForm> {};

// The password holds a semicolon and a closing brace, which separate and close values in a
// connection string; the login must still carry it unchanged.
TEST_P(TdsConnect, SqlLoginArrivesWholeAndNothingElse) {
    TdsShopWindow shop;
    shop.Connect(GetParam(), "管理员", "密;码}", "商城");

    auto logins = shop.Server().Logins();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].tdsVersion, 0x74000004u);
    EXPECT_EQ(logins[0].userName, platform::GbkToUtf8("管理员"));
    EXPECT_EQ(logins[0].password, platform::GbkToUtf8("密;码}"));
    EXPECT_EQ(logins[0].database, platform::GbkToUtf8("商城"));
    EXPECT_EQ(logins[0].serverName.substr(0, logins[0].serverName.find('\0')),
              GetParam() == ServerForm::MachineName ? "localhost" : "127.0.0.1");
    // Neither the program nor its database layer sends anything until a category is chosen.
    EXPECT_EQ(shop.Sent(), Sent{});
}

INSTANTIATE_TEST_SUITE_P(ServerForms, TdsConnect,
                         testing::Values(ServerForm::MachineName, ServerForm::AddressAndPort),
                         [](const auto& info) {
                             // These names appear in the test names in place of the enum's
                             // numbers.
                             return info.param == ServerForm::MachineName ? "MachineName"
                                                                          : "AddressAndPort";
                         });

TEST(TdsConnectWithoutPort, CommaWithNothingAfterItLetsTheBrowserNameTheInstancesPort) {
    TdsShopWindow shop;
    // The browser is given the responder's port, so the port it names for SQLEXPRESS leads the
    // login to the responder.
    tds::SqlBrowser browser("SQLEXPRESS", shop.Server().Port());
    // The SQL login's server text is "127.0.0.1\SQLEXPRESS,": the empty port box names no port.
    shop.Connect(ServerForm::InstanceWithoutPort);

    // Exactly one lookup, for SQLEXPRESS; a second one would also fail this check.
    EXPECT_EQ(browser.InstancesAskedFor(), std::vector<std::string>{"SQLEXPRESS"});
    auto logins = shop.Server().Logins();
    ASSERT_EQ(logins.size(), 1u);
    // The instance form connects with the default user, so "sa" is expected.
    EXPECT_EQ(logins[0].userName, "sa");
    EXPECT_EQ(logins[0].serverName.substr(0, logins[0].serverName.find('\0')), "127.0.0.1");
}

TEST_F(TdsEditor, CategoryLoadCountsThenReadsTheCategory) {
    // Opening another tab and forgetting, then coming back, leaves in Sent() only the statements
    // of one load of 推荐 / 新品.
    testing_support::ClickTab("高级选择夹2", 1);  // 推荐 / 特价 (1, 3)
    shop.Forget();
    testing_support::ClickTab("高级选择夹2", 0);

    EXPECT_EQ(shop.Sent(), kLoad);
    EXPECT_EQ(超级列表框1.RowCount(), 2);
}

TEST_F(TdsEditor, CategoryOfManyPacketsIsListedWhole) {
    std::vector<ShopTableRow> rows;
    for (int i = 1; i <= 3000; ++i) {
        rows.push_back(ShopItem(i, 1, 2, 46000 + i));
    }
    shop.ShowRows(rows);

    // The tab switch makes the window read again the 3000 rows that ShowRows put on the server.
    testing_support::ClickTab("高级选择夹2", 1);
    testing_support::ClickTab("高级选择夹2", 0);

    ASSERT_EQ(超级列表框1.RowCount(), 3000);
    // Row 2999 showing "3000" proves that the last packet was listed too, not only the first ones.
    EXPECT_EQ(超级列表框1.CellText(2999, 0), "3000");
}

TEST_F(TdsEditor, AddInsertsTheBoxesThenReloads) {
    testing_support::TypeText("编辑框1", "46857");
    testing_support::TypeText("编辑框2", "5");
    testing_support::TypeText("编辑框3", "500");
    testing_support::TypeText("编辑框4", "450");
    编辑框13.SetText("86400");

    Click("添加按钮");

    // The first value is derived, not typed: for item 46857 it is kProvisionalBase + 46857; the
    // rest follow the boxes, with 86400 from 编辑框13.
    EXPECT_EQ(shop.Sent(), Then({{kInsert,
                                  {std::to_string(kProvisionalBase + 46857), "1", "1", "2", "46857",
                                   "0", "0", "5", "500", "450", "0", "0", "0", "86400", "0"}}},
                                kLoad));
}

TEST_F(TdsEditor, BoxTextThatIsNoWholeNumberIsRefusedBeforeTheServerSeesIt) {
    // "5x" has trailing letters, 99999999999 is larger than a 32-bit int can hold, and "1.5" is a
    // fraction; each must be stopped at the window.
    for (const char* text : {"5x", "99999999999", "1.5"}) {
        SCOPED_TRACE(text);
        testing_support::TypeText("编辑框1", "46857");
        编辑框2.SetText(text);
        // The count is taken before each click, so each round checks for exactly one new message
        // box.
        const size_t boxes = shop.Window().Answers().MessageBoxes().size();

        Click("添加按钮");

        EXPECT_EQ(shop.Sent(), Sent{});
        EXPECT_EQ(shop.Window().Answers().MessageBoxes().size(), boxes + 1);
        // 编辑框1 is emptied so that the next round's TypeText starts from an empty box.
        编辑框1.SetText("");
    }
}

// The row is found by what the list loaded, not by what the boxes hold: 编辑框1 gives the new
// item_guid, the list's 46767 the old one.
TEST_F(TdsEditor, ModifyUpdatesTheEditableColumnsOfTheRowAsListed) {
    EditRow(1);
    编辑框1.SetText("46999");
    编辑框2.SetText("7");

    Click("修改按钮");

    // The first two values come from the boxes (46999, 7); the trailing 46767, 1, 2 are the listed
    // item_guid and the category, which pick the row.
    EXPECT_EQ(
        shop.Sent(),
        Then({{kModify, {"46999", "7", "18888", "188", "0", "0", "2", "46767", "1", "2"}}}, kLoad));
}

TEST_F(TdsEditor, DeleteRemovesTheRowAsListed) {
    EditRow(0);

    Click("删除按钮");

    // The values are row 0 as listed, item 46708 in category 1, 2.
    EXPECT_EQ(shop.Sent(), Then({{kDelete, {"1", "46708", "1", "2"}}}, kLoad));
}

// The server's count of changed rows decides: a modify or delete that changed none (the row went
// or changed meanwhile) is reported as not done, after the reload too.
TEST_F(TdsEditor, AChangeThatTheServerCountsAsNoRowIsReportedAsNotDone) {
    struct Case {
        const char* statement;
        const char* button;
        const char* action;
        // The column of the list whose text the title puts in brackets: column 2 for a modify,
        // column 1 for a delete.
        int subjectColumn;
    };
    const Case cases[] = {
        {"update item_shop set", "修改按钮", "修改", 2},
        {"delete from item_shop", "删除按钮", "删除", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A reply of zero changed rows is what makes the step count as not done.
        shop.Answer(c.statement, tds::TdsReply::RowCount(0));
        EditRow(1);
        // The subject is read before the click, since the reload afterwards can change the list.
        const std::string subject = 超级列表框1.CellText(1, c.subjectColumn);

        Click(c.button);

        EXPECT_EQ(platform::GbkToUtf8(testing_support::WindowTitle()),
                  platform::GbkToUtf8("本条数据[" + subject + "]" + c.action +
                                      "失败! 数据库的本分类中没有ID为2、物品ID为46767的商品, "
                                      "列表读取后它已被改动或删除"));
    }
}

TEST_F(TdsEditor, RenumberingSendsItsTwoBatchesThenReloads) {
    // The scratch table already existing is answered as an error, yet kRenumber must still be
    // sent.
    shop.Answer(kCreateScratch, tds::TdsReply::Error("There is already an object named "
                                                     "'item_shop0' in the database."));
    EditRow(0);

    Click("排序按钮");

    EXPECT_EQ(shop.Sent(), Then({{kCreateScratch, {}}, {kRenumber, {}}}, kLoad));
}

TEST_F(TdsEditor, RejectedRenumberingShowsTheServersMessage) {
    shop.Answer(kCreateScratch, tds::TdsReply::RowCount(0));
    shop.Answer(kRenumber, tds::TdsReply::Error("sort_idx is frozen"));
    EditRow(0);

    Click("排序按钮");

    const std::string title = testing_support::WindowTitle();
    // rfind from position 0 checks that the title starts with the failure text; the server's
    // message must follow somewhere in it.
    EXPECT_EQ(title.rfind("物品序列号重新计算失败! ", 0), 0u) << platform::GbkToUtf8(title);
    EXPECT_NE(title.find("sort_idx is frozen"), std::string::npos) << platform::GbkToUtf8(title);
}

TEST_F(TdsEditor, CategoryChangeUpdatesTheRowThenRenumbersAndReloads) {
    shop.Answer(kCreateScratch, tds::TdsReply::RowCount(0));
    testing_support::ClickRow("超级列表框1", 1);
    // The menu choice is queued before the right-click, which opens the menu and takes it.
    shop.Window().Answers().ChooseNextMenuItem("更换商品分类/商品分类变更/法宝/法宝商店");

    testing_support::RightClickRow("超级列表框1", 1);

    // The inner Then ends with the reload after renumbering, the outer one adds a second reload.
    EXPECT_EQ(shop.Sent(), Then(Then({{kMove, {"71", "72", "0", "2", "46767", "1", "2"}},
                                      {kCreateScratch, {}},
                                      {kRenumber, {}}},
                                     kLoad),
                                kLoad));
}

TEST_F(TdsEditor, HotSellCopyReadsTheRowAndInsertsItInto14) {
    shop.Answer(kCreateScratch, tds::TdsReply::RowCount(0));
    // With a count of 9 the copy's first value becomes 10; the insert goes to category 1, 4 and
    // ends in "1".
    shop.Answer("select count(*) from item_shop", tds::TdsReply::Number(9));
    shop.Answer(kCopyRead, tds::TdsReply::ShopRows(
                               {{2, 1, 1, 2, 46767, 3, 4, 5, 500, 450, 6, 7, 8, 86400, 0}}));
    testing_support::ClickRow("超级列表框1", 1);
    // 是 picks copying, so the row is inserted into 热销 instead of being moved; this answer is
    // queued before the menu choice.
    shop.Window().Answers().AnswerNextMessageBox(platform::gui::kIdYes);  // 是: copy
    shop.Window().Answers().ChooseNextMenuItem("更换商品分类/商品分类变更/推荐/热销");

    testing_support::RightClickRow("超级列表框1", 1);

    EXPECT_EQ(shop.Sent(), Then(Then({{"select count(*) from item_shop", {}},
                                      {kCopyRead, {"2", "46767", "1", "2"}},
                                      {kInsert,
                                       {"10", "1", "1", "4", "46767", "3", "4", "5", "500", "450",
                                        "6", "7", "8", "86400", "1"}},
                                      {kCreateScratch, {}},
                                      {kRenumber, {}}},
                                     kLoad),
                                kLoad));
}

}  // namespace
