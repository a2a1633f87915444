/*
 * Updates a link's state as losses, logins and transactions are reported; the methods only set and
 * read members, so callers choose when each happens.
 */
#include "platform/ado/link_state.h"

namespace platform::ado {

void LinkState::MarkLost() {
    lost_ = true;
    transactionLost_ = inTransaction_;
}

void LinkState::TransactionEnded() {
    inTransaction_ = false;
    transactionLost_ = false;
}

void LinkState::Restored() {
    lost_ = false;
    loginFailure_.clear();
}

void LinkState::LoginFailed(std::string failure) {
    loginFailure_ = std::move(failure);
    nextLogin_ = Clock::now() + std::chrono::seconds(connectionTimeout_);
}

void LinkState::Reset() {
    Restored();
    catalog_.clear();
    TransactionEnded();
}

bool LinkState::MayLogIn() const {
    return loginFailure_.empty() || Clock::now() >= nextLogin_;
}

bool LinkState::SetWait(int& wait, double seconds) {
    // Negated so that a NaN fails as well; the bound is below kLongestWait + 1, so 2147483.9
    // passes and is cut to 2147483.
    if (!(seconds >= 0 && seconds < kLongestWait + 1)) {
        return false;
    }
    wait = static_cast<int>(seconds);
    return true;
}

}  // namespace platform::ado
