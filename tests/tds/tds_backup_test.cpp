// The backups over FreeTDS: what the server receives for the whole-shop export, the category
// exports and an import, and the scripts written from the rows it answers with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/program_files.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "tds/tds_shop_window.h"
#include "window/main_window_form.h"

namespace {

using testing_support::Click;
using testing_support::Gbk;
using testing_support::SentStatement;
using testing_support::ShopItem;
using testing_support::TdsShopWindow;
using Sent = std::vector<SentStatement>;

// Connected to the database 商城 with 宝石 / 宝石加工 (11, 13) open and the advanced half of the
// panel shown; what came before is forgotten.
class TdsBackup : public testing::Test {
protected:
    TdsBackup() {
        shop.ShowRows({ShopItem(1, 11, 13, 202)});
        shop.Connect(testing_support::ServerForm::AddressAndPort, "sa", "secret", "商城");
        shop.Window().OpenCategory(1, 1);
        Click("选择框1");
        shop.Forget();
    }

    std::string PathOf(const std::string& name) {
        return shop.Window().Folder().gbk() + "/" + name;
    }

    // The script's lines after its preamble of comment lines.
    static std::string ScriptBody(const std::string& path) {
        std::string script = platform::ReadWholeFile(path).value_or("<missing>");
        size_t use = script.find("use [");
        return use == std::string::npos ? script : script.substr(use);
    }

    TdsShopWindow shop;
};

TEST_F(TdsBackup, WholeShopExportCountsThenReadsEveryRowInOrder) {
    shop.Answer("select count(*) from item_shop", tds::TdsReply::Number(2));
    shop.Answer("SELECT * FROM item_shop ORDER BY",
                tds::TdsReply::ShopRows({ShopItem(3, 1, 2, 100), ShopItem(1, 11, 13, 202)}));
    const std::string path = PathOf("shop.sql");
    shop.Window().Answers().ChooseNextFile(path);

    Click("导出商城");

    EXPECT_EQ(shop.Sent(),
              (Sent{{"select count(*) from item_shop", {}},
                    {"SELECT * FROM item_shop ORDER BY item_type,sub_type,sort_idx ASC", {}}}));
    EXPECT_EQ(Gbk(ScriptBody(path)),
              Gbk("use [商城]\r\ndelete from item_shop\r\n"
                  "INSERT INTO item_shop VALUES (3,1,1,2,100,0,0,1,18888,188,0,0,0,0,0)\r\n"
                  "INSERT INTO item_shop VALUES (1,1,11,13,202,0,0,1,18888,188,0,0,0,0,0)\r\n"));
}

TEST_F(TdsBackup, CategoryExportsCountThenReadTheirCategory) {
    struct Case {
        const char* menuItem;
        Sent sent;
    };
    const std::vector<Case> cases = {
        {"导出当前小类全部",
         {{"select count(*) from item_shop where item_type = ? and sub_type = ?", {"11", "13"}},
          {"SELECT * FROM item_shop WHERE item_type = ? AND sub_type = ? ORDER BY "
           "item_type,sub_type,sort_idx ASC",
           {"11", "13"}}}},
        {"导出当前大类全部",
         {{"select count(*) from item_shop where item_type = ?", {"11"}},
          {"SELECT * FROM item_shop WHERE item_type = ? ORDER BY item_type,sub_type,sort_idx ASC",
           {"11"}}}},
    };
    shop.Answer("select count(*) from item_shop where item_type = ?", tds::TdsReply::Number(1));
    shop.Answer("SELECT * FROM item_shop WHERE item_type = ?",
                tds::TdsReply::ShopRows({ShopItem(1, 11, 13, 202)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        shop.Window().OpenCategory(1, 1);  // the export empties the current category
        shop.Forget();
        shop.Window().Answers().ChooseNextFile(PathOf("category.sql"));
        shop.Window().Answers().ChooseNextMenuItem(std::string("更换商品分类/数据导出/") +
                                                   c.menuItem);

        testing_support::RightClickRow("超级列表框1", -1);

        EXPECT_EQ(shop.Sent(), c.sent);
    }
}

TEST_F(TdsBackup, ImportSendsEachLineAsOneBatch) {
    const std::string path = PathOf("import.sql");
    ASSERT_TRUE(platform::WriteWholeFile(
        path,
        "-- 商城备份\r\nuse [商城]\r\n\r\ndelete from item_shop where item_type = 11 and "
        "sub_type= 13\r\nINSERT INTO item_shop VALUES (24001,1,11,13,202,0,0,1,18888,188,0,0,0,"
        "0,0)\r\n"));
    shop.Window().Answers().ChooseNextFile(path);

    Click("导入商城");

    EXPECT_EQ(
        shop.Sent(),
        (Sent{{"-- 商城备份", {}},
              {"use [商城]", {}},
              {"delete from item_shop where item_type = 11 and sub_type= 13", {}},
              {"INSERT INTO item_shop VALUES (24001,1,11,13,202,0,0,1,18888,188,0,0,0,0,0)", {}}}));
}

}  // namespace
