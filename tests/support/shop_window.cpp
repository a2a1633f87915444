/*
 * Builds and tears down the editor's window for a test. The constructor writes shop.db and points
 * the program at the temporary folder before the globals are created, and the destructor undoes
 * these steps in reverse order. Connect drives the panel and quotes every message box in its
 * failure text.
 */
#include "support/shop_window.h"

#include <gtest/gtest.h>

#include "platform/files/program_files.h"
#include "platform/text/gbk.h"
#include "support/gui_operator.h"
#include "window/main_window.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace testing_support {

ShopWindow::ShopWindow(const std::vector<ShopTableRow>& rows) {
    WriteShopFile(ShopFile(), rows);
    platform::SetProgramFolderForTesting(folder_.gbk());
    CreateProgramGlobals();
}

// The window goes first, so that its destroyed event still finds the globals.
ShopWindow::~ShopWindow() {
    window_.reset();
    ReleaseProgramGlobals();
    platform::SetProgramFolderForTesting("");
}

void ShopWindow::Start() {
    window_ = CreateMainWindow();
}

void ShopWindow::Connect() {
    if (!window_) {
        Start();
    }
    编辑框9.SetText(ShopFileName());
    Click("连接数据库");
    std::string boxes;
    for (const auto& box : answers_.MessageBoxes()) {
        boxes += " \"" + platform::GbkToUtf8(box.text) + "\"";
    }
    ASSERT_TRUE(IsShown("分组框2")) << "the editor panel did not appear; message boxes:" << boxes;
}

void ShopWindow::OpenCategory(int mainTab, int subTab) {
    ClickTab("高级选择夹1", mainTab);
    if (高级选择夹2.CurrentTab() != subTab) {
        ClickTab("高级选择夹2", subTab);
    }
}

std::string ShopWindow::ShopFileName() const {
    return folder_.gbk() + "/shop.db";
}

}  // namespace testing_support
