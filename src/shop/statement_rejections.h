#pragma once
// The statements of one operation that failed, rejected by the database or not sent because a
// value was refused: how many, and the reason given for the first of them.
#include <string>

class StatementRejections {
public:
    // Looks at the statement that ShopRecordset ran last: true when the database took it,
    // otherwise counts it and returns false.
    bool Check();
    // Counts a statement that was not sent, for the reason given.
    void Refuse(const std::string& reason);

    int Count() const { return count_; }
    const std::string& FirstReason() const { return firstReason_; }

private:
    int count_ = 0;
    std::string firstReason_;
};
