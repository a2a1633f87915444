#include "platform/gui/label_rows.h"

#include <gtest/gtest.h>

namespace {

using platform::gui::FittedRows;
using platform::gui::RowPitch;
using platform::gui::WrapLikeWindows;

TEST(LabelRowsTest, BlanksBetweenWordsFillRowsSoThatEachWordStandsOnItsOwnRow) {
    struct Case {
        QString text;
        int width;
        QStringList rows;
    };
    const Case cases[] = {
        // The editor's labels: 8, 10 and 10 blanks put the words on every second row.
        {QStringLiteral("物品ID        数量          原价          折扣价"),
         40,
         {QStringLiteral("物品ID"), QStringLiteral("      "), QStringLiteral("数量  "),
          QStringLiteral("      "), QStringLiteral("原价  "), QStringLiteral("      "),
          QStringLiteral("折扣价")}},
        {QStringLiteral("ID头      ID尾"),
         25,
         {QStringLiteral("ID头"), QStringLiteral("    "), QStringLiteral("ID尾")}},
        // A line that fits stays whole; CJK characters break anywhere, Latin words at blanks.
        {QStringLiteral("商品有效期(秒)"), 90, {QStringLiteral("商品有效期(秒)")}},
        {QStringLiteral("一般只需要在服务名那输入"),
         60,
         {QStringLiteral("一般只需要"), QStringLiteral("在服务名那"), QStringLiteral("输入")}},
        {QStringLiteral("关键词[mssql2008 1433 端口]"),
         110,
         {QStringLiteral("关键词[mssql2008 "), QStringLiteral("1433 端口]")}},
        // A word wider than the label keeps its row.
        {QStringLiteral("abcdefghij"), 30, {QStringLiteral("abcdefghij")}},
        {QString(), 40, {QString()}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapLikeWindows(c.text, c.width, 12), c.rows) << c.text.toStdString();
    }
}

TEST(LabelRowsTest, ACaptionTakesTheRowsItsUnitHoldsAndEndsInAnEllipsisWhenCut) {
    const QString caption = QStringLiteral("批量导入前清空小类(限表格)");
    // A check box 98 x 40 beside its box: three rows of 12 pixels.
    EXPECT_EQ(FittedRows(caption, 76, 3, 12),
              (QStringList{QStringLiteral("批量导入前清"), QStringLiteral("空小类(限表"),
                           QStringLiteral("格)")}));
    EXPECT_EQ(FittedRows(caption, 76, 2, 12),
              (QStringList{QStringLiteral("批量导入前清"), QStringLiteral("空小类(限…")}));
    EXPECT_EQ(FittedRows(QStringLiteral("高级模式"), 50, 1, 12),
              QStringList{QStringLiteral("高级模式")});
}

TEST(LabelRowsTest, RowsSpreadUpToTheLineSpacingOnlyWhereTheUnitHasRoom) {
    struct Case {
        int rows, height, pitch;
    };
    for (const Case& c : {
             Case{7, 88, 12},    // one word per second row beside boxes 24 pixels apart
             Case{2, 24, 12},    // two rows in two rows' height
             Case{10, 100, 12},  // more rows than the unit holds: one pixel height apart
             Case{3, 39, 13},    // a little room: a little apart
             Case{10, 150, 15},  // the help box before connecting
             Case{8, 500, 17},   // a help page with room to spare: the font's line spacing
         }) {
        EXPECT_EQ(RowPitch(c.rows, c.height, 12, 17), c.pitch) << c.rows << " in " << c.height;
    }
}

}  // namespace
