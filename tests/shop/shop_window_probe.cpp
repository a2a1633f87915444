#include "shop_window_probe.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "support/gui_operator.h"
#include "window/main_window_form.h"

namespace testing_support {
namespace {

class ShopFile {
public:
    explicit ShopFile(const std::filesystem::path& file) {
        if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            Fail("open");
        }
        sqlite3_busy_timeout(db_, 5000);
    }
    ~ShopFile() { sqlite3_close(db_); }
    ShopFile(const ShopFile&) = delete;
    ShopFile& operator=(const ShopFile&) = delete;

    sqlite3* get() { return db_; }
    [[noreturn]] void Fail(const std::string& what) {
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db_));
    }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace

int CountOf(const TitleRecorder& titles, const std::string& title) {
    return static_cast<int>(std::count(titles.Titles().begin(), titles.Titles().end(), title));
}

int IndexOf(const TitleRecorder& titles, const std::string& title) {
    const auto& shown = titles.Titles();
    const auto found = std::find(shown.begin(), shown.end(), title);
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

std::string LastOf(const TitleRecorder& titles) {
    return titles.Titles().empty() ? std::string() : titles.Titles().back();
}

void TickRows(const std::vector<int>& rows) {
    for (const int row : rows) {
        SetRowTicked("超级列表框1", row, true);
    }
}

std::vector<std::string> ListedNames(const std::vector<int>& rows) {
    std::vector<std::string> names;
    for (const int row : rows) {
        names.push_back(超级列表框1.CellText(row, 1));
    }
    return names;
}

void RunOnShopFile(const std::filesystem::path& file, const std::string& statements) {
    ShopFile db(file);
    if (sqlite3_exec(db.get(), statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        db.Fail(statements);
    }
}

std::vector<std::vector<long long>> QueryShopFile(const std::filesystem::path& file,
                                                  const std::string& query) {
    ShopFile db(file);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        db.Fail(query);
    }
    std::vector<std::vector<long long>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<long long>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(sqlite3_column_int64(statement, column));
        }
    }
    sqlite3_finalize(statement);
    return rows;
}

long long NumberFromShopFile(const std::filesystem::path& file, const std::string& query) {
    const auto rows = QueryShopFile(file, query);
    return rows.empty() || rows.front().empty() ? 0 : rows.front().front();
}

ActionDuringOperation::ActionDuringOperation(std::function<bool()> ready,
                                             std::function<void()> action) {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this, ready = std::move(ready), action = std::move(action)] {
                         if (!taken_ && ready()) {
                             taken_ = true;
                             timer_.stop();
                             action();
                         }
                     });
    timer_.start();
}

}  // namespace testing_support
