#include "platform/text/gbk.h"

#include <gtest/gtest.h>

#include "support/gbk_text.h"

using testing_support::Gbk;

TEST(Gbk, LiteralsAreCompiledToGbkBytes) {
    // 商 is C9 CC in code page 936.
    EXPECT_EQ(Gbk("商"), Gbk("\xC9\xCC"));
}

TEST(Gbk, RoundTripsThroughUnicode) {
    for (const std::string text : {"", "abc", "读取中,请稍候   ", "Tovrel☆Quenmi", "[物品]]名]"}) {
        EXPECT_EQ(Gbk(platform::ToGbk(platform::FromGbk(text))), Gbk(text));
    }
    EXPECT_EQ(platform::FromGbk("商城"), QStringLiteral(u"商城"));
}

TEST(Gbk, FileSystemNamesAreUtf8) {
    EXPECT_EQ(platform::GbkToUtf8("商城物品表.csv"),
              std::string(reinterpret_cast<const char*>(u8"商城物品表.csv")));
    EXPECT_EQ(Gbk(platform::Utf8ToGbk(reinterpret_cast<const char*>(u8"Varnou商城.ini"))),
              Gbk("Varnou商城.ini"));
}
