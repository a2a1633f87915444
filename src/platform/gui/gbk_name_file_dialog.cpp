/*
 * Refuses to accept while any selected file's name holds a character that GBK cannot carry: it
 * shows a warning and leaves the dialog open. Otherwise it accepts as QFileDialog does.
 */
#include "platform/gui/gbk_name_file_dialog.h"

#include <QMessageBox>

#include "platform/text/gbk.h"

namespace platform::gui {

void GbkNameFileDialog::accept() {
    for (const QString& file : selectedFiles()) {
        if (!GbkCarries(file)) {
            QMessageBox box(QMessageBox::Warning, windowTitle(),
                            QStringLiteral("“%1”中有本程序无法表示的字符 (GBK 编码之外), "
                                           "无法按这个名字读写文件。请换一个名字。")
                                .arg(file),
                            QMessageBox::Ok, this);
            box.exec();
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace platform::gui
