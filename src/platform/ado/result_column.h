#pragma once
// One column of a fetched result, stored compactly: whole numbers and other numbers in plain
// arrays, texts in one byte block (UTF-8 as the driver delivered them, turned into GBK only
// when read), nulls in a bit per row. A value of another kind written into the column (dates,
// binary data, an edit) turns it into a column of automation values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/value.h"

namespace platform::ado {

class ResultColumn {
public:
    enum class Storage { Integers, Numbers, Texts, Values };

    explicit ResultColumn(Storage storage) : storage_(storage) {}

    Storage storage() const { return storage_; }
    std::size_t size() const { return nulls_.size(); }

    void AppendNull();
    // Each only for a column of its own storage.
    void AppendInteger(std::int64_t value);
    void AppendNumber(double value);
    void AppendUtf8(std::string_view text);
    void AppendValue(automation::Value value);
    // A value of any kind: into the column's own storage when it is of that kind, else the
    // column turns into a column of automation values first.
    void AppendOfAnyKind(automation::Value value);

    automation::Value At(std::size_t row) const;
    void Set(std::size_t row, const automation::Value& value);
    void Insert(std::size_t row, const automation::Value& value);
    void Erase(std::size_t row);

private:
    void ToValues();

    Storage storage_;
    std::vector<bool> nulls_;
    std::vector<std::int64_t> integers_;
    std::vector<double> numbers_;
    std::string texts_;
    std::vector<std::size_t> textEnds_;
    std::vector<automation::Value> values_;
};

}  // namespace platform::ado
