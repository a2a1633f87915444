/*
 * Serves TDS on a local listening socket. Accept polls that socket, and each accepted client gets
 * its own Serve loop, held in sessions_. Serve reads whole messages and Respond answers them by
 * message type. Pre-logins and logins are recorded and answered, batches and transaction requests
 * are matched against the Answer rules by ReplyTo, and RPC messages go through AnswerRpc, which
 * keeps each session's prepared handles. Requests, logins, encryption options, received bytes and
 * faults are kept under mutex_ so the test thread can read them. RefuseNextPrepare and
 * ForgetNextPrepared queue one-shot troubles that PreparedTrouble spends on the next matching
 * call.
 */
#include "tds/tds_responder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "tds/tds_tokens.h"

namespace tds {

namespace {

// The polling loops check stop_ again every 50 ms.
constexpr int kPollMs = 50;
// How long a message may take to arrive in full once its first bytes are readable.
constexpr int kMessageTimeoutMs = 5000;

// Compares only the first word, lower-cased, after any leading whitespace. "  SELECT 1" counts as
// a select, but "select*" does not, because only whitespace ends the word.
bool IsSelect(const std::string& statement) {
    std::string head;
    for (char c : statement) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!head.empty()) {
            break;
        }
    }
    return head == "select";
}

// The database that a statement "use [name]" or "use name" names ("]]" in brackets is "]").
std::optional<std::string> UsedDatabase(const std::string& statement) {
    std::size_t at = statement.find_first_not_of(" \t\r\n");
    if (at == std::string::npos || statement.size() < at + 4 ||
        std::tolower(static_cast<unsigned char>(statement[at])) != 'u' ||
        std::tolower(static_cast<unsigned char>(statement[at + 1])) != 's' ||
        std::tolower(static_cast<unsigned char>(statement[at + 2])) != 'e' ||
        !std::isspace(static_cast<unsigned char>(statement[at + 3]))) {
        return std::nullopt;
    }
    at = statement.find_first_not_of(" \t\r\n", at + 3);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    if (statement[at] != '[') {
        return statement.substr(at, statement.find_first_of(" \t\r\n;", at) - at);
    }
    std::string name;
    for (++at; at < statement.size(); ++at) {
        if (statement[at] == ']') {
            if (at + 1 >= statement.size() || statement[at + 1] != ']') {
                return name;
            }
            ++at;
        }
        name += statement[at];
    }
    return std::nullopt;
}

// An empty procedure is an SQL batch. These calls run a statement, so their answer comes from the
// Answer rules through ReplyTo.
bool Executes(const std::string& procedure) {
    return procedure.empty() || procedure == "sp_executesql" || procedure == "sp_prepexec" ||
           procedure == "sp_execute";
}

}  // namespace

TdsResponder::TdsResponder() {
    Listen();
}

TdsResponder::~TdsResponder() {
    Stop();
}

std::string TdsResponder::Address() const {
    return "127.0.0.1," + std::to_string(port_);
}

// A rule with the same start and the same values replaces the one set before; an absent value list
// only matches another absent one. The new rule always goes at the end.
void TdsResponder::Answer(const std::string& start, TdsReply reply,
                          std::optional<std::vector<std::string>> values) {
    std::lock_guard lock(mutex_);
    std::erase_if(answers_,
                  [&](const Rule& rule) { return rule.start == start && rule.values == values; });
    answers_.push_back({start, std::move(values), std::move(reply)});
}

// Like the other readers below, this returns a copy taken under the lock, so the test thread never
// shares the live vector with the sessions.
std::vector<TdsLogin> TdsResponder::Logins() const {
    std::lock_guard lock(mutex_);
    return logins_;
}

std::vector<std::uint8_t> TdsResponder::EncryptionOptions() const {
    std::lock_guard lock(mutex_);
    return encryptionOptions_;
}

std::vector<TdsRequest> TdsResponder::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void TdsResponder::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

std::vector<std::string> TdsResponder::Faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

std::string TdsResponder::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int TdsResponder::Connections() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(sessions_.size());
}

void TdsResponder::Fault(const std::string& text) {
    std::lock_guard lock(mutex_);
    faults_.push_back(text);
}

// Records the reason as a fault and answers with an error reply and a final done token.
void TdsResponder::AnswerFault(WireWriter& out, const std::string& error) {
    Fault(error);
    const TdsReply failed = TdsReply::Error(error);
    WriteReplyBody(out, failed);
    WriteDone(out, failed, false);
}

// Polls with a timeout so that stop_ is noticed even when no client connects. A failed accept is
// simply retried.
void TdsResponder::Accept() {
    while (!stop_) {
        pollfd wait{socket_, POLLIN, 0};
        if (poll(&wait, 1, kPollMs) <= 0) {
            continue;
        }
        int client = accept(socket_, nullptr, nullptr);
        if (client >= 0) {
            std::lock_guard lock(mutex_);
            sessions_.emplace_back([this, client] { Serve(client); });
        }
    }
}

void TdsResponder::Serve(int client) {
    Session session{client, {}, {}, std::nullopt, nullptr, {}};
    while (!stop_) {
        pollfd wait{client, POLLIN, 0};
        if (poll(&wait, 1, kPollMs) <= 0) {
            continue;
        }
        std::uint8_t type = 0;
        Bytes payload;
        // A false result ends this client's loop, whether the client closed the connection or the
        // message did not arrive within the timeout.
        if (!ReadMessage(client, kMessageTimeoutMs, type, payload)) {
            break;  // the client closed the connection
        }
        {
            std::lock_guard lock(mutex_);
            // Every payload is recorded before deciding whether or how to answer it.
            received_.append(payload.begin(), payload.end());
        }
        // With refuseTds7_ set, the connection is dropped at the pre-login without an answer.
        if (type == kPreLogin && refuseTds7_) {
            break;
        }
        // When silent_ is set, messages are still read and recorded but never answered.
        if (silent_) {
            continue;
        }
        if (!Respond(session, type, payload)) {
            break;
        }
    }
    close(client);
}

// A false result ends the session, and Serve then closes the client.
bool TdsResponder::Respond(Session& session, std::uint8_t type, const Bytes& payload) {
    switch (type) {
        case kPreLogin: {
            std::optional<std::uint8_t> encryption = PreLoginEncryption(payload);
            if (!encryption) {
                Fault("a pre-login without its ENCRYPTION option");
                return false;
            }
            {
                std::lock_guard lock(mutex_);
                encryptionOptions_.push_back(*encryption);
            }
            return WriteReply(session.client, PreLoginAnswer());
        }
        case kLogin7: {
            TdsLogin login = DecodeLogin7(payload);
            {
                std::lock_guard lock(mutex_);
                logins_.push_back(login);
            }
            session.database = login.database;
            return WriteReply(session.client, LoginAnswer(login.database));
        }
        case kSqlBatch: {
            TdsRequest request;
            std::string error;
            WireWriter out;
            if (!DecodeSqlBatch(payload, request, error)) {
                AnswerFault(out, error);
            } else {
                TdsReply reply = ReplyTo(request);
                // Each batch picks the session's misbehaviour and slow answer anew, from the batch
                // itself.
                session.misbehaviour = MisbehaviourFor(request);
                session.beforeAnswer = TakeSlowAnswer(request);
                const std::optional<std::string> used = UsedDatabase(request.statement);
                // The database change is written only when the reply is a row count, so a refused
                // "use" leaves the session's database as it was.
                if (used && reply.kind == TdsReply::Kind::RowCount) {
                    WriteDatabaseChange(out, *used, session.database);
                    session.database = *used;
                }
                WriteReplyBody(out, reply);
                WriteDone(out, reply, false);
            }
            // Batches and RPCs are sent through Reply with the session. Transaction and attention
            // answers go straight to the client through WriteReply.
            return Reply(session, out.bytes());
        }
        case kRpc:
            return Reply(session, AnswerRpc(session, payload));
        case kTransactionManager: {
            TdsRequest request;
            std::string error;
            WireWriter out;
            if (!DecodeTransactionRequest(payload, request, error)) {
                AnswerFault(out, error);
            } else {
                const TdsReply reply = ReplyTo(request);
                WriteReplyBody(out, reply);
                WriteDone(out, reply, false);
            }
            return WriteReply(session.client, out.bytes());
        }
        case kAttention: {
            // A cancel that came after the answer: there is nothing left to stop.
            WireWriter out;
            WriteAttentionDone(out);
            return WriteReply(session.client, out.bytes());
        }
        default: {
            Fault("a message of type " + std::to_string(type) +
                  ", which the responder does not answer");
            return false;
        }
    }
}

// For each call, the reply body and a done token that marks more to come are written, then a
// procedure end that tells whether another call follows.
Bytes TdsResponder::AnswerRpc(Session& session, const Bytes& payload) {
    std::vector<TdsRequest> calls;
    std::string error;
    WireWriter out;
    if (!DecodeRpc(payload, calls, error)) {
        AnswerFault(out, error);
        return out.bytes();
    }
    for (size_t i = 0; i < calls.size(); ++i) {
        TdsRequest& call = calls[i];
        // Troubles queued by the test take precedence over every normal path below.
        std::optional<TdsReply> reply = PreparedTrouble(session, call);
        if (reply) {
            // Recorded below as a call that executed nothing.
        } else if (call.procedure == "sp_prepare" || call.procedure == "sp_prepexec") {
            // Handle numbers come from nextHandle_, which all sessions share, but each session
            // only knows its own handles. sp_prepexec then also falls through to ReplyTo below and
            // runs its statement.
            call.handle = nextHandle_++;
            session.prepared[call.handle] = call.statement;
            WriteReturnValue(out, call.params.empty() ? "" : call.params[0].name, call.handle);
        } else if (call.procedure == "sp_execute" || call.procedure == "sp_unprepare") {
            auto prepared = session.prepared.find(call.handle);
            if (prepared == session.prepared.end()) {
                reply = TdsReply::Error(call.procedure + " of handle " +
                                        std::to_string(call.handle) + ", which was never prepared");
                Fault(reply->message);
            } else {
                // The prepared text becomes the statement, so ReplyTo matches rules against it and
                // the recorded request shows it.
                call.statement = prepared->second;
                if (call.procedure == "sp_unprepare") {
                    session.prepared.erase(prepared);
                }
            }
        } else if (call.procedure.starts_with("sp_cursor")) {
            // What SQL Server answers a cursor on a statement that is not a single SELECT; the
            // program's own statements never ask for a cursor, which the tests check.
            reply = TdsReply::Error(
                "A server cursor cannot be opened on the given statement or statements. Use a "
                "default result set or client cursor.");
        } else if (!Executes(call.procedure)) {
            reply = TdsReply::Error("a call of " + call.procedure +
                                    ", which the responder does not answer");
            Fault(reply->message);
        }
        // Executing calls are recorded inside ReplyTo. Every other call is recorded here with its
        // refusal, so each call appears exactly once in requests_.
        if (!reply && Executes(call.procedure)) {
            reply = ReplyTo(call);
            // An earlier choice of misbehaviour is kept; only when none has been chosen does this
            // call choose one.
            session.misbehaviour =
                session.misbehaviour ? session.misbehaviour : MisbehaviourFor(call);
            if (!session.beforeAnswer) {
                session.beforeAnswer = TakeSlowAnswer(call);
            }
        } else {
            call.refused = reply && reply->kind == TdsReply::Kind::Error;
            std::lock_guard lock(mutex_);
            requests_.push_back(call);
        }
        // A successful sp_prepare or sp_unprepare has no reply, so it gets only its return value,
        // if any, and the procedure end.
        if (reply) {
            WriteReplyBody(out, *reply);
            WriteDone(out, *reply, true);
        }
        WriteProcedureEnd(out, i + 1 < calls.size());
    }
    return out.bytes();
}

// A rule matches when the statement starts with its start and, if the rule has values, the values
// are equal. Rules with values win over rules without, then a longer start wins, and on a tie the
// earlier rule stays. Example: of "select" and "select * from t", the second answers "select *
// from t where 1". An unmatched select is a fault and an error, and any other unmatched statement
// counts one row.
TdsReply TdsResponder::ReplyTo(const TdsRequest& request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    std::vector<std::string> values;
    for (const auto& value : request.values) {
        values.push_back(value.value);
    }
    const Rule* best = nullptr;
    for (const auto& rule : answers_) {
        if (request.statement.starts_with(rule.start) && (!rule.values || *rule.values == values) &&
            (best == nullptr || std::pair(rule.values.has_value(), rule.start.size()) >
                                    std::pair(best->values.has_value(), best->start.size()))) {
            best = &rule;
        }
    }
    if (best != nullptr) {
        requests_.back().refused = best->reply.kind == TdsReply::Kind::Error;
        return best->reply;
    }
    if (IsSelect(request.statement)) {
        std::string text = "no answer was set for the query \"" + request.statement + "\"";
        faults_.push_back(text);
        requests_.back().refused = true;
        return TdsReply::Error(text);
    }
    return TdsReply::RowCount(1);
}

// Each entry is spent by the first sp_prepexec whose statement starts with it.
void TdsResponder::RefuseNextPrepare(const std::string& start, std::string message) {
    std::lock_guard lock(mutex_);
    refusedPrepares_.emplace_back(start, std::move(message));
}

// Each entry is spent by the first sp_execute whose prepared statement starts with it.
void TdsResponder::ForgetNextPrepared(const std::string& start) {
    std::lock_guard lock(mutex_);
    forgottenPrepares_.push_back(start);
}

// A refused sp_prepexec gets an error instead of a handle, and the refusal is removed from the
// queue. An sp_execute whose statement matches a queued forget moves its handle from prepared to
// forgotten and answers that the handle is unknown. After that, every sp_execute or sp_unprepare
// of that handle gets the same answer, with its statement filled in for the record.
std::optional<TdsReply> TdsResponder::PreparedTrouble(Session& session, TdsRequest& call) {
    std::lock_guard lock(mutex_);
    if (call.procedure == "sp_prepexec") {
        auto refused = std::ranges::find_if(refusedPrepares_, [&](const auto& refusal) {
            return call.statement.starts_with(refusal.first);
        });
        if (refused == refusedPrepares_.end()) {
            return std::nullopt;
        }
        TdsReply reply = TdsReply::Error(refused->second);
        refusedPrepares_.erase(refused);
        return reply;
    }
    if (call.procedure != "sp_execute" && call.procedure != "sp_unprepare") {
        return std::nullopt;
    }
    if (auto forgotten = session.forgotten.find(call.handle);
        forgotten != session.forgotten.end()) {
        call.statement = forgotten->second;
        return TdsReply::UnknownHandle(call.handle);
    }
    auto prepared = session.prepared.find(call.handle);
    if (call.procedure != "sp_execute" || prepared == session.prepared.end()) {
        return std::nullopt;
    }
    auto forget = std::ranges::find_if(forgottenPrepares_, [&](const std::string& start) {
        return prepared->second.starts_with(start);
    });
    if (forget == forgottenPrepares_.end()) {
        return std::nullopt;
    }
    forgottenPrepares_.erase(forget);
    call.statement = prepared->second;
    // extract moves the entry itself, so the handle cannot stay in both maps.
    session.forgotten.insert(session.prepared.extract(prepared));
    return TdsReply::UnknownHandle(call.handle);
}

}  // namespace tds
