#pragma once
// The Errors collection of an "ADODB.Connection": the errors of the connection's last failed
// statement, each with its Description, SQLState and NativeError. It is cleared when the next
// statement starts.
#include <memory>
#include <string>
#include <vector>

#include "platform/ado/odbc_handle.h"
#include "platform/automation/dispatch.h"

namespace platform::ado {

struct ErrorRecord {
    std::string description;  // GBK
    std::string sqlState;     // five characters
    long nativeError = 0;
};

// The connection's Errors for records, led by an error of our own when there is one.
std::vector<ErrorRecord> ErrorRecords(const std::vector<Diagnostic>& records,
                                      const ErrorRecord* leading = nullptr);

class ErrorsObject : public automation::Dispatch {
public:
    automation::Value Invoke(std::string_view member, automation::CallKind kind,
                             const std::vector<automation::Value>& args) override;

    void Set(std::vector<ErrorRecord> records) { records_ = std::move(records); }
    void Clear() { records_.clear(); }

private:
    std::vector<ErrorRecord> records_;
};

}  // namespace platform::ado
