#pragma once
// The category view: the two tab strips pick a category of CategoryTable and its goods are
// loaded into the item list.
#include <string>

#include "platform/gui/handlers.h"

// Sets the sub strip up for the current main tab and loads (main tab, sub tab) into the list;
// before connecting it only asks for a connection in the title. Also the reload after every
// change of the shop. Returns the title it wrote when the list could not be brought up to date
// (no connection, the category not read), else the empty text.
std::string RefreshCategoryView();

// Makes (itemType, subType) CurrentCategory and fills the list with its rows; returns the title
// of a failed read, else the empty text.
std::string LoadCategory(int itemType, int subType);

// Current tab of 高级选择夹1 changed.
void RefreshOnMainTabChange();

// Second notification of 高级选择夹1: shows the list and the sub strip, sub tab 0 current.
void ResetSubTabsOnMainTabEvent(int ignored);

// Second notification of 高级选择夹2: nothing to do.
void IgnoreSubTabEvent(int ignored);

// Tick of 时钟1, armed once by an import: reloads and stops the timer; then writes again the
// failure in view before the reload (FailureInView), or else the import's report when it has one.
void ReloadAfterImport();
// The import's report of what failed, which the timer's reload keeps in view; the empty text
// when nothing failed.
void KeepImportReportAfterReload(std::string report);

// Binds the handlers above to the names the form uses.
void AddCategoryViewHandlers(platform::gui::Handlers& handlers);
