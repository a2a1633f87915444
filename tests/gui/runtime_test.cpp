// The GUI runtime on a small form: input modes, group boxes, timer, list, tab strips, check
// boxes and the holding back of events while a handler runs.
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeView>
#include <chrono>
#include <thread>

#include "gui/test_form.h"
#include "platform/gui/form_window_property.h"
#include "platform/gui/runtime.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"

namespace {

using namespace test_form;
using testing_support::Gbk;
using Log = std::vector<std::string>;

std::string Record(const std::string& caption, const std::vector<std::string>& cells) {
    std::string record(1, '\0');
    record += std::string(8, '\xFF') + std::string(8, '\0') + caption + std::string(2, '\0');
    for (const std::string& cell : cells) {
        record +=
            '\x01' + std::string(8, '\xFF') + std::string(8, '\0') + cell + std::string(2, '\0');
    }
    return record;
}

QWidget* WindowWidget() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->property(platform::gui::kFormWindowProperty).toBool()) {
            return widget;
        }
    }
    return nullptr;
}

class RuntimeTest : public testing::Test {
protected:
    // Creates the window with the logging handlers, plus or instead of those given.
    void Start(const std::function<void(platform::gui::Handlers&)>& adjust = {}) {
        platform::gui::Handlers handlers = LoggingHandlers(log_);
        if (adjust) {
            adjust(handlers);
        }
        window_ = platform::gui::CreateFormWindow(Form(), handlers);
        log_.clear();
    }

    Log log_;
    std::unique_ptr<platform::gui::FormWindow> window_;
};

TEST_F(RuntimeTest, EachInputModeTakesWhatItShould) {
    Start();
    struct Case {
        const char* unit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    for (const Case& c :
         {Case{"数字框", "12ab-3.4 5", "12345", "12345"},
          Case{"普通框", "ab 1-2", "ab 1-2", "ab 1-2"}, Case{"密码框", "pw1", "pw1", "***"}}) {
        testing_support::TypeText(c.unit, c.typed);
        EXPECT_EQ(Gbk(platform::gui::EditBox(c.unit).Text()), Gbk(c.text)) << c.unit;
        EXPECT_EQ(Gbk(testing_support::DisplayedText(c.unit)), Gbk(c.shown)) << c.unit;
    }
    // The program writes any text, also into a digits-only box.
    数字框.SetText("x1");
    EXPECT_EQ(Gbk(数字框.Text()), Gbk("x1"));
}

TEST_F(RuntimeTest, AMultiLineBoxTakesAndGivesWindowsLineBreaks) {
    Start();
    EXPECT_EQ(Gbk(多行框.Text()), Gbk("1\r\n2\r\n"));
    多行框.SetText("46708\r\n46767");
    EXPECT_EQ(Gbk(多行框.Text()), Gbk("46708\r\n46767"));
    testing_support::DoubleClick("多行框");
    EXPECT_EQ(log_, Log{"OnLinesDoubleClick"});
}

TEST_F(RuntimeTest, TheOperatorGivingTheFocusRaisesGotFocus) {
    Start();
    testing_support::GiveFocus("焦点框");
    EXPECT_EQ(log_, Log{"OnFocus"});
}

TEST_F(RuntimeTest, AGroupBoxHidesTheUnitsOutsideItsClientArea) {
    Start();
    EXPECT_TRUE(testing_support::IsShown("组内标签"));
    EXPECT_FALSE(testing_support::IsShown("组内框"));  // top 120 of a 100-pixel box
    分组框.SetHeight(140);
    EXPECT_TRUE(testing_support::IsShown("组内框"));
    分组框.SetHeight(100);
    EXPECT_FALSE(testing_support::IsShown("组内框"));

    // What the program hid stays hidden when the box grows.
    组内框.SetVisible(false);
    分组框.SetHeight(140);
    EXPECT_FALSE(testing_support::IsShown("组内框"));
    组内框.SetVisible(true);
    EXPECT_TRUE(testing_support::IsShown("组内框"));

    // Children move and hide with the box.
    分组框.SetTop(40);
    分组框.SetWidth(120);
    EXPECT_EQ(testing_support::PlaceOf("分组框").top, 40);
    EXPECT_EQ(testing_support::PlaceOf("分组框").width, 120);
    EXPECT_EQ(testing_support::PlaceOf("组内框").top, 120);
    分组框.SetVisible(false);
    EXPECT_FALSE(testing_support::IsShown("组内标签"));
    EXPECT_FALSE(testing_support::IsShown("组内框"));
}

TEST_F(RuntimeTest, TheTimerTicksOnlyWhileItsIntervalIsNotZero) {
    Start();
    testing_support::Wait(150);
    EXPECT_TRUE(log_.empty());
    时钟.SetInterval(20);
    EXPECT_EQ(testing_support::TimerInterval("时钟"), 20);
    testing_support::Wait(150);
    EXPECT_GE(log_.size(), 2u);
    时钟.SetInterval(0);
    EXPECT_EQ(testing_support::TimerInterval("时钟"), 0);
    const std::size_t ticks = log_.size();
    testing_support::Wait(100);
    EXPECT_EQ(log_.size(), ticks);
}

TEST_F(RuntimeTest, AListItemDataBlockReplacesAllRowsInOneReset) {
    Start();
    auto* view = WindowWidget()->findChild<QTreeView*>(QStringLiteral("列表"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModelTester tester(view->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    int resets = 0;
    QObject::connect(view->model(), &QAbstractItemModel::modelReset, [&] { ++resets; });

    列表.SetListItemData(Record("1", {"宝石", "46708"}) + Record("2", {"", "46767"}) +
                         Record("3", {"法宝"}));
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(列表.RowCount(), 3);
    EXPECT_EQ(Gbk(列表.CellText(0, 0)), Gbk("1"));
    EXPECT_EQ(Gbk(列表.CellText(0, 1)), Gbk("宝石"));
    EXPECT_EQ(Gbk(列表.CellText(1, 2)), Gbk("46767"));
    EXPECT_EQ(Gbk(列表.CellText(2, 1)), Gbk("法宝"));
    EXPECT_EQ(Gbk(列表.CellText(2, 2)), Gbk(""));  // the row has no third cell
    // What the view shows: GBK cells and ASCII cells as Unicode text.
    EXPECT_EQ(view->model()->index(0, 1).data().toString(), QString::fromUtf16(u"宝石"));
    EXPECT_EQ(view->model()->index(0, 2).data().toString(), QStringLiteral("46708"));
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(列表.Ticked(row));
    }

    testing_support::SetRowTicked("列表", 1, true);
    EXPECT_TRUE(列表.Ticked(1));
    EXPECT_FALSE(列表.Ticked(0));

    // Nothing selected: row -1 reads as empty cells and no tick.
    EXPECT_EQ(列表.SelectedRow(), -1);
    EXPECT_EQ(Gbk(列表.CellText(-1, 0)), Gbk(""));
    EXPECT_FALSE(列表.Ticked(-1));
    列表.SetSelectedRow(2);
    EXPECT_EQ(列表.SelectedRow(), 2);
    testing_support::ClickRow("列表", 0);
    EXPECT_EQ(列表.SelectedRow(), 0);
    列表.SetSelectedRow(-1);
    EXPECT_EQ(列表.SelectedRow(), -1);

    // A new block clears the ticks; the empty block empties the list.
    列表.SetListItemData(Record("7", {}) + Record("8", {}));
    EXPECT_EQ(resets, 2);
    EXPECT_FALSE(列表.Ticked(1));
    列表.SetListItemData("");
    EXPECT_EQ(列表.RowCount(), 0);
}

TEST_F(RuntimeTest, TheListRaisesDoubleAndRightClicks) {
    Start();
    列表.SetListItemData(Record("1", {"a"}) + Record("2", {"b"}));
    testing_support::RightClickRow("列表", 1);
    EXPECT_EQ(列表.SelectedRow(), 1);
    testing_support::DoubleClick("列表", 0);
    testing_support::DoubleClick("列表", -1);
    EXPECT_EQ(log_, (Log{"OnListRightClick", "OnListDoubleClick", "OnListDoubleClick"}));
}

TEST_F(RuntimeTest, AClickOnATabNotifiesFirstAndThenChangesTheTabAlsoWhenItIsCurrent) {
    Start();
    EXPECT_FALSE(testing_support::IsShown("页内标签"));
    testing_support::ClickTab("选择夹", 1);
    EXPECT_EQ(log_, (Log{"OnTabNotification:1", "OnTabChanged"}));
    EXPECT_EQ(选择夹.CurrentTab(), 1);
    EXPECT_TRUE(testing_support::IsShown("页内标签"));

    // A click on the current tab chooses it again.
    log_.clear();
    testing_support::ClickTab("选择夹", 1);
    EXPECT_EQ(log_, (Log{"OnTabNotification:1", "OnTabChanged"}));

    // The program's own write of the tab raises nothing.
    log_.clear();
    选择夹.SetCurrentTab(0);
    EXPECT_EQ(选择夹.CurrentTab(), 0);
    EXPECT_FALSE(testing_support::IsShown("页内标签"));
    选择夹.SetTabCaption(2, "新");
    EXPECT_EQ(Gbk(选择夹.TabCaption(2)), Gbk("新"));
    EXPECT_TRUE(log_.empty());
}

TEST_F(RuntimeTest, AnUnavailableTabCannotBeChosen) {
    Start();
    选择夹.SetTabEnabled(2, false);
    testing_support::ClickTab("选择夹", 2);
    EXPECT_EQ(选择夹.CurrentTab(), 0);
    EXPECT_TRUE(log_.empty());
    EXPECT_FALSE(testing_support::IsTabEnabled("选择夹", 2));

    // The current tab made unavailable stays current; made available again it can be chosen.
    选择夹.SetTabEnabled(0, false);
    EXPECT_EQ(选择夹.CurrentTab(), 0);
    选择夹.SetTabEnabled(2, true);
    testing_support::ClickTab("选择夹", 2);
    EXPECT_EQ(选择夹.CurrentTab(), 2);
    EXPECT_EQ(log_, (Log{"OnTabNotification:2", "OnTabChanged"}));
}

TEST_F(RuntimeTest, OnlyTheOperatorsToggleOfACheckBoxRaisesClick) {
    Start();
    EXPECT_TRUE(选择框.Ticked());
    选择框.SetTicked(false);
    EXPECT_FALSE(选择框.Ticked());
    EXPECT_TRUE(log_.empty());
    testing_support::Click("选择框");
    EXPECT_TRUE(选择框.Ticked());
    EXPECT_EQ(log_, Log{"OnCheck"});
    选择框.SetCaption("新标题");
    EXPECT_EQ(Gbk(testing_support::TextOf("选择框")), Gbk("新标题"));
}

// A click that the window will take from its queue of messages: press and release in the middle
// of the named widget.
void PostClick(const QString& name) {
    QWidget* widget = WindowWidget()->findChild<QWidget*>(name);
    const QPointF centre = QRectF(widget->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QApplication::postEvent(widget, new QMouseEvent(type, centre, widget->mapToGlobal(centre),
                                                        Qt::LeftButton, Qt::LeftButton, {}));
    }
}

// While a handler lets the window process its messages, what the operator does to the boxes,
// the ticks and the selection takes effect at once, in the order done (a focus handler empties
// the box before the typing lands in it); tab changes and the timer's tick wait and follow the
// handler in order; a button's click and the list's right-click (its pop-up menu), the start of
// another operation, are dropped, as by a disabled control.
TEST_F(RuntimeTest, DuringMessageProcessingInputTakesEffectInOrderAndOperationsAreDropped) {
    Start([this](platform::gui::Handlers& handlers) {
        handlers.Add("OnFocus", [this] {
            log_.push_back("OnFocus");
            焦点框.SetText("");
        });
        handlers.Add("OnButton1", [this] {
            log_.push_back("first starts");
            焦点框.SetText("5");
            QTimer::singleShot(0, [] {
                testing_support::TypeText("焦点框", "10");
                testing_support::Click("选择框");
                testing_support::DoubleClick("列表", 0);
                testing_support::RightClickRow("列表", 1);
                testing_support::Click("按钮2");
                testing_support::Click("按钮1");
                testing_support::ClickTab("选择夹", 1);
            });
            窗口.ProcessMessages();
            时钟.SetInterval(1);
            testing_support::Wait(20);
            时钟.SetInterval(0);
            log_.push_back("first ends, box " + 焦点框.Text());
        });
    });
    列表.SetListItemData(Record("1", {"a"}) + Record("2", {"b"}));
    testing_support::Click("按钮1");
    EXPECT_EQ(log_, (Log{"first starts", "OnFocus", "OnCheck", "OnListDoubleClick",
                         "first ends, box 10", "OnTabNotification:1", "OnTabChanged", "OnTick"}));

    log_.clear();
    testing_support::Click("按钮2");
    EXPECT_EQ(log_, Log{"OnButton2"}) << "once the handler ended, a click runs again";
}

// Input that queues up while a handler is busy outside its message processing (a statement that
// waits) was aimed at a window that has changed since: it is dropped when the handler returns,
// as a busy window drops it. What is not input (a tick of the timer) still follows, and input
// made after the handler returned is taken.
TEST_F(RuntimeTest, InputQueuedWhileAHandlerIsBusyIsDroppedWhenItReturns) {
    Start([this](platform::gui::Handlers& handlers) {
        handlers.Add("OnTick", [this] {
            log_.push_back("OnTick");
            时钟.SetInterval(0);
        });
        handlers.Add("OnButton1", [this] {
            log_.push_back("busy");
            时钟.SetInterval(1);
            QWidget* box = WindowWidget()->findChild<QWidget*>(QStringLiteral("普通框"));
            std::thread operatorInput([box] {
                PostClick(QStringLiteral("按钮2"));
                PostClick(QStringLiteral("选择框"));
                for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                    QApplication::postEvent(box, new QKeyEvent(type, Qt::Key_X, {}, "x"));
                }
            });
            operatorInput.join();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        });
    });
    普通框.SetText("");
    const bool ticked = 选择框.Ticked();
    testing_support::Click("按钮1");
    testing_support::Wait(50);
    EXPECT_EQ(log_, (Log{"busy", "OnTick"}));
    EXPECT_EQ(选择框.Ticked(), ticked);
    EXPECT_EQ(普通框.Text(), "");

    log_.clear();
    testing_support::Click("按钮2");
    EXPECT_EQ(log_, Log{"OnButton2"});
}

TEST_F(RuntimeTest, ClosingTheWindowWaitsForTheRunningHandler) {
    Start([this](platform::gui::Handlers& handlers) {
        handlers.Add("OnButton1", [this] {
            testing_support::CloseWindow();
            log_.push_back("handler ends");
        });
    });
    testing_support::Click("按钮1");
    EXPECT_EQ(log_, (Log{"handler ends", "OnDestroyed"}));
    EXPECT_FALSE(WindowWidget()->isVisible());
    window_.reset();
    EXPECT_EQ(log_.size(), 2u);  // destroyed once only
}

TEST_F(RuntimeTest, TheCreatedEventRunsBeforeTheWindowShowsAndDestroyedWhenItGoes) {
    bool shownWhenCreated = true;
    Start([&](platform::gui::Handlers& handlers) {
        handlers.Add("OnCreated", [&] {
            shownWhenCreated = WindowWidget()->isVisible();
            窗口.SetTitle("新标题");
            窗口.SetSize(300, 200);
        });
    });
    EXPECT_FALSE(shownWhenCreated);
    EXPECT_TRUE(WindowWidget()->isVisible());
    EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk("新标题"));
    EXPECT_EQ(testing_support::WindowPlace().width, 300);
    EXPECT_EQ(testing_support::WindowPlace().height, 200);
    window_.reset();
    EXPECT_EQ(log_, Log{"OnDestroyed"});
}

TEST_F(RuntimeTest, AnEventWithoutAHandlerDoesNothing) {
    window_ = platform::gui::CreateFormWindow(Form(), platform::gui::Handlers());
    testing_support::Click("按钮1");
    testing_support::ClickTab("选择夹", 1);
    EXPECT_EQ(选择夹.CurrentTab(), 1);
}

}  // namespace
