// The responder's misbehaviour on purpose: slow answers, silence, connections closed before or in
// the middle of an answer, and stopping and listening again on the same port.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "tds/tds_responder.h"
#include "tds/tds_tokens.h"

namespace tds {

namespace {

// A trickled packet holds at most 504 bytes of the answer, the other 8 being its header; a
// 1200-byte answer goes out as 504, 504 and 192 bytes.
constexpr std::size_t kTricklePacket = 512;
constexpr int kTricklePauseMs = 500;

// What the client sends while an answer trickles.
enum class WhileTrickling { Nothing, Attention, Closed };

// Waits up to one pause for the client to send something. A message that arrives is read whole,
// and anything but an attention is dropped, so only a cancel or a lost link changes a trickle.
WhileTrickling WaitAPause(int client) {
    pollfd wait{client, POLLIN, 0};
    if (poll(&wait, 1, kTricklePauseMs) <= 0) {
        return WhileTrickling::Nothing;
    }
    std::uint8_t type = 0;
    Bytes payload;
    if (!ReadMessage(client, kTricklePauseMs, type, payload)) {
        return WhileTrickling::Closed;
    }
    return type == kAttention ? WhileTrickling::Attention : WhileTrickling::Nothing;
}

}  // namespace

void TdsResponder::Listen() {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port of a stopped responder may still have connections in TIME_WAIT.
    const int reuse = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // While port_ is 0 the system picks a free port. After Restart it still holds the earlier one,
    // so the same port is bound again.
    address.sin_port = htons(static_cast<std::uint16_t>(port_));
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(socket_, 8);
    socklen_t size = sizeof address;
    // Reads back the bound port, which is how a port the system picked reaches Port() and
    // Address().
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    // Cleared before the acceptor starts, so after a Stop the new acceptor does not find the flag
    // still set.
    stop_ = false;
    acceptor_ = std::thread([this] { Accept(); });
}

void TdsResponder::Stop() {
    // Without a running acceptor there is nothing to stop, so a second Stop, or the Stop inside
    // Restart after one, does nothing.
    if (!acceptor_.joinable()) {
        return;
    }
    stop_ = true;
    acceptor_.join();
    // No new session starts once the acceptor is gone; the ended ones stay counted.
    for (auto& session : sessions_) {
        if (session.joinable()) {
            session.join();
        }
    }
    close(socket_);
    socket_ = -1;
}

void TdsResponder::Restart() {
    Stop();
    // Silence from GoSilent or a Silence trigger lasts until here, so the restarted responder
    // answers again.
    silent_ = false;
    Listen();
}

void TdsResponder::MisbehaveAt(const std::string& start, Misbehaviour what, int occurrence) {
    std::lock_guard lock(mutex_);
    triggers_.push_back({start, what, occurrence});
}

std::optional<Misbehaviour> TdsResponder::MisbehaviourFor(const TdsRequest& request) {
    std::lock_guard lock(mutex_);
    std::optional<Misbehaviour> what;
    for (auto& trigger : triggers_) {
        // Every matching trigger is counted down, even after an earlier one fired for this
        // request, but only the first to reach zero gives the misbehaviour. For example, with two
        // triggers on "delete" at 1 and 2, the first fires and the second drops to 1.
        if (request.statement.starts_with(trigger.start) && --trigger.remaining == 0 && !what) {
            what = trigger.what;
        }
    }
    // Triggers that reached zero are spent and dropped, so each one acts once.
    std::erase_if(triggers_, [](const Trigger& trigger) { return trigger.remaining <= 0; });
    return what;
}

void TdsResponder::AnswerAfter(const std::string& start, std::function<void()> meanwhile) {
    std::lock_guard lock(mutex_);
    slowAnswers_.emplace_back(start, std::move(meanwhile));
}

std::function<void()> TdsResponder::TakeSlowAnswer(const TdsRequest& request) {
    std::lock_guard lock(mutex_);
    const auto found = std::find_if(
        slowAnswers_.begin(), slowAnswers_.end(),
        [&request](const auto& slow) { return request.statement.starts_with(slow.first); });
    if (found == slowAnswers_.end()) {
        return nullptr;
    }
    // Taken out of the list, so a slow answer delays only the first request that fits.
    std::function<void()> meanwhile = std::move(found->second);
    slowAnswers_.erase(found);
    return meanwhile;
}

bool TdsResponder::Reply(Session& session, const Bytes& answer) {
    // The wait runs before the silence check, so it runs even when no answer follows.
    if (const std::function<void()> meanwhile = std::exchange(session.beforeAnswer, nullptr)) {
        meanwhile();
    }
    const std::optional<Misbehaviour> what = std::exchange(session.misbehaviour, std::nullopt);
    if (what == Misbehaviour::Silence) {
        silent_ = true;
    }
    // A silent responder writes nothing but returns true, which keeps the connection open.
    if (silent_) {
        return true;
    }
    if (!what) {
        return WriteReply(session.client, answer);
    }
    if (what == Misbehaviour::Trickle) {
        return Trickle(session, answer);
    }
    if (what == Misbehaviour::CloseMidAnswer) {
        // The header of a one-packet message with half of its bytes: the client is left inside it.
        const std::size_t body = std::min<std::size_t>(answer.size(), 4096 - 8);
        // For example, a 100-byte answer gets a header claiming 108 bytes and is followed by only
        // 50, so the client waits for bytes that never come.
        const std::size_t length = body + 8;
        Bytes packet = {kReply,
                        1,
                        static_cast<std::uint8_t>(length >> 8),
                        static_cast<std::uint8_t>(length),
                        0,
                        0,
                        1,
                        0};
        packet.insert(packet.end(), answer.begin(),
                      answer.begin() + static_cast<std::ptrdiff_t>(body / 2));
        [[maybe_unused]] const ssize_t written =
            write(session.client, packet.data(), packet.size());
    }
    // CloseUnanswered reaches here with nothing written. Both closing misbehaviours return false
    // to end the connection.
    return false;
}

bool TdsResponder::Trickle(Session& session, const Bytes& answer) {
    bool cancelled = false;
    std::uint8_t number = 1;
    for (std::size_t at = 0; at < answer.size();) {
        // After a cancel, the remainder goes out as one last packet with no more pauses.
        const std::size_t part =
            cancelled ? answer.size() - at : std::min(kTricklePacket - 8, answer.size() - at);
        if (!WriteReplyPacket(session.client, answer, at, part, at + part == answer.size(),
                              number++)) {
            return false;
        }
        at += part;
        if (!cancelled && at < answer.size()) {
            const WhileTrickling sent = WaitAPause(session.client);
            // A stop during the trickle ends it at the next pause instead of sending the rest.
            if (sent == WhileTrickling::Closed || stop_) {
                return false;
            }
            cancelled = sent == WhileTrickling::Attention;
        }
    }
    if (!cancelled) {
        return true;
    }
    {
        // The client waits for this answer: its request is the last one received.
        std::lock_guard lock(mutex_);
        if (!requests_.empty()) {
            requests_.back().refused = true;
        }
    }
    WireWriter acknowledgement;
    // The acknowledgement follows the rest of the answer, so the client reads the answer first and
    // then the done that confirms its attention.
    WriteAttentionDone(acknowledgement);
    return WriteReply(session.client, acknowledgement.bytes());
}

}  // namespace tds
