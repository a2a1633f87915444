#include "window/main_window.h"

#include "window/main_window_form.h"

platform::gui::Handlers MainWindowHandlers() {
    platform::gui::Handlers handlers;
    return handlers;
}

std::unique_ptr<platform::gui::FormWindow> CreateMainWindow() {
    return platform::gui::CreateFormWindow(MainWindowForm(), MainWindowHandlers());
}
