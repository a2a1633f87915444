#pragma once
// The statements of one operation that failed (rejected by the database, not sent because a
// value was refused, or run without changing the row they were for) and those whose outcome is
// unknown (the server did not answer in time or the connection was lost while they ran, so the
// database may have carried them out): how many of each, and the reason given for the first.
#include <string>

// What a title says of a change whose outcome is unknown, after the change's name.
inline constexpr const char* kOutcomeUnknown = "结果未知, 可能已执行! ";

// What a title says after a change's name when the statement that ShopRecordset ran last for it
// failed with reason: "失败! <reason>", or kOutcomeUnknown and the reason when the database may
// have carried it out.
std::string FailedChangeOutcome(const std::string& reason);

class StatementRejections {
public:
    // Looks at the change that ShopRecordset ran last: true when the database took it,
    // otherwise counts it as failed or as of unknown outcome and returns false.
    bool Check();
    // As Check, for an UPDATE or DELETE of one row: one that the database took but that changed
    // no row (the row deleted or changed meanwhile) is counted as failed too, for noRowReason.
    bool CheckRowChanged(const std::string& noRowReason);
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

// Why the statement that ShopRecordset ran last did not do its work: the database's error text;
// for an UPDATE or DELETE of one row (noRowReason not empty), noRowReason when it changed no row.
// Empty when it did its work, or when the driver does not tell how many rows it changed.
std::string LastStatementFailure(const std::string& noRowReason = {});

// How a text words the statements that failed and those of unknown outcome; "{}" stands for the
// count.
struct RejectionWords {
    std::string failed;              // before the first failure's reason
    std::string unknown;             // before the first unknown outcome's reason, when none failed
    std::string unknownAfterFailed;  // the same, after the failures
};

// "<failed><first reason>" when statements failed, then "<unknown><first reason>" when some may
// have been carried out; the empty text when neither.
std::string RejectionsText(const StatementRejections& rejections, const RejectionWords& words);
