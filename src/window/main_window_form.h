#pragma once
// The form of the program's one window, MainWindow, and the handles by which the system's code
// addresses its units.
#include <vector>

#include "platform/gui/form.h"
#include "platform/gui/units.h"

const platform::gui::Form& MainWindowForm();

// The 32 leaves under 商品分类变更, in menu order: one group per main category with goods in tab
// order, one leaf per sub-category in tab order. Their handler names bind them (Handlers::Add).
std::vector<const platform::gui::MenuItem*> CategoryMoveMenuLeaves();

inline constexpr platform::gui::Window MainWindow{"MainWindow"};

// The category view.
inline constexpr platform::gui::TabStrip 高级选择夹1{"高级选择夹1"};
inline constexpr platform::gui::GroupBox 分组框3{"分组框3"};
inline constexpr platform::gui::Label 标签3{"标签3"};
inline constexpr platform::gui::TabStrip 高级选择夹2{"高级选择夹2"};
inline constexpr platform::gui::ReportList 超级列表框1{"超级列表框1"};
inline constexpr platform::gui::Timer 时钟1{"时钟1"};
inline constexpr platform::gui::FileDialog 通用对话框1{"通用对话框1"};

// The connection panel and the help box.
inline constexpr platform::gui::GroupBox 分组框1{"分组框1"};
inline constexpr platform::gui::Label 标签2{"标签2"};
inline constexpr platform::gui::EditBox 编辑框5{"编辑框5"};
inline constexpr platform::gui::Label 标签5{"标签5"};
inline constexpr platform::gui::EditBox 编辑框6{"编辑框6"};
inline constexpr platform::gui::CheckBox 选择框4{"选择框4"};
inline constexpr platform::gui::Label 标签6{"标签6"};
inline constexpr platform::gui::EditBox 编辑框9{"编辑框9"};
inline constexpr platform::gui::Label 标签7{"标签7"};
inline constexpr platform::gui::EditBox 编辑框7{"编辑框7"};
inline constexpr platform::gui::Label 标签8{"标签8"};
inline constexpr platform::gui::EditBox 编辑框8{"编辑框8"};
inline constexpr platform::gui::Button 连接数据库{"连接数据库"};
inline constexpr platform::gui::CheckBox 选择框3{"选择框3"};
inline constexpr platform::gui::GroupBox 分组框4{"分组框4"};
inline constexpr platform::gui::Label 标签9{"标签9"};

// The editor panel.
inline constexpr platform::gui::GroupBox 分组框2{"分组框2"};
inline constexpr platform::gui::EditBox 编辑框1{"编辑框1"};
inline constexpr platform::gui::Button 修改按钮{"修改按钮"};
inline constexpr platform::gui::Label 标签1{"标签1"};
inline constexpr platform::gui::EditBox 编辑框2{"编辑框2"};
inline constexpr platform::gui::Button 删除按钮{"删除按钮"};
inline constexpr platform::gui::EditBox 编辑框3{"编辑框3"};
inline constexpr platform::gui::Button 添加按钮{"添加按钮"};
inline constexpr platform::gui::EditBox 编辑框4{"编辑框4"};
inline constexpr platform::gui::Label 标签10{"标签10"};
inline constexpr platform::gui::EditBox 编辑框13{"编辑框13"};
inline constexpr platform::gui::Button 排序按钮{"排序按钮"};
inline constexpr platform::gui::CheckBox 选择框1{"选择框1"};
inline constexpr platform::gui::CheckBox 选择框2{"选择框2"};
inline constexpr platform::gui::EditBox 编辑框10{"编辑框10"};
inline constexpr platform::gui::Label 标签4{"标签4"};
inline constexpr platform::gui::CheckBox 选择框6{"选择框6"};
inline constexpr platform::gui::EditBox 编辑框11{"编辑框11"};
inline constexpr platform::gui::CheckBox 选择框5{"选择框5"};
inline constexpr platform::gui::Button 批量添加{"批量添加"};
inline constexpr platform::gui::Button 批量删除{"批量删除"};
inline constexpr platform::gui::EditBox 编辑框12{"编辑框12"};
inline constexpr platform::gui::CheckBox 选择框7{"选择框7"};
inline constexpr platform::gui::Button 导出商城{"导出商城"};
inline constexpr platform::gui::Button 导入商城{"导入商城"};
