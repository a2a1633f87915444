#pragma once
// Starting the GUI runtime and creating a window from a form table.
#include <memory>

#include "platform/gui/form.h"
#include "platform/gui/handlers.h"

namespace platform::gui {

// The program's GUI runtime; create one before any window (tests get theirs from the GUI test
// main).
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The live window built from a form. Only one exists at a time; the unit handles address it.
// Destroying it raises the window's destroyed event unless closing the window already did.
class FormWindow {
public:
    virtual ~FormWindow() = default;
};

// Builds every unit with its design values, binds the events to the handlers named in the form
// (names missing from handlers stay unbound), raises the created event, then shows the window.
std::unique_ptr<FormWindow> CreateFormWindow(const Form& form, const Handlers& handlers);

}  // namespace platform::gui
