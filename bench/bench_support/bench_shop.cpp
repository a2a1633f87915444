#include "bench_support/bench_shop.h"

#include <cstdlib>

#include "platform/files/program_files.h"
#include "shop/category_table.h"
#include "window/main_window.h"
#include "window/program_globals.h"

namespace bench_support {

namespace {

platform::gui::Application* StartRuntime(int& argc, char** argv) {
    setenv("ODBCSYSINI", SHOP_DEMO_ODBC_CONFIG, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new platform::gui::Application(argc, argv);
}

}  // namespace

BenchShop::BenchShop(int& argc, char** argv) : application_(StartRuntime(argc, argv)) {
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

std::vector<std::pair<int, int>> ShopCategories() {
    std::vector<std::pair<int, int>> categories;
    for (const MainCategory& main : CategoryTable) {
        for (const SubCategory& sub : main.SubCategories) {
            categories.emplace_back(*main.ItemType, sub.SubType);
        }
    }
    return categories;
}

}  // namespace bench_support
