#pragma once
// What the backup suites share: the editor connected to a shop of given rows with the advanced
// half of the editor panel shown (where 导出商城 and 导入商城 sit), and files in its folder.
#include <string>
#include <vector>

#include "support/shop_window.h"

namespace testing_support {

class BackupWindow : public ShopWindow {
public:
    // Connects with 推荐 / 新品 open, ticks 高级模式 and names the database World.
    explicit BackupWindow(const std::vector<ShopTableRow>& rows);

    // A path in the program folder (GBK).
    std::string PathOf(const std::string& name) const;
    // The whole content of a file, or "<missing>" when there is none.
    static std::string FileBytes(const std::string& path);
    // The opening text that every script starts with, as data/texts holds it (GBK).
    static std::string Preamble();
    // Runs a statement on the editor's own connection.
    static void RunStatement(const std::string& statement);
};

}  // namespace testing_support
