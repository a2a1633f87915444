/*
 * Helpers that the shop window tests use beyond the window itself: counting and locating recorded
 * titles, ticking list rows and reading their names, and ActionDuringOperation. It runs a
 * zero-interval QTimer, so its check runs every time the Qt event loop processes events, also
 * inside a running operation. It takes its action once, on the first check where ready() holds.
 */
#include "shop_window_probe.h"

#include <algorithm>

#include "support/gui_operator.h"
#include "window/main_window_form.h"

namespace testing_support {

int CountOf(const TitleRecorder& titles, const std::string& title) {
    return static_cast<int>(std::count(titles.Titles().begin(), titles.Titles().end(), title));
}

int IndexOf(const TitleRecorder& titles, const std::string& title) {
    const auto& shown = titles.Titles();
    const auto found = std::find(shown.begin(), shown.end(), title);
    // -1 when the title was never shown, which lets tests compare positions or check for absence.
    return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
}

std::string LastOf(const TitleRecorder& titles) {
    return titles.Titles().empty() ? std::string() : titles.Titles().back();
}

void TickRows(const std::vector<int>& rows) {
    for (const int row : rows) {
        // Sets the tick the way the operator's click would, so the window's handlers see it.
        SetRowTicked("超级列表框1", row, true);
    }
}

std::vector<std::string> ListedNames(const std::vector<int>& rows) {
    std::vector<std::string> names;
    for (const int row : rows) {
        // Column 1 holds the item's name.
        names.push_back(超级列表框1.CellText(row, 1));
    }
    return names;
}

ActionDuringOperation::ActionDuringOperation(std::function<bool()> ready,
                                             std::function<void()> action) {
    // An interval of 0 fires on every pass of the event loop, including nested loops inside an
    // operation.
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this, ready = std::move(ready), action = std::move(action)] {
                         // taken_ is set and the timer stopped before the action, so an event loop
                         // running inside the action cannot start it a second time.
                         if (!taken_ && ready()) {
                             taken_ = true;
                             timer_.stop();
                             action();
                         }
                     });
    timer_.start();
}

}  // namespace testing_support
