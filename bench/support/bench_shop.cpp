/*
 * Starts the editor offscreen for benchmarks: construction prepares the environment, program
 * folder and globals; Open writes the shop file, creates MainWindow and connects; the destructor
 * takes them down in reverse order.
 */
#include "support/bench_shop.h"

#include <cstdlib>

#include "platform/files/program_files.h"
#include "window/main_window.h"
#include "window/program_globals.h"

namespace bench_support {
namespace {

// The environment of the test suite, set before the GUI runtime starts.
int& PreparedEnvironment(int& argc) {
    setenv("ODBCSYSINI", SHOP_DEMO_ODBC_CONFIG, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc;
}

}  // namespace

// The variables are set inside the initializer, before application_ is built; setenv with 0 keeps
// any value the caller already set.
BenchShop::BenchShop(int& argc, char** argv) : application_(PreparedEnvironment(argc), argv) {
    platform::SetProgramFolderForTesting(folder_.gbk());
    CreateProgramGlobals();
}

BenchShop::~BenchShop() {
    ShopConnection->Close();
    window_.reset();
    ReleaseProgramGlobals();
    platform::SetProgramFolderForTesting("");
}

bool BenchShop::Open(const std::vector<testing_support::ShopTableRow>& rows) {
    testing_support::WriteShopFile(folder_ / "shop.db", rows);
    window_ = CreateMainWindow();
    return ShopConnection->OpenSqlServer("127.0.0.1,1433", folder_.gbk() + "/shop.db", "sa", "");
}

}  // namespace bench_support
