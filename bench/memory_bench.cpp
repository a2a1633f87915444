// The memory that a category of 100,000 rows takes once it is loaded: the growth of the
// process's resident set (VmRSS) from the connected editor showing an empty category to the
// editor showing those rows (list, model and whatever the load leaves behind).
#include <malloc.h>

#include <stdexcept>

#include "bench_support/bench_shop.h"
#include "bench_support/comparison.h"
#include "shop/category_view.h"
#include "shop/item_catalogue.h"
#include "window/builtin_item_catalogue.h"
#include "window/main_window_form.h"

namespace {

constexpr int kRows = 100000;

// Catalogue ids, each about four times.
std::vector<testing_support::ShopTableRow> CategoryRows(const std::vector<std::string>& guids) {
    std::vector<testing_support::ShopTableRow> rows;
    for (int i = 0; i < kRows; ++i) {
        const long long guid = std::stoll(guids[1 + i % (guids.size() - 1)]);
        rows.push_back(testing_support::ShopItem(i + 1, 61, 62, guid));
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    FillItemCatalogue(BuiltInItemCatalogue());
    bench_support::BenchShop shop(argc, argv, CategoryRows(ItemCatalogue.Guids));
    shop.Window().OpenCategory(7, 1);  // 时装 / 头部: empty
    bench_support::Register(bench_support::Measure{
        .path = "memory, 100,000-row category",
        .unit = "MB",
        .goal = 40,
        .measure =
            [] {
                // What the setup freed goes back to the system first, so that the load cannot
                // hide its growth in it.
                malloc_trim(0);
                const long long before = bench_support::ResidentBytes();
                LoadCategory(61, 62);
                MainWindow.ProcessMessages();
                const long long after = bench_support::ResidentBytes();
                if (超级列表框1.RowCount() != kRows) {
                    throw std::runtime_error("the list does not show the category's rows");
                }
                return (after - before) / 1e6;
            },
        .repetitions = 1,
    });
    return bench_support::RunBenchmarks(argc, argv);
}
