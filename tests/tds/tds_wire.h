#pragma once
// The byte level of TDS: reading and writing little-endian numbers, UTF-16 texts and whole
// messages (a run of packets up to the one marked last) on a socket.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tds {

using Bytes = std::vector<std::uint8_t>;

// Packet types of the messages the client and the server send.
enum PacketType : std::uint8_t {
    kSqlBatch = 0x01,
    kTds5Login = 0x02,
    kRpc = 0x03,
    kReply = 0x04,
    kAttention = 0x06,
    kTransactionManager = 0x0E,
    kLogin7 = 0x10,
    kPreLogin = 0x12,
};

std::string Utf16ToUtf8(const Bytes& utf16le);
Bytes Utf8ToUtf16(const std::string& utf8);

// Reads a message's payload front to back; a read past the end marks the reader failed and
// yields zeros.
class WireReader {
public:
    explicit WireReader(const Bytes& data, size_t at = 0) : data_(data), at_(at) {}

    bool ok() const { return ok_; }
    bool AtEnd() const { return at_ >= data_.size(); }
    size_t at() const { return at_; }
    void Seek(size_t at);

    std::uint8_t Byte();
    std::uint16_t Word();
    std::uint32_t Long();
    std::uint64_t LongLong();
    Bytes Take(size_t count);
    // A text of `characters` UTF-16 code units, as UTF-8.
    std::string Utf16(size_t characters) { return Utf16ToUtf8(Take(characters * 2)); }
    // A text preceded by its length in characters, one byte (B_VARCHAR) or two (US_VARCHAR).
    std::string ByteText() { return Utf16(Byte()); }
    std::string WordText() { return Utf16(Word()); }

private:
    const Bytes& data_;
    size_t at_;
    bool ok_ = true;
};

class WireWriter {
public:
    WireWriter& Byte(std::uint8_t value);
    WireWriter& Word(std::uint16_t value);
    WireWriter& Long(std::uint32_t value);
    WireWriter& LongLong(std::uint64_t value);
    WireWriter& Append(const Bytes& bytes);
    // A text preceded by its length in characters: one byte (B_VARCHAR) or two (US_VARCHAR).
    WireWriter& ByteText(const std::string& utf8);
    WireWriter& WordText(const std::string& utf8);
    // Writes the little-endian length of what follows `at` into the two bytes at `at`.
    void PatchLength(size_t at);

    size_t size() const { return bytes_.size(); }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Reads one message; false when the peer closed, or sent nothing within timeoutMs.
bool ReadMessage(int socket, int timeoutMs, std::uint8_t& type, Bytes& payload);
// Sends size bytes of payload from at as one packet of a reply message, the message's last one
// when last; number counts the message's packets from 1.
bool WriteReplyPacket(int socket, const Bytes& payload, size_t at, size_t size, bool last,
                      std::uint8_t number);
// Sends payload as a reply message in packets of at most packetSize bytes.
bool WriteReply(int socket, const Bytes& payload, size_t packetSize = 4096);

}  // namespace tds
