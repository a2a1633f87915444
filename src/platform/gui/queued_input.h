#pragma once
// The operator's input that queued up while the window was busy.
namespace platform::gui {

// Lets the application take the events that wait for it, except the operator's input (mouse
// buttons, keys, the wheel, context menus), which is dropped; painting, timers, posted calls and
// closing are delivered as usual.
void DropQueuedInput();

}  // namespace platform::gui
