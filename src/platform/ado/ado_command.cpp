/*
 * Implements the command object and its parameter collection. CreateParameter makes a parameter
 * holding a type code and a value, and Parameters.Append adds it in order. ParameterValues turns
 * each parameter into the value it binds as, in append order, for the "?" marks of the stored
 * CommandText. ActiveConnection accepts only an open connection, and any other member or call kind
 * goes to UnknownMember.
 */
#include "platform/ado/ado_command.h"

#include "platform/ado/error_texts.h"
#include "platform/ado/members.h"

namespace platform::ado {

namespace {

// Only these type codes bind as text. Any other code, including one not listed anywhere, goes
// through the number rules in BoundValue.
bool IsTextType(int type) {
    switch (type) {
        case 8:    // BSTR
        case 129:  // Char
        case 130:  // WChar
        case 200:  // VarChar
        case 201:  // LongVarChar
        case 202:  // VarWChar
        case 203:  // LongVarWChar
            return true;
        default:
            return false;
    }
}

}  // namespace

// Null and Empty both bind as SQL NULL. For a non-text type given text, the text is read as a
// number: "42" binds as the integer 42, because 42.0 survives the round trip through int64, while
// "4.5" binds as the double 4.5.
Value ParameterObject::BoundValue() const {
    if (value_.IsNull() || value_.IsEmpty()) {
        return Value::Null();
    }
    if (IsTextType(type_)) {
        return automation::TextOf(value_);
    }
    if (value_.kind() == automation::ValueKind::Text) {
        double number = automation::NumberOf(value_);
        if (number == static_cast<double>(static_cast<std::int64_t>(number))) {
            return static_cast<std::int64_t>(number);
        }
        return number;
    }
    return value_;
}

Value ParameterObject::Invoke(std::string_view member, CallKind kind, const std::vector<Value>&) {
    UnknownMember(member, kind);
}

Value ParametersObject::Invoke(std::string_view member, CallKind kind,
                               const std::vector<Value>& args) {
    // Append accepts only a parameter object; anything else is a bad argument and leaves the
    // collection unchanged. The same parameter appended twice binds twice.
    if (kind == CallKind::Method && Is(member, "Append")) {
        auto parameter = ObjectAs<ParameterObject>(Arg(args, 0));
        if (parameter == nullptr) {
            throw CallError(error_texts::kBadArgument);
        }
        items_.push_back(parameter);
        return Value();
    }
    UnknownMember(member, kind);
}

CommandObject::CommandObject() : parameters_(std::make_shared<ParametersObject>()) {}

std::vector<Value> CommandObject::ParameterValues() const {
    std::vector<Value> values;
    for (const auto& parameter : parameters_->items()) {
        values.push_back(parameter->BoundValue());
    }
    return values;
}

Value CommandObject::Invoke(std::string_view member, CallKind kind,
                            const std::vector<Value>& args) {
    // A missing or closed connection is refused, and the previous connection is dropped as well,
    // so a failed assignment leaves the command with no connection.
    if (kind == CallKind::PropertyPut && Is(member, "ActiveConnection")) {
        connection_ = ObjectAs<ConnectionObject>(Arg(args, 0));
        if (connection_ == nullptr || !connection_->IsOpen()) {
            connection_ = nullptr;
            throw CallError(error_texts::kBadConnection);
        }
        return Value();
    }
    if (kind == CallKind::PropertyPut && Is(member, "CommandText")) {
        text_ = automation::TextOf(Arg(args, 0));
        return Value();
    }
    if (kind == CallKind::PropertyGet && Is(member, "Parameters")) {
        return Object(parameters_);
    }
    if (kind == CallKind::Method && Is(member, "CreateParameter")) {
        // Name, Type, Direction, Size, Value: only input parameters exist here.
        int type = static_cast<int>(NumberArg(args, 1, 12));
        return Object(std::make_shared<ParameterObject>(type, Arg(args, 4)));
    }
    UnknownMember(member, kind);
}

}  // namespace platform::ado
