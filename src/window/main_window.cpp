/*
 * Gathers every handler family's named handlers into one registry and builds MainWindow from its
 * form, binding each event's handler name against that registry.
 */
#include "window/main_window.h"

#include "backup/backup_handlers.h"
#include "shop/batch_operations.h"
#include "shop/category_change.h"
#include "shop/category_view.h"
#include "shop/renumbering.h"
#include "shop/single_item_editor.h"
#include "window/connection_panel.h"
#include "window/main_window_form.h"
#include "window/startup.h"

// Each Add call registers its family's names into the same handlers object, so a new family is
// joined by adding its call here; CreateMainWindow builds a fresh registry on every call.
platform::gui::Handlers MainWindowHandlers() {
    platform::gui::Handlers handlers;
    AddStartupHandlers(handlers);
    AddConnectionPanelHandlers(handlers);
    AddCategoryViewHandlers(handlers);
    AddSingleItemEditorHandlers(handlers);
    AddRenumberingHandlers(handlers);
    AddCategoryChangeHandlers(handlers);
    AddBatchHandlers(handlers);
    AddBackupHandlers(handlers);
    return handlers;
}

std::unique_ptr<platform::gui::FormWindow> CreateMainWindow() {
    return platform::gui::CreateFormWindow(MainWindowForm(), MainWindowHandlers());
}
