#pragma once
// Creating MainWindow with the program's handlers.
#include <memory>

#include "platform/gui/handlers.h"
#include "platform/gui/runtime.h"

// The handlers that MainWindow's form binds by name: each family of handlers adds its own here.
platform::gui::Handlers MainWindowHandlers();

// Creates MainWindow from its form with MainWindowHandlers(); its created event runs inside.
std::unique_ptr<platform::gui::FormWindow> CreateMainWindow();
