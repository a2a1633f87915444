#include "shop/statement_rejections.h"

#include "window/program_globals.h"

bool StatementRejections::Check() {
    const std::string& reason = ShopRecordset->LastStatementError();
    if (reason.empty()) {
        return true;
    }
    if (ShopRecordset->LastStatementOutcomeUnknown()) {
        if (unknownCount_++ == 0) {
            firstUnknownReason_ = reason;
        }
    } else {
        Refuse(reason);
    }
    return false;
}

void StatementRejections::CheckRead() {
    const std::string& reason = ShopRecordset->LastStatementError();
    if (!reason.empty()) {
        Refuse(reason);
    }
}

void StatementRejections::Refuse(const std::string& reason) {
    if (count_ == 0) {
        firstReason_ = reason;
    }
    ++count_;
}
