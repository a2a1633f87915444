/*
 * Implements Object's calls. Every public member funnels into one Invoke, which calls the target's
 * Dispatch::Invoke with a call kind, turns exceptions into error text and clears that text on
 * success. Object-returning forms then pass the result through ObjectFrom. The error text is one
 * function-local static string, so each call overwrites what the previous one left.
 */
#include "platform/automation/object.h"

#include <exception>

#include "platform/automation/dispatch.h"
#include "platform/automation/error_text.h"

namespace platform::automation {

namespace {

std::string& ErrorText() {
    static std::string text;
    return text;
}

}  // namespace

void SetLastErrorText(std::string text) {
    ErrorText() = std::move(text);
}

const std::string& LastErrorText() {
    return ErrorText();
}

Object::Object(std::shared_ptr<Dispatch> target) : target_(std::move(target)) {}

namespace {

Value Invoke(const std::shared_ptr<Dispatch>& target, std::string_view member, CallKind kind,
             const std::vector<Value>& args) {
    // An empty handle fails without reaching any Dispatch, and the error text names the member.
    if (target == nullptr) {
        SetLastErrorText("Object variable not set: " + std::string(member));
        return Value();
    }
    try {
        Value result = target->Invoke(member, kind, args);
        SetLastErrorText("");
        return result;
    } catch (const CallError& error) {
        SetLastErrorText(error.what());
    } catch (const std::exception& error) {
        SetLastErrorText(std::string("Unexpected failure in ") + std::string(member) + ": " +
                         error.what());
    }
    return Value();
}

// An error text that Invoke already left is kept. The type-mismatch text is written only when the
// call succeeded but returned a non-object, such as an Integer.
Object ObjectFrom(Value value, std::string_view member) {
    if (value.kind() == ValueKind::Object) {
        return value.AsObject();
    }
    if (LastErrorText().empty()) {
        SetLastErrorText("Type mismatch: " + std::string(member) + " is not an object.");
    }
    return Object();
}

}  // namespace

Value Object::Call(std::string_view member) const {
    return Call(member, {});
}

Value Object::Call(std::string_view member, const std::vector<Value>& args) const {
    return Invoke(target_, member, CallKind::Method, args);
}

Object Object::CallObject(std::string_view member) const {
    return CallObject(member, {});
}

Object Object::CallObject(std::string_view member, const std::vector<Value>& args) const {
    return ObjectFrom(Invoke(target_, member, CallKind::Method, args), member);
}

Value Object::Get(std::string_view member) const {
    return Get(member, {});
}

Value Object::Get(std::string_view member, const std::vector<Value>& args) const {
    return Invoke(target_, member, CallKind::PropertyGet, args);
}

double Object::GetNumber(std::string_view member) const {
    return NumberOf(Get(member));
}

bool Object::GetBool(std::string_view member) const {
    // GetBool goes through NumberOf. The text "2" is true, but "0", "abc" and even "true" all read
    // as 0 and so are false.
    return NumberOf(Get(member)) != 0;
}

Object Object::GetObject(std::string_view member) const {
    return GetObject(member, {});
}

Object Object::GetObject(std::string_view member, const std::vector<Value>& args) const {
    return ObjectFrom(Invoke(target_, member, CallKind::PropertyGet, args), member);
}

void Object::Put(std::string_view member, const Value& value) const {
    // The written value is the only argument, matching Dispatch's rule that PropertyPut's value is
    // last. The result is dropped, but the error text still records the outcome.
    Invoke(target_, member, CallKind::PropertyPut, {value});
}

}  // namespace platform::automation
