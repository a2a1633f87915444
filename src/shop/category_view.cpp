/*
 * Drives the category view. A tab change or a refresh runs RefreshCategoryView, which looks the
 * main tab up in CategoryTable, relabels and enables the sub tabs, and passes the chosen category
 * to LoadCategory. LoadCategory records it in CurrentCategory and refills the list through
 * FillItemList. The failure titles they return feed ReloadAfterImport, which pairs them with a
 * kept failure through ShowFailureTitle.
 */
#include "shop/category_view.h"

#include <string>

#include "shop/category_table.h"
#include "shop/current_category.h"
#include "shop/failure_title.h"
#include "shop/item_list.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

// Written by KeepImportReportAfterReload and read only by ReloadAfterImport. This file never
// clears it.
std::string importReport;

}  // namespace

std::string RefreshCategoryView() {
    if (!ShopConnection->IsOpen()) {
        const std::string noConnection = "请先连接数据库   " + TitleText;
        MainWindow.SetTitle(noConnection);
        return noConnection;
    }
    MainWindow.SetTitle("读取中,请稍候   " + TitleText);
    高级选择夹1.SetTabEnabled(AboutTab, false);
    选择框1.SetEnabled(true);
    选择框2.SetEnabled(true);
    const int mainTab = 高级选择夹1.CurrentTab();
    const int subTab = 高级选择夹2.CurrentTab();
    const MainCategory* main = MainCategoryWithGoods(mainTab);
    // For 关于 or a tab outside the table, nothing is loaded and the empty text is returned, while
    // the title still says 读取中.
    if (main == nullptr) {
        return {};
    }
    const int subCount = static_cast<int>(main->SubCategories.size());
    for (int tab = 0; tab < subCount; ++tab) {
        高级选择夹2.SetTabCaption(tab, main->SubCategories[tab].Caption);
    }
    // Tabs past the category's count are disabled, not hidden, and keep the captions of an earlier
    // category. For example, 宝石 with two sub-categories leaves tabs 2 to 6 disabled.
    for (int tab = 0; tab < SubTabCount; ++tab) {
        高级选择夹2.SetTabEnabled(tab, tab < subCount);
    }
    // A current sub tab beyond this category's count, left over from a larger category, loads
    // nothing.
    if (subTab >= 0 && subTab < subCount) {
        return LoadCategory(*main->ItemType, main->SubCategories[subTab].SubType);
    }
    return {};
}

std::string LoadCategory(int itemType, int subType) {
    // The codes are stored as decimal text, the form HotSellFlag compares: 1 and 4 become "1" and
    // "4".
    CurrentCategory.ItemType = std::to_string(itemType);
    CurrentCategory.SubType = std::to_string(subType);
    return FillItemList(
        {"select * from item_shop where item_type = ? and sub_type = ?", {itemType, subType}});
}

void RefreshOnMainTabChange() {
    RefreshCategoryView();
}

void ResetSubTabsOnMainTabEvent(int) {
    超级列表框1.SetVisible(true);
    高级选择夹2.SetVisible(true);
    高级选择夹2.SetCurrentTab(0);
}

void IgnoreSubTabEvent(int) {}

void ReloadAfterImport() {
    // A failure that an operation after the import showed stays in view; else the import's own.
    std::string kept = FailureInView();
    if (kept.empty()) {
        kept = importReport;
    }
    // The reload runs before the kept failure is written back, so that failure replaces the
    // reload's own title, and a failed reload is appended to it by FailureTitle.
    const std::string reloadFailure = RefreshCategoryView();
    // An interval of 0 stops the timer, so each time it is armed the reload runs once.
    时钟1.SetInterval(0);
    if (!kept.empty()) {
        ShowFailureTitle(kept, reloadFailure);
    }
}

void KeepImportReportAfterReload(std::string report) {
    importReport = std::move(report);
}

void AddCategoryViewHandlers(platform::gui::Handlers& handlers) {
    handlers.Add("RefreshCategoryView", RefreshCategoryView);
    handlers.Add("RefreshOnMainTabChange", RefreshOnMainTabChange);
    handlers.AddWithArgument("ResetSubTabsOnMainTabEvent", ResetSubTabsOnMainTabEvent);
    handlers.AddWithArgument("IgnoreSubTabEvent", IgnoreSubTabEvent);
    handlers.Add("ReloadAfterImport", ReloadAfterImport);
}
