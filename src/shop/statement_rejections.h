#pragma once
// The statements of one operation that failed, rejected by the database, not sent because a
// value was refused, or run without changing the row they were for: how many, and the reason
// given for the first of them.
#include <string>

class StatementRejections {
public:
    // Looks at the statement that ShopRecordset ran last: true when the database took it,
    // otherwise counts it and returns false.
    bool Check();
    // As Check, for an UPDATE or DELETE of the row with sort_idx id: one that the database took
    // but that changed no row (deleted or renumbered meanwhile) is counted as failed too.
    bool CheckRowChanged(const std::string& id);
    // Counts a statement that was not sent, for the reason given.
    void Refuse(const std::string& reason);

    int Count() const { return count_; }
    const std::string& FirstReason() const { return firstReason_; }

private:
    int count_ = 0;
    std::string firstReason_;
};

// Why the statement that ShopRecordset ran last did not do its work: the database's error text;
// for an UPDATE or DELETE of the row with sort_idx rowId (when not empty), also that it changed
// no row. Empty when it did its work, or when the driver does not tell how many rows it changed.
std::string LastStatementFailure(const std::string& rowId = {});

// The reason given for a change of the row with sort_idx rowId when no row carries that sort_idx.
std::string NoRowWithId(const std::string& rowId);
