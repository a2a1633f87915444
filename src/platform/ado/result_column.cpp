/*
 * Stores a column in one of four layouts and moves it to the generic one when needed. Each layout
 * keeps a null flag per row in nulls_, whose length is the row count. Integers, Numbers and Texts
 * also keep one slot per row, even for nulls, so row indexes line up. At reads any row back as a
 * Value, and ToValues uses it to convert the whole column before an edit.
 */
#include "platform/ado/result_column.h"

#include "platform/text/gbk.h"

namespace platform::ado {

using automation::Value;

void ResultColumn::AppendNull() {
    nulls_.push_back(true);
    switch (storage_) {
        case Storage::Integers:
            integers_.push_back(0);
            break;
        case Storage::Numbers:
            numbers_.push_back(0);
            break;
        case Storage::Texts:
            // A null text repeats the previous end, giving an empty span, so textEnds_ keeps one
            // entry per row.
            textEnds_.push_back(texts_.size());
            break;
        case Storage::Values:
            values_.push_back(Value::Null());
            break;
    }
}

void ResultColumn::AppendInteger(std::int64_t value) {
    nulls_.push_back(false);
    integers_.push_back(value);
}

void ResultColumn::AppendNumber(double value) {
    nulls_.push_back(false);
    numbers_.push_back(value);
}

void ResultColumn::AppendUtf8(std::string_view text) {
    nulls_.push_back(false);
    texts_.append(text);
    // Example: appending "ab" and then "cde" gives texts_ "abcde" and textEnds_ {2, 5}, so row 1
    // spans 2 to 5.
    textEnds_.push_back(texts_.size());
}

void ResultColumn::AppendValue(Value value) {
    nulls_.push_back(value.IsNull());
    values_.push_back(std::move(value));
}

void ResultColumn::AppendOfAnyKind(Value value) {
    if (value.IsNull()) {
        AppendNull();
    } else if (storage_ == Storage::Integers && value.kind() == automation::ValueKind::Integer) {
        AppendInteger(value.AsInteger());
    } else if (storage_ == Storage::Numbers && value.kind() == automation::ValueKind::Number) {
        AppendNumber(value.AsNumber());
    } else {
        ToValues();
        AppendValue(std::move(value));
    }
}

Value ResultColumn::At(std::size_t row) const {
    if (storage_ == Storage::Values) {
        // Values storage keeps nulls as Value::Null in values_, so nulls_ is not consulted.
        return values_.at(row);
    }
    if (nulls_.at(row)) {
        return Value::Null();
    }
    switch (storage_) {
        case Storage::Integers:
            return integers_[row];
        case Storage::Numbers:
            return numbers_[row];
        case Storage::Texts: {
            // Row 0 begins at 0, and each later row at the end of the row before it.
            std::size_t begin = row == 0 ? 0 : textEnds_[row - 1];
            return Utf8ToGbk(std::string_view(texts_).substr(begin, textEnds_[row] - begin));
        }
        case Storage::Values:
            break;
    }
    return Value();
}

void ResultColumn::ToValues() {
    if (storage_ == Storage::Values) {
        return;
    }
    std::vector<Value> values;
    values.reserve(size());
    for (std::size_t row = 0; row < size(); ++row) {
        values.push_back(At(row));
    }
    storage_ = Storage::Values;
    values_ = std::move(values);
    integers_ = {};
    numbers_ = {};
    texts_ = {};
    textEnds_ = {};
}

void ResultColumn::Set(std::size_t row, const Value& value) {
    ToValues();
    values_.at(row) = value;
    nulls_[row] = value.IsNull();
}

void ResultColumn::Insert(std::size_t row, const Value& value) {
    ToValues();
    values_.insert(values_.begin() + static_cast<std::ptrdiff_t>(row), value);
    nulls_.insert(nulls_.begin() + static_cast<std::ptrdiff_t>(row), value.IsNull());
}

void ResultColumn::Erase(std::size_t row) {
    ToValues();
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(row));
    nulls_.erase(nulls_.begin() + static_cast<std::ptrdiff_t>(row));
}

}  // namespace platform::ado
