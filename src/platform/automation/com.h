#pragma once
// COM initialisation of the calling thread, counted: each CoInitialize is balanced by one
// CoUninitialize. The counters let tests see that objects are released while COM is initialised.
namespace platform::automation {

void CoInitialize();
void CoUninitialize();

// How many CoInitialize calls are not yet balanced.
int ComInitializeCount();
// Automation objects alive now.
int LiveObjectCount();
// Automation objects released while COM was not initialised (a fault of their owner).
int ObjectsReleasedWithoutCom();

}  // namespace platform::automation
