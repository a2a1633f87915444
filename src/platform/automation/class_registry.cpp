/*
 * Keeps the table of classes registered by progId and builds objects from it. Dispatch's
 * constructor and destructor feed the live-object counters. CreateObject refuses while COM is not
 * initialised, and it leaves the error text empty on success or describing the failure.
 */
#include <map>

#include "platform/automation/com.h"
#include "platform/automation/com_counters.h"
#include "platform/automation/dispatch.h"
#include "platform/automation/error_text.h"

namespace platform::automation {

namespace {

// A function-local static is built on first use, so registrations made from other static
// initialisers still find it. std::less<> lets find take a string_view without building a string.
std::map<std::string, ClassFactory, std::less<>>& Classes() {
    static std::map<std::string, ClassFactory, std::less<>> classes;
    return classes;
}

}  // namespace

Dispatch::Dispatch() {
    CountObjectCreated();
}

Dispatch::~Dispatch() {
    CountObjectReleased();
}

void RegisterClass(const std::string& progId, ClassFactory factory) {
    // Registering the same progId again replaces the earlier factory.
    Classes()[progId] = std::move(factory);
}

Object CreateObject(std::string_view progId) {
    if (ComInitializeCount() == 0) {
        SetLastErrorText("CoInitialize has not been called.");
        return Object();
    }
    auto found = Classes().find(progId);
    if (found == Classes().end()) {
        SetLastErrorText("Invalid class string: " + std::string(progId));
        return Object();
    }
    // Only CallError from the factory becomes error text; any other exception propagates to the
    // caller.
    try {
        Object object(found->second());
        SetLastErrorText("");
        return object;
    } catch (const CallError& error) {
        SetLastErrorText(error.what());
        return Object();
    }
}

}  // namespace platform::automation
