/*
 * Plays the server side of one TDS exchange on a background thread. The constructor binds a
 * loopback socket on a port the system picks and starts Serve. Serve accepts one client, answers
 * each pre-login with a fixed reply and decodes the Login7 message into a TdsLogin. Messages are
 * gathered from packets by ReadMessage over ReadExactly. Serve hands its result, empty when no
 * login could be read, to the test thread through a promise that Login() waits on.
 */
#include "ado/tds_login_listener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QString>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr int kTimeoutMs = 5000;
constexpr std::uint8_t kPreLogin = 0x12;
constexpr std::uint8_t kLogin7 = 0x10;
constexpr std::uint8_t kReply = 0x04;

// Loops until all size bytes are in, since one read may return fewer; a poll timeout, a read error
// or a closed connection returns false.
bool ReadExactly(int fd, std::uint8_t* buffer, size_t size) {
    while (size > 0) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, kTimeoutMs) <= 0) {
            return false;
        }
        ssize_t got = read(fd, buffer, size);
        if (got <= 0) {
            return false;
        }
        buffer += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

// One TDS message (the packets up to the one marked last): its type and payload.
bool ReadMessage(int fd, std::uint8_t& type, std::vector<std::uint8_t>& payload) {
    payload.clear();
    for (;;) {
        std::uint8_t header[8];
        if (!ReadExactly(fd, header, sizeof header)) {
            return false;
        }
        type = header[0];
        // Bytes 2 and 3 hold the packet length big-endian, header included: 0x01 0x00 is 256,
        // leaving 248 payload bytes. A length under 8 is refused, as length minus the header size
        // would wrap around.
        size_t length = (header[2] << 8) | header[3];
        if (length < sizeof header) {
            return false;
        }
        size_t at = payload.size();
        payload.resize(at + length - sizeof header);
        if (!ReadExactly(fd, payload.data() + at, length - sizeof header)) {
            return false;
        }
        // Status bit 0x01 marks the last packet; otherwise the next packet's payload is appended
        // and type is overwritten from its header.
        if (header[1] & 0x01) {
            return true;
        }
    }
}

// A pre-login answer: server version, and encryption not supported.
void AnswerPreLogin(int fd) {
    const std::vector<std::uint8_t> body = {
        0x00, 0x00, 0x0B, 0x00, 0x06,        // VERSION at 11, 6 bytes
        0x01, 0x00, 0x11, 0x00, 0x01,        // ENCRYPTION at 17, 1 byte
        0xFF,                                // end of options
        0x0F, 0x00, 0x07, 0xD0, 0x00, 0x00,  // 15.0.2000
        0x02};                               // ENCRYPT_NOT_SUP
    std::vector<std::uint8_t> packet = {kReply, 0x01, 0, 0, 0, 0, 1, 0};
    packet.insert(packet.end(), body.begin(), body.end());
    // The length is filled in only after the body is appended: 8 header bytes plus 18 body bytes
    // give 0x00 and 0x1A.
    packet[2] = static_cast<std::uint8_t>(packet.size() >> 8);
    packet[3] = static_cast<std::uint8_t>(packet.size());
    (void)!write(fd, packet.data(), packet.size());
}

unsigned Word(const std::vector<std::uint8_t>& data, size_t at) {
    return at + 1 < data.size() ? data[at] | (data[at + 1] << 8) : 0;
}

// The UTF-16 text whose offset and length (in characters) stand at `at` of the login.
std::string Field(const std::vector<std::uint8_t>& login, size_t at, bool scrambled = false) {
    size_t offset = Word(login, at);
    size_t characters = Word(login, at + 2);
    // Word yields 0 past the end, so a login too short for the entry gives an empty field rather
    // than the out-of-range text.
    if (offset + characters * 2 > login.size()) {
        return "<out of range>";
    }
    std::vector<std::uint8_t> bytes(login.begin() + offset,
                                    login.begin() + offset + characters * 2);
    if (scrambled) {
        // The password travels with each byte's nibbles swapped and then XORed with 0xA5.
        for (auto& b : bytes) {
            // Undoes the scrambling in reverse order, XOR first and then the swap: 0xB3 becomes
            // 0x16, then 0x61, the letter a.
            b ^= 0xA5;
            b = static_cast<std::uint8_t>((b << 4) | (b >> 4));
        }
    }
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()),
                              static_cast<qsizetype>(characters))
        .toStdString();
}

TdsLogin Decode(const std::vector<std::uint8_t>& login) {
    return {Field(login, 36), Field(login, 40), Field(login, 44, true),
            Field(login, 48), Field(login, 52), Field(login, 68)};
}

}  // namespace

TdsLoginListener::TdsLoginListener(int waitMs) : waitMs_(waitMs) {
    socket_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port stays zero from the value-initialised address, so bind takes a free port, which
    // getsockname then reads back.
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(socket_, 1);
    socklen_t size = sizeof address;
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

TdsLoginListener::~TdsLoginListener() {
    // Joins first because Serve still uses socket_; with no client this waits up to waitMs_.
    thread_.join();
    close(socket_);
}

void TdsLoginListener::Serve() {
    std::optional<TdsLogin> result;
    pollfd wait{socket_, POLLIN, 0};
    if (poll(&wait, 1, waitMs_) > 0) {
        int client = accept(socket_, nullptr, nullptr);
        std::uint8_t type = 0;
        std::vector<std::uint8_t> payload;
        // Loops while pre-login messages come; the first other message ends the exchange, giving a
        // login only if it is a Login7, and a read failure leaves result empty.
        while (client >= 0 && ReadMessage(client, type, payload)) {
            if (type == kPreLogin) {
                AnswerPreLogin(client);
            } else {
                if (type == kLogin7) {
                    result = Decode(payload);
                }
                break;
            }
        }
        if (client >= 0) {
            close(client);
        }
    }
    login_.set_value(result);
}

std::optional<TdsLogin> TdsLoginListener::Login() {
    // Blocks until Serve sets the promise; a promise hands out its future only once, so Login is
    // to be called once per listener.
    return login_.get_future().get();
}
