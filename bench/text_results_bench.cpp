// Reading a result of 20,000 texts whose first is 2 MB long: the editor's statement run, which
// fetches the whole result, against the floor reading each text whole into one buffer. A long
// text must not make every later one cost its length.
#include <string>

#include "bench_support/bench_shop.h"
#include "bench_support/comparison.h"
#include "window/program_globals.h"

namespace {

constexpr int kRows = 20000;
constexpr std::size_t kLongText = 2 * 1024 * 1024;
const std::string kQuery = "select note from notes";

void Run(const std::string& statement, const StatementParameters& values = {}) {
    ShopRecordset->Open(statement, *ShopConnection, true, values);
    if (!ShopRecordset->LastStatementError().empty()) {
        throw std::runtime_error(statement + ": " + ShopRecordset->LastStatementError());
    }
}

}  // namespace

int main(int argc, char** argv) {
    bench_support::BenchShop shop(argc, argv, {});
    Run("create table notes (note text)");
    Run("insert into notes values (?)", {std::string(kLongText, 'n')});
    Run("with recursive counted(n) as (select 2 union all select n + 1 from counted where n < " +
        std::to_string(kRows) + ") insert into notes select 'note ' || n from counted");
    ShopRecordset->Close();
    bench_support::BareOdbc::Statement floor(shop.Floor(), kQuery);
    bench_support::Register(bench_support::Comparison{
        .path = "20,000 texts, the first 2 MB",
        .goal = 3.0,
        .prepare = {},
        .run =
            [] {
                ShopRecordset->Open(kQuery, *ShopConnection, true);
                ShopRecordset->Close();
            },
        .baseline =
            [&] {
                floor.Execute();
                floor.ReadTexts(1);
            },
        .check = [] { return ShopRecordset->LastStatementError().empty(); },
    });
    return bench_support::RunBenchmarks(argc, argv);
}
