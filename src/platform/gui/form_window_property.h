#pragma once
// The Qt property that marks the top-level widget of the live form's window, so that test code
// finds it among the application's other top-level widgets (menus, dialogs).
namespace platform::gui {

inline constexpr char kFormWindowProperty[] = "shopFormWindow";

}  // namespace platform::gui
