#pragma once
// A loopback SQL Server for tests: it answers the TDS pre-login (no encryption) and login of
// any number of connections, records every SQL batch and RPC with its statement and parameters,
// and answers statements as the test tells it. A USE statement that it is not told to refuse
// changes the connection's current database, as SQL Server announces it. It is strict: a message or
// call that it does not understand is answered with an error and recorded as a fault, which the
// test checks.
//
//     tds::TdsResponder server;
//     server.Answer("select count(*) from item_shop", tds::TdsReply::Number(3));
//     ... connect to server.Address() ...
//     EXPECT_THAT(server.Faults(), testing::IsEmpty());
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tds/tds_request.h"
#include "tds/tds_wire.h"

namespace tds {

struct TdsLogin {
    std::uint32_t tdsVersion = 0;  // 0x74000004 for TDS 7.4
    std::string hostName, userName, password, appName, serverName, language, database;  // UTF-8
};

// One row of item_shop: its fifteen int columns in table order.
using ShopRow = std::array<long long, 15>;

// What the responder answers to a statement.
struct TdsReply {
    enum class Kind { RowCount, ShopRows, Number, Error };
    Kind kind = Kind::RowCount;
    long long number = 0;  // the row count, or the one value of Number
    std::vector<ShopRow> rows;
    std::string message;
    std::int32_t errorNumber = 50000;  // of an Error: a user-defined message unless set

    // Done, with the count of rows affected.
    static TdsReply RowCount(long long rows) { return {Kind::RowCount, rows, {}, {}}; }
    // A result set shaped like item_shop (fifteen named int columns).
    static TdsReply ShopRows(std::vector<ShopRow> rows) {
        return {Kind::ShopRows, 0, std::move(rows), {}};
    }
    // A result set of one row and one unnamed int column, as "select count(*)" gives.
    static TdsReply Number(long long value) { return {Kind::Number, value, {}, {}}; }
    // An error message of severity 16, as a rejected statement gets.
    static TdsReply Error(std::string message) { return {Kind::Error, 0, {}, std::move(message)}; }
    // SQL Server's error 8179, for the handle of a prepared statement that it does not hold.
    static TdsReply UnknownHandle(int handle) {
        return {Kind::Error,
                0,
                {},
                "Could not find prepared statement with handle " + std::to_string(handle) + ".",
                8179};
    }
};

// What the responder does to a chosen request instead of answering it (see MisbehaveAt).
enum class Misbehaviour {
    // The request is recorded; from then on no connection gets an answer to anything.
    Silence,
    // The request is recorded, as carried out, and its connection closed without an answer.
    CloseUnanswered,
    // Part of the answer is sent, then the connection is closed.
    CloseMidAnswer,
    // The answer is sent in packets of 512 bytes, one every 0.5 s, as a server that is alive
    // but slow sends it; an attention (a cancel) makes it send the rest at once and then
    // acknowledge the cancel.
    Trickle,
};

class TdsResponder {
public:
    // Listens on 127.0.0.1 at a free port until destroyed.
    TdsResponder();
    ~TdsResponder();
    TdsResponder(const TdsResponder&) = delete;
    TdsResponder& operator=(const TdsResponder&) = delete;

    int Port() const { return port_; }
    // "127.0.0.1,<port>", the address,port form of a server name.
    std::string Address() const;

    // Statements that begin with `start` (UTF-8, byte for byte) get `reply`; with `values`, only
    // those whose parameter values are these. An answer for given values wins over one for any
    // values, and a longer start over a shorter one. A statement with no answer gets a row count
    // of 1, except a SELECT, which is a fault.
    void Answer(const std::string& start, TdsReply reply,
                std::optional<std::vector<std::string>> values = std::nullopt);
    // Plays a server that speaks no TDS 7: every connection is closed at its pre-login.
    void RefuseTds7() { refuseTds7_ = true; }

    // Troubles with prepared statements, each played once, for the first call that fits.
    // The next sp_prepexec of a statement that begins with `start` fails with `message`: the
    // statement is not run and no handle is returned.
    void RefuseNextPrepare(const std::string& start, std::string message);
    // The next sp_execute of a statement that begins with `start` fails with error 8179, as
    // when the server no longer holds its handle; the handle is forgotten, and every later call
    // on it gets 8179 too.
    void ForgetNextPrepared(const std::string& start);

    std::vector<TdsLogin> Logins() const;
    // The ENCRYPTION option of each pre-login: 0x00 the client would use TLS for the login if
    // the server offers it, 0x01 it insists, 0x02 it does not support TLS.
    std::vector<std::uint8_t> EncryptionOptions() const;
    // Every SQL batch and RPC call in the order received.
    std::vector<TdsRequest> Requests() const;
    void ClearRequests();
    // What the responder did not understand, one text per message or call.
    std::vector<std::string> Faults() const;
    // Every byte that every connection received, in order.
    std::string Received() const;
    int Connections() const;

    // Misbehaving on purpose: a server that stalls, drops connections and restarts.
    //
    // The occurrence-th SQL batch or executing call from now whose statement begins with
    // `start` (UTF-8) gets `what` instead of its answer.
    void MisbehaveAt(const std::string& start, Misbehaviour what, int occurrence = 1);
    // The next SQL batch or executing call whose statement begins with `start` (UTF-8) is
    // answered only once `meanwhile`, run on the responder's thread, has returned: the client
    // waits for it as for a slow server.
    void AnswerAfter(const std::string& start, std::function<void()> meanwhile);
    // From now on every message on every connection, open or new, is read and left unanswered,
    // logins included, until Restart().
    void GoSilent() { silent_ = true; }
    // Closes every connection and stops listening; connecting is refused until Restart().
    void Stop();
    // Stops (unless stopped) and listens again on the same port, answering again.
    void Restart();

private:
    // One connection: its socket, its prepared statements by handle, the handles that
    // ForgetNextPrepared took away, and what it is to do instead of its next answer.
    struct Session {
        int client;
        std::map<int, std::string> prepared;
        std::map<int, std::string> forgotten;
        std::optional<Misbehaviour> misbehaviour;
        std::function<void()> beforeAnswer;
        std::string database;  // the current one: the login's, then the last USE's
    };
    void Accept();
    void Serve(int client);
    bool Respond(Session& session, std::uint8_t type, const Bytes& payload);
    Bytes AnswerRpc(Session& session, const Bytes& payload);
    TdsReply ReplyTo(const TdsRequest& request);
    // The reply to a call that one of the prepared-statement troubles applies to.
    std::optional<TdsReply> PreparedTrouble(Session& session, TdsRequest& call);
    void Fault(const std::string& text);
    // Records error as a fault and answers with it, as a refused statement is answered.
    void AnswerFault(WireWriter& out, const std::string& error);

    // Misbehaving on purpose.
    struct Trigger {
        std::string start;
        Misbehaviour what;
        int remaining;
    };
    // Opens the listening socket on port_ (any free port while it is 0) and starts accepting.
    void Listen();
    // Counts request against the triggers; the misbehaviour of the one it sets off.
    std::optional<Misbehaviour> MisbehaviourFor(const TdsRequest& request);
    // What AnswerAfter asked to run before the answer to request, taken once; or nothing.
    std::function<void()> TakeSlowAnswer(const TdsRequest& request);
    // Writes answer to the session, or misbehaves instead; false when the connection is to close.
    bool Reply(Session& session, const Bytes& answer);
    // Writes answer slowly (see Misbehaviour::Trickle); false when the connection is to close.
    bool Trickle(Session& session, const Bytes& answer);

    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> refuseTds7_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> sessions_;
    struct Rule {
        std::string start;
        std::optional<std::vector<std::string>> values;
        TdsReply reply;
    };
    std::vector<Rule> answers_;
    std::vector<TdsLogin> logins_;
    std::vector<std::uint8_t> encryptionOptions_;
    std::vector<TdsRequest> requests_;
    std::vector<std::string> faults_;
    std::string received_;
    std::atomic<int> nextHandle_{1};
    // The starts of the statements that RefuseNextPrepare and ForgetNextPrepared apply to.
    std::vector<std::pair<std::string, std::string>> refusedPrepares_;  // start, message
    std::vector<std::string> forgottenPrepares_;
    std::atomic<bool> silent_{false};
    std::vector<Trigger> triggers_;
    std::vector<std::pair<std::string, std::function<void()>>> slowAnswers_;
};

}  // namespace tds
