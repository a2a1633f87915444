#pragma once
// The editor offscreen for a benchmark: a temporary program folder with an SQLite shop file of
// the given rows, the program's globals, MainWindow, and ShopConnection open on the file through
// the demo's ODBC driver.
#include <memory>
#include <vector>

#include "platform/gui/runtime.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"

namespace bench_support {

class BenchShop {
public:
    // Sets the demo's ODBC configuration and the offscreen platform unless the environment
    // chose others, and starts the GUI runtime.
    BenchShop(int& argc, char** argv, const std::vector<testing_support::ShopTableRow>& rows);
    ~BenchShop();
    BenchShop(const BenchShop&) = delete;
    BenchShop& operator=(const BenchShop&) = delete;

    bool Connected() const { return connected_; }

private:
    std::unique_ptr<platform::gui::Application> application_;
    testing_support::TempFolder folder_;
    std::unique_ptr<platform::gui::FormWindow> window_;
    bool connected_ = false;
};

}  // namespace bench_support
