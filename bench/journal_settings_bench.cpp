// What one autocommitted statement costs on the SQLite shop with the journal and sync options
// that the editor's connection strings add (a rollback journal synced at every commit), beside
// the WAL journal with NORMAL sync that they replaced: the mean time of an INSERT over 200 of
// them, each run on the bare ODBC C API with the connection string the ADO layer writes.
#include <cstdlib>
#include <string>

#include "bench_support/bare_odbc.h"
#include "bench_support/comparison.h"
#include "db/ConnectionStrings.h"
#include "shop/shop_table.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"

namespace {

constexpr int kStatements = 200;

// A commit syncs the journal and the file a few times; well above a handful of syncs on an
// ordinary disk means a setting that syncs more than a commit needs. The WAL row is there for
// comparison, under the same ceiling.
constexpr double kMostMilliseconds = 20;

// The mean milliseconds of one INSERT on a fresh shop file, with options added to the program's
// connection string (empty: the editor's own).
double MillisecondsPerInsert(const std::string& options) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder / "shop.db";
    testing_support::WriteShopFile(file, {});
    bench_support::BareOdbc connection(
        SqlServerConnectionString("127.0.0.1,1433", file.string(), "sa", "secret") + options);
    bench_support::BareOdbc::Statement insert(connection, bench_support::SqliteForm(ShopRowInsert));
    return bench_support::MillisecondsOf([&] {
               for (int id = 1; id <= kStatements; ++id) {
                   insert.Execute({id, 1, 1, 2, id, 0, 0, 1, 188, 1, 0, 0, 0, 0, 0});
               }
           }) /
           kStatements;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("ODBCSYSINI", SHOP_DEMO_ODBC_CONFIG, 0);
    bench_support::Register(bench_support::Measure{
        .path = "autocommitted INSERT, editor's journal options",
        .unit = "ms",
        .goal = kMostMilliseconds,
        .measure = [] { return MillisecondsPerInsert(""); },
    });
    bench_support::Register(bench_support::Measure{
        .path = "autocommitted INSERT, WAL with NORMAL sync",
        .unit = "ms",
        .goal = kMostMilliseconds,
        .measure = [] { return MillisecondsPerInsert("JournalMode=WAL;SyncPragma=NORMAL;"); },
    });
    return bench_support::RunBenchmarks(argc, argv);
}
