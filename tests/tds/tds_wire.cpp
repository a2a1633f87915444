/*
 * Moves TDS bytes between memory and a socket. WireReader and WireWriter convert little-endian
 * integers and UTF-16LE texts to values and back. ReadMessage and WriteReply frame whole messages
 * as packets with eight-byte headers. Reads wait with poll before each chunk, so a silent peer
 * ends a read after timeoutMs instead of blocking.
 */
#include "tds/tds_wire.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace tds {

namespace {

// Encodes one code point in 1 to 4 bytes, chosen by its range; for example, 0x4E2D becomes E4 B8
// AD.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(Bytes& out, char32_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

// Loops because read may return fewer bytes than asked. Each chunk gets the full timeout again. A
// timeout, end of stream or error gives false.
bool ReadExactly(int socket, int timeoutMs, std::uint8_t* buffer, size_t size) {
    while (size > 0) {
        pollfd wait{socket, POLLIN, 0};
        if (poll(&wait, 1, timeoutMs) <= 0) {
            return false;
        }
        ssize_t got = read(socket, buffer, size);
        if (got <= 0) {
            return false;
        }
        buffer += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

}  // namespace

std::string Utf16ToUtf8(const Bytes& utf16le) {
    std::string out;
    for (size_t i = 0; i + 1 < utf16le.size(); i += 2) {
        char32_t unit = utf16le[i] | (utf16le[i + 1] << 8);
        // A high surrogate with two more bytes after it is joined with the next unit; for example,
        // D83D DE00 gives 0x1F600. An odd trailing byte is dropped.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < utf16le.size()) {
            char32_t low = utf16le[i + 2] | (utf16le[i + 3] << 8);
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

Bytes Utf8ToUtf16(const std::string& utf8) {
    Bytes out;
    for (size_t i = 0; i < utf8.size();) {
        auto lead = static_cast<std::uint8_t>(utf8[i]);
        // The lead byte alone sets how many bytes follow. For example, with E4 B8 AD the lead
        // gives 2, its low bits give 4, and then 0x38 and 0x2D are shifted in, giving 0x4E2D.
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
            c = (c << 6) | (static_cast<std::uint8_t>(utf8[i + k]) & 0x3F);
        }
        i += extra + 1;
        // Code points above 0xFFFF become a surrogate pair: 0x1F600 gives D83D, then DE00.
        if (c >= 0x10000) {
            AppendUtf16(out, 0xD800 + ((c - 0x10000) >> 10));
            AppendUtf16(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            AppendUtf16(out, c);
        }
    }
    return out;
}

// Seeking past the end marks the reader as failed and parks it at the end, so every later read
// fails too.
void WireReader::Seek(size_t at) {
    if (at > data_.size()) {
        ok_ = false;
    }
    at_ = std::min(at, data_.size());
}

// A short read returns count zero bytes, so Byte and Word can index the result without any check;
// the reader stays at the end and failed.
Bytes WireReader::Take(size_t count) {
    if (count > data_.size() - at_) {
        ok_ = false;
        at_ = data_.size();
        return Bytes(count, 0);
    }
    Bytes out(data_.begin() + static_cast<std::ptrdiff_t>(at_),
              data_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
    at_ += count;
    return out;
}

std::uint8_t WireReader::Byte() {
    return Take(1)[0];
}

std::uint16_t WireReader::Word() {
    Bytes b = Take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::uint32_t WireReader::Long() {
    std::uint32_t low = Word();
    return low | (static_cast<std::uint32_t>(Word()) << 16);
}

std::uint64_t WireReader::LongLong() {
    std::uint64_t low = Long();
    return low | (static_cast<std::uint64_t>(Long()) << 32);
}

WireWriter& WireWriter::Byte(std::uint8_t value) {
    bytes_.push_back(value);
    return *this;
}

WireWriter& WireWriter::Word(std::uint16_t value) {
    return Byte(static_cast<std::uint8_t>(value)).Byte(static_cast<std::uint8_t>(value >> 8));
}

WireWriter& WireWriter::Long(std::uint32_t value) {
    return Word(static_cast<std::uint16_t>(value)).Word(static_cast<std::uint16_t>(value >> 16));
}

WireWriter& WireWriter::LongLong(std::uint64_t value) {
    return Long(static_cast<std::uint32_t>(value)).Long(static_cast<std::uint32_t>(value >> 32));
}

WireWriter& WireWriter::Append(const Bytes& bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    return *this;
}

WireWriter& WireWriter::ByteText(const std::string& utf8) {
    Bytes text = Utf8ToUtf16(utf8);
    // The length byte counts UTF-16 units, which is half the byte count, so only texts of up to
    // 255 units fit.
    return Byte(static_cast<std::uint8_t>(text.size() / 2)).Append(text);
}

WireWriter& WireWriter::WordText(const std::string& utf8) {
    Bytes text = Utf8ToUtf16(utf8);
    return Word(static_cast<std::uint16_t>(text.size() / 2)).Append(text);
}

// The length excludes its own two bytes: with the word at 1 and a total size of 13, it writes 10.
void WireWriter::PatchLength(size_t at) {
    size_t length = bytes_.size() - at - 2;
    bytes_[at] = static_cast<std::uint8_t>(length);
    bytes_[at + 1] = static_cast<std::uint8_t>(length >> 8);
}

// Appends the payloads of the packets until one has status bit 0x01 set. The type kept is that of
// the last packet read. The header length is big-endian and includes the eight header bytes, so a
// value below eight is refused.
bool ReadMessage(int socket, int timeoutMs, std::uint8_t& type, Bytes& payload) {
    payload.clear();
    for (;;) {
        std::uint8_t header[8];
        if (!ReadExactly(socket, timeoutMs, header, sizeof header)) {
            return false;
        }
        type = header[0];
        size_t length = (header[2] << 8) | header[3];
        if (length < sizeof header) {
            return false;
        }
        size_t at = payload.size();
        payload.resize(at + length - sizeof header);
        if (!ReadExactly(socket, timeoutMs, payload.data() + at, length - sizeof header)) {
            return false;
        }
        if (header[1] & 0x01) {
            return true;
        }
    }
}

bool WriteReplyPacket(int socket, const Bytes& payload, size_t at, size_t size, bool last,
                      std::uint8_t number) {
    const size_t length = size + 8;
    Bytes packet = {kReply,
                    static_cast<std::uint8_t>(last ? 1 : 0),
                    static_cast<std::uint8_t>(length >> 8),
                    static_cast<std::uint8_t>(length),
                    0,
                    0,
                    number,
                    0};
    packet.insert(packet.end(), payload.begin() + static_cast<std::ptrdiff_t>(at),
                  payload.begin() + static_cast<std::ptrdiff_t>(at + size));
    return write(socket, packet.data(), packet.size()) == static_cast<ssize_t>(packet.size());
}

bool WriteReply(int socket, const Bytes& payload, size_t packetSize) {
    // Each packet carries at most packetSize minus 8 bytes. For example, 5000 bytes at 4096 go as
    // 4088 and then 912, in packets numbered 1 and 2. An empty payload still sends one last
    // packet.
    const size_t room = packetSize - 8;
    size_t at = 0;
    std::uint8_t number = 1;
    do {
        size_t part = std::min(room, payload.size() - at);
        if (!WriteReplyPacket(socket, payload, at, part, at + part == payload.size(), number++)) {
            return false;
        }
        at += part;
    } while (at < payload.size());
    return true;
}

}  // namespace tds
