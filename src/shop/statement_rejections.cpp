/*
 * Judges the statement that ShopRecordset ran last and tallies, per operation, the failed
 * statements and those of unknown outcome, keeping only the first reason of each kind.
 * LastStatementFailure turns an error, or a one-row change that touched nothing, into a reason;
 * the Check methods sort it by outcome; RejectionsText words the tallies. Each check must come
 * before ShopRecordset runs another statement.
 */
#include "shop/statement_rejections.h"

#include "window/program_globals.h"

namespace {

// words with its "{}" replaced by count.
std::string Counted(std::string words, int count) {
    // Only the first "{}" is replaced; a text without one comes back unchanged.
    const std::size_t mark = words.find("{}");
    if (mark != std::string::npos) {
        words.replace(mark, 2, std::to_string(count));
    }
    return words;
}

}  // namespace

bool StatementRejections::Check() {
    return CheckRowChanged({});
}

bool StatementRejections::CheckRowChanged(const std::string& noRowReason) {
    const std::string reason = LastStatementFailure(noRowReason);
    if (reason.empty()) {
        return true;
    }
    if (ShopRecordset->LastStatementOutcomeUnknown()) {
        // The post-increment keeps the reason only while the count was still zero, so later
        // unknown outcomes never overwrite the first reason.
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

std::string LastStatementFailure(const std::string& noRowReason) {
    const std::string& error = ShopRecordset->LastStatementError();
    if (!error.empty() || noRowReason.empty()) {
        return error;
    }
    // Reached only when there is no database error and a noRowReason was given: a DELETE or UPDATE
    // whose WHERE matched nothing reports 0 rows and yields noRowReason.
    if (ShopRecordset->RecordsAffected() == 0) {
        return noRowReason;
    }
    return {};
}

std::string RejectionsText(const StatementRejections& rejections, const RejectionWords& words) {
    std::string text;
    if (rejections.Count() > 0) {
        text = Counted(words.failed, rejections.Count()) + rejections.FirstReason();
    }
    if (rejections.UnknownCount() > 0) {
        // The unknown part is appended after the failed part, with the wording chosen by whether
        // failures came first.
        text += Counted(rejections.Count() > 0 ? words.unknownAfterFailed : words.unknown,
                        rejections.UnknownCount()) +
                rejections.FirstUnknownReason();
    }
    return text;
}
