#pragma once
// Binds the backup handlers by the names that MainWindow's form gives them.
#include "platform/gui/handlers.h"

void AddBackupHandlers(platform::gui::Handlers& handlers);
