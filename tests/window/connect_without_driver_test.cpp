// Runs with an odbcinst.ini whose "SQL Server" driver library is not installed.
#include <gtest/gtest.h>

#include "platform/gui/units.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/shop_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

using testing_support::Gbk;
using testing_support::IsShown;

namespace {

// Each mode gets a fresh window. Clicking 选择框3 once switches to the SQL login, and that pass also
// enters a password. Both passes then reach the driver with the shop file name in 编辑框9.
TEST(ConnectWithoutDriver, ShowsTheLoginsMessageAndKeepsThePanel) {
    for (const bool trusted : {true, false}) {
        SCOPED_TRACE(trusted ? "trusted login" : "SQL login");
        testing_support::ShopWindow shop({testing_support::ShopItem(1, 1, 2, 50)});
        shop.Start();
        if (!trusted) {
            testing_support::Click("选择框3");
            编辑框8.SetText("pw");
        }
        编辑框9.SetText(shop.ShopFileName());

        testing_support::Click("连接数据库");

        // Exactly one error box with the failure text of the mode, no open connection, 分组框1 still
        // shown and 分组框2 still hidden.
        ASSERT_EQ(shop.Answers().MessageBoxes().size(), 1u);
        const auto& box = shop.Answers().MessageBoxes()[0];
        EXPECT_EQ(Gbk(box.text), Gbk(trusted ? "信任连接失败！请检查参数是否正确" : "连接失败！"));
        EXPECT_EQ(box.style, platform::gui::kMbIconError);
        EXPECT_FALSE(ShopConnection->IsOpen());
        EXPECT_TRUE(IsShown("分组框1"));
        EXPECT_FALSE(IsShown("分组框2"));
    }
}

}  // namespace
