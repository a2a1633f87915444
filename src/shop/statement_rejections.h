#pragma once
// The statements of one operation that the database rejected: how many, and the reason given for
// the first of them.
#include <string>

class StatementRejections {
public:
    // Looks at the statement that ShopRecordset ran last: true when the database took it,
    // otherwise counts it and returns false.
    bool Check();

    int Count() const { return count_; }
    const std::string& FirstReason() const { return firstReason_; }

private:
    int count_ = 0;
    std::string firstReason_;
};
