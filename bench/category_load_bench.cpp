// Loading a category of 2,000 rows into the item list with the full built-in catalogue for the
// names: the count, the rows, the names, the list's fill and its repaint, as the operator waits
// for them. The floor runs the same two statements, prepared once, and reads the columns the
// list shows.
#include <vector>

#include "bench_support/bench_shop.h"
#include "bench_support/comparison.h"
#include "bench_support/shop_floor.h"
#include "shop/category_view.h"
#include "shop/current_category.h"
#include "shop/item_catalogue.h"
#include "shop/item_list.h"
#include "window/builtin_item_catalogue.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

constexpr int kRows = 2000;
constexpr int kItemType = 61;
constexpr int kSubType = 62;

// Ids spread evenly over the catalogue, so the names come from all over it.
std::vector<testing_support::ShopTableRow> CategoryRows(const std::vector<std::string>& guids) {
    std::vector<testing_support::ShopTableRow> rows;
    const std::size_t items = guids.size() - 1;
    for (int i = 0; i < kRows; ++i) {
        const long long guid = std::stoll(guids[1 + i * items / kRows]);
        rows.push_back(testing_support::ShopItem(i + 1, kItemType, kSubType, guid));
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    FillItemCatalogue(BuiltInItemCatalogue());
    const auto rows = CategoryRows(ItemCatalogue.Guids);
    bench_support::BenchShop shop(argc, argv, rows);
    shop.Window().OpenCategory(7, 0);  // 时装 / 套装, the category measured
    bench_support::ShopFloor floor(shop.Floor());
    bench_support::Register(bench_support::Comparison{
        .path = "category load, 2,000 rows",
        .goal = 2.0,
        .prepare = {},
        .run =
            [] {
                LoadCategory(kItemType, kSubType);
                MainWindow.ProcessMessages();
            },
        .baseline = [&] { floor.LoadCategory(kItemType, kSubType); },
        .check =
            [] { return 超级列表框1.RowCount() == kRows && CurrentCategory.ItemCount == kRows; },
    });
    // The list alone: the block of the same rows assigned and repainted.
    LoadCategory(kItemType, kSubType);
    ShopRecordset->Open("select * from item_shop where item_type = ? and sub_type = ?",
                        *ShopConnection, true, {kItemType, kSubType});
    const std::string block = EncodeItemListRows();
    ShopRecordset->Close();
    bench_support::Register(bench_support::Measure{
        .path = "list fill and repaint, 2,000 rows",
        .unit = "ms",
        .goal = 5.0,
        .measure =
            [&] {
                return bench_support::MillisecondsOf([&] {
                    超级列表框1.SetListItemData(block);
                    MainWindow.ProcessMessages();
                });
            },
        .repetitions = 21,
    });
    return bench_support::RunBenchmarks(argc, argv);
}
