/*
 * Checks how FailureTitle joins an operation's failure text with a later failure title: either one
 * alone when the other is empty, the first before the later, a trailing base title dropped, and a
 * later title that is already shown not repeated.
 */
#include "shop/failure_title.h"

#include <gtest/gtest.h>

#include <string>

#include "support/gbk_text.h"
#include "window/program_globals.h"

namespace {

using testing_support::Gbk;

TEST(FailureTitle, KeepsBothFailuresTheFirstFirstAndTheBaseTitleOnce) {
    // TitleText is set before reload is built, since reload ends with it, and it is cleared again
    // at the end.
    TitleText = "商城编辑器";
    const std::string reload = "分类读取失败! no such table   " + TitleText;
    struct Case {
        const char* what;
        std::string failure;
        std::string later;
        std::string title;
    };
    const Case cases[] = {
        {"nothing later", "本条数据[7]修改失败! r", "", "本条数据[7]修改失败! r"},
        {"nothing first", "", reload, reload},
        {"untitled first", "本条数据[7]修改失败! r", reload, "本条数据[7]修改失败! r  " + reload},
        {"both titled", "更换出售类型失败! r   " + TitleText, reload,
         "更换出售类型失败! r  " + reload},
        {"later already shown", "物品序列号重新计算失败! r  " + reload, reload,
         "物品序列号重新计算失败! r  " + reload},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Gbk(FailureTitle(c.failure, c.later)), Gbk(c.title)) << c.what;
    }
    TitleText.clear();
}

}  // namespace
