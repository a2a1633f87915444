/*
 * Turns diagnostics into error records and serves them as a read-only scripting collection.
 * ErrorRecords builds the list, optionally led by the caller's own error. ErrorsObject answers
 * Count, Item and Clear over whatever list Set last stored. Each Item is handed out as a fresh
 * ErrorObject.
 */
#include "platform/ado/ado_errors.h"

#include "platform/ado/error_texts.h"
#include "platform/ado/members.h"
#include "platform/text/gbk.h"

namespace platform::ado {

namespace {

// One error of the collection, read-only.
class ErrorObject : public automation::Dispatch {
public:
    // The object keeps its own copy of the record, so a later Set or Clear on the collection
    // leaves an error already handed out unchanged.
    explicit ErrorObject(ErrorRecord record) : record_(std::move(record)) {}

    Value Invoke(std::string_view member, CallKind kind, const std::vector<Value>&) override {
        if (kind == CallKind::PropertyGet) {
            if (Is(member, "Description")) {
                return record_.description;
            }
            if (Is(member, "SQLState")) {
                return record_.sqlState;
            }
            if (Is(member, "NativeError")) {
                return static_cast<std::int64_t>(record_.nativeError);
            }
        }
        UnknownMember(member, kind);
    }

private:
    ErrorRecord record_;
};

}  // namespace

std::vector<ErrorRecord> ErrorRecords(const std::vector<Diagnostic>& records,
                                      const ErrorRecord* leading) {
    std::vector<ErrorRecord> errors;
    if (leading != nullptr) {
        errors.push_back(*leading);
    }
    for (const Diagnostic& record : records) {
        // Each diagnostic's message is converted to GBK. The records keep the order in which the
        // diagnostics arrive, after any leading record.
        errors.push_back({ToGbk(record.message), record.state.toStdString(), record.nativeError});
    }
    return errors;
}

Value ErrorsObject::Invoke(std::string_view member, CallKind kind, const std::vector<Value>& args) {
    if (kind == CallKind::PropertyGet && Is(member, "Count")) {
        return static_cast<std::int64_t>(records_.size());
    }
    if (kind == CallKind::PropertyGet && Is(member, "Item")) {
        // A missing index reads as -1, which the range check rejects. A fractional index passes
        // and truncates: with two records, 1.7 gives record 1.
        const double index = NumberArg(args, 0, -1);
        if (index < 0 || index >= static_cast<double>(records_.size())) {
            throw CallError(error_texts::kItemNotFound);
        }
        return Object(std::make_shared<ErrorObject>(records_[static_cast<std::size_t>(index)]));
    }
    if (kind == CallKind::Method && Is(member, "Clear")) {
        Clear();
        return Value();
    }
    UnknownMember(member, kind);
}

}  // namespace platform::ado
