// A batch add of 5,000 ids (the range mode, with and without the duplicate filter) into a shop of
// 3,200 goods, beside a baseline that sends the same 5,000 INSERTs through the same connection
// without the editor, and one that also sends the filter's count before each. 选择框2 is ticked,
// so the batch ends without the renumbering. Runs offscreen on an SQLite shop through the demo's
// ODBC driver.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "bench_support/bench_shop.h"
#include "bench_support/ratio_reporter.h"
#include "shop/batch_operations.h"
#include "shop/current_category.h"
#include "shop/hot_sell_flag.h"
#include "shop/provisional_sort_index.h"
#include "shop/shop_table.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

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

long long CountRows() {
    ShopRecordset->Open("select count(*) from item_shop", *ShopConnection, true);
    const auto rows =
        static_cast<long long>(platform::automation::NumberOf(ShopRecordset->GetFieldValue("")));
    ShopRecordset->Close();
    return rows;
}

void RemoveBatchRows() {
    ShopRecordset->Open("delete from item_shop where item_guid >= ?", *ShopConnection, true,
                        {kFirstId});
    ShopRecordset->Close();
}

// The batch's rows go into 推荐 / 新品, with the batch's default values.
void InsertThroughOdbc(int id) {
    ShopRecordset->Open(ShopRowInsert, *ShopConnection, true,
                        {ProvisionalSortIndex(id), 1, "1", "2", std::to_string(id), 0, 0, "1",
                         "188", "1", 0, 0, 0, 0, HotSellFlag()});
}

void CountThroughOdbc(int id) {
    ShopRecordset->Open(
        "select count(*) from item_shop where item_type=? and sub_type=? and item_guid=?",
        *ShopConnection, true, {"1", "2", std::to_string(id)});
    benchmark::DoNotOptimize(platform::automation::TextOf(ShopRecordset->GetFieldValue("")));
    ShopRecordset->Close();
}

void CheckAdded(benchmark::State& state) {
    if (CountRows() != kShopRows + kIds) {
        state.SkipWithError("the 5,000 rows were not added");
    }
}

// Runs batch in every iteration, then checks the rows and removes them, untimed.
template <class Batch>
void EveryIteration(benchmark::State& state, Batch batch) {
    for (auto _ : state) {
        batch();
        state.PauseTiming();
        CheckAdded(state);
        RemoveBatchRows();
        state.ResumeTiming();
    }
}

void InsertsThroughOdbc(benchmark::State& state) {
    EveryIteration(state, [] {
        for (int id = kFirstId; id < kFirstId + kIds; ++id) {
            InsertThroughOdbc(id);
        }
        ShopRecordset->Close();
    });
}
BENCHMARK(InsertsThroughOdbc)->Unit(benchmark::kMillisecond)->Iterations(3);

void CountsAndInsertsThroughOdbc(benchmark::State& state) {
    EveryIteration(state, [] {
        for (int id = kFirstId; id < kFirstId + kIds; ++id) {
            CountThroughOdbc(id);
            InsertThroughOdbc(id);
        }
        ShopRecordset->Close();
    });
}
BENCHMARK(CountsAndInsertsThroughOdbc)->Unit(benchmark::kMillisecond)->Iterations(3);

// state.range(0): 1 with the duplicate filter, 0 without.
void BatchAddIdRangeOfTheEditor(benchmark::State& state) {
    CurrentCategory.ItemType = "1";
    CurrentCategory.SubType = "2";
    选择框2.SetTicked(true);
    选择框5.SetTicked(false);
    选择框6.SetTicked(state.range(0) == 1);
    编辑框10.SetText(std::to_string(kFirstId));
    编辑框11.SetText(std::to_string(kFirstId + kIds - 1));
    EveryIteration(state, BatchAdd);
}
BENCHMARK(BatchAddIdRangeOfTheEditor)
    ->ArgName("filter")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench_support::BenchShop shop(argc, argv);
    if (!shop.Open(ShopRows())) {
        std::cerr << "cannot open the bench shop\n";
        return 1;
    }
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "batch add of " << kIds << " ids into a shop of " << kShopRows << " rows\n"
              << "  no filter / the same INSERTs: "
              << reporter.Ratio("BatchAddIdRangeOfTheEditor/filter:0/iterations:3",
                                "InsertsThroughOdbc/iterations:3")
              << "\n  filter / the same INSERTs: "
              << reporter.Ratio("BatchAddIdRangeOfTheEditor/filter:1/iterations:3",
                                "InsertsThroughOdbc/iterations:3")
              << "\n  filter / the same counts and INSERTs: "
              << reporter.Ratio("BatchAddIdRangeOfTheEditor/filter:1/iterations:3",
                                "CountsAndInsertsThroughOdbc/iterations:3")
              << "\n";
    benchmark::Shutdown();
}
