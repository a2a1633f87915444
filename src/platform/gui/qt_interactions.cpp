/*
 * Carries out the program's modal requests on Qt, each parented on the live window when one
 * exists. A message box takes its icon, buttons and default from style bits, a non-native file
 * dialog reads only names, and a pop-up menu is built from a flat list of levelled items. Each
 * maps Qt's result back to the caller's terms: a button id, a GBK path, or the chosen menu item's
 * index. Leaving without a choice gives kIdCancel or nothing.
 */
#include "platform/gui/qt_interactions.h"

#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <map>

#include "platform/gui/gbk_name_file_dialog.h"
#include "platform/gui/live_form.h"
#include "platform/gui/name_only_icon_provider.h"
#include "platform/gui/qt_text.h"
#include "platform/gui/units.h"

namespace platform::gui {
namespace {

// In a style, the low four bits choose the buttons, the next four the icon and the next four the
// default button.
constexpr unsigned kButtonsMask = 0xF;
constexpr unsigned kIconMask = 0xF0;
constexpr unsigned kDefaultButtonMask = 0xF00;

QWidget* WindowOrNull() {
    LiveForm* form = LiveForm::Current();
    return form == nullptr ? nullptr : form->WindowWidget();
}

// Any other icon value shows no icon.
QMessageBox::Icon BoxIcon(unsigned style) {
    switch (style & kIconMask) {
        case kMbIconError:
            return QMessageBox::Critical;
        case kMbIconWarning:
            return QMessageBox::Warning;
        default:
            return QMessageBox::NoIcon;
    }
}

// "description|pattern|description|pattern..." as Qt's "description (pattern)" filters.
QString QtFilter(const std::string& filter) {
    // "Text|*.txt|All|*.*" becomes "Text (*.txt);;All (*.*)"; a last description without a pattern
    // is dropped.
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    }
    return filters.join(QStringLiteral(";;"));
}

}  // namespace

int QtInteractions::ShowMessageBox(const MessageBoxRequest& request) {
    QMessageBox box(WindowOrNull());
    box.setIcon(BoxIcon(request.style));
    // An empty title falls back to a fixed default caption.
    box.setWindowTitle(request.title.empty() ? QStringLiteral("提示") : ToQt(request.title));
    box.setText(LinesToQt(request.text));
    box.setTextFormat(Qt::PlainText);
    // The buttons take no reject role: a Yes/No box can be left only by its two buttons, as on
    // Windows.
    std::map<QAbstractButton*, int> results;
    if ((request.style & kButtonsMask) == kMbYesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("是"), QMessageBox::ActionRole);
        QPushButton* no = box.addButton(QStringLiteral("否"), QMessageBox::ActionRole);
        results = {{yes, kIdYes}, {no, kIdNo}};
        // 0x100 in the default-button bits makes No the default; any other value makes Yes the
        // default.
        box.setDefaultButton((request.style & kDefaultButtonMask) == 0x100 ? no : yes);
    } else {
        QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
        results = {{ok, kIdOk}};
        box.setDefaultButton(ok);
        // Ok is also the escape button, so Esc gives kIdOk.
        box.setEscapeButton(ok);
    }
    box.exec();
    // clickedButton is null when the box was closed without a button, which maps to kIdCancel.
    const auto pressed = results.find(box.clickedButton());
    return pressed == results.end() ? kIdCancel : pressed->second;
}

std::optional<std::string> QtInteractions::ShowFileDialog(const FileDialogRequest& request) {
    // The list must not open the files it shows: the shop's database file may be among them.
    // The provider outlives the dialog, whose model asks it until the model is gone.
    NameOnlyIconProvider icons;
    GbkNameFileDialog dialog(WindowOrNull(), ToQt(request.title), ToQt(request.folder),
                             QtFilter(request.filter));
    // The widget-based dialog is the one that asks the icon provider set below.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(request.kind == FileDialogKind::Save ? QFileDialog::AcceptSave
                                                              : QFileDialog::AcceptOpen);
    // AnyFile lets the operator type a name that does not exist yet, in open mode too.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ToQt(request.defaultExtension));
    if (!request.fileName.empty()) {
        dialog.selectFile(ToQt(request.fileName));
    }
    // A rejected dialog or an empty selection gives nothing; otherwise the first selected path
    // comes back as GBK.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToGbk(dialog.selectedFiles().front());
}

std::optional<int> QtInteractions::ShowPopupMenu(const std::vector<MenuItem>& menu) {
    if (menu.empty()) {
        return std::nullopt;
    }
    // menus[level] is the menu that takes the items of that level; the top item is the pop-up.
    QMenu popup(WindowOrNull());
    // menus[0] stays unused because item 0 stands for the pop-up itself, so level-1 items go into
    // popup. For levels 1, 2, 2, 1 the first item opens a submenu at menus[2], the next two go
    // into it, and the last goes back into popup.
    std::vector<QMenu*> menus{nullptr, &popup};
    std::map<QAction*, int> indexOf;
    for (std::size_t i = 1; i < menu.size(); ++i) {
        const MenuItem& item = menu[i];
        // An item opens a submenu when the next item is deeper.
        const bool opensSubmenu = i + 1 < menu.size() && menu[i + 1].level > item.level;
        // Shrinking drops the deeper menus once the level goes back up.
        menus.resize(item.level + 1);
        QMenu* into = menus[item.level];
        QAction* action = nullptr;
        if (opensSubmenu) {
            QMenu* submenu = into->addMenu(ToQt(item.caption));
            menus.push_back(submenu);
            action = submenu->menuAction();
        } else {
            action = into->addAction(ToQt(item.caption));
            // Only leaf actions are recorded, so choosing a submenu's title never yields an index.
            indexOf[action] = static_cast<int>(i);
        }
        // Hidden items still take their place in the nesting.
        action->setVisible(item.shown);
    }
    QAction* chosen = popup.exec(QCursor::pos());
    const auto found = indexOf.find(chosen);
    // Dismissing the menu gives a null action, hence nothing.
    return found == indexOf.end() ? std::nullopt : std::optional<int>(found->second);
}

}  // namespace platform::gui
