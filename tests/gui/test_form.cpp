/*
 * Describes the form that the GUI runtime tests open, and builds handlers that log the events it
 * raises. Names tie the pieces together. A child gives its parent's name, and each event binding
 * gives a handler name. LoggingHandlers then registers a logger under each of those names, so the
 * log shows which binding fired and in what order. The unit constants in the header reach the same
 * units by these names.
 */
#include "gui/test_form.h"

namespace test_form {

using platform::gui::Event;
using platform::gui::InputMode;
using platform::gui::UnitKind;

platform::gui::Form Form() {
    platform::gui::Form form;
    // In the runtime tests the second, third and fourth place numbers act as top, width and
    // height, and children sit inside their parent. 组内框 at top 120 in a group box 100 high starts
    // hidden and shows once the box is 140 high. 页内标签 with page 1 shows only while tab 1 is
    // current. 时钟 does not tick until its interval is set.
    form.units = {
        {.name = "窗口",
         .kind = UnitKind::Window,
         .place = {10, 10, 400, 300},
         .caption = "测试窗口",
         .events = {{Event::Created, "OnCreated"}, {Event::Destroyed, "OnDestroyed"}}},
        {.name = "按钮1",
         .kind = UnitKind::Button,
         .place = {5, 5, 60, 24},
         .caption = "一",
         .events = {{Event::Click, "OnButton1"}}},
        {.name = "按钮2",
         .kind = UnitKind::Button,
         .place = {70, 5, 60, 24},
         .caption = "二",
         .events = {{Event::Click, "OnButton2"}}},
        {.name = "数字框",
         .kind = UnitKind::EditBox,
         .place = {5, 35, 60, 20},
         .input = InputMode::DigitsOnly},
        {.name = "普通框", .kind = UnitKind::EditBox, .place = {70, 35, 60, 20}},
        {.name = "密码框",
         .kind = UnitKind::EditBox,
         .place = {135, 35, 60, 20},
         .input = InputMode::Masked},
        {.name = "多行框",
         .kind = UnitKind::EditBox,
         .place = {5, 60, 90, 80},
         .text = "1\r\n2\r\n",
         .input = InputMode::MultiLine,
         .events = {{Event::DoubleClick, "OnLinesDoubleClick"}}},
        {.name = "焦点框",
         .kind = UnitKind::EditBox,
         .place = {100, 60, 60, 20},
         .events = {{Event::GotFocus, "OnFocus"}}},
        {.name = "分组框",
         .kind = UnitKind::GroupBox,
         .place = {200, 5, 150, 100},
         .caption = "组"},
        {.name = "组内标签",
         .kind = UnitKind::Label,
         .parent = "分组框",
         .place = {10, 10, 60, 16},
         .text = "标签"},
        {.name = "组内框",
         .kind = UnitKind::EditBox,
         .parent = "分组框",
         .place = {10, 120, 60, 20}},
        {.name = "选择框",
         .kind = UnitKind::CheckBox,
         .place = {100, 85, 90, 16},
         .caption = "勾",
         .ticked = true,
         .events = {{Event::Click, "OnCheck"}}},
        {.name = "选择夹",
         .kind = UnitKind::TabStrip,
         .place = {0, 150, 200, 120},
         .tabs = {{"零"}, {"一"}, {"二"}},
         .events = {{Event::TabChanged, "OnTabChanged"},
                    {Event::TabNotification, "OnTabNotification"}}},
        {.name = "页内标签",
         .kind = UnitKind::Label,
         .parent = "选择夹",
         .page = 1,
         .place = {5, 30, 60, 16},
         .text = "页一"},
        {.name = "列表",
         .kind = UnitKind::ReportList,
         .place = {210, 150, 180, 120},
         .columns = {{"甲", 60}, {"乙", 60}, {"丙", 60}},
         .events = {{Event::DoubleClick, "OnListDoubleClick"},
                    {Event::RightClick, "OnListRightClick"}}},
        {.name = "时钟", .kind = UnitKind::Timer, .events = {{Event::Tick, "OnTick"}}},
        {.name = "对话框",
         .kind = UnitKind::FileDialog,
         .filter = "备份文件|*.sql",
         .defaultExtension = "sql",
         .dialogTitle = "备份"},
    };
    // The three handler names given here are also registered by LoggingHandlers, so a chosen menu
    // item can log its name.
    form.menu = {
        {0, "顶", false},   {1, "甲", true, "OnMenuA"}, {1, "乙"}, {2, "乙一", true, "OnMenuB1"},
        {2, "隐藏", false}, {1, "丙", true, "OnMenuC"},
    };
    return form;
}

platform::gui::Handlers LoggingHandlers(std::vector<std::string>& log) {
    platform::gui::Handlers handlers;
    for (const char* name :
         {"OnCreated", "OnDestroyed", "OnButton1", "OnButton2", "OnLinesDoubleClick", "OnFocus",
          "OnCheck", "OnTabChanged", "OnListDoubleClick", "OnListRightClick", "OnTick", "OnMenuA",
          "OnMenuB1", "OnMenuC"}) {
        // name points to a string literal, so capturing the pointer by value stays valid. log is
        // captured by reference and must outlive every window using these handlers; RuntimeTest
        // declares log_ before window_, so the window is destroyed first.
        handlers.Add(name, [&log, name] { log.push_back(name); });
    }
    // The tab notification carries the tab index, so it is added with an argument; a click on tab
    // 1 logs "OnTabNotification:1".
    handlers.AddWithArgument("OnTabNotification", [&log](int tab) {
        log.push_back("OnTabNotification:" + std::to_string(tab));
    });
    return handlers;
}

}  // namespace test_form
