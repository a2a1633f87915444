#pragma once
// The program's database objects and global texts. CreateProgramGlobals and
// ReleaseProgramGlobals make and free them in the program's fixed order; tests call both to start
// from a clean state.
#include <optional>
#include <string>

#include "db/AdoConnection.h"
#include "db/AdoRecordset.h"

// One object that lives from CreateProgramGlobals to ReleaseProgramGlobals.
template <class T>
class ProgramObject {
public:
    void Create() { object_.emplace(); }
    void Release() { object_.reset(); }
    bool Exists() const { return object_.has_value(); }
    T* operator->() { return &*object_; }
    T& operator*() { return *object_; }

private:
    std::optional<T> object_;
};

extern ProgramObject<AdoRecordset> ShopRecordset;
extern ProgramObject<AdoConnection> ShopConnection;

// The program's base title, shown alone at start and appended to most status texts.
extern std::string TitleText;
// The text in which an export assembles its script.
extern std::string ExportBuffer;

// Creates ShopRecordset, then ShopConnection, each initialising COM; then CurrentCategory,
// ItemCatalogue and ConnectionSettings, empty like the texts.
void CreateProgramGlobals();
// Destroys ShopRecordset, then ShopConnection (each releases its objects before it
// uninitialises COM), then empties CurrentCategory, TitleText, ItemCatalogue,
// ConnectionSettings, ExportBuffer and ScramblerKey, and forgets an import's report and the
// failure last shown. The program's exit routine.
void ReleaseProgramGlobals();
