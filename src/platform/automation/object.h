#pragma once
// A reference to an automation object, called by member name. Copying the handle takes a
// further reference; Release() (or destruction) gives it back. Every call leaves the error text
// of LastErrorText(): empty on success, the failure's description otherwise. Nothing is thrown.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::automation {

class Dispatch;
class Value;

class Object {
public:
    Object() = default;
    explicit Object(std::shared_ptr<Dispatch> target);

    bool IsEmpty() const { return target_ == nullptr; }
    // A further reference to the same object.
    Object AddRef() const { return *this; }
    // Gives this reference back; the handle is empty afterwards.
    void Release() { target_.reset(); }

    // Each call has a form without arguments: Value is not complete here, so the argument
    // list can have no default.

    // A method call; its result is the method's return value (empty when it has none).
    Value Call(std::string_view member) const;
    Value Call(std::string_view member, const std::vector<Value>& args) const;
    // A method call whose result is an object (empty on failure).
    Object CallObject(std::string_view member) const;
    Object CallObject(std::string_view member, const std::vector<Value>& args) const;

    // Property reads; args are the property's parameters (for instance the key of Item).
    Value Get(std::string_view member) const;
    Value Get(std::string_view member, const std::vector<Value>& args) const;
    double GetNumber(std::string_view member) const;
    bool GetBool(std::string_view member) const;
    Object GetObject(std::string_view member) const;
    Object GetObject(std::string_view member, const std::vector<Value>& args) const;

    // A property write.
    void Put(std::string_view member, const Value& value) const;

    // The object behind the handle, for the facilities that implement objects.
    const std::shared_ptr<Dispatch>& target() const { return target_; }
    bool operator==(const Object& other) const { return target_ == other.target_; }

private:
    std::shared_ptr<Dispatch> target_;
};

// A new object of the class registered under progId; empty (with an error text) when no class
// is registered under that name.
Object CreateObject(std::string_view progId);

// The error text of the last call on this thread (GBK), empty when it succeeded.
const std::string& LastErrorText();

}  // namespace platform::automation
