// The window's modal interactions: Qt's own message box, pop-up menu and file dialog, driven as
// an operator would, and the scripted answers that tests of the system use.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>
#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

#include "gui/test_form.h"
#include "platform/gui/interactions.h"
#include "platform/gui/runtime.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "support/temp_folder.h"

namespace {

using namespace test_form;
using platform::gui::kIdCancel;
using platform::gui::kIdNo;
using platform::gui::kIdOk;
using platform::gui::kIdYes;
using testing_support::Gbk;
using Log = std::vector<std::string>;

// Runs act on the modal widget or pop-up once it is up, from inside its event loop.
template <class WidgetType>
void WhenShown(std::function<void(WidgetType*)> act) {
    // A zero-delay single shot fires only once control is back in an event loop, which here is the
    // modal loop the caller is about to enter, so it must be queued before the call that opens the
    // widget.
    QTimer::singleShot(0, [act] {
        // A pop-up menu is the active pop-up rather than a modal widget, so it is looked for
        // first; dialogs and message boxes are found as the active modal widget.
        QWidget* shown = QApplication::activePopupWidget();
        if (shown == nullptr) {
            shown = QApplication::activeModalWidget();
        }
        auto* widget = qobject_cast<WidgetType*>(shown);
        // A failed assertion returns from this lambda only, so act is skipped and the test is
        // marked failed.
        ASSERT_NE(widget, nullptr);
        act(widget);
    });
}

// The names of the files in a folder watched for opens that were opened since the last call.
class OpenedFiles {
public:
    explicit OpenedFiles(const std::filesystem::path& folder)
        : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(watch_, folder.c_str(), IN_OPEN), 0);
    }
    ~OpenedFiles() { close(watch_); }
    OpenedFiles(const OpenedFiles&) = delete;
    OpenedFiles& operator=(const OpenedFiles&) = delete;

    // Each read fills the buffer with variable-length records: a header followed by len bytes of
    // name. The loop steps over each one by the header size plus len, and reads again until none
    // are pending.
    std::vector<std::string> Take() {
        std::vector<std::string> names;
        // The alignment lets the records be read through an inotify_event pointer in place.
        alignas(inotify_event) char buffer[4096];
        ssize_t size = 0;
        while ((size = read(watch_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) {  // not the folder itself, which the dialog reads
                    names.emplace_back(event->name);
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    // The watch's descriptor is owned here and closed in the destructor; copying is deleted so it
    // is closed only once.
    int watch_;
};

// The texts come in the order the box lists its buttons, which the tests compare as the order
// shown.
QStringList ButtonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) {
        texts << button->text();
    }
    return texts;
}

// Gives nullptr when no button carries the text; callers click the result without a check.
QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

class InteractionsTest : public testing::Test {
protected:
    // log_ is declared before window_, so it already exists when the handlers that write to it are
    // built; clearing it afterwards leaves only what the test itself causes.
    InteractionsTest() : window_(platform::gui::CreateFormWindow(Form(), LoggingHandlers(log_))) {
        log_.clear();
    }

    Log log_;
    std::unique_ptr<platform::gui::FormWindow> window_;
};

TEST_F(InteractionsTest, AYesNoBoxOffersYesAsDefaultAndCanBeLeftOnlyByItsButtons) {
    QStringList buttons;
    QString title;
    QString text;
    // Starts true so the check can pass only if the lambda ran and saw the box still open after
    // Escape.
    bool escapeClosedIt = true;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        buttons = ButtonTexts(box);
        title = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("是"));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        QTest::keyClick(box, Qt::Key_Escape);
        escapeClosedIt = !box->isVisible();
        // Only a button click closes the box; the "否" click is what makes MessageBox return kIdNo.
        ButtonNamed(box, QStringLiteral("否"))->click();
    });
    // The text's CRLF pairs reach the box as single newlines, as the text captured above shows.
    EXPECT_EQ(
        窗口.MessageBox("     问题\r\n\r\n按 “ 是 ” ,复制", "请选择", platform::gui::kMbYesNo),
        kIdNo);
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("是"), QStringLiteral("否")}));
    EXPECT_EQ(title, QStringLiteral("请选择"));
    EXPECT_EQ(text, QStringLiteral("     问题\n\n按 “ 是 ” ,复制"));
    EXPECT_FALSE(escapeClosedIt);

    WhenShown<QMessageBox>(
        [](QMessageBox* box) { ButtonNamed(box, QStringLiteral("是"))->click(); });
    // An empty title is passed here; only the answer is checked.
    EXPECT_EQ(窗口.MessageBox("?", "", platform::gui::kMbYesNo), kIdYes);
}

TEST_F(InteractionsTest, AnOkBoxShowsItsIconAndTheRuntimesCaptionWhenUntitled) {
    struct Case {
        unsigned style;
        QMessageBox::Icon icon;
    };
    // Each style is paired with the icon the box must show; the untitled box must still get a
    // non-empty caption.
    for (const Case& c : {Case{0x0, QMessageBox::NoIcon}, Case{0x10, QMessageBox::Critical},
                          Case{0x30, QMessageBox::Warning}}) {
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->icon(), c.icon);
            EXPECT_EQ(ButtonTexts(box), QStringList{QStringLiteral("确定")});
            EXPECT_FALSE(box->windowTitle().isEmpty());
            // Return presses the default and only button, which gives kIdOk.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Streaming the style names the failing case in the test output.
        EXPECT_EQ(窗口.MessageBox("连接失败！", "", c.style), kIdOk) << c.style;
    }
}

TEST_F(InteractionsTest, ThePopUpMenuShowsTheTreeAndRunsTheChosenItem) {
    QStringList top;
    QStringList sub;
    bool hiddenShown = true;
    WhenShown<QMenu>([&](QMenu* menu) {
        QMenu* submenu = nullptr;
        for (QAction* action : menu->actions()) {
            top << action->text();
            if (action->menu() != nullptr) {
                submenu = action->menu();
            }
        }
        ASSERT_NE(submenu, nullptr);
        for (QAction* action : submenu->actions()) {
            sub << action->text();
        }
        // The submenu's second item is hidden: it exists among the actions but is not visible.
        hiddenShown = submenu->actions()[1]->isVisible();
        // The operator opens the submenu and clicks its first item.
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions()[1]).center());
        QTRY_VERIFY(submenu->isVisible());
        QTest::mouseClick(submenu, Qt::LeftButton, {},
                          submenu->actionGeometry(submenu->actions()[0]).center());
    });
    窗口.PopupMenu();
    EXPECT_EQ(top, (QStringList{QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")}));
    EXPECT_EQ(sub, (QStringList{QStringLiteral("乙一"), QStringLiteral("隐藏")}));
    EXPECT_FALSE(hiddenShown);
    EXPECT_EQ(log_, Log{"OnMenuB1"});

    // Escape closes the menu without choosing, so nothing new is logged.
    WhenShown<QMenu>([](QMenu* menu) { QTest::keyClick(menu, Qt::Key_Escape); });
    窗口.PopupMenu();
    EXPECT_EQ(log_, Log{"OnMenuB1"});
}

TEST_F(InteractionsTest, TheFileDialogTakesItsSettingsAndGivesTheChosenPath) {
    testing_support::TempFolder folder;
    const QString folderPath = QString::fromStdString(folder.path().string());
    // Kind 1 opens a save dialog and kind 0 an open dialog, as the accept modes checked below
    // show.
    对话框.SetKind(1);
    对话框.SetInitialFolder(folder.gbk());
    对话框.SetFileName("商城.sql");
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->directory().absolutePath(), folderPath);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("备份文件 (*.sql)")});
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("sql"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("备份"));
        // Before anything is typed, the dialog selects the initial folder joined with the preset
        // file name.
        EXPECT_EQ(dialog->selectedFiles().value(0), folderPath + QStringLiteral("/商城.sql"));
        // The name is given without a suffix, so the default suffix turns it into 导出.sql in the
        // result.
        dialog->selectFile(QStringLiteral("导出"));
        static_cast<QDialog*>(dialog)->accept();  // as the Save button does
    });
    对话框.Show();
    EXPECT_EQ(Gbk(对话框.FileName()), Gbk(folder.gbk() + "/导出.sql"));

    // A cancelled dialog leaves the empty name.
    对话框.SetKind(0);
    WhenShown<QFileDialog>([](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->reject();
    });
    对话框.Show();
    EXPECT_EQ(Gbk(对话框.FileName()), Gbk(""));
}

// The program's paths are GBK: a typed name with characters outside GBK would reach it with "?"
// in their place, another file than the one named (and asked about, were it to be replaced). The
// dialog refuses such a name with a message, before any other question, and stays open.
TEST_F(InteractionsTest, TheFileDialogRefusesANameThatGbkCannotCarry) {
    for (const QString& typed : {QStringLiteral("백업.sql"), QStringLiteral("backup😀.sql")}) {
        testing_support::TempFolder folder;
        // A file with the typed name already exists, so only a refusal raised before any replace
        // question can pass. The "?" files are what the name would turn into.
        std::ofstream(folder / typed.toStdString()) << "an earlier backup";
        std::ofstream(folder / "??.sql") << "another file";
        std::ofstream(folder / "backup?.sql") << "another file";
        QString refusal;
        bool stayedOpen = false;
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            nameBox->setText(typed);
            // Queued before the accept that raises the refusal, so it answers the message box from
            // inside that box's own loop.
            WhenShown<QMessageBox>([&](QMessageBox* box) {
                refusal = box->text();
                box->accept();
            });
            static_cast<QDialog*>(dialog)->accept();  // as the Save button does
            stayedOpen = dialog->isVisible();
            // A name that GBK can carry is then accepted to close the dialog, and the test checks
            // this is the name it returns.
            dialog->selectFile(QStringLiteral("备份.sql"));
            static_cast<QDialog*>(dialog)->accept();
        });
        对话框.SetKind(1);
        对话框.SetInitialFolder(folder.gbk());
        对话框.SetFileName("");
        对话框.Show();

        EXPECT_TRUE(refusal.contains(typed)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("GBK"))) << refusal.toStdString();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Gbk(对话框.FileName()), Gbk(folder.gbk() + "/备份.sql"));
    }
}

// Closing a file drops every POSIX lock that the process holds on it, a database connection's
// among them: the dialog tells the files' icons and types from their names and opens none of
// them, whatever their names leave open.
TEST_F(InteractionsTest, TheFileDialogListsAFolderWithoutOpeningItsFiles) {
    testing_support::TempFolder folder;
    const std::vector<std::string> files = {"shop.db", "shop.db-journal", "no-extension",
                                            "backup.sql", "商城.bak"};
    for (const std::string& name : files) {
        // Each file starts like an SQLite database and is padded with zero bytes, so a content
        // check would have something to read.
        std::ofstream(folder / name) << "SQLite format 3" << std::string(100, '\0');
    }
    std::filesystem::create_symlink(folder / "shop.db", folder / "link.db");
    std::filesystem::create_directory(folder / "sub");
    const QString folderPath = QString::fromStdString(folder.path().string());
    // The watch starts before the dialog is shown, so every open made while the folder is listed
    // is recorded.
    OpenedFiles opened(folder.path());
    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex listed = model->index(folderPath);
        // Both view modes are shown, since the detail view asks for the type column as well as the
        // icons.
        for (const auto mode : {QFileDialog::List, QFileDialog::Detail}) {
            dialog->setViewMode(mode);
            // The model fills its rows asynchronously; without this wait the loop below could see
            // no rows.
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(listed) > 0; }));
            for (int row = 0; row < model->rowCount(listed); ++row) {
                EXPECT_FALSE(model->fileIcon(model->index(row, 0, listed)).isNull());
                EXPECT_FALSE(model->type(model->index(row, 0, listed)).isEmpty());
            }
            QTest::qWait(500);  // the icons are told on the model's own thread
        }
        dialog->reject();
    });
    对话框.SetKind(0);
    对话框.SetInitialFolder(folder.gbk());
    对话框.Show();
    // Only opens of named entries are collected, so the dialog's read of the folder itself does
    // not count against it.
    EXPECT_EQ(opened.Take(), std::vector<std::string>{});
}

TEST_F(InteractionsTest, ScriptedAnswersReplaceTheDialogsAndRecordWhatWasAsked) {
    platform::gui::ScriptedInteractions answers;
    // While useAnswers is in scope, every message box, menu and file dialog goes to the scripted
    // answers instead of Qt.
    platform::gui::InteractionsOverride useAnswers(answers);

    answers.AnswerNextMessageBox(kIdNo);
    EXPECT_EQ(窗口.MessageBox("文", "题", platform::gui::kMbYesNo), kIdNo);
    // With no answer queued, a yes/no box gives kIdYes; the one-argument call below is an OK box
    // and gives kIdOk.
    EXPECT_EQ(窗口.MessageBox("无人回答", "", platform::gui::kMbYesNo), kIdYes);
    EXPECT_EQ(窗口.MessageBox("好"), kIdOk);
    // All three boxes are recorded, including those that had no scripted answer.
    ASSERT_EQ(answers.MessageBoxes().size(), 3u);
    EXPECT_EQ(Gbk(answers.MessageBoxes()[0].text), Gbk("文"));
    EXPECT_EQ(Gbk(answers.MessageBoxes()[0].title), Gbk("题"));
    EXPECT_EQ(answers.MessageBoxes()[0].style, platform::gui::kMbYesNo);

    // Choices are given as paths from the menu's top. The hidden item logs nothing, and the third
    // pop-up has no choice left, so only OnMenuC appears.
    answers.ChooseNextMenuItem("顶/丙");
    answers.ChooseNextMenuItem("顶/乙/隐藏");
    窗口.PopupMenu();
    窗口.PopupMenu();
    窗口.PopupMenu();
    EXPECT_EQ(answers.MenusShown(), 3);
    EXPECT_EQ(log_, Log{"OnMenuC"});

    answers.ChooseNextFile("/tmp/甲.sql");
    对话框.SetFileName("旧.sql");
    对话框.Show();
    EXPECT_EQ(Gbk(对话框.FileName()), Gbk("/tmp/甲.sql"));
    // A cancelled scripted dialog leaves an empty name, as a cancelled real one does.
    answers.CancelNextFileDialog();
    对话框.Show();
    EXPECT_EQ(Gbk(对话框.FileName()), Gbk(""));
    ASSERT_EQ(answers.FileDialogs().size(), 2u);
    EXPECT_EQ(Gbk(answers.FileDialogs()[0].fileName), Gbk("旧.sql"));
    // The filter is recorded as description and pattern joined by "|".
    EXPECT_EQ(Gbk(answers.FileDialogs()[0].filter), Gbk("备份文件|*.sql"));
}

TEST_F(InteractionsTest, AMenuItemChosenInsideAHandlerRunsAfterIt) {
    platform::gui::ScriptedInteractions answers;
    platform::gui::InteractionsOverride useAnswers(answers);
    window_.reset();
    platform::gui::Handlers handlers = LoggingHandlers(log_);
    // This handler opens the pop-up menu itself, so the item is chosen while the handler is still
    // running.
    handlers.Add("OnButton1", [this] {
        窗口.PopupMenu();
        log_.push_back("popup returned");
    });
    window_ = platform::gui::CreateFormWindow(Form(), handlers);
    log_.clear();
    answers.ChooseNextMenuItem("顶/甲");
    testing_support::Click("按钮1");
    // The chosen item's handler runs only after the button's handler returns, so "popup returned"
    // is logged first.
    EXPECT_EQ(log_, (Log{"popup returned", "OnMenuA"}));
}

}  // namespace
