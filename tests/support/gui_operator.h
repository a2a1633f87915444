#pragma once
// A test's operator at the live window: real mouse and key events sent to the named units, and
// reads of what the screen shows. Units are named by their GBK names; texts are GBK.
//
// A test suite built with shop_add_test(... GUI) creates the window offscreen, e.g.
//     platform::gui::ScriptedInteractions answers;          // answers boxes, dialog, menu
//     platform::gui::InteractionsOverride useAnswers(answers);
//     auto window = CreateMainWindow();                      // or CreateFormWindow(form, handlers)
//     testing_support::Click("连接数据库");
#include <memory>
#include <string>
#include <string_view>

#include "platform/gui/form.h"

class QWidget;

namespace testing_support {

// Mouse clicks in the middle of a button or check box (a check box toggles).
void Click(std::string_view unit);
// Key presses of each character into an edit box, after giving it the focus.
void TypeText(std::string_view unit, std::string_view text);
// Gives the focus to an edit box as a mouse click would.
void GiveFocus(std::string_view unit);
// A double-click on an edit box, or on the list's row (-1: below the last row).
void DoubleClick(std::string_view unit, int row = -1);
// Mouse clicks on a row of the list: select it, or right-click it.
void ClickRow(std::string_view list, int row);
void RightClickRow(std::string_view list, int row);
// Toggles the tick box of a row of the list as a click on it would.
void SetRowTicked(std::string_view list, int row, bool ticked);
// A mouse click on a tab of a tab strip (nothing happens on an unavailable tab).
void ClickTab(std::string_view strip, int tab);
// The operator closes the window.
void CloseWindow();
// Lets the window run its event loop for that long.
void Wait(int milliseconds);
// Waits until the window is shown on the screen (on an X server, mapped and exposed).
void WaitForWindowOnScreen();

// Clicks that the operator makes while the window takes no messages (a statement holds it): made
// now, on the window as it is drawn, and handed to the window later from any thread, either
// queued for it as the window system queues input, or made on the X server the window runs on.
class QueuedInput {
public:
    QueuedInput();
    ~QueuedInput();
    QueuedInput(const QueuedInput&) = delete;
    QueuedInput& operator=(const QueuedInput&) = delete;

    // A click in the middle of a button.
    void Click(std::string_view unit);
    // A double-click on a row of the list.
    void DoubleClickRow(std::string_view list, int row);

    // Queues the clicks for the window, in order (once).
    void Post();
    // Makes the clicks on the X server with xdotool and gives the server time to pass them on.
    void MakeOnXServer() const;

private:
    struct Clicks;
    void Add(QWidget* widget, int x, int y, int clicks);
    std::unique_ptr<Clicks> clicks_;
};

std::string WindowTitle();
platform::gui::Place WindowPlace();
// Shown on screen: the unit and all its parents shown, and not wholly outside its parent.
bool IsShown(std::string_view unit);
bool IsEnabled(std::string_view unit);
platform::gui::Place PlaceOf(std::string_view unit);
// The caption of a button, check box or group box; the text of a label or edit box.
std::string TextOf(std::string_view unit);
// What an edit box displays (one "*" per character when masked).
std::string DisplayedText(std::string_view unit);
bool IsTabEnabled(std::string_view strip, int tab);
int TimerInterval(std::string_view timer);

}  // namespace testing_support
