/*
 * Builds the offscreen editor session that each benchmark measures against. The window connects
 * first, and only then is the bare ODBC floor opened, with the connection string rebuilt from the
 * panel's boxes. ShopCategories and ResidentBytes are helpers shared by the benchmark programs.
 */
#include "bench_support/bench_shop.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "db/ConnectionStrings.h"
#include "shop/category_table.h"
#include "support/gui_operator.h"
#include "window/connection_settings.h"
#include "window/main_window_form.h"

namespace bench_support {

namespace {

platform::gui::Application* StartRuntime(int& argc, char** argv) {
    // The last argument 0 keeps any value already set; both must be set before the Application
    // below starts.
    setenv("ODBCSYSINI", SHOP_DEMO_ODBC_CONFIG, 0);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new platform::gui::Application(argc, argv);
}

// The connection string that the panel's connect built from its boxes.
std::string PanelConnectionString() {
    if (ConnectionSettings.Trusted == "1") {
        std::string server = 编辑框5.Text();
        // When 选择框4 is ticked, 编辑框6 is left out of the trusted server text; the other branch
        // always joins 编辑框5 and 编辑框6.
        if (!选择框4.Ticked()) {
            server += "," + 编辑框6.Text();
        }
        return SqlServerTrustedConnectionString(server, 编辑框9.Text());
    }
    return SqlServerConnectionString(编辑框5.Text() + "," + 编辑框6.Text(), 编辑框9.Text(),
                                     编辑框7.Text(), 编辑框8.Text());
}

}  // namespace

BenchShop::BenchShop(int& argc, char** argv, const std::vector<testing_support::ShopTableRow>& rows)
    : application_(StartRuntime(argc, argv)),
      window_(std::make_unique<testing_support::ShopWindow>(rows)) {
    window_->Connect();
    // Being shown is what tells that the connect succeeded; without it the floor is not opened.
    if (!testing_support::IsShown("分组框2")) {
        throw std::runtime_error("the editor did not connect to the bench shop");
    }
    floor_ = std::make_unique<BareOdbc>(PanelConnectionString());
}

BenchShop::~BenchShop() {
    // The floor closes first, then the window; application_, declared first, is destroyed last.
    floor_.reset();
    window_.reset();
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

long long ResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // VmRSS is given in kB: "VmRSS:   51200 kB" parses as 51200, since stoll skips the
            // spaces and stops at the unit, and returns 52428800. A file without such a line gives
            // 0.
            return std::stoll(line.substr(6)) * 1024;
        }
    }
    return 0;
}

}  // namespace bench_support
