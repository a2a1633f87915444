#pragma once
// What a facility implements to offer automation objects: one entry point taking the member's
// name, the kind of access and the arguments. Failures are thrown as CallError; Object turns
// them into the error text of LastErrorText().
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/value.h"

namespace platform::automation {

enum class CallKind { Method, PropertyGet, PropertyPut };

class CallError : public std::runtime_error {
public:
    // text is GBK.
    explicit CallError(const std::string& text) : std::runtime_error(text) {}
};

class Dispatch : public std::enable_shared_from_this<Dispatch> {
public:
    Dispatch();
    virtual ~Dispatch();
    Dispatch(const Dispatch&) = delete;
    Dispatch& operator=(const Dispatch&) = delete;

    // For PropertyPut the value written is the last argument.
    virtual Value Invoke(std::string_view member, CallKind kind,
                         const std::vector<Value>& args) = 0;
};

using ClassFactory = std::function<std::shared_ptr<Dispatch>()>;

// Makes CreateObject(progId) build objects with factory.
void RegisterClass(const std::string& progId, ClassFactory factory);

}  // namespace platform::automation
