#pragma once
// Icons and type names for the file dialog's list, told from each file's name alone. Qt's own
// providers read the beginning of a file whose name leaves its type open; opening and closing a
// file drops every POSIX lock that the process holds on it, such as a database connection's.
#include <QFileIconProvider>

namespace platform::gui {

class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};

}  // namespace platform::gui
