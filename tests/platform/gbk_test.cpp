/*
 * Checks the conversions between GBK byte strings and Unicode text, both as QString and as UTF-8,
 * the form used for file system names.
 */
#include "platform/text/gbk.h"

#include <gtest/gtest.h>

#include "support/gbk_text.h"

using testing_support::Gbk;

TEST(Gbk, LiteralsAreCompiledToGbkBytes) {
    // 商 is C9 CC in code page 936.
    EXPECT_EQ(Gbk("商"), Gbk("\xC9\xCC"));
}

TEST(Gbk, RoundTripsThroughUnicode) {
    // The cases cover the empty text, plain ASCII, Chinese text with trailing blanks, a symbol
    // outside ASCII, and brackets, each of which must come back byte for byte.
    for (const std::string text : {"", "abc", "读取中,请稍候   ", "Tovrel☆Quenmi", "[物品]]名]"}) {
        EXPECT_EQ(Gbk(platform::ToGbk(platform::FromGbk(text))), Gbk(text));
    }
    EXPECT_EQ(platform::FromGbk("商城"), QStringLiteral(u"商城"));
}

TEST(Gbk, FileSystemNamesAreUtf8) {
    // u8 literals are char8_t in C++20, hence the cast to const char* before building a
    // std::string.
    EXPECT_EQ(platform::GbkToUtf8("商城物品表.csv"),
              std::string(reinterpret_cast<const char*>(u8"商城物品表.csv")));
    EXPECT_EQ(Gbk(platform::Utf8ToGbk(reinterpret_cast<const char*>(u8"Varnou商城.ini"))),
              Gbk("Varnou商城.ini"));
}

TEST(Gbk, AsciiTextsAndTextsWithOtherCharactersConvertAlike) {
    struct Case {
        std::string gbk;
        QString unicode;
    };
    const Case cases[] = {
        {"insert into t values (1, 'a')", QStringLiteral(u"insert into t values (1, 'a')")},
        {std::string("a\0b", 3), QString::fromLatin1("a\0b", 3)},
        {"\x7F~\\", QStringLiteral(u"\x7F~\\")},
        {"商a", QStringLiteral(u"商a")},
        {"a商", QStringLiteral(u"a商")}};
    for (const Case& c : cases) {
        const std::string utf8 = c.unicode.toStdString();
        EXPECT_EQ(platform::FromGbk(c.gbk), c.unicode) << c.gbk;
        EXPECT_EQ(Gbk(platform::ToGbk(c.unicode)), Gbk(c.gbk)) << c.gbk;
        EXPECT_EQ(platform::GbkToUtf8(c.gbk), utf8) << c.gbk;
        EXPECT_EQ(Gbk(platform::Utf8ToGbk(utf8)), Gbk(c.gbk)) << c.gbk;
    }
}
