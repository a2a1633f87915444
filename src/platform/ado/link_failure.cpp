/*
 * Classifies a failure by the SQLSTATEs of its diagnostic records and builds the texts reported
 * for link failures. Every QString part is converted with ToGbk before it is joined to the narrow
 * text.
 */
#include "platform/ado/link_failure.h"

#include "platform/text/gbk.h"

namespace platform::ado {

LinkFailure LinkFailureOf(const std::vector<Diagnostic>& records, bool connectionDead) {
    // Timeouts are checked first across all records, so one HYT00 or HYT01 outranks both a dead
    // connection and any "08" state. For example, the records HYT00 and 08S01 give TimedOut.
    for (const Diagnostic& record : records) {
        if (record.state == u"HYT00" || record.state == u"HYT01") {
            return LinkFailure::TimedOut;
        }
    }
    if (connectionDead) {
        return LinkFailure::Lost;
    }
    // SQLSTATE class "08" is the connection-exception class.
    for (const Diagnostic& record : records) {
        if (record.state.startsWith(u"08")) {
            return LinkFailure::Lost;
        }
    }
    return LinkFailure::None;
}

std::string TimedOutText(int seconds) {
    return "The server did not answer in time (no answer within " + std::to_string(seconds) +
           " s).";
}

std::string LoginTimedOutText(int seconds) {
    return "The server did not answer in time (no login within " + std::to_string(seconds) + " s).";
}

std::string LinkLostText(const std::vector<Diagnostic>& records) {
    const QString reason = DiagnosticText(records);
    // The reason appears in parentheses only when the records give a non-empty text.
    return "The connection to the server was lost" +
           (reason.isEmpty() ? std::string() : " (" + ToGbk(reason) + ")") + ".";
}

std::string NotReconnectedText(const std::string& loginFailure) {
    return "The connection to the server was lost and could not be made again: " + loginFailure;
}

std::string NotReturnedText(const QString& catalog, const std::vector<Diagnostic>& records) {
    const QString reason = DiagnosticText(records);
    return "the new connection could not return to the database " + ToGbk(catalog) +
           (reason.isEmpty() ? std::string() : " (" + ToGbk(reason) + ")") + ".";
}

}  // namespace platform::ado
