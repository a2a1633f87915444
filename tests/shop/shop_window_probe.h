#pragma once
// What the tests of the batch operations, the category change and the renumbering watch beyond
// the shop window itself: the recorded titles, ticked rows and listed names, and an action taken
// while an operation lets the window process its messages.
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "support/title_recorder.h"

namespace testing_support {

// How many of the recorded titles equal title.
int CountOf(const TitleRecorder& titles, const std::string& title);
// The position of the first recorded title equal to title, or -1.
int IndexOf(const TitleRecorder& titles, const std::string& title);
// The last recorded title, or the empty text.
std::string LastOf(const TitleRecorder& titles);

// Ticks these rows of 超级列表框1 as the operator would.
void TickRows(const std::vector<int>& rows);
// The texts of column 1 (物品名) of these rows of 超级列表框1.
std::vector<std::string> ListedNames(const std::vector<int>& rows);

// Takes action once, the first time ready() holds while the window processes its messages (for
// instance inside a running operation); checks again every time the event loop runs.
class ActionDuringOperation {
public:
    ActionDuringOperation(std::function<bool()> ready, std::function<void()> action);
    ActionDuringOperation(const ActionDuringOperation&) = delete;
    ActionDuringOperation& operator=(const ActionDuringOperation&) = delete;

    bool Taken() const { return taken_; }

private:
    QTimer timer_;
    bool taken_ = false;
};

}  // namespace testing_support
