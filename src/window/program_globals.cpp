#include "window/program_globals.h"

ProgramObject<AdoRecordset> ShopRecordset;
ProgramObject<AdoConnection> ShopConnection;
std::string TitleText;
std::string ExportBuffer;

void CreateProgramGlobals() {
    ShopRecordset.Create();
    ShopConnection.Create();
    TitleText.clear();
    ExportBuffer.clear();
}

void ReleaseProgramGlobals() {
    ShopRecordset.Release();
    ShopConnection.Release();
    TitleText.clear();
    ExportBuffer.clear();
}
