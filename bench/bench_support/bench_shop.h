#pragma once
// The editor offscreen for a benchmark: a temporary program folder with an SQLite shop file of
// the given rows, the program's globals, MainWindow, and ShopConnection open on the file through
// the demo's ODBC driver.
#include <memory>
#include <utility>
#include <vector>

#include "platform/gui/runtime.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"

namespace bench_support {

class BenchShop {
public:
    // Sets the demo's ODBC configuration and the offscreen platform unless the environment
    // chose others, starts the GUI runtime and creates the program's globals (which start
    // empty: fill ItemCatalogue after this).
    BenchShop(int& argc, char** argv);
    ~BenchShop();
    BenchShop(const BenchShop&) = delete;
    BenchShop& operator=(const BenchShop&) = delete;

    // Writes the shop file with rows, creates MainWindow and opens ShopConnection on the file;
    // false when the connection does not open.
    bool Open(const std::vector<testing_support::ShopTableRow>& rows);

private:
    std::unique_ptr<platform::gui::Application> application_;
    testing_support::TempFolder folder_;
    std::unique_ptr<platform::gui::FormWindow> window_;
};

// Every category of CategoryTable as (item_type, sub_type), in tab order.
std::vector<std::pair<int, int>> ShopCategories();

}  // namespace bench_support
