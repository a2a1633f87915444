#include "backup/backup_script.h"

#include <gtest/gtest.h>

#include "platform/text/gbk.h"
#include "support/gbk_text.h"

namespace {

using testing_support::Gbk;

TEST(BackupScriptTest, DatabaseNameIsOneDelimitedIdentifier) {
    struct Case {
        std::string name;
        std::string delimited;
    };
    const Case cases[] = {
        {"World", "[World]"},
        {"", "[]"},
        {"a]b", "[a]]b]"},
        {"]]", "[]]]]]"},
        {"x]; drop table item_shop --", "[x]]; drop table item_shop --]"},
        {"[World", "[[World]"},
        // 謁 is the GBK bytes D6 5D: its second byte is the code of "]" but no "]".
        {"謁库]", "[謁库]]]"},
        // A lead byte without its trail byte is one character: "?" at the end, where it
        // would pair with the closing "]"; elsewhere the byte after it is no trail byte.
        {"ab\x81", "[ab?]"},
        {"\x81;]", "[\x81;]]]"},
        // 0x80 and 0xFF are characters of their own in code page 936.
        {"\xFF]", "[\xFF]]]"},
        {"\x80]", "[\x80]]]"},
    };
    for (const Case& c : cases) {
        const std::string delimited = DelimitedDatabaseName(c.name);
        EXPECT_EQ(Gbk(delimited), Gbk(c.delimited)) << c.name;
        // Read as GBK text, the name still ends with its closing "]".
        EXPECT_TRUE(platform::FromGbk(delimited).endsWith(u']')) << c.name;
    }
}

TEST(BackupScriptTest, DeleteLinesKeepTheirBlanks) {
    EXPECT_EQ(WholeShopDeleteLine(), "delete from item_shop");
    EXPECT_EQ(MainCategoryDeleteLine("1"), "delete from item_shop where item_type = 1");
    EXPECT_EQ(SubCategoryDeleteLine("11", "13"),
              "delete from item_shop where item_type = 11 and sub_type= 13");
    EXPECT_EQ(SubCategoryDeleteLine("81", "81"),
              "delete from item_shop where item_type = 81 and sub_type= 81");
}

TEST(BackupScriptTest, OpeningIsPreambleUseLineAndDeleteLine) {
    const std::string preamble = "-- 商城备份\r\n-- 第二行";
    EXPECT_EQ(Gbk(BackupScriptOpening(preamble, "World", WholeShopDeleteLine())),
              Gbk("-- 商城备份\r\n-- 第二行\r\nuse [World]\r\ndelete from item_shop\r\n"));
    EXPECT_EQ(Gbk(BackupScriptOpening("", "a]b", MainCategoryDeleteLine("71"))),
              Gbk("\r\nuse [a]]b]\r\ndelete from item_shop where item_type = 71\r\n"));
}

TEST(BackupScriptTest, InsertLinesHoldFifteenValuesInOrderWithoutBlanks) {
    std::string script = "opening\r\n";
    AppendBackupInsertLine(script, {"7", "1", "11", "13", "46708", "0", "0", "1", "18888", "188",
                                    "0", "0", "0", "3600", "0"});
    AppendBackupInsertLine(
        script, {"-2", "1", "1", "4", "5", "0", "0", "10", "1", "1", "0", "0", "0", "0", "1"});
    EXPECT_EQ(script,
              "opening\r\n"
              "INSERT INTO item_shop VALUES (7,1,11,13,46708,0,0,1,18888,188,0,0,0,3600,0)\r\n"
              "INSERT INTO item_shop VALUES (-2,1,1,4,5,0,0,10,1,1,0,0,0,0,1)\r\n");
}

TEST(BackupScriptTest, PiecesAreSplitAtCrLfOnly) {
    using Pieces = std::vector<std::string_view>;
    struct Case {
        std::string script;
        Pieces pieces;
    };
    const Case cases[] = {
        {"", {""}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\nc\n", {"a\nb\nc\n"}},
        {"a\rb\r\n\r\nc", {"a\rb", "", "c"}},
        {"a\r\r\n\nb", {"a\r", "\nb"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitBackupScript(c.script), c.pieces) << c.script;
    }
}

}  // namespace
