// Clicks that the operator makes while a slow server holds the window (the reload after a
// delete) are not delivered afterwards to the list that the reload has changed: neither when the
// window system queued them nor, when the suite runs on an X server (Xvfb), when they went
// through the X server.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <string>
#include <vector>

#include "support/gui_operator.h"
#include "tds/tds_shop_window.h"
#include "window/main_window_form.h"

namespace {

using testing_support::ShopItem;
using testing_support::ShopTableRow;

enum class Delivery { Queued, XServer };

// Goods 112001 to 112008 of 推荐 / 新品 at sort_idx 1 to 8, without those left out.
std::vector<ShopTableRow> Goods(const std::vector<int>& without = {}) {
    std::vector<ShopTableRow> rows;
    for (int n = 1; n <= 8; ++n) {
        if (std::find(without.begin(), without.end(), n) == without.end()) {
            rows.push_back(ShopItem(n, 1, 2, 112000 + n));
        }
    }
    return rows;
}

class TdsBusyInput : public testing::TestWithParam<Delivery> {};

TEST_P(TdsBusyInput, ClicksMadeWhileTheReloadWaitsAreNotDeliveredToTheNewList) {
    if (GetParam() == Delivery::XServer && QGuiApplication::platformName() != "xcb") {
        GTEST_SKIP() << "runs on an X server only";
    }
    testing_support::TdsShopWindow shop;
    shop.ShowRows(Goods());
    shop.Connect();
    shop.Window().OpenCategory(0, 0);
    testing_support::WaitForWindowOnScreen();
    // Row 2 (good 112003) into the editor; once it is deleted the reload lists the others.
    testing_support::ClickRow("超级列表框1", 2);
    testing_support::DoubleClick("超级列表框1", 2);
    shop.ShowRows(Goods({3}));
    // While the reload's select waits, the operator double-clicks row 5 as still drawn (good
    // 112006) and clicks 删除.
    testing_support::QueuedInput clicks;
    clicks.DoubleClickRow("超级列表框1", 5);
    clicks.Click("删除按钮");
    shop.Server().AnswerAfter("select * from item_shop", [&clicks, delivery = GetParam()] {
        if (delivery == Delivery::Queued) {
            clicks.Post();
        } else {
            clicks.MakeOnXServer();
        }
    });
    shop.Forget();

    testing_support::Click("删除按钮");
    testing_support::Wait(300);

    std::vector<testing_support::SentStatement> deletes;
    for (const auto& statement : shop.Sent()) {
        if (statement.text.starts_with("delete")) {
            deletes.push_back(statement);
        }
    }
    ASSERT_EQ(deletes.size(), 1u) << "only the good the operator deleted before the reload";
    EXPECT_EQ(deletes[0].values.at(0), "3");
    EXPECT_EQ(超级列表框1.RowCount(), 7);
    EXPECT_EQ(编辑框1.Text(), "") << "the double-click did not fill the boxes";
    EXPECT_FALSE(testing_support::IsEnabled("删除按钮"));

    // Input made once the window is no longer busy is taken.
    testing_support::ClickRow("超级列表框1", 5);
    testing_support::DoubleClick("超级列表框1", 5);
    EXPECT_EQ(编辑框1.Text(), "112007");
}

INSTANTIATE_TEST_SUITE_P(Deliveries, TdsBusyInput,
                         testing::Values(Delivery::Queued, Delivery::XServer),
                         [](const auto& info) {
                             return info.param == Delivery::Queued ? "Queued" : "XServer";
                         });

}  // namespace
