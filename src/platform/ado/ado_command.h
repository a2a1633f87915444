#pragma once
// "ADODB.Command" with its Parameters: a statement whose "?" marks take values bound with their
// own types. A recordset opens on it.
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/ado_connection.h"

namespace platform::ado {

class ParameterObject : public automation::Dispatch {
public:
    ParameterObject(int type, automation::Value value) : type_(type), value_(std::move(value)) {}
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;
    // The value as its declared type binds it: a text type as text, the others as numbers.
    automation::Value BoundValue() const;

private:
    int type_;
    automation::Value value_;
};

class ParametersObject : public automation::Dispatch {
public:
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;
    const std::vector<std::shared_ptr<ParameterObject>>& items() const { return items_; }

private:
    std::vector<std::shared_ptr<ParameterObject>> items_;
};

class CommandObject : public automation::Dispatch {
public:
    CommandObject();
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

    const std::shared_ptr<ConnectionObject>& connection() const { return connection_; }
    const std::string& text() const { return text_; }
    std::vector<automation::Value> ParameterValues() const;

private:
    std::shared_ptr<ConnectionObject> connection_;
    std::string text_;
    std::shared_ptr<ParametersObject> parameters_;
};

}  // namespace platform::ado
