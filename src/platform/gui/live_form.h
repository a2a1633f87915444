#pragma once
// The window that exists now: its units by name, the bindings of their events, and the queue
// through which every event reaches its handler.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gui/event_queue.h"
#include "platform/gui/form.h"
#include "platform/gui/handlers.h"
#include "platform/gui/runtime.h"

class QCloseEvent;
class QWidget;

namespace platform::gui {

class RuntimeUnit;
class WindowUnit;

class LiveForm final : public FormWindow {
public:
    LiveForm(const Form& form, const Handlers& handlers);
    ~LiveForm() override;

    // The live window; Require ends the program with a message when there is none.
    static LiveForm* Current();
    static LiveForm& Require();

    // The unit of that name and kind; ends the program with a message when there is none.
    template <class UnitType>
    UnitType& Get(std::string_view name);

    RuntimeUnit* Find(std::string_view name);
    WindowUnit& Window();
    QWidget* WindowWidget();
    const Form& Design() const { return form_; }
    EventQueue& Events() { return events_; }

    // Queues the handler bound to that event of that unit, if one is bound.
    void Raise(const std::string& unit, Event event, int argument = 0, const void* key = nullptr);
    // Queues the handler of the menu item at that index, if it has one.
    void RaiseMenuItem(int index);
    // Closing by the operator: held back while a handler runs, then raises the destroyed event.
    bool MayClose();
    // The operator asked to close while a handler ran; the close follows when it returns.
    bool CloseRequested() const { return closeRequested_; }
    void RaiseDestroyedOnce();
    // Re-applies the visibility of every unit placed directly on parent.
    void ApplyChildVisibility(const std::string& parent);

private:
    void Build();
    void SetFocusOrder();
    void DropQueuedInputUnlessDestroyed();

    Form form_;
    std::map<std::pair<std::string, Event>, std::function<void(int)>> bound_;
    std::vector<std::function<void(int)>> menuBound_;
    std::map<std::string, std::unique_ptr<RuntimeUnit>, std::less<>> units_;
    EventQueue events_;
    bool destroyedRaised_ = false;
    bool closeWaiting_ = false;
    bool closeRequested_ = false;
};

[[noreturn]] void FailMissingUnit(std::string_view name, const char* why);

template <class UnitType>
UnitType& LiveForm::Get(std::string_view name) {
    auto* unit = dynamic_cast<UnitType*>(Find(name));
    if (unit == nullptr) {
        FailMissingUnit(name, "no unit of this name and kind");
    }
    return *unit;
}

}  // namespace platform::gui
