#pragma once
// What a failed login or statement says about the link to the server: the server did not
// answer in time, the connection is gone, or the statement was simply refused. The first two
// leave open whether the server carried the statement out.
#include <string>
#include <vector>

#include "platform/ado/odbc_handle.h"

namespace platform::ado {

enum class LinkFailure { None, TimedOut, Lost };

// The kind of failure that records describe; connectionDead is what the driver says of the
// connection afterwards.
LinkFailure LinkFailureOf(const std::vector<Diagnostic>& records, bool connectionDead);

// SQLSTATEs of the connection's Errors for the link's failures: a statement that may have been
// carried out (timed out or cut off), one that was not sent because the link could not be made
// again, and one not sent, or a transaction not ended, because the link went inside it.
inline constexpr const char* kTimedOutState = "HYT00";
inline constexpr const char* kLinkLostState = "08S01";
inline constexpr const char* kNotConnectedState = "08001";
inline constexpr const char* kTransactionLostState = "25000";

// The texts (GBK) of those failures.
std::string TimedOutText(int seconds);
std::string LoginTimedOutText(int seconds);
std::string LinkLostText(const std::vector<Diagnostic>& records);
std::string NotReconnectedText(const std::string& loginFailure);
std::string NotReturnedText(const QString& catalog, const std::vector<Diagnostic>& records);
inline constexpr const char* kInsideLostTransaction =
    "The connection to the server was lost inside a transaction, and the transaction with it: no "
    "statement runs until CommitTrans or RollbackTrans.";
inline constexpr const char* kTransactionLost =
    "The transaction was lost with the connection to the server: none of its changes were "
    "committed.";

}  // namespace platform::ado
