// Loading a category of 2,000 rows into the item list, with the full built-in catalogue for the
// names, against only reading the same 2,000 rows through ODBC: the least work of any load.
// Runs offscreen on an SQLite shop through the demo's ODBC driver.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "bench_support/bench_shop.h"
#include "bench_support/ratio_reporter.h"
#include "shop/category_view.h"
#include "shop/current_category.h"
#include "shop/item_catalogue.h"
#include "window/builtin_item_catalogue.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

constexpr int kRows = 2000;
constexpr int kItemType = 61;
constexpr int kSubType = 62;

// Ids spread evenly over the catalogue, so the lookups scan as far as a real shop's would.
std::vector<testing_support::ShopTableRow> CategoryRows() {
    std::vector<testing_support::ShopTableRow> rows;
    const std::size_t items = ItemCatalogue.Guids.size() - 1;
    for (int i = 0; i < kRows; ++i) {
        const long long guid = std::stoll(ItemCatalogue.Guids[1 + i * items / kRows]);
        rows.push_back(testing_support::ShopItem(i + 1, kItemType, kSubType, guid));
    }
    return rows;
}

void ReadRowsThroughOdbc(benchmark::State& state) {
    for (auto _ : state) {
        ShopRecordset->Open("select * from item_shop where item_type = ? and sub_type = ?",
                            *ShopConnection, true, {kItemType, kSubType});
        const std::int32_t rows = ShopRecordset->RecordCount();
        for (std::int32_t row = 0; row < rows; ++row) {
            for (const char* field : {"sort_idx", "item_guid", "batch_size", "batch_price",
                                      "batch_discount_price", "rent_remain_sec"}) {
                benchmark::DoNotOptimize(
                    platform::automation::TextOf(ShopRecordset->GetFieldValue(field)));
            }
            ShopRecordset->MoveNext();
        }
        ShopRecordset->Close();
    }
}
BENCHMARK(ReadRowsThroughOdbc)->Unit(benchmark::kMillisecond);

void LoadCategoryIntoList(benchmark::State& state) {
    for (auto _ : state) {
        LoadCategory(kItemType, kSubType);
    }
    if (超级列表框1.RowCount() != kRows || CurrentCategory.ItemCount != kRows) {
        state.SkipWithError("the list does not show the category's rows");
    }
}
BENCHMARK(LoadCategoryIntoList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::BenchShop shop(argc, argv);
    FillItemCatalogue(BuiltInItemCatalogue());
    if (!shop.Open(CategoryRows())) {
        std::cerr << "cannot open the bench shop\n";
        return 1;
    }
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "LoadCategoryIntoList / ReadRowsThroughOdbc: "
              << reporter.Ratio("LoadCategoryIntoList", "ReadRowsThroughOdbc") << " (" << kRows
              << " rows, " << ItemCatalogue.Guids.size() << " catalogue lines)\n";
    benchmark::Shutdown();
}
