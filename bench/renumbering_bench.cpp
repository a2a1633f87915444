// The renumbering of a shop of 50,000 rows, clicked by the operator while 时装 / 套装 (about 1,560
// rows) is on screen: 排序按钮 is available once a row has been double-clicked. The click runs
// both statements and the reload of the category with the full catalogue's names. The floor runs
// the same two statements and the reload's count and rows. Before every run of either, the
// rows get scrambled sort_idx values again.
#include "bench_support/bench_shop.h"
#include "bench_support/comparison.h"
#include "bench_support/shop_floor.h"
#include "shop/item_catalogue.h"
#include "support/gui_operator.h"
#include "window/builtin_item_catalogue.h"
#include "window/main_window_form.h"

namespace {

constexpr int kRows = 50000;

// Rows spread over the 32 categories, with catalogue ids, stored in an order unlike the
// numbering's.
std::vector<testing_support::ShopTableRow> ShopRows(const std::vector<std::string>& guids) {
    const auto categories = bench_support::ShopCategories();
    const std::size_t items = guids.size() - 1;
    std::vector<testing_support::ShopTableRow> rows;
    for (int i = 0; i < kRows; ++i) {
        const auto& [itemType, subType] = categories[i % categories.size()];
        const long long guid = std::stoll(guids[1 + (i * 7919) % items]);
        rows.push_back(testing_support::ShopItem(kRows - i, itemType, subType, guid));
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    FillItemCatalogue(BuiltInItemCatalogue());
    bench_support::BenchShop shop(argc, argv, ShopRows(ItemCatalogue.Guids));
    shop.Window().OpenCategory(7, 0);
    testing_support::DoubleClick("超级列表框1", 0);
    bench_support::BareOdbc& floor = shop.Floor();
    using Statement = bench_support::BareOdbc::Statement;
    bench_support::ShopFloor shopFloor(floor);
    // Rows equal in the three keys may take their numbers in any order, hence sort_idx as a
    // fourth key.
    Statement misnumbered(
        floor,
        "select count(*) from (select sort_idx, row_number() over (order by item_type, "
        "sub_type, item_guid, sort_idx) as n from item_shop) where sort_idx <> n");

    bench_support::Register(bench_support::Comparison{
        .path = "renumbering, 50,000 rows, 1,560 on screen",
        .goal = 1.2,
        .prepare = [&] { floor.Run("update item_shop set sort_idx = (rowid * 7919) % 100003"); },
        .run = [] { testing_support::Click("排序按钮"); },
        .baseline =
            [&] {
                shopFloor.Renumber();
                shopFloor.LoadCategory(61, 62);
            },
        .check =
            [&] {
                misnumbered.Execute();
                return misnumbered.ReadNumber() == 0 && 超级列表框1.RowCount() > 1500 &&
                       testing_support::IsEnabled("排序按钮");
            },
    });
    return bench_support::RunBenchmarks(argc, argv);
}
