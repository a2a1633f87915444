// A batch add of 5,000 ids (range mode) into 推荐 / 新品 of a shop of 3,200 goods, with the check
// boxes as the operator finds them: the duplicate filter on, so a count before every INSERT, and
// the renumbering with its reload of the category at the end. The floor runs the same
// statements: the count and the INSERT each prepared once and executed per id, the renumbering's
// two statements and the reload's count and rows.
#include "bench_support/bench_shop.h"
#include "bench_support/comparison.h"
#include "bench_support/shop_floor.h"
#include "shop/batch_operations.h"
#include "shop/current_category.h"
#include "shop/provisional_sort_index.h"
#include "shop/shop_table.h"
#include "window/main_window_form.h"

namespace {

constexpr int kIds = 5000;
constexpr int kFirstId = 100000;
constexpr int kShopRows = 3200;

// 100 goods in each of the 32 categories.
std::vector<testing_support::ShopTableRow> ShopRows() {
    const auto categories = bench_support::ShopCategories();
    std::vector<testing_support::ShopTableRow> rows;
    for (int i = 0; i < kShopRows; ++i) {
        const auto& [itemType, subType] = categories[i % categories.size()];
        rows.push_back(testing_support::ShopItem(i + 1, itemType, subType, 40000 + i));
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    bench_support::BenchShop shop(argc, argv, ShopRows());
    shop.Window().OpenCategory(0, 0);
    bench_support::BareOdbc& floor = shop.Floor();
    using bench_support::SqliteForm;
    using Statement = bench_support::BareOdbc::Statement;
    Statement countId(floor, SqliteForm("select count(*) from item_shop where item_type=? and "
                                        "sub_type=? and item_guid=?"));
    Statement insert(floor, SqliteForm(ShopRowInsert));
    bench_support::ShopFloor shopFloor(floor);

    bench_support::Register(bench_support::Comparison{
        .path = "batch add, 5,000 ids",
        .goal = 1.3,
        .prepare =
            [&] {
                floor.Run("delete from item_shop where item_guid >= " + std::to_string(kFirstId));
                编辑框10.SetText(std::to_string(kFirstId));
                编辑框11.SetText(std::to_string(kFirstId + kIds - 1));
            },
        .run = BatchAdd,
        .baseline =
            [&] {
                for (int id = kFirstId; id < kFirstId + kIds; ++id) {
                    countId.Execute({1, 2, id});
                    countId.ReadRows({1});
                    insert.Execute(
                        {ProvisionalSortIndex(id), 1, 1, 2, id, 0, 0, 1, 188, 1, 0, 0, 0, 0, 0});
                }
                shopFloor.Renumber();
                shopFloor.LoadCategory(1, 2);
            },
        .check =
            [&] {
                return 超级列表框1.RowCount() == kShopRows / 32 + kIds &&
                       CurrentCategory.ItemCount == kShopRows / 32 + kIds;
            },
    });
    return bench_support::RunBenchmarks(argc, argv);
}
