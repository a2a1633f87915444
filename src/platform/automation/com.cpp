/*
 * Counts CoInitialize calls and live automation objects in plain file-level ints with no locking.
 * Every release that happens while the initialise count is zero is also counted separately.
 */
#include "platform/automation/com.h"

#include "platform/automation/com_counters.h"

namespace platform::automation {

namespace {

// The program has one thread; these counters belong to it.
int initializeCount = 0;
int liveObjects = 0;
int releasedWithoutCom = 0;

}  // namespace

void CoInitialize() {
    ++initializeCount;
}

void CoUninitialize() {
    // Extra CoUninitialize calls never push the count below zero.
    if (initializeCount > 0) {
        --initializeCount;
    }
}

int ComInitializeCount() {
    return initializeCount;
}

int LiveObjectCount() {
    return liveObjects;
}

int ObjectsReleasedWithoutCom() {
    return releasedWithoutCom;
}

void CountObjectCreated() {
    ++liveObjects;
}

void CountObjectReleased() {
    --liveObjects;
    if (initializeCount == 0) {
        ++releasedWithoutCom;
    }
}

}  // namespace platform::automation
