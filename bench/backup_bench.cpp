// Export and import of a whole-shop backup of 20,000 rows on an SQLite shop through the demo's
// ODBC driver, each beside a baseline that sends the same statements through the same
// connection without the editor: the export's count and rows statements with every value read,
// and the import's lines run one after the other.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>
#include <vector>

#include "backup/backup_script.h"
#include "backup/shop_export.h"
#include "backup/shop_import.h"
#include "bench_support/bench_shop.h"
#include "bench_support/ratio_reporter.h"
#include "platform/files/program_files.h"
#include "platform/gui/interactions.h"
#include "shop/shop_table.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

constexpr int kRows = 20000;

platform::gui::ScriptedInteractions* answers = nullptr;
std::string scriptPath;

// Rows spread over every category, stored in an order unlike the export's.
std::vector<testing_support::ShopTableRow> ShopRows() {
    const auto categories = bench_support::ShopCategories();
    std::vector<testing_support::ShopTableRow> rows;
    for (int i = 0; i < kRows; ++i) {
        const auto& [itemType, subType] = categories[i % categories.size()];
        rows.push_back(testing_support::ShopItem(kRows - i, itemType, subType, 40000 + i));
    }
    return rows;
}

void ReadRowsThroughOdbc(benchmark::State& state) {
    for (auto _ : state) {
        ShopRecordset->Open("select count(*) from item_shop", *ShopConnection, true);
        benchmark::DoNotOptimize(platform::automation::TextOf(ShopRecordset->GetFieldValue("")));
        ShopRecordset->Open("SELECT * FROM item_shop ORDER BY item_type,sub_type,sort_idx ASC",
                            *ShopConnection, true);
        for (int row = 0; row < kRows; ++row) {
            for (const std::string_view column : ShopColumns) {
                benchmark::DoNotOptimize(platform::automation::TextOf(
                    ShopRecordset->GetFieldValue(std::string(column))));
            }
            ShopRecordset->MoveNext();
        }
        ShopRecordset->Close();
    }
}
BENCHMARK(ReadRowsThroughOdbc)->Unit(benchmark::kMillisecond)->Repetitions(5);

void ExportShop(benchmark::State& state) {
    for (auto _ : state) {
        answers->ChooseNextFile(scriptPath);
        ExportShopBackup();
    }
    const auto lines = SplitBackupScript(platform::ReadWholeFile(scriptPath).value_or(""));
    if (lines.empty() || lines[lines.size() - 2].find("INSERT") != 0 ||
        static_cast<int>(lines.size()) < kRows + 3) {
        state.SkipWithError("the script does not hold the shop's rows");
    }
}
BENCHMARK(ExportShop)->Unit(benchmark::kMillisecond)->Repetitions(5);

void RunLinesThroughOdbc(benchmark::State& state) {
    const std::string script = platform::ReadWholeFile(scriptPath).value_or("");
    for (auto _ : state) {
        for (const std::string_view line : SplitBackupScript(script)) {
            if (!line.empty()) {
                ShopRecordset->Open(std::string(line), *ShopConnection, true);
            }
        }
        ShopRecordset->Close();
    }
}
BENCHMARK(RunLinesThroughOdbc)->Unit(benchmark::kMillisecond)->Iterations(3);

void ImportShop(benchmark::State& state) {
    for (auto _ : state) {
        answers->ChooseNextFile(scriptPath);
        ImportShopBackup();
        state.PauseTiming();
        时钟1.SetInterval(0);
        state.ResumeTiming();
    }
    ShopRecordset->Open("select count(*) from item_shop", *ShopConnection, true);
    if (platform::automation::NumberOf(ShopRecordset->GetFieldValue("")) != kRows) {
        state.SkipWithError("the import did not restore the shop's rows");
    }
    ShopRecordset->Close();
}
BENCHMARK(ImportShop)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    platform::gui::ScriptedInteractions scripted;
    platform::gui::InteractionsOverride useScripted(scripted);
    answers = &scripted;
    bench_support::BenchShop shop(argc, argv);
    if (!shop.Open(ShopRows())) {
        std::cerr << "cannot open the bench shop\n";
        return 1;
    }
    scriptPath = platform::ProgramFolder() + "/shop.sql";
    bench_support::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::cout << "ExportShop / ReadRowsThroughOdbc: "
              << reporter.Ratio("ExportShop/repeats:5", "ReadRowsThroughOdbc/repeats:5")
              << "\nImportShop / RunLinesThroughOdbc: "
              << reporter.Ratio("ImportShop/iterations:3", "RunLinesThroughOdbc/iterations:3")
              << " (" << kRows << " rows)\n";
    benchmark::Shutdown();
}
