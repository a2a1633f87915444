#pragma once
// The editor offscreen for a benchmark, as an operator leaves it after connecting: a temporary
// program folder with an SQLite shop file of the given rows, MainWindow connected through its
// connection panel (which loads the built-in item catalogue), and the bare ODBC floor on a
// connection of its own to the same file, opened with the connection string the editor used.
#include <memory>
#include <utility>
#include <vector>

#include "bench_support/bare_odbc.h"
#include "platform/gui/runtime.h"
#include "support/shop_window.h"

namespace bench_support {

class BenchShop {
public:
    // Sets the demo's ODBC configuration and the offscreen platform unless the environment chose
    // others, starts the GUI runtime, writes the shop file and connects. Throws when the editor
    // or the floor does not connect.
    BenchShop(int& argc, char** argv, const std::vector<testing_support::ShopTableRow>& rows);
    ~BenchShop();
    BenchShop(const BenchShop&) = delete;
    BenchShop& operator=(const BenchShop&) = delete;

    testing_support::ShopWindow& Window() { return *window_; }
    BareOdbc& Floor() { return *floor_; }

private:
    std::unique_ptr<platform::gui::Application> application_;
    std::unique_ptr<testing_support::ShopWindow> window_;
    std::unique_ptr<BareOdbc> floor_;
};

// Every category of CategoryTable as (item_type, sub_type), in tab order.
std::vector<std::pair<int, int>> ShopCategories();

// The resident memory of this process, in bytes.
long long ResidentBytes();

}  // namespace bench_support
