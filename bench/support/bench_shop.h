#pragma once
// The editor offscreen on an SQLite shop file through the demo's ODBC driver, for the
// benchmarks of its heavy paths: a program folder of its own, the program's globals, MainWindow
// and ShopConnection open on the shop.
#include <memory>
#include <vector>

#include "platform/gui/runtime.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"

namespace bench_support {

class BenchShop {
public:
    // The GUI runtime, the program folder and the globals; no shop yet.
    BenchShop(int& argc, char** argv);
    // Closes the connection and the window, releases the globals.
    ~BenchShop();
    BenchShop(const BenchShop&) = delete;
    BenchShop& operator=(const BenchShop&) = delete;

    // Writes the shop file with rows, creates MainWindow and opens ShopConnection on the file.
    bool Open(const std::vector<testing_support::ShopTableRow>& rows);
    const testing_support::TempFolder& Folder() const { return folder_; }

private:
    platform::gui::Application application_;
    testing_support::TempFolder folder_;
    std::unique_ptr<platform::gui::FormWindow> window_;
};

}  // namespace bench_support
