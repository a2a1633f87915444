#pragma once
// MainWindow's created and about-to-be-destroyed events: the window's state before connecting,
// and closing the connection when the window goes.
#include "platform/gui/handlers.h"

// Writes the built-in item catalogue when its file is missing, sets up the connection panel from
// the settings file, hides what needs a connection, titles and sizes the window, and connects at
// once when the settings file's 自动连接 is exactly "1".
void InitializeMainWindow();
void CloseConnectionOnDestroy();

void AddStartupHandlers(platform::gui::Handlers& handlers);
