#include "shop/statement_rejections.h"

#include "window/program_globals.h"

bool StatementRejections::Check() {
    return CheckRowChanged({});
}

bool StatementRejections::CheckRowChanged(const std::string& id) {
    const std::string reason = LastStatementFailure(id);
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

std::string FailedChangeOutcome(const std::string& reason) {
    return (ShopRecordset->LastStatementOutcomeUnknown() ? kOutcomeUnknown : "失败! ") + reason;
}

std::string LastStatementFailure(const std::string& rowId) {
    const std::string& error = ShopRecordset->LastStatementError();
    if (!error.empty() || rowId.empty()) {
        return error;
    }
    if (ShopRecordset->RecordsAffected() == 0) {
        return NoRowWithId(rowId);
    }
    return {};
}

std::string NoRowWithId(const std::string& rowId) {
    return "数据库中没有ID为" + rowId + "的商品";
}
