#pragma once
// Qt's file dialog for a program whose paths are GBK texts: a name that GBK cannot carry
// (Korean letters, emoji) would reach the program with "?" in place of those characters, naming
// another file than the one the operator typed, and asked about. The dialog refuses such a name
// with a message and stays open, before it asks anything else about the file.
#include <QFileDialog>

namespace platform::gui {

class GbkNameFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    void accept() override;
};

}  // namespace platform::gui
