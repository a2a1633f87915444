#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/automation/com.h"
#include "support/shop_file.h"
#include "support/temp_folder.h"
#include "window/program_globals.h"

namespace {

// Outlives the exit routines, as a static, so that exit() removes it too.
const testing_support::TempFolder& ShopFolder() {
    static const testing_support::TempFolder folder;
    return folder;
}

// The program's exit routine, run by exit() while the shop's connection is still open: the way
// out that a missing item catalogue takes.
TEST(ProgramExit, TheExitRoutineReleasesAnOpenConnectionAndUninitialisesCom) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testing_support::WriteShopFile(ShopFolder() / "shop.db", {});
            CreateProgramGlobals();
            std::atexit([] {
                if (platform::automation::ComInitializeCount() != 0) {
                    std::_Exit(3);
                }
            });
            std::atexit(ReleaseProgramGlobals);
            if (!ShopConnection->OpenSqlServerTrusted("server", ShopFolder().gbk() + "/shop.db")) {
                std::_Exit(2);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
