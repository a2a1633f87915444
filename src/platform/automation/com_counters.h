#pragma once
// Bookkeeping of live objects, called by Dispatch's constructor and destructor.
namespace platform::automation {

void CountObjectCreated();
void CountObjectReleased();

}  // namespace platform::automation
