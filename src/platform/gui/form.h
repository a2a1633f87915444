#pragma once
// A form table: the window, its units and its pop-up menu as data, one row per unit. The GUI
// runtime builds the widgets from it. Every text is GBK.
#include <optional>
#include <string>
#include <vector>

namespace platform::gui {

enum class UnitKind {
    Window,
    TabStrip,
    GroupBox,
    Label,
    EditBox,
    CheckBox,
    Button,
    ReportList,
    Timer,
    FileDialog,
};

enum class InputMode {
    Normal,
    DigitsOnly,  // nothing but the characters of a whole number can be typed
    Masked,      // every character shows as "*"
    MultiLine,   // several lines, with a vertical scroll bar
};

// The events that a unit can raise. TabNotification carries one integer; the others none.
enum class Event {
    Created,          // window: before the operator works with it
    Destroyed,        // window: about to be destroyed
    Click,            // button, or check box toggled by the operator
    GotFocus,         // edit box
    DoubleClick,      // edit box, list
    RightClick,       // list
    TabChanged,       // tab strip: the current tab changed
    TabNotification,  // tab strip: the second notification, with the clicked tab's index
    Tick,             // timer
};

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Left and top relative to the parent's client area (the screen for the window).
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Font {
    std::string family{};
    int pixelHeight = 0;
};

struct ListColumn {
    std::string caption{};
    int width = 0;
};

struct Tab {
    std::string caption{};
    std::string hint{};  // empty: no hint
    std::optional<Rgb> hintColour{};
};

struct EventBinding {
    Event event{};
    std::string handler{};  // the name under which Handlers holds the function
};

enum class FileDialogKind { Open = 0, Save = 1 };

struct Unit {
    std::string name{};
    UnitKind kind = UnitKind::Label;
    std::string parent{};  // empty for the window and for units directly on it
    int page = -1;         // the tab of a tab-strip parent whose page holds the unit
    Place place{};
    bool visible = true;
    bool disabled = false;
    bool tabStop = false;
    int focusOrder = 0;     // 1, 2, ... for tab stops with a place in the order; 0 otherwise
    std::string caption{};  // window title, group box, check box and button captions
    std::string text{};     // edit box and label text
    InputMode input = InputMode::Normal;
    bool wraps = false;
    std::optional<Rgb> colour{};  // text colour
    bool ticked = false;
    std::vector<ListColumn> columns{};
    std::vector<Tab> tabs{};
    int currentTab = 0;
    std::optional<Font> font{};
    int interval = 0;                // timer, in milliseconds; 0: stopped
    std::string filter{};            // file dialog: "description|pattern"
    std::string defaultExtension{};  // file dialog, without the dot
    std::string dialogTitle{};       // file dialog
    std::vector<EventBinding> events{};
};

// One item of the pop-up menu tree, in order; level 0 is the top item.
struct MenuItem {
    int level = 0;
    std::string caption{};
    bool shown = true;
    std::string handler{};  // empty: no handler (groups, submenus, items without action)
};

struct Form {
    std::vector<Unit> units{};  // the window first; later units lie above earlier ones
    std::vector<MenuItem> menu{};
};

}  // namespace platform::gui
