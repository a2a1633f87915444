#pragma once
// The statements of one operation that failed, rejected by the database or not sent because a
// value was refused, and those whose outcome is unknown (the server did not answer in time or
// the connection was lost while they ran, so the database may have carried them out): how many
// of each, and the reason given for the first.
#include <string>

// What a title says of a change whose outcome is unknown, after the change's name.
inline constexpr const char* kOutcomeUnknown = "结果未知, 可能已执行! ";

class StatementRejections {
public:
    // Looks at the change that ShopRecordset ran last: true when the database took it,
    // otherwise counts it as failed or as of unknown outcome and returns false.
    bool Check();
    // Looks at a read that ShopRecordset ran last for a change: when it failed, the change is
    // counted as failed, whatever became of the read.
    void CheckRead();
    // Counts a statement that was not sent, for the reason given.
    void Refuse(const std::string& reason);

    int Count() const { return count_; }
    const std::string& FirstReason() const { return firstReason_; }
    int UnknownCount() const { return unknownCount_; }
    const std::string& FirstUnknownReason() const { return firstUnknownReason_; }
    // True when a statement failed or may have failed.
    bool Any() const { return count_ + unknownCount_ > 0; }

private:
    int count_ = 0;
    std::string firstReason_;
    int unknownCount_ = 0;
    std::string firstUnknownReason_;
};
