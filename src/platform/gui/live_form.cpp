/*
 * Builds and runs the single live window from a form. The constructor claims the one current slot
 * and binds each unit event and menu item to the handler its name finds. Build then creates the
 * units in form order, each inside its parent's child area, applies their visibility and chains
 * the tab order. Every event goes through Raise into the EventQueue, and KindOf decides whether it
 * may run while another handler runs. Closing is held back while a handler runs, and the destroyed
 * event is raised at most once, by the close or by the destructor.
 */
#include "platform/gui/live_form.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/queued_input.h"
#include "platform/gui/runtime_units.h"
#include "platform/text/gbk.h"

namespace platform::gui {
namespace {

// The one live window: set by the constructor, cleared by the destructor, read by Current and
// Require.
LiveForm* current = nullptr;

// A timer is parented on the window widget whatever its design parent says, so the window unit
// must already be built; Window ends the program otherwise. The window and the file dialog take no
// parent.
std::unique_ptr<RuntimeUnit> MakeUnit(LiveForm& form, const Unit& unit, QWidget* parent) {
    switch (unit.kind) {
        case UnitKind::Window:
            return std::make_unique<WindowUnit>(form, unit);
        case UnitKind::TabStrip:
            return std::make_unique<TabStripUnit>(form, unit, parent);
        case UnitKind::GroupBox:
            return std::make_unique<GroupBoxUnit>(form, unit, parent);
        case UnitKind::Label:
            return std::make_unique<LabelUnit>(form, unit, parent);
        case UnitKind::EditBox:
            return std::make_unique<EditBoxUnit>(form, unit, parent);
        case UnitKind::CheckBox:
            return std::make_unique<CheckBoxUnit>(form, unit, parent);
        case UnitKind::Button:
            return std::make_unique<ButtonUnit>(form, unit, parent);
        case UnitKind::ReportList:
            return std::make_unique<ReportListUnit>(form, unit, parent);
        case UnitKind::Timer:
            return std::make_unique<TimerUnit>(form, unit, form.WindowWidget());
        case UnitKind::FileDialog:
            return std::make_unique<FileDialogUnit>(form, unit);
    }
    return nullptr;
}

// Name, place, availability and focus as designed; a unit that is no tab stop takes the focus
// only from a click, if at all.
void SetUp(const Unit& unit, QWidget& widget) {
    widget.setObjectName(FromGbk(unit.name));
    widget.setGeometry(unit.place.left, unit.place.top, unit.place.width, unit.place.height);
    widget.setEnabled(!unit.disabled);
    const bool takesClicks = unit.kind == UnitKind::EditBox || unit.kind == UnitKind::Button ||
                             unit.kind == UnitKind::CheckBox || unit.kind == UnitKind::ReportList;
    // A label that is no tab stop gets NoFocus; a button that is no tab stop gets ClickFocus.
    widget.setFocusPolicy(unit.tabStop  ? Qt::StrongFocus
                          : takesClicks ? Qt::ClickFocus
                                        : Qt::NoFocus);
}

// What an event of a unit of that kind sets off while another handler runs: a button's click and
// the list's right-click (its pop-up menu) start an operation; tab changes and timer ticks reload
// the list; the rest touches only the boxes, the ticks and the selection.
EventKind KindOf(Event event, UnitKind unit) {
    switch (event) {
        case Event::Click:
            // Only a button's click starts an operation; a click elsewhere changes only ticks or
            // the selection, so it runs at once.
            return unit == UnitKind::Button ? EventKind::StartsOperation : EventKind::AtOnce;
        case Event::RightClick:
            return EventKind::StartsOperation;
        case Event::GotFocus:
        case Event::DoubleClick:
            return EventKind::AtOnce;
        case Event::Created:
        case Event::Destroyed:
        case Event::TabChanged:
        case Event::TabNotification:
        case Event::Tick:
            return EventKind::HeldBack;
    }
    // Reached only for a value outside the enumerators; such an event is held back.
    return EventKind::HeldBack;
}

}  // namespace

// Writes the unit's name, converted to UTF-8, to stderr and aborts; Get, Require and Build rely on
// it never returning.
void FailMissingUnit(std::string_view name, const char* why) {
    std::fprintf(stderr, "GUI runtime: %s: %s\n", GbkToUtf8(name).c_str(), why);
    std::abort();
}

LiveForm::LiveForm(const Form& form, const Handlers& handlers)
    : form_(form), events_([this] { DropQueuedInputUnlessDestroyed(); }) {
    // A second window ends the program, with the message naming the new form's first unit.
    if (current != nullptr) {
        FailMissingUnit(form.units.front().name, "a window exists already");
    }
    current = this;
    for (const Unit& unit : form_.units) {
        for (const EventBinding& binding : unit.events) {
            // Handler names that Handlers does not know leave no entry in bound_, so raising that
            // event does nothing; a later binding of the same unit and event replaces an earlier
            // one.
            if (auto handler = handlers.Find(binding.handler)) {
                bound_[{unit.name, binding.event}] = std::move(handler);
            }
        }
    }
    for (const MenuItem& item : form_.menu) {
        // One entry per menu item, null when it names no handler, so indexes in menuBound_ match
        // those of form_.menu for RaiseMenuItem.
        menuBound_.push_back(item.handler.empty() ? nullptr : handlers.Find(item.handler));
    }
    Build();
}

LiveForm::~LiveForm() {
    // The destroyed event is queued before the units go. Clearing units_ here destroys them while
    // events_ still exists; left to member destruction, events_ would go first, since it is
    // declared after units_.
    RaiseDestroyedOnce();
    units_.clear();
    current = nullptr;
}

LiveForm* LiveForm::Current() {
    return current;
}

LiveForm& LiveForm::Require() {
    if (current == nullptr) {
        FailMissingUnit("MainWindow", "no window exists");
    }
    return *current;
}

RuntimeUnit* LiveForm::Find(std::string_view name) {
    const auto found = units_.find(name);
    return found == units_.end() ? nullptr : found->second.get();
}

WindowUnit& LiveForm::Window() {
    // The form's first unit is taken as the window.
    return Get<WindowUnit>(form_.units.front().name);
}

QWidget* LiveForm::WindowWidget() {
    return Window().Widget();
}

void LiveForm::Build() {
    for (const Unit& unit : form_.units) {
        QWidget* parent = nullptr;
        if (unit.kind != UnitKind::Window) {
            // A unit with no parent name sits on the window; a named parent must come earlier in
            // form_.units, since units are built in that order. The parent's ChildArea picks the
            // widget from the unit's page, and by default it is the parent's own widget.
            RuntimeUnit* parentUnit = unit.parent.empty() ? &Window() : Find(unit.parent);
            if (parentUnit == nullptr) {
                FailMissingUnit(unit.parent, "parent not built before its child");
            }
            parent = parentUnit->ChildArea(unit.page);
        }
        auto built = MakeUnit(*this, unit, parent);
        // Design geometry and focus are set here only for child widgets; the window sets its own
        // in WindowUnit, and a unit without a widget is skipped.
        if (QWidget* widget = built->Widget(); widget != nullptr && parent != nullptr) {
            SetUp(unit, *widget);
            built->Placed();
        }
        // A later unit of the same name replaces the earlier one in units_.
        units_[unit.name] = std::move(built);
    }
    // Visibility is applied only once every unit exists, because it depends on the parents' sizes.
    for (auto& [name, unit] : units_) {
        unit->ApplyVisibility();
    }
    SetFocusOrder();
}

void LiveForm::SetFocusOrder() {
    std::vector<const Unit*> stops;
    for (const Unit& unit : form_.units) {
        if (unit.tabStop) {
            stops.push_back(&unit);
        }
    }
    // Units with a place in the order come first, by that place; the others follow in form
    // order.
    std::stable_sort(stops.begin(), stops.end(), [](const Unit* a, const Unit* b) {
        // An order of 0 or below counts as INT_MAX. For orders 2, 0 and 1 the result is 1, then 2,
        // then the unit with 0; stable_sort keeps form order among equals.
        const int orderA = a->focusOrder > 0 ? a->focusOrder : INT_MAX;
        const int orderB = b->focusOrder > 0 ? b->focusOrder : INT_MAX;
        return orderA < orderB;
    });
    for (std::size_t i = 1; i < stops.size(); ++i) {
        // Each stop is chained to the next, so Tab walks the sorted list.
        QWidget::setTabOrder(Find(stops[i - 1]->name)->Widget(), Find(stops[i]->name)->Widget());
    }
}

void LiveForm::Raise(const std::string& unit, Event event, int argument, const void* key) {
    const auto found = bound_.find({unit, event});
    if (found == bound_.end()) {
        return;
    }
    // The handler is copied into the queued call together with its argument; the kind comes from
    // the unit's design.
    events_.Raise([handler = found->second, argument] { handler(argument); }, key,
                  KindOf(event, Find(unit)->Design().kind));
}

void LiveForm::RaiseMenuItem(int index) {
    // An index out of range or an item without a handler is ignored. A menu handler always gets 0
    // and always counts as starting an operation.
    if (index < 0 || index >= static_cast<int>(menuBound_.size()) || !menuBound_[index]) {
        return;
    }
    events_.Raise([handler = menuBound_[index]] { handler(0); }, nullptr,
                  EventKind::StartsOperation);
}

bool LiveForm::MayClose() {
    // While a handler runs, the close is refused and a retry is queued. The retry closes again
    // with closeWaiting_ set, which skips this branch so the close goes through; closeRequested_
    // stays set afterwards.
    if (events_.HandlerRunning() && !closeWaiting_) {
        closeRequested_ = true;
        events_.Raise([this] {
            closeWaiting_ = true;
            WindowWidget()->close();
            closeWaiting_ = false;
        });
        return false;
    }
    RaiseDestroyedOnce();
    return true;
}

void LiveForm::RaiseDestroyedOnce() {
    if (!destroyedRaised_) {
        destroyedRaised_ = true;
        Raise(form_.units.front().name, Event::Destroyed);
    }
}

// Once the window is going, nothing is aimed at it any more.
void LiveForm::DropQueuedInputUnlessDestroyed() {
    // Once the destroyed event has been raised, waiting input is left alone.
    if (!destroyedRaised_) {
        DropQueuedInput();
    }
}

void LiveForm::ApplyChildVisibility(const std::string& parent) {
    for (const Unit& unit : form_.units) {
        // Called with an empty name for the window, whose direct children carry no parent name;
        // the window unit is left out, as it is no child.
        if (unit.kind != UnitKind::Window && unit.parent == parent) {
            Find(unit.name)->ApplyVisibility();
        }
    }
}

std::unique_ptr<FormWindow> CreateFormWindow(const Form& form, const Handlers& handlers) {
    auto window = std::make_unique<LiveForm>(form, handlers);
    // The created event is queued before the window is shown.
    window->Raise(form.units.front().name, Event::Created);
    window->WindowWidget()->show();
    return window;
}

}  // namespace platform::gui
