#pragma once
// Small helpers for the objects of this facility: member names match without regard to case,
// as automation names do; missing arguments read as the empty value.
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/dispatch.h"

namespace platform::ado {

using automation::CallError;
using automation::CallKind;
using automation::Object;
using automation::Value;

inline bool Is(std::string_view member, std::string_view name) {
    if (member.size() != name.size()) {
        return false;
    }
    if (member == name) {
        return true;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(member[i])) !=
            std::tolower(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

inline Value Arg(const std::vector<Value>& args, size_t index) {
    return index < args.size() ? args[index] : Value();
}

// The argument as a number, or fallback when it is missing or empty.
inline double NumberArg(const std::vector<Value>& args, size_t index, double fallback) {
    Value value = Arg(args, index);
    return value.IsEmpty() ? fallback : automation::NumberOf(value);
}

[[noreturn]] inline void UnknownMember(std::string_view member, CallKind kind) {
    const char* what = kind == CallKind::PropertyPut ? "cannot be written" : "is not a member";
    throw CallError("Unknown name: " + std::string(member) + " " + what + " of this object.");
}

// The object behind an automation value, as the class T of this facility; nullptr otherwise.
template <class T>
std::shared_ptr<T> ObjectAs(const Value& value) {
    if (value.kind() != automation::ValueKind::Object) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<T>(value.AsObject().target());
}

}  // namespace platform::ado
