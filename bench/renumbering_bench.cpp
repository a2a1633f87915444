// The renumbering of a 50,000-row shop, beside a baseline that sends one equivalent UPDATE
// (SQLite's own form of it) through the same connection without the editor. The editor runs it
// twice: with 关于 current, where its closing reload loads nothing, and with a category of about
// 1,560 rows on screen, which its closing reload loads with the full catalogue's names. Before
// every run the rows get scrambled sort_idx values again. Runs offscreen on an SQLite shop
// through the demo's ODBC driver.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "bench_support/bench_shop.h"
#include "bench_support/ratio_reporter.h"
#include "shop/category_view.h"
#include "shop/item_catalogue.h"
#include "shop/renumbering.h"
#include "window/builtin_item_catalogue.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

constexpr int kRows = 50000;

// Rows spread over the 32 categories, with catalogue ids, stored in an order unlike the
// numbering's.
std::vector<testing_support::ShopTableRow> ShopRows() {
    const auto categories = bench_support::ShopCategories();
    const std::size_t items = ItemCatalogue.Guids.size() - 1;
    std::vector<testing_support::ShopTableRow> rows;
    for (int i = 0; i < kRows; ++i) {
        const auto& [itemType, subType] = categories[i % categories.size()];
        const long long guid = std::stoll(ItemCatalogue.Guids[1 + (i * 7919) % items]);
        rows.push_back(testing_support::ShopItem(kRows - i, itemType, subType, guid));
    }
    return rows;
}

void ScrambleSortIndex() {
    ShopRecordset->Open("update item_shop set sort_idx = (rowid * 7919) % 100003", *ShopConnection,
                        true);
    ShopRecordset->Close();
}

// Rows equal in the three keys may take their numbers in any order, hence sort_idx as a fourth.
bool IsRenumbered() {
    ShopRecordset->Open(
        "select count(*) from (select sort_idx, row_number() over (order by item_type, "
        "sub_type, item_guid, sort_idx) as n from item_shop) where sort_idx <> n",
        *ShopConnection, true);
    const bool renumbered = platform::automation::NumberOf(ShopRecordset->GetFieldValue("")) == 0;
    ShopRecordset->Close();
    return renumbered;
}

void UpdateThroughOdbc(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ScrambleSortIndex();
        state.ResumeTiming();
        ShopRecordset->Open(
            "UPDATE item_shop SET sort_idx = numbered.RowNum FROM (SELECT rowid AS row, "
            "ROW_NUMBER() OVER(ORDER BY item_type,sub_type,item_guid ASC) AS RowNum FROM "
            "item_shop) AS numbered WHERE item_shop.rowid = numbered.row",
            *ShopConnection, true);
        ShopRecordset->Close();
    }
}
BENCHMARK(UpdateThroughOdbc)->Unit(benchmark::kMillisecond)->Iterations(5);

// state.range(0): the main tab on screen, 8 (关于) or 7 (时装, whose sub tab 0 is loaded).
void RenumberSortIndexOfTheEditor(benchmark::State& state) {
    高级选择夹1.SetCurrentTab(static_cast<int>(state.range(0)));
    高级选择夹2.SetCurrentTab(0);
    for (auto _ : state) {
        state.PauseTiming();
        ScrambleSortIndex();
        state.ResumeTiming();
        RenumberSortIndex();
    }
    if (!IsRenumbered()) {
        state.SkipWithError("sort_idx is not 1 to N in the table's order");
    }
    if ((超级列表框1.RowCount() > 0) != (state.range(0) == 7)) {
        state.SkipWithError("the reload did not load what the tabs show");
    }
}
BENCHMARK(RenumberSortIndexOfTheEditor)
    ->ArgName("tab")
    ->Arg(8)
    ->Arg(7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::BenchShop shop(argc, argv);
    FillItemCatalogue(BuiltInItemCatalogue());
    if (!shop.Open(ShopRows())) {
        std::cerr << "cannot open the bench shop\n";
        return 1;
    }
    // The first run creates the scratch table; the measured runs all find it there.
    RenumberSortIndex();
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "renumbering of " << kRows << " rows\n"
              << "  with the help tab on screen / one UPDATE: "
              << reporter.Ratio("RenumberSortIndexOfTheEditor/tab:8/iterations:5",
                                "UpdateThroughOdbc/iterations:5")
              << "\n  with a category on screen / one UPDATE: "
              << reporter.Ratio("RenumberSortIndexOfTheEditor/tab:7/iterations:5",
                                "UpdateThroughOdbc/iterations:5")
              << "\n";
    benchmark::Shutdown();
}
