#pragma once
// A small form with one unit of every kind, and handlers that log which events arrived.
#include <string>
#include <vector>

#include "platform/gui/form.h"
#include "platform/gui/handlers.h"
#include "platform/gui/units.h"

namespace test_form {

platform::gui::Form Form();

// Handlers for every binding of Form(); each appends its name (and a tab notification's
// argument, as "name:argument") to log.
platform::gui::Handlers LoggingHandlers(std::vector<std::string>& log);

inline constexpr platform::gui::Window 窗口{"窗口"};
inline constexpr platform::gui::Button 按钮1{"按钮1"};
inline constexpr platform::gui::Button 按钮2{"按钮2"};
inline constexpr platform::gui::EditBox 数字框{"数字框"};
inline constexpr platform::gui::EditBox 普通框{"普通框"};
inline constexpr platform::gui::EditBox 密码框{"密码框"};
inline constexpr platform::gui::EditBox 多行框{"多行框"};
inline constexpr platform::gui::EditBox 焦点框{"焦点框"};
inline constexpr platform::gui::GroupBox 分组框{"分组框"};
inline constexpr platform::gui::EditBox 组内框{"组内框"};
inline constexpr platform::gui::Label 组内标签{"组内标签"};
inline constexpr platform::gui::CheckBox 选择框{"选择框"};
inline constexpr platform::gui::TabStrip 选择夹{"选择夹"};
inline constexpr platform::gui::Label 页内标签{"页内标签"};
inline constexpr platform::gui::ReportList 列表{"列表"};
inline constexpr platform::gui::Timer 时钟{"时钟"};
inline constexpr platform::gui::FileDialog 对话框{"对话框"};

}  // namespace test_form
