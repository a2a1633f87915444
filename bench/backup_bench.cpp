// Export and import of a whole-shop backup of 20,000 rows. The export's floor runs its count and
// rows statements and reads the fifteen columns of every row; the import's floor runs the
// script's lines, in the form the dialect adapter gives them, one after the other.
#include "backup/backup_script.h"
#include "backup/shop_export.h"
#include "backup/shop_import.h"
#include "bench_support/bench_shop.h"
#include "bench_support/comparison.h"
#include "platform/files/program_files.h"
#include "window/main_window_form.h"

namespace {

// Both checks rest on this count: the export's script must have at least kRows + 3 lines, and the
// import must leave exactly kRows rows.
constexpr int kRows = 20000;

// Rows spread over every category, stored in an order unlike the export's.
std::vector<testing_support::ShopTableRow> ShopRows() {
    const auto categories = bench_support::ShopCategories();
    std::vector<testing_support::ShopTableRow> rows;
    for (int i = 0; i < kRows; ++i) {
        // Categories repeat every categories.size() rows while sort indices fall from kRows: i = 0
        // stores sort index 20000 with guid 40000 in the first category, and i = 1 stores 19999
        // with guid 40001 in the next.
        const auto& [itemType, subType] = categories[i % categories.size()];
        rows.push_back(testing_support::ShopItem(kRows - i, itemType, subType, 40000 + i));
    }
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    bench_support::BenchShop shop(argc, argv, ShopRows());
    bench_support::BareOdbc& floor = shop.Floor();
    using bench_support::SqliteForm;
    using Statement = bench_support::BareOdbc::Statement;
    const std::string scriptPath = platform::ProgramFolder() + "/shop.sql";
    auto& answers = shop.Window().Answers();
    // Prepared once on the floor's connection and shared: the export's baseline counts with it,
    // and the import's check reads the row count from it.
    Statement countAll(floor, SqliteForm("select count(*) from item_shop"));
    Statement selectAll(
        floor, SqliteForm("SELECT * FROM item_shop ORDER BY item_type,sub_type,sort_idx ASC"));
    bench_support::Register(bench_support::Comparison{
        .path = "whole-shop export, 20,000 rows",
        .goal = 1.5,
        .prepare = {},
        .run =
            [&] {
                // Each run names the same script file, so every export overwrites scriptPath.
                answers.ChooseNextFile(scriptPath);
                ExportShopBackup();
            },
        .baseline =
            [&] {
                countAll.Execute();
                countAll.ReadRows({1});
                selectAll.Execute();
                selectAll.ReadRows({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
            },
        .check =
            [&] {
                const auto lines =
                    SplitBackupScript(platform::ReadWholeFile(scriptPath).value_or(""));
                // Passes when the script splits into at least kRows + 3 lines and its
                // second-to-last line begins with INSERT.
                return lines.size() >= kRows + 3 && lines[lines.size() - 2].find("INSERT") == 0;
            },
    });

    // One untimed export runs before the import is registered, so the file exists and the floor's
    // statements come from the same script that the import reads.
    answers.ChooseNextFile(scriptPath);
    ExportShopBackup();
    std::vector<std::string> statements;
    const std::string script = platform::ReadWholeFile(scriptPath).value_or("");
    for (const std::string_view line : SplitBackupScript(script)) {
        // Lines that the dialect adapter answers itself become empty strings, which floor.Run
        // skips.
        statements.push_back(SqliteForm(line));
    }
    bench_support::Register(bench_support::Comparison{
        .path = "import, 20,000 lines",
        .goal = 1.2,
        .prepare = {},
        .run =
            [&] {
                answers.ChooseNextFile(scriptPath);
                ImportShopBackup();
            },
        .baseline =
            [&] {
                for (const std::string& statement : statements) {
                    // Results are ignored, and each line runs on a fresh statement handle.
                    floor.Run(statement);
                }
            },
        .check =
            [&] {
                时钟1.SetInterval(0);
                countAll.Execute();
                // ReadNumber gives 0 when the count returns no row, which fails the check.
                return countAll.ReadNumber() == kRows;
            },
    });
    return bench_support::RunBenchmarks(argc, argv);
}
