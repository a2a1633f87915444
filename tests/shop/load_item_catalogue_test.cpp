/*
 * Checks that LoadItemCatalogue reads 商城物品表.csv from the program folder rather than the current
 * folder, fills the three catalogue columns (header line included), and reports progress in the
 * window title. The fixture points the program folder at one temporary folder and the working
 * folder at another holding a decoy file, sets TitleText and creates the main window with scripted
 * dialog answers. A missing file is tested in a death test whose child must show exactly one error
 * box and exit with code 0.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/files/program_files.h"
#include "platform/gui/interactions.h"
#include "platform/gui/runtime.h"
#include "platform/text/gbk.h"
#include "shop/item_catalogue.h"
#include "support/gbk_text.h"
#include "support/temp_folder.h"
#include "support/title_recorder.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

using testing_support::Gbk;
using testing_support::TempFolder;

namespace {

// No line end after the last line; the first good's description is empty.
const std::string kCatalogue = "guid,name,describe\r\n50,回城卷,\r\n51,强化石,提升装备等级";

class LoadItemCatalogueTest : public testing::Test {
protected:
    void SetUp() override {
        platform::SetProgramFolderForTesting(programFolder_.gbk());
        std::filesystem::current_path(currentFolder_.path());
        // A decoy with guid 99 in the current folder: if it were read, 99 would appear in the
        // catalogue.
        ASSERT_TRUE(platform::WriteWholeFile(currentFolder_.gbk() + "/商城物品表.csv",
                                             "guid,name,describe\r\n99,别处的表,\r\n"));
        TitleText = "Tovrel商城";
        window_ = platform::gui::CreateFormWindow(MainWindowForm(), {});
    }
    // The working folder is moved to / before the members go, so the temporary folder being
    // removed is not the process's current folder.
    void TearDown() override {
        window_.reset();
        TitleText.clear();
        ItemCatalogue = {};
        std::filesystem::current_path("/");
        platform::SetProgramFolderForTesting("");
    }

    TempFolder programFolder_;
    TempFolder currentFolder_;
    // Declared before useAnswers_, so the scripted answers exist before the override points at
    // them and outlive it.
    platform::gui::ScriptedInteractions answers_;
    platform::gui::InteractionsOverride useAnswers_{answers_};
    std::unique_ptr<platform::gui::FormWindow> window_;
};

// Checks the one message box that the missing file brings; any other box, or other words, end
// the process with code 3 instead of the expected 0.
class MissingFileBoxCheck : public platform::gui::Interactions {
public:
    explicit MissingFileBoxCheck(std::string expectedText) : expected_(std::move(expectedText)) {}
    // Any mismatch of text, the title 错误 or the OK-only style ends the child at once with code 3;
    // _exit skips the atexit clean-up, so the folders stay for inspection.
    int ShowMessageBox(const platform::gui::MessageBoxRequest& box) override {
        if (box.text != expected_ || box.title != "错误" || box.style != platform::gui::kMbOk) {
            std::cerr << "unexpected box: " << platform::GbkToUtf8(box.text) << " / "
                      << platform::GbkToUtf8(box.title) << " / " << box.style << "\n";
            _exit(3);
        }
        return platform::gui::kIdOk;
    }
    // The missing file must bring no file dialog and no popup menu; either ends the child with
    // code 4.
    std::optional<std::string> ShowFileDialog(const platform::gui::FileDialogRequest&) override {
        _exit(4);
    }
    std::optional<int> ShowPopupMenu(const std::vector<platform::gui::MenuItem>&) override {
        _exit(4);
    }

private:
    std::string expected_;
};

}  // namespace

TEST_F(LoadItemCatalogueTest, ReadsTheFileInTheProgramsFolderWhateverTheCurrentFolder) {
    ASSERT_TRUE(platform::WriteWholeFile(ItemCatalogueFilePath(), kCatalogue));
    EXPECT_EQ(Gbk(ItemCatalogueFilePath()), Gbk(programFolder_.gbk() + "/商城物品表.csv"));

    testing_support::TitleRecorder titles;
    LoadItemCatalogue();

    // Two titles in order: one while loading, then the prompt to pick a category, each followed by
    // three spaces and TitleText.
    EXPECT_EQ(titles.Titles(), (std::vector<std::string>{"载入商品中文说明中   Tovrel商城",
                                                         "请选择需要操作的大类   Tovrel商城"}));
    // The header line is kept as element 0 of each column, so the goods start at index 1.
    EXPECT_EQ(ItemCatalogue.Guids, (std::vector<std::string>{"guid", "50", "51"}));
    EXPECT_EQ(ItemCatalogue.Names, (std::vector<std::string>{"name", "回城卷", "强化石"}));
    EXPECT_EQ(ItemCatalogue.Describes, (std::vector<std::string>{"describe", "", "提升装备等级"}));
    EXPECT_TRUE(answers_.MessageBoxes().empty());
}

// The catalogue starts filled, to show that an empty file clears it rather than leaving the old
// entries.
TEST_F(LoadItemCatalogueTest, AnEmptyFileEmptiesTheCatalogue) {
    ItemCatalogue.Guids = {"guid", "50"};
    ItemCatalogue.Names = {"name", "回城卷"};
    ItemCatalogue.Describes = {"describe", ""};
    ASSERT_TRUE(platform::WriteWholeFile(ItemCatalogueFilePath(), ""));
    testing_support::TitleRecorder titles;
    LoadItemCatalogue();
    EXPECT_TRUE(ItemCatalogue.Guids.empty());
    EXPECT_TRUE(ItemCatalogue.Names.empty());
    EXPECT_TRUE(ItemCatalogue.Describes.empty());
    ASSERT_FALSE(titles.Titles().empty());
    // Even with nothing read, the last title is still the category prompt.
    EXPECT_EQ(Gbk(titles.Titles().back()), Gbk("请选择需要操作的大类   Tovrel商城"));
}

TEST_F(LoadItemCatalogueTest, AMissingFileNamesItsPlaceAndEndsTheProgramWithCodeZero) {
    // The threadsafe style starts the child as a fresh run of the test binary, so the child goes
    // through SetUp with its own folders.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string expected =
        "文件 " + programFolder_.gbk() + "/商城物品表.csv不存在!!\r\n\r\n请将该文件放到本目录下!";
    // The child ends inside LoadItemCatalogue, past the fixture's clean-up.
    static std::vector<std::filesystem::path> folders;
    folders = {programFolder_.path(), currentFolder_.path()};
    EXPECT_EXIT(
        {
            std::atexit([] {
                for (const auto& folder : folders) {
                    std::filesystem::remove_all(folder);
                }
            });
            MissingFileBoxCheck check(expected);
            platform::gui::InteractionsOverride useCheck(check);
            LoadItemCatalogue();
            _exit(5);  // the program went on
        },
        testing::ExitedWithCode(0), "");
}
