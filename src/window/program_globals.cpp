/*
 * Owns the shop's recordset and connection objects and the title and export texts.
 * CreateProgramGlobals and ReleaseProgramGlobals set these up and reset all shared program state.
 */
#include "window/program_globals.h"

#include "shop/category_view.h"
#include "shop/current_category.h"
#include "shop/failure_title.h"
#include "shop/item_catalogue.h"
#include "window/connection_settings.h"
#include "window/scrambler_key.h"

ProgramObject<AdoRecordset> ShopRecordset;
ProgramObject<AdoConnection> ShopConnection;
std::string TitleText;
std::string ExportBuffer;

void CreateProgramGlobals() {
    // Create emplaces a new object, which replaces any object that already exists.
    ShopRecordset.Create();
    ShopConnection.Create();
    CurrentCategory = {};
    ItemCatalogue = {};
    ConnectionSettings = {};
    TitleText.clear();
    ExportBuffer.clear();
    KeepImportReportAfterReload({});
    ForgetFailureInView();
}

void ReleaseProgramGlobals() {
    ShopRecordset.Release();
    ShopConnection.Release();
    CurrentCategory = {};
    TitleText.clear();
    ItemCatalogue = {};
    ConnectionSettings = {};
    ExportBuffer.clear();
    // Only the release empties ScramblerKey. Creation leaves it alone for AssignScramblerKey to
    // fill at window start.
    ScramblerKey = {};
    KeepImportReportAfterReload({});
    ForgetFailureInView();
}
