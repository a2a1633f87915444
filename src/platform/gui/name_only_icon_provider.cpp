/*
 * Gives the file dialog's icons and type descriptions from a file's extension alone, through
 * QMimeDatabase; folders keep Qt's own icon and type.
 */
#include "platform/gui/name_only_icon_provider.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

namespace platform::gui {
namespace {

QMimeType TypeByName(const QFileInfo& info) {
    // MatchExtension looks only at the name, never at the file's content.
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

}  // namespace

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const {
    if (info.isDir()) {
        return icon(Folder);
    }
    const QMimeType type = TypeByName(info);
    // Falls back to the type's generic theme icon, then to the plain file icon.
    return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(), icon(File)));
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const {
    if (info.isDir()) {
        return QFileIconProvider::type(info);
    }
    return TypeByName(info).comment();
}

}  // namespace platform::gui
