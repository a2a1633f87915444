// MainWindow as its form builds it, before any handler of the program has changed it: every
// unit with its place and design values, the focus order, the input modes, the tab strips, the
// pop-up menu and the editor panel's two heights.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

#include "platform/gui/form_window_property.h"
#include "platform/gui/interactions.h"
#include "platform/gui/qt_interactions.h"
#include "platform/text/gbk.h"
#include "shop/category_table.h"
#include "support/gbk_text.h"
#include "support/gui_operator.h"
#include "window/main_window.h"
#include "window/main_window_form.h"

namespace {

using platform::FromGbk;
using testing_support::Gbk;
using Log = std::vector<std::string>;

// Returns the first top-level widget whose kFormWindowProperty is true, or null when there is
// none.
QWidget* WindowWidget() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->property(platform::gui::kFormWindowProperty).toBool()) {
            return widget;
        }
    }
    return nullptr;
}

// Looks a unit up by its GBK name converted to the Qt object name. WidgetType narrows the search,
// and a missing unit or wrong type gives null. Requires the form window to exist.
template <class WidgetType = QWidget>
WidgetType* Widget(const char* unit) {
    return WindowWidget()->findChild<WidgetType*>(FromGbk(unit));
}

// Every handler name that the form binds, each logging its own name when run.
platform::gui::Handlers LoggingHandlers(Log& log) {
    platform::gui::Handlers handlers;
    auto add = [&](const std::string& name) {
        if (!name.empty()) {
            handlers.Add(name, [&log, name] { log.push_back(name); });
        }
    };
    for (const platform::gui::Unit& unit : MainWindowForm().units) {
        for (const platform::gui::EventBinding& binding : unit.events) {
            add(binding.handler);
        }
    }
    for (const platform::gui::MenuItem& item : MainWindowForm().menu) {
        add(item.handler);
    }
    return handlers;
}

// Members are built in declaration order. So log_ exists before LoggingHandlers captures it, and
// useAnswers_ sends interactions to answers_ before the window is made. window_ is destroyed
// first, while its handlers' log_ is still alive.
class MainWindowFormTest : public testing::Test {
protected:
    MainWindowFormTest()
        : window_(platform::gui::CreateFormWindow(MainWindowForm(), LoggingHandlers(log_))) {
        // Clears whatever building the window logged, so each test sees only handlers run after
        // construction.
        log_.clear();
    }

    Log log_;
    platform::gui::ScriptedInteractions answers_;
    platform::gui::InteractionsOverride useAnswers_{answers_};
    std::unique_ptr<platform::gui::FormWindow> window_;
};

// The window is 888 by 751 at (50, 50), has no menu bar, and its icon must fill 64 by 64.
TEST_F(MainWindowFormTest, TheWindowHasItsTitlePlaceAndNoMenuBar) {
    EXPECT_EQ(Gbk(testing_support::WindowTitle()), Gbk("KeloVarnou商城编辑器  Tovrel☆Quenmi"));
    const platform::gui::Place place = testing_support::WindowPlace();
    EXPECT_EQ(std::vector<int>({place.left, place.top, place.width, place.height}),
              std::vector<int>({50, 50, 888, 751}));
    EXPECT_EQ(WindowWidget()->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(WindowWidget()->windowIcon().actualSize(QSize(64, 64)), QSize(64, 64));
}

// Places are relative to each unit's parent and kept as designed, including the negative tops of
// 分组框1 and 分组框2.
TEST_F(MainWindowFormTest, EveryUnitHasItsParentAndPlace) {
    struct Expected {
        const char* unit;
        const char* parent;  // "" for the window
        int left, top, width, height;
    };
    const Expected units[] = {
        {"高级选择夹1", "", 0, 0, 642, 544},        {"分组框3", "高级选择夹1", 2, 24, 638, 518},
        {"标签3", "分组框3", 7, 12, 623, 500},      {"高级选择夹2", "", 2, 23, 640, 518},
        {"超级列表框1", "", 1, 46, 640, 515},       {"分组框1", "", 645, -1, 231, 145},
        {"标签2", "分组框1", 8, 10, 40, 16},        {"编辑框5", "分组框1", 49, 10, 166, 20},
        {"标签5", "分组框1", 8, 34, 40, 16},        {"编辑框6", "分组框1", 49, 33, 64, 20},
        {"选择框4", "分组框1", 120, 36, 90, 16},    {"标签6", "分组框1", 8, 58, 50, 16},
        {"编辑框9", "分组框1", 69, 56, 133, 20},    {"标签7", "分组框1", 8, 83, 28, 16},
        {"编辑框7", "分组框1", 49, 80, 60, 20},     {"标签8", "分组框1", 120, 83, 28, 16},
        {"编辑框8", "分组框1", 155, 80, 60, 20},    {"连接数据库", "分组框1", 119, 106, 96, 22},
        {"选择框3", "分组框1", 10, 111, 100, 16},   {"分组框4", "", 645, 143, 231, 169},
        {"标签9", "分组框4", 11, 9, 216, 150},      {"分组框2", "", 646, 137, 232, 564},
        {"编辑框1", "分组框2", 57, 18, 60, 20},     {"修改按钮", "分组框2", 140, 17, 60, 24},
        {"标签1", "分组框2", 8, 24, 40, 88},        {"编辑框2", "分组框2", 57, 42, 60, 20},
        {"删除按钮", "分组框2", 140, 51, 60, 24},   {"编辑框3", "分组框2", 57, 66, 60, 20},
        {"添加按钮", "分组框2", 140, 85, 60, 24},   {"编辑框4", "分组框2", 57, 91, 60, 20},
        {"标签10", "分组框2", 8, 116, 90, 24},      {"编辑框13", "分组框2", 100, 117, 125, 20},
        {"排序按钮", "分组框2", 16, 144, 100, 24},  {"选择框1", "分组框2", 3, 172, 72, 16},
        {"选择框2", "分组框2", 75, 172, 118, 16},   {"编辑框10", "分组框2", 40, 192, 60, 20},
        {"标签4", "分组框2", 8, 195, 25, 39},       {"选择框6", "分组框2", 109, 195, 105, 16},
        {"编辑框11", "分组框2", 40, 216, 60, 20},   {"选择框5", "分组框2", 109, 219, 105, 16},
        {"批量添加", "分组框2", 8, 246, 90, 24},    {"批量删除", "分组框2", 109, 246, 110, 24},
        {"编辑框12", "分组框2", 10, 280, 112, 270}, {"选择框7", "分组框2", 128, 280, 98, 40},
        {"导出商城", "分组框2", 133, 502, 88, 22},  {"导入商城", "分组框2", 133, 531, 88, 22},
    };
    for (const Expected& expected : units) {
        SCOPED_TRACE(platform::GbkToUtf8(expected.unit));
        QWidget* widget = Widget(expected.unit);
        ASSERT_NE(widget, nullptr);
        const platform::gui::Place place = testing_support::PlaceOf(expected.unit);
        EXPECT_EQ(std::vector<int>({place.left, place.top, place.width, place.height}),
                  std::vector<int>({expected.left, expected.top, expected.width, expected.height}));
        // Units on a tab page lie on the page of their strip; the others on their parent.
        QWidget* parent = widget->parentWidget();
        // An unnamed direct parent is taken as a page and skipped to reach the named strip. For
        // 分组框3 that gives 高级选择夹1.
        if (parent->objectName().isEmpty()) {
            parent = parent->parentWidget();
        }
        // An empty parent string stands for the window itself.
        EXPECT_EQ(parent, *expected.parent ? Widget(expected.parent) : WindowWidget());
        // As designed every unit shows and only 选择框5 is unavailable.
        EXPECT_TRUE(testing_support::IsShown(expected.unit));
        EXPECT_EQ(testing_support::IsEnabled(expected.unit),
                  std::string(expected.unit) != "选择框5");
    }
    // The window's 48 controls: the 46 above, the timer and the file dialog.
    EXPECT_EQ(std::size(units), 46u);
    EXPECT_EQ(MainWindowForm().units.size(), 49u);
    // 时钟1 is a QTimer, so it is found by that type rather than as a widget.
    EXPECT_NE(WindowWidget()->findChild<QTimer*>(FromGbk("时钟1")), nullptr);
}

// Texts come back through TextOf in GBK. Multi-line texts keep their CRLFs, as in 标签10 and the
// five id lines of 编辑框12.
TEST_F(MainWindowFormTest, UnitsShowTheirDesignTexts) {
    struct Expected {
        const char* unit;
        const char* text;
    };
    for (const Expected& expected : {
             Expected{"分组框3", "软件说明--必看!"},
             Expected{"标签2", "服务名"},
             Expected{"编辑框5", ""},
             Expected{"标签5", "端口"},
             Expected{"编辑框6", "1433"},
             Expected{"选择框4", "机器名 - IP"},
             Expected{"标签6", "数据库名"},
             Expected{"编辑框9", "World"},
             Expected{"标签7", "账户"},
             Expected{"编辑框7", "sa"},
             Expected{"标签8", "密码"},
             Expected{"编辑框8", ""},
             Expected{"连接数据库", "连接数据库"},
             Expected{"选择框3", "开启信任连接"},
             Expected{"编辑框1", ""},
             Expected{"修改按钮", "修改"},
             Expected{"标签1", "物品ID        数量          原价          折扣价"},
             Expected{"编辑框2", "1"},
             Expected{"删除按钮", "删除"},
             Expected{"编辑框3", "18888"},
             Expected{"添加按钮", "添加"},
             Expected{"编辑框4", "188"},
             Expected{"标签10", "商品有效期(秒)\r\n(0为永久)"},
             Expected{"编辑框13", "0"},
             Expected{"排序按钮", "重新排序(重要)"},
             Expected{"选择框1", "高级模式"},
             Expected{"选择框2", "操作商品后不刷新"},
             Expected{"编辑框10", "48965"},
             Expected{"标签4", "ID头      ID尾"},
             Expected{"选择框6", "过滤重复商品"},
             Expected{"编辑框11", "48992"},
             Expected{"选择框5", "表格批量添加"},
             Expected{"批量添加", "批量添加商品"},
             Expected{"批量删除", "批量删除勾选商品"},
             Expected{"编辑框12", "46708\r\n46767\r\n46857\r\n46158\r\n46797\r\n"},
             Expected{"选择框7", "批量导入前清空小类(限表格)"},
             Expected{"导出商城", "导出商城"},
             Expected{"导入商城", "导入商城"},
         }) {
        EXPECT_EQ(Gbk(testing_support::TextOf(expected.unit)), Gbk(expected.text))
            << platform::GbkToUtf8(expected.unit);
    }
    const std::string help = testing_support::TextOf("标签9");
    // rfind from position 0 can only match at the start, so this checks a prefix of 标签9's help
    // text and leaves the example after it unchecked.
    EXPECT_EQ(help.rfind("信任连接:软件和数据库在一台机器上\r\n\r\n一般只需要在服务名那输入\r\n"
                         "计算机名\\数据库名\r\n例如:  ",
                         0),
              0u);
    EXPECT_NE(help.find("\r\n\r\n密码连接:这个适合老手.\r\n\r\n小白可自行百度\r\n"
                        "关键词[mssql2008 1433 端口]"),
              std::string::npos);
    EXPECT_NE(testing_support::TextOf("标签3").find(
                  "备注:程序会在库里添加一个名为[item_shop0]的空库,用来排序商城物品所用."),
              std::string::npos);
    // Of the seven check boxes, 选择框3, 4 and 6 start ticked and the other four do not.
    EXPECT_TRUE(选择框3.Ticked());
    EXPECT_TRUE(选择框4.Ticked());
    EXPECT_TRUE(选择框6.Ticked());
    for (auto box : {选择框1, 选择框2, 选择框5, 选择框7}) {
        EXPECT_FALSE(box.Ticked()) << platform::GbkToUtf8(box.Name());
    }
}

TEST_F(MainWindowFormTest, LabelsWrapAndCarryTheirColours) {
    struct Expected {
        const char* unit;
        bool wraps;
        QColor colour;
    };
    // The default text colour is taken from the uncoloured 标签2, so the expected black follows the
    // platform palette.
    const QColor black = Widget("标签2")->palette().color(QPalette::WindowText);
    for (const Expected& expected :
         {Expected{"标签3", true, QColor(0, 96, 192)}, Expected{"标签9", true, black},
          Expected{"标签1", true, QColor(128, 0, 0)}, Expected{"标签10", true, QColor(0, 96, 192)},
          Expected{"标签4", true, QColor(128, 0, 0)}, Expected{"标签2", false, black}}) {
        auto* label = Widget<QLabel>(expected.unit);
        EXPECT_EQ(label->wordWrap(), expected.wraps) << platform::GbkToUtf8(expected.unit);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), expected.colour)
            << platform::GbkToUtf8(expected.unit);
    }
    EXPECT_EQ(Widget("分组框3")->palette().color(QPalette::WindowText), QColor(128, 0, 128));
    // 编辑框13 is an edit box, whose typed text uses the Text role rather than WindowText.
    EXPECT_EQ(Widget("编辑框13")->palette().color(QPalette::Text), QColor(0, 96, 192));
}

// Walks Qt's focus chain once round from 编辑框5, keeping form units that accept Tab focus. The first
// 14 must follow the numbered order. The 8 after them are compared only as a set, so their order
// is free.
TEST_F(MainWindowFormTest, TabStopsFollowTheFocusOrder) {
    std::vector<std::string> order;
    QWidget* widget = Widget("编辑框5");
    do {
        const bool isUnit =
            std::any_of(MainWindowForm().units.begin(), MainWindowForm().units.end(),
                        [&](const platform::gui::Unit& unit) {
                            return FromGbk(unit.name) == widget->objectName();
                        });
        // Matching by object name drops the widgets Qt adds inside units, whose names are not unit
        // names.
        if ((widget->focusPolicy() & Qt::TabFocus) && isUnit) {
            order.push_back(platform::ToGbk(widget->objectName()));
        }
        widget = widget->nextInFocusChain();
    } while (widget != Widget("编辑框5"));
    const std::vector<std::string> numbered{
        "编辑框5", "编辑框6", "编辑框7", "编辑框8",  "编辑框9",  "连接数据库", "编辑框1",
        "编辑框2", "编辑框3", "编辑框4", "编辑框13", "排序按钮", "编辑框10",   "编辑框11"};
    // 14 + 8 = 22 stops in all; on a mismatch the full order is printed.
    ASSERT_EQ(order.size(), numbered.size() + 8) << testing::PrintToString(order);
    EXPECT_TRUE(std::equal(numbered.begin(), numbered.end(), order.begin()));
    EXPECT_EQ(std::set<std::string>(order.begin() + numbered.size(), order.end()),
              (std::set<std::string>{"超级列表框1", "选择框3", "选择框4", "批量添加", "批量删除",
                                     "编辑框12", "导出商城", "导入商城"}));
}

// The digit boxes drop every non-digit as it is typed, so "4a6b7-0." leaves "4670" and minus signs
// and points are refused too. The text boxes keep commas as typed. 编辑框8 keeps its text but shows
// one * per character: "密码pw" is four characters, hence "****".
TEST_F(MainWindowFormTest, DigitsOnlyBoxesRefuseLettersThePortTakesAnyTextThePasswordMasks) {
    for (const char* unit :
         {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框10", "编辑框11", "编辑框13"}) {
        platform::gui::EditBox box(unit);
        box.SetText("");
        testing_support::TypeText(unit, "4a6b7-0.");
        EXPECT_EQ(Gbk(box.Text()), Gbk("4670")) << platform::GbkToUtf8(unit);
    }
    for (const char* unit : {"编辑框5", "编辑框6", "编辑框7", "编辑框9"}) {
        platform::gui::EditBox box(unit);
        box.SetText("");
        testing_support::TypeText(unit, "db,1433");
        EXPECT_EQ(Gbk(box.Text()), Gbk("db,1433")) << platform::GbkToUtf8(unit);
    }
    testing_support::TypeText("编辑框8", "密码pw");
    EXPECT_EQ(Gbk(编辑框8.Text()), Gbk("密码pw"));
    EXPECT_EQ(Gbk(testing_support::DisplayedText("编辑框8")), Gbk("****"));

    // 编辑框12 is a plain-text edit whose vertical scroll bar is always shown.
    auto* lines = Widget<QPlainTextEdit>("编辑框12");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// The main strip shows the 10 CategoryTable captions. The sub strip's 7 tabs take category 0's
// subcategories and stay empty beyond them. The design opens main tab 8 and sub tab 0.
TEST_F(MainWindowFormTest, TheTabStripsShowTheCategoryTablesCaptionsInASongStyleFont) {
    ASSERT_EQ(CategoryTable.size(), 10u);
    for (int tab = 0; tab < 10; ++tab) {
        EXPECT_EQ(高级选择夹1.TabCaption(tab), CategoryTable[tab].Caption) << tab;
    }
    const auto& recommended = CategoryTable[0].SubCategories;
    for (int tab = 0; tab < 7; ++tab) {
        EXPECT_EQ(高级选择夹2.TabCaption(tab),
                  tab < static_cast<int>(recommended.size()) ? recommended[tab].Caption : "")
            << tab;
    }
    EXPECT_EQ(高级选择夹1.CurrentTab(), 8);
    EXPECT_EQ(高级选择夹2.CurrentTab(), 0);

    auto* mainBar = Widget("高级选择夹1")->findChild<QTabBar*>();
    auto* subBar = Widget("高级选择夹2")->findChild<QTabBar*>();
    for (QTabBar* bar : {mainBar, subBar}) {
        // QFontInfo reports the font actually matched, so the serif font must be installed for
        // this to pass.
        const QFontInfo font(bar->font());
        EXPECT_EQ(font.family(), QStringLiteral("Noto Serif CJK SC"));
        EXPECT_EQ(font.pixelSize(), 12);
        EXPECT_EQ(font.weight(), QFont::Normal);
    }
    // Only main tabs 8 and 9 carry tool tips, while every sub tab carries the same HTML tip.
    for (int tab = 0; tab < 10; ++tab) {
        EXPECT_EQ(mainBar->tabToolTip(tab).isEmpty(), tab != 8 && tab != 9) << tab;
    }
    for (int tab = 0; tab < 7; ++tab) {
        EXPECT_EQ(subBar->tabToolTip(tab),
                  QStringLiteral("<font color=\"#0000ff\">点我刷新内容</font>"));
    }
    // The list covers the sub strip's page area and leaves its row of tabs free.
    EXPECT_LE(23 + subBar->height(), 46);
}

// Qt paints later siblings over earlier ones, so this order stacks the list over the sub strip
// over the main strip.
TEST_F(MainWindowFormTest, TheListLiesAboveTheSubStripAboveTheMainStrip) {
    const QObjectList children = WindowWidget()->children();
    const auto position = [&](const char* unit) { return children.indexOf(Widget(unit)); };
    EXPECT_LT(position("高级选择夹1"), position("高级选择夹2"));
    EXPECT_LT(position("高级选择夹2"), position("超级列表框1"));
}

// 分组框3 lies on main tab 8's page, so tab 0 hides it and its label 标签3, and returning to tab 8
// shows them again.
TEST_F(MainWindowFormTest, TheHelpPageShowsOnlyWhileItsTabIsCurrent) {
    EXPECT_TRUE(testing_support::IsShown("分组框3"));
    高级选择夹1.SetCurrentTab(0);
    EXPECT_FALSE(testing_support::IsShown("分组框3"));
    EXPECT_FALSE(testing_support::IsShown("标签3"));
    高级选择夹1.SetCurrentTab(8);
    EXPECT_TRUE(testing_support::IsShown("标签3"));
}

TEST_F(MainWindowFormTest, TheListHasItsColumnsAndATickBoxInEveryRow) {
    auto* view = Widget<QTreeView>("超级列表框1");
    const std::vector<std::pair<const char*, int>> columns{
        {"ID", 60},   {"物品名", 100}, {"物品ID", 50}, {"数量", 50},
        {"原价", 50}, {"折扣价", 50},  {"说明", 700},  {"有效期", 50}};
    ASSERT_EQ(view->model()->columnCount(), 8);
    for (int column = 0; column < 8; ++column) {
        EXPECT_EQ(view->model()->headerData(column, Qt::Horizontal).toString(),
                  FromGbk(columns[column].first));
        EXPECT_EQ(view->columnWidth(column), columns[column].second);
    }
    EXPECT_EQ(超级列表框1.RowCount(), 0);
    // SetListItemData takes raw rows as they stand. Two copies of one row give the list two rows,
    // and the second must be checkable.
    const std::string row = std::string(1, '\0') + std::string(8, '\xFF') + std::string(8, '\0') +
                            "1" + std::string(2, '\0');
    超级列表框1.SetListItemData(row + row);
    EXPECT_TRUE(view->model()->flags(view->model()->index(1, 0)) & Qt::ItemIsUserCheckable);
}

// The menu is shown for real under QtInteractions. A zero-delay single-shot timer runs while the
// pop-up waits, records each action with its depth and visibility, and closes the menu so
// PopupMenu returns.
TEST_F(MainWindowFormTest, ThePopUpMenuHoldsTheTreeInOrder) {
    // The real menu as the operator sees it: level, caption and whether it shows.
    std::vector<std::tuple<int, std::string, bool>> shown;
    std::function<void(QMenu*, int)> collect = [&](QMenu* menu, int level) {
        for (QAction* action : menu->actions()) {
            shown.emplace_back(level, platform::ToGbk(action->text()), action->isVisible());
            if (action->menu() != nullptr) {
                collect(action->menu(), level + 1);
            }
        }
    };
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        collect(menu, 1);
        menu->close();
    });
    platform::gui::QtInteractions qt;
    platform::gui::InteractionsOverride useQt(qt);
    MainWindow.PopupMenu();

    // Under 数据导出 the third item, 导出当前已打勾, is hidden. 商品分类变更 then holds nine groups with
    // 4+2+5+2+4+2+5+7+1 = 32 leaves.
    std::vector<std::tuple<int, std::string, bool>> expected{
        {1, "数据导出", true},        {2, "导出当前大类全部", true}, {2, "导出当前小类全部", true},
        {2, "导出当前已打勾", false}, {1, "商品分类变更", true},
    };
    const std::vector<std::pair<const char*, std::vector<const char*>>> groups{
        {"推荐", {"新品", "特价", "热销", "礼包"}},
        {"宝石", {"宝石商店", "宝石加工"}},
        {"法宝", {"法宝商店", "法宝合成", "嵌灵", "宝灵", "器魂"}},
        {"装备", {"装备制作", "装备强化"}},
        {"宠物", {"宠物商店", "宠物技能", "宠物百宝", "幻化技能"}},
        {"坐骑", {"坐骑商店", "坐骑强化"}},
        {"珍奇", {"南北杂货", "情缘庆典", "帮派建设", "实力药水", "羽翼"}},
        {"时装", {"套装", "头部", "衣服", "鞋子", "手套", "饰品", "背饰"}},
        {"VIP", {"VIP商品"}}};
    for (const auto& [group, leaves] : groups) {
        expected.emplace_back(2, group, true);
        for (const char* leaf : leaves) {
            expected.emplace_back(3, leaf, true);
        }
    }
    EXPECT_EQ(shown, expected);
    // The form's list also holds the top item that paths such as "更换商品分类/..." start from, which
    // the pop-up does not show as an action.
    EXPECT_EQ(MainWindowForm().menu.size(), expected.size() + 1);  // and the top item
}

// Binds the list's right-click handler to a real PopupMenu so the scripted answers choose items.
// Choosing the hidden 导出当前已打勾 shows the menu once but runs nothing. The next two right clicks, at
// row -1 away from any row, each pick one item and run its handler in order.
TEST_F(MainWindowFormTest, ARightClickOnTheListPopsUpTheMenuWhoseItemsRunTheirHandlers) {
    platform::gui::Handlers handlers = LoggingHandlers(log_);
    handlers.Add("ShowCategoryPopupMenu", [] { MainWindow.PopupMenu(); });
    // The old window is destroyed first, so WindowWidget finds only the new one.
    window_.reset();
    window_ = platform::gui::CreateFormWindow(MainWindowForm(), handlers);
    log_.clear();

    answers_.ChooseNextMenuItem("更换商品分类/数据导出/导出当前已打勾");
    testing_support::RightClickRow("超级列表框1", -1);
    EXPECT_EQ(answers_.MenusShown(), 1);
    EXPECT_TRUE(log_.empty());

    answers_.ChooseNextMenuItem("更换商品分类/数据导出/导出当前大类全部");
    answers_.ChooseNextMenuItem("更换商品分类/商品分类变更/VIP/VIP商品");
    testing_support::RightClickRow("超级列表框1", -1);
    testing_support::RightClickRow("超级列表框1", -1);
    EXPECT_EQ(log_, (Log{"ExportMainCategoryBackup", "MoveSelectedToVipItems"}));
}

// CategoryMoveMenuLeaves must give, in order, one leaf for each subcategory of each main tab that
// MainCategoryWithGoods returns, with that subcategory's menu caption and move handler. Tabs it
// returns null for are skipped. The total of 32 matches the leaves counted in the pop-up menu
// test.
TEST_F(MainWindowFormTest, TheCategoryMoveLeavesFollowTheCategoryTable) {
    const std::vector<const platform::gui::MenuItem*> leaves = CategoryMoveMenuLeaves();
    std::size_t next = 0;
    for (int tab = 0; tab < static_cast<int>(CategoryTable.size()); ++tab) {
        const MainCategory* category = MainCategoryWithGoods(tab);
        if (category == nullptr) {
            continue;
        }
        for (const SubCategory& sub : category->SubCategories) {
            ASSERT_LT(next, leaves.size());
            EXPECT_EQ(leaves[next]->caption, sub.MenuCaption);
            EXPECT_EQ(leaves[next]->handler, sub.MoveHandler);
            ++next;
        }
    }
    EXPECT_EQ(next, 32u);
    EXPECT_EQ(leaves.size(), 32u);
}

// The panel's 24 units split into 13 that show at height 190, the height it gets once connected,
// and 11 that show only at 564.
TEST_F(MainWindowFormTest, TheEditorPanelShowsItsAdvancedPartOnlyAt564Pixels) {
    const std::vector<const char*> upper{"编辑框1",  "修改按钮", "标签1",   "编辑框2", "删除按钮",
                                         "编辑框3",  "添加按钮", "编辑框4", "标签10",  "编辑框13",
                                         "排序按钮", "选择框1",  "选择框2"};
    const std::vector<const char*> advanced{"编辑框10", "标签4",    "选择框6",  "编辑框11",
                                            "选择框5",  "批量添加", "批量删除", "编辑框12",
                                            "选择框7",  "导出商城", "导入商城"};
    ASSERT_EQ(upper.size() + advanced.size(), 24u);
    分组框2.SetHeight(190);
    for (const char* unit : upper) {
        EXPECT_TRUE(testing_support::IsShown(unit)) << platform::GbkToUtf8(unit);
    }
    for (const char* unit : advanced) {
        EXPECT_FALSE(testing_support::IsShown(unit)) << platform::GbkToUtf8(unit);
    }
    // Hidden, the advanced part cannot be reached with the keyboard either.
    EXPECT_FALSE(Widget("编辑框10")->isVisibleTo(WindowWidget()));

    分组框2.SetHeight(564);
    for (const auto& units : {upper, advanced}) {
        for (const char* unit : units) {
            EXPECT_TRUE(testing_support::IsShown(unit)) << platform::GbkToUtf8(unit);
        }
    }
}

// 时钟1 is built with interval 0 and does not fire within 100 ms. Armed at 10 ms, it must run
// ReloadAfterImport within the next 100 ms. It is disarmed before the checks so the log stops
// growing.
TEST_F(MainWindowFormTest, TheTimerTicksOnlyOnceArmed) {
    EXPECT_EQ(testing_support::TimerInterval("时钟1"), 0);
    testing_support::Wait(100);
    EXPECT_TRUE(log_.empty());
    时钟1.SetInterval(10);
    testing_support::Wait(100);
    时钟1.SetInterval(0);
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.front(), "ReloadAfterImport");
}

// Every handler the program supplies must be named somewhere in the form. binary_search requires
// the names from LoggingHandlers to come back sorted.
TEST(MainWindowHandlersTest, EveryHandlerOfTheProgramIsNamedByTheForm) {
    Log unused;
    const std::vector<std::string> named = LoggingHandlers(unused).Names();
    for (const std::string& name : MainWindowHandlers().Names()) {
        EXPECT_TRUE(std::binary_search(named.begin(), named.end(), name)) << name;
    }
}

}  // namespace
