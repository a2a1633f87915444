// Requests per operation over FreeTDS: the editor offscreen, connected through the production
// ODBC configuration to the loopback TDS responder, counts what a server would have to answer
// (each request one round trip) for a category load, a single add, a batch add per id with the
// duplicate filter off and on, and a renumbering. Counts, not timings: a server 20 ms away
// waits requests × 20 ms.
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

#include "platform/gui/runtime.h"
#include "support/gui_operator.h"
#include "tds/tds_shop_window.h"
#include "window/main_window_form.h"

namespace {

constexpr int kBatchIds = 100;

const std::string kCreateScratch = "select top 0 * into item_shop0 from item_shop";

// Prints the requests since the last report, per procedure, divided by `per`.
void Report(testing_support::TdsShopWindow& shop, const std::string& operation, int per = 1) {
    std::map<std::string, int> byProcedure;
    const auto requests = shop.Server().Requests();
    for (const auto& request : requests) {
        ++byProcedure[request.IsBatch() ? "SQL batch" : request.procedure];
    }
    std::cout << std::left << std::setw(34) << operation << std::right << std::setw(8) << std::fixed
              << std::setprecision(2) << static_cast<double>(requests.size()) / per << "  "
              << std::setw(10) << static_cast<double>(shop.Sent().size()) / per << "  ";
    for (const auto& [procedure, count] : byProcedure) {
        std::cout << procedure << " " << static_cast<double>(count) / per << "  ";
    }
    std::cout << "\n";
    shop.Forget();
}

std::string IdList(int first) {
    std::string list;
    for (int id = first; id < first + kBatchIds; ++id) {
        list += std::to_string(id) + "\r\n";
    }
    return list;
}

void SetTick(const platform::gui::CheckBox& box, std::string_view name, bool ticked) {
    if (box.Ticked() != ticked) {
        testing_support::Click(name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("ODBCSYSINI", SHOP_ODBC_CONFIG, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::gui::Application application(argc, argv);
    testing_support::TdsShopWindow shop;
    shop.ShowRows({testing_support::ShopItem(1, 1, 2, 46708)});
    shop.Answer(kCreateScratch, tds::TdsReply::RowCount(0));
    shop.Answer("select count(*) from item_shop where item_type=? and sub_type=? and item_guid=?",
                tds::TdsReply::Number(0));
    shop.Connect();
    std::cout << std::left << std::setw(34) << "operation" << std::right << std::setw(8)
              << "requests"
              << "  " << std::setw(10) << "statements"
              << "  requests by kind\n";
    Report(shop, "connect");

    shop.Window().OpenCategory(0, 0);
    Report(shop, "category load");

    testing_support::Click("选择框2");  // no reload after a change: the operation alone
    testing_support::TypeText("编辑框1", "46857");
    testing_support::Click("添加按钮");
    Report(shop, "single add");

    testing_support::Click("选择框1");
    SetTick(选择框5, "选择框5", true);
    SetTick(选择框6, "选择框6", false);
    编辑框12.SetText(IdList(50000));
    testing_support::Click("批量添加");
    Report(shop, "batch add per id, filter off", kBatchIds);

    SetTick(选择框6, "选择框6", true);
    编辑框12.SetText(IdList(60000));
    testing_support::Click("批量添加");
    Report(shop, "batch add per id, filter on", kBatchIds);

    testing_support::ClickRow("超级列表框1", 0);
    testing_support::DoubleClick("超级列表框1", 0);  // makes 排序按钮 available
    shop.Forget();
    testing_support::Click("排序按钮");
    Report(shop, "renumbering (with its reload)");
    return shop.Server().Faults().empty() ? 0 : 1;
}
