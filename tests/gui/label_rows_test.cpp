#include "platform/gui/label_rows.h"

#include <gtest/gtest.h>

namespace {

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

}  // namespace
