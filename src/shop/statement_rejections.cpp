#include "shop/statement_rejections.h"

#include "window/program_globals.h"

bool StatementRejections::Check() {
    const std::string& reason = ShopRecordset->LastStatementError();
    if (reason.empty()) {
        return true;
    }
    Refuse(reason);
    return false;
}

void StatementRejections::Refuse(const std::string& reason) {
    if (count_ == 0) {
        firstReason_ = reason;
    }
    ++count_;
}
