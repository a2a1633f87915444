/*
 * Loads the item catalogue, writing progress into the title. A missing file shows an error box and
 * requests the end of the program.
 */
#include "platform/files/program_files.h"
#include "shop/item_catalogue.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

void LoadItemCatalogue() {
    const std::string path = ItemCatalogueFilePath();
    if (!platform::FileExists(path)) {
        MainWindow.MessageBox("文件 " + path + "不存在!!\r\n\r\n请将该文件放到本目录下!", "错误",
                              platform::gui::kMbOk);
        MainWindow.EndProgram();
    }
    MainWindow.SetTitle("载入商品中文说明中   " + TitleText);
    // A failed read gives empty text, which leaves the catalogue without entries.
    FillItemCatalogue(platform::ReadWholeFile(path).value_or(""));
    MainWindow.SetTitle("请选择需要操作的大类   " + TitleText);
}
