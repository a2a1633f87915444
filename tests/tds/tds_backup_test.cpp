// The backups over FreeTDS: what the server receives for the whole-shop export, the category
// exports and an import, and the scripts written from the rows it answers with.
#include <gtest/gtest.h>

#include <algorithm>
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

    // "INSERT INTO item_shop VALUES (...)" with the row's fifteen values, and CR LF.
    static std::string InsertLine(const testing_support::ShopTableRow& row) {
        std::string line = "INSERT INTO item_shop VALUES (";
        for (size_t column = 0; column < row.size(); ++column) {
            line += (column == 0 ? "" : ",") + std::to_string(row[column]);
        }
        return line + ")\r\n";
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

// Another client may add or remove rows between the count and the rows statement: the script
// holds exactly the rows that the rows statement returned, whatever the count said.
TEST_F(TdsBackup, ExportsWriteTheRowsTheServerReturnedNotTheCount) {
    struct Export {
        const char* what;
        const char* menuItem;  // under 更换商品分类/数据导出; none for the button 导出商城
        const char* countStatement;
        const char* rowsStatement;
        int sortShift;
    };
    const Export exports[] = {
        {"whole shop", nullptr, "select count(*) from item_shop",
         "SELECT * FROM item_shop ORDER BY item_type,sub_type,sort_idx ASC", 0},
        {"main category", "导出当前大类全部", "select count(*) from item_shop where item_type = ?",
         "SELECT * FROM item_shop WHERE item_type = ? ORDER BY item_type,sub_type,sort_idx ASC",
         24000},
        {"sub-category", "导出当前小类全部",
         "select count(*) from item_shop where item_type = ? and sub_type = ?",
         "SELECT * FROM item_shop WHERE item_type = ? AND sub_type = ? ORDER BY "
         "item_type,sub_type,sort_idx ASC",
         24000},
    };
    std::vector<testing_support::ShopTableRow> returned;
    for (int row = 1; row <= 30; ++row) {
        returned.push_back(ShopItem(row, 11, 13, 200 + row));
    }
    for (const Export& e : exports) {
        for (const long long count : {0LL, 5LL, 29LL, 31LL, 60LL}) {
            SCOPED_TRACE(std::string(e.what) + ", count " + std::to_string(count));
            // The category view shares the sub-category's count statement: it is opened with
            // answers that agree, and only the export's statements get the disagreeing ones.
            shop.ShowRows({ShopItem(1, 11, 13, 202)});
            shop.Window().OpenCategory(1, 1);  // a category export empties the current category
            shop.Answer(e.countStatement, tds::TdsReply::Number(count));
            shop.Answer(e.rowsStatement, tds::TdsReply::ShopRows(returned));
            const std::string path = PathOf("export.sql");
            shop.Window().Answers().ChooseNextFile(path);
            if (e.menuItem == nullptr) {
                Click("导出商城");
            } else {
                shop.Window().Answers().ChooseNextMenuItem(std::string("更换商品分类/数据导出/") +
                                                           e.menuItem);
                testing_support::RightClickRow("超级列表框1", -1);
            }

            std::string expected;
            for (testing_support::ShopTableRow row : returned) {
                row[0] += e.sortShift;
                expected += InsertLine(row);
            }
            const std::string body = ScriptBody(path);
            EXPECT_EQ(Gbk(body.substr(std::min(body.find("INSERT"), body.size()))), Gbk(expected));
            EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk("导出完毕! 地址: " + path));
        }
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

// T-SQL runs statements that a line holds side by side without ";": whatever its first statement,
// an imported line may change a table or the session. The load after it prepares its statements
// anew, so that the server compiles them against the table as it now is, instead of running the
// handles kept from before.
TEST_F(TdsBackup, ALoadAfterAnImportedLinePreparesItsStatementsAnew) {
    const std::vector<std::string> lines = {
        "update item_shop set hot_sell=0 where sort_idx=1 alter table item_shop add note int",
        "select sort_idx from item_shop use otherdb",
        "delete from item_shop where sort_idx=0 create table t (a int)",
        "select 1 begin transaction",
    };
    shop.Answer("select sort_idx from item_shop use", tds::TdsReply::Number(1));
    shop.Answer("select 1 begin", tds::TdsReply::Number(1));
    const std::string path = PathOf("import.sql");
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        shop.Window().OpenCategory(1, 1);  // its statements prepared and kept
        ASSERT_TRUE(platform::WriteWholeFile(path, line + "\r\n"));
        shop.Window().Answers().ChooseNextFile(path);
        Click("导入商城");
        shop.Forget();

        shop.Window().OpenCategory(1, 1);

        // The first load's count and rows; a later load of the same tabs runs them again.
        std::vector<std::string> calls = tds::Procedures(shop.Server().Requests());
        std::erase(calls, "sp_unprepare");
        calls.resize(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"sp_prepexec", "sp_prepexec"}));
        EXPECT_EQ(超级列表框1.RowCount(), 1);
    }
}

TEST_F(TdsBackup, ImportWhoseLinkDropsGoesOnInTheDatabaseOfItsUseLine) {
    const std::string path = PathOf("import.sql");
    std::string script = "use [zone1]\r\n";
    Sent expected = {{"use [zone1]", {}}};
    for (int row = 1; row <= 40; ++row) {
        const std::string line = InsertLine(ShopItem(row, 11, 13, 202));
        script += line;
        expected.push_back({line.substr(0, line.size() - 2), {}});
        if (row == 15) {
            // The new login returns to the database the script chose.
            expected.push_back({"USE [zone1]", {}});
        }
    }
    ASSERT_TRUE(platform::WriteWholeFile(path, script));
    shop.Window().Answers().ChooseNextFile(path);
    shop.MisbehaveAt("INSERT INTO item_shop VALUES", tds::Misbehaviour::CloseUnanswered, 15);
    const int connections = shop.Server().Connections();

    Click("导入商城");

    EXPECT_EQ(shop.Sent(), expected);
    EXPECT_EQ(shop.Server().Connections(), connections + 1);
}

}  // namespace
