// The ten seconds between an import and its timer's reload: the list still shows the shop as it
// was before the import, and what the operator does meanwhile acts on that list and reports it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backup_window.h"
#include "platform/files/program_files.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

using testing_support::BackupWindow;
using testing_support::Click;
using testing_support::Gbk;
using testing_support::ShopItem;
using testing_support::ShopTableRow;
using testing_support::TimerInterval;
using testing_support::WindowTitle;

using Rows = std::vector<ShopTableRow>;

// 推荐 / 新品 holds 5001 and 5002, 装备 / 装备制作 8001 and 8002.
const Rows kShop = {ShopItem(1, 1, 2, 5001), ShopItem(2, 1, 2, 5002), ShopItem(3, 21, 22, 8001),
                    ShopItem(4, 21, 22, 8002)};
// An older backup of the same goods, numbered otherwise: 8001 and 8002 hold sort_idx 1 and 2.
const Rows kOlderBackup = {ShopItem(1, 21, 22, 8001), ShopItem(2, 21, 22, 8002),
                           ShopItem(3, 1, 2, 5001), ShopItem(4, 1, 2, 5002)};

// Imports a whole-shop script of rows; the list is not reloaded, the timer is armed.
void ImportShop(BackupWindow& shop, const Rows& rows) {
    std::string script = "delete from item_shop\r\n";
    for (const ShopTableRow& row : rows) {
        script += testing_support::InsertStatement(row) + "\r\n";
    }
    const std::string path = shop.PathOf("older.sql");
    ASSERT_TRUE(platform::WriteWholeFile(path, script));
    shop.Answers().ChooseNextFile(path);
    Click("导入商城");
    ASSERT_EQ(shop.Rows(), rows);
    ASSERT_EQ(TimerInterval("时钟1"), 10000);
}

// Runs the timer's reload now instead of ten seconds later.
void LetTheTimerTick() {
    时钟1.SetInterval(20);
    for (int waited = 0; waited < 2000 && TimerInterval("时钟1") != 0; waited += 10) {
        testing_support::Wait(10);
    }
    ASSERT_EQ(TimerInterval("时钟1"), 0);
}

// List row 0 still shows 5001 of 推荐 / 新品 with sort_idx 1, which 8001 of 装备制作 holds by
// now: a modify of that row, or a batch delete of rows 0 and 1, changes nothing and says why.
TEST(ChangesAfterImport, ActOnlyOnTheGoodsTheStaleListShows) {
    const std::string gone =
        "数据库的本分类中没有ID为1、物品ID为5001的商品, 列表读取后它已被改动或删除";
    struct Case {
        const char* what;
        void (*act)();
        std::string title;
    };
    const Case cases[] = {
        {"modify of row 0",
         [] {
             testing_support::ClickRow("超级列表框1", 0);
             testing_support::DoubleClick("超级列表框1", 0);
             编辑框3.SetText("777");
             Click("修改按钮");
         },
         "本条数据[5001]修改失败! " + gone},
        {"batch delete of rows 0 and 1",
         [] {
             testing_support::SetRowTicked("超级列表框1", 0, true);
             testing_support::SetRowTicked("超级列表框1", 1, true);
             Click("批量删除");
         },
         "批量删除完毕!共2条,其中2条失败! " + gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackupWindow shop(kShop);
        ASSERT_EQ(Gbk(超级列表框1.CellText(0, 2)), Gbk("5001"));
        ImportShop(shop, kOlderBackup);

        c.act();

        EXPECT_EQ(shop.Rows(), kOlderBackup);
        EXPECT_EQ(Gbk(WindowTitle()), Gbk(c.title));
    }
}

// A batch add whose rows all failed, or a renumbering that failed, run before the timer's
// reload, keeps its closing text in view across that reload; a text that no longer is in view
// does not come back.
TEST(ChangesAfterImport, TheTimersReloadKeepsALaterFailureInView) {
    struct Case {
        const char* what;
        const char* trigger;
        void (*act)();
        std::string closing;
        const char* reason;
    };
    const Case cases[] = {
        {"batch add",
         "create trigger refuse before insert on item_shop "
         "begin select raise(abort, 'item_shop is locked'); end",
         [] {
             Click("选择框5");
             编辑框12.SetText("46857\r\n46858\r\n46859");
             Click("批量添加");
         },
         "批量添加完毕共添加0个!  另有3个添加失败! ", "item_shop is locked"},
        {"renumbering",
         "create trigger refuse before update on item_shop "
         "begin select raise(abort, 'sort_idx is locked'); end",
         [] {
             testing_support::DoubleClick("超级列表框1", 0);
             Click("排序按钮");
         },
         "物品序列号重新计算失败! ", "sort_idx is locked"},
    };
    for (const Case& c : cases) {
        for (const bool tabClickedAfterwards : {false, true}) {
            SCOPED_TRACE(std::string(c.what) +
                         (tabClickedAfterwards ? ", a tab clicked afterwards" : ", last"));
            BackupWindow shop(kShop);
            ImportShop(shop, kShop);
            testing_support::RunOnShopFile(shop.ShopFile(), c.trigger);
            c.act();
            const std::string failure = WindowTitle();
            ASSERT_EQ(Gbk(failure.substr(0, c.closing.size())), Gbk(c.closing));
            ASSERT_NE(failure.find(c.reason), std::string::npos) << failure;
            if (tabClickedAfterwards) {
                testing_support::ClickTab("高级选择夹2", 1);
                testing_support::ClickTab("高级选择夹2", 0);
            }

            LetTheTimerTick();

            EXPECT_EQ(
                Gbk(WindowTitle()),
                Gbk(tabClickedAfterwards ? "分类读取完毕! 共有2个商品  -" + TitleText : failure));
            EXPECT_EQ(超级列表框1.RowCount(), 2);
        }
    }
}

}  // namespace
