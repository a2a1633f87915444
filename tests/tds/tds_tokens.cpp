/*
 * Builds the server's side of each TDS exchange for the responder. It reads the client's pre-login
 * and LOGIN7 payloads, and it writes the token streams of answers into a WireWriter. Each token
 * that has a length field is opened by BeginToken, which leaves a two-byte placeholder, and closed
 * by PatchLength once its contents are written, so one token must be closed before the next one
 * opens. A statement's answer is WriteReplyBody followed by WriteDone, and a procedure call is
 * ended by WriteProcedureEnd.
 */
#include "tds/tds_tokens.h"

namespace tds {

namespace {

enum Token : std::uint8_t {
    kColMetaData = 0x81,
    kReturnStatus = 0x79,
    kReturnValue = 0xAC,
    kError = 0xAA,
    kLoginAck = 0xAD,
    kRow = 0xD1,
    kEnvChange = 0xE3,
    kDone = 0xFD,
    kDoneProc = 0xFE,
    kDoneInProc = 0xFF,
};

// These are status bits that combine by OR: inside a procedure, WriteDone adds kMore to kCount or
// kFailed. kFinal is the absence of every bit.
enum DoneStatus : std::uint16_t {
    kFinal = 0x00,
    kMore = 0x01,
    kFailed = 0x02,
    kCount = 0x10,
    kAttentionAcknowledged = 0x20,
};

// ENVCHANGE types.
constexpr std::uint8_t kDatabase = 1, kPacketSize = 4, kCollation = 7;

// This is the type byte of the nullable integer. In column metadata a maximum-length byte follows
// it, and WriteIntColumn gives that byte the value 4.
constexpr std::uint8_t kIntN = 0x26;
constexpr std::uint32_t kTds74 = 0x74000004;
// Chinese_PRC_CI_AS: LCID 0x0804, case-insensitive, kana- and width-insensitive, sort id 0.
const Bytes kChinesePrcCollation = {0x04, 0x08, 0xD0, 0x00, 0x00};

// These are the column names of a ShopRows result set, in order. WriteReplyBody announces 15
// columns, so each reply row must carry exactly 15 values to match this list.
const char* const kShopColumns[] = {
    "sort_idx",    "in_use",     "item_type",  "sub_type",        "item_guid",
    "cur_num",     "max_num",    "batch_size", "batch_price",     "batch_discount_price",
    "group_limit", "group_rate", "sell_count", "rent_remain_sec", "hot_sell"};

// Writes the token byte and a zero length word, and records in lengthAt where that word sits, so
// PatchLength can fill in the real length once the contents are written.
void BeginToken(WireWriter& out, std::uint8_t token, size_t& lengthAt) {
    out.Byte(token);
    lengthAt = out.size();
    out.Word(0);
}

void WriteEnvChange(WireWriter& out, std::uint8_t type, const std::string& now,
                    const std::string& before) {
    size_t lengthAt = 0;
    BeginToken(out, kEnvChange, lengthAt);
    out.Byte(type).ByteText(now).ByteText(before);
    out.PatchLength(lengthAt);
}

// Writes a 4-byte zero user type, the flags word, the type byte and a maximum length of 4, then
// the name as B_VARCHAR. An empty name gives the unnamed column that a Number reply uses.
void WriteIntColumn(WireWriter& out, const std::string& name) {
    out.Long(0).Word(0x0001).Byte(kIntN).Byte(4).ByteText(name);  // nullable int
}

// The value is cut to 32 bits through int32_t, so 5000000000 is sent as 705032704. The length byte
// is always 4, so no value is ever sent as NULL.
void WriteIntValue(WireWriter& out, long long value) {
    out.Byte(4).Long(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)));
}

// Reads the LOGIN7 offset/length pair stored at `at`: a word offset into the payload and a word
// count of UTF-16 characters. A pair that reaches past the payload gives the marker text instead;
// for example, offset 90 with 10 characters needs 110 bytes.
std::string Field(const Bytes& login, size_t at, bool scrambled = false) {
    WireReader in(login, at);
    size_t offset = in.Word();
    size_t characters = in.Word();
    if (!in.ok() || offset + characters * 2 > login.size()) {
        return "<out of range>";
    }
    WireReader text(login, offset);
    Bytes bytes = text.Take(characters * 2);
    if (scrambled) {
        // The password travels with each byte's nibbles swapped and then XORed with 0xA5.
        for (auto& b : bytes) {
            // This undoes the scrambling in reverse order, XOR first and then the nibble swap. For
            // example, 0xB3 XOR 0xA5 is 0x16, and swapping its nibbles gives 0x61.
            b ^= 0xA5;
            b = static_cast<std::uint8_t>((b << 4) | (b >> 4));
        }
    }
    return Utf16ToUtf8(bytes);
}

}  // namespace

std::optional<std::uint8_t> PreLoginEncryption(const Bytes& payload) {
    constexpr std::uint8_t kEncryption = 0x01, kEnd = 0xFF;
    // Options: a token, then offset and length as big-endian words, up to the end token.
    for (size_t at = 0; at + 5 <= payload.size() && payload[at] != kEnd; at += 5) {
        size_t offset = (payload[at + 1] << 8) | payload[at + 2];
        size_t length = (payload[at + 3] << 8) | payload[at + 4];
        if (payload[at] == kEncryption && length == 1 && offset < payload.size()) {
            return payload[offset];
        }
    }
    return std::nullopt;
}

// The offsets count from the start of the payload. 11 is the size of the two five-byte entries
// plus the end byte, and 17 is 11 plus the six VERSION bytes.
Bytes PreLoginAnswer() {
    return {0x00, 0x00, 0x0B, 0x00, 0x06,        // VERSION at 11, 6 bytes
            0x01, 0x00, 0x11, 0x00, 0x01,        // ENCRYPTION at 17, 1 byte
            0xFF,                                // end of options
            0x0F, 0x00, 0x07, 0xD0, 0x00, 0x00,  // 15.0.2000
            0x02};                               // ENCRYPT_NOT_SUP
}

TdsLogin DecodeLogin7(const Bytes& payload) {
    TdsLogin login;
    WireReader version(payload, 4);
    login.tdsVersion = version.Long();
    login.hostName = Field(payload, 36);
    login.userName = Field(payload, 40);
    login.password = Field(payload, 44, true);
    login.appName = Field(payload, 48);
    login.serverName = Field(payload, 52);
    login.language = Field(payload, 64);
    login.database = Field(payload, 68);
    return login;
}

// lengthAt is shared by the tokens patched here; this works only because each token is patched
// before the next one begins.
Bytes LoginAnswer(const std::string& database) {
    WireWriter out;
    WriteEnvChange(out, kDatabase, database, "master");
    size_t lengthAt = 0;
    BeginToken(out, kEnvChange, lengthAt);
    // The collation is sent as binary, not as text: a length byte of 5, the five collation bytes,
    // then a length of 0 for an empty old value.
    out.Byte(kCollation).Byte(5).Append(kChinesePrcCollation).Byte(0);
    out.PatchLength(lengthAt);
    BeginToken(out, kLoginAck, lengthAt);
    out.Byte(1)  // SQL interface
        .Byte(kTds74 >> 24)
        .Byte(0)
        .Byte(0)
        .Byte(kTds74 & 0xFF)
        .ByteText("Microsoft SQL Server")
        .Byte(15)
        .Byte(0)
        .Byte(0x07)
        .Byte(0xD0);
    out.PatchLength(lengthAt);
    WriteEnvChange(out, kPacketSize, "4096", "4096");
    // A DONE with no status bits and a zero count ends the login reply.
    out.Byte(kDone).Word(kFinal).Word(0).LongLong(0);
    return out.bytes();
}

void WriteDatabaseChange(WireWriter& out, const std::string& now, const std::string& before) {
    WriteEnvChange(out, kDatabase, now, before);
}

void WriteReplyBody(WireWriter& out, const TdsReply& reply) {
    switch (reply.kind) {
        // A row count writes no tokens here; its number travels in WriteDone.
        case TdsReply::Kind::RowCount:
            return;
        case TdsReply::Kind::ShopRows:
            out.Byte(kColMetaData).Word(15);
            for (const char* column : kShopColumns) {
                WriteIntColumn(out, column);
            }
            for (const auto& row : reply.rows) {
                out.Byte(kRow);
                for (long long value : row) {
                    WriteIntValue(out, value);
                }
            }
            return;
        case TdsReply::Kind::Number:
            out.Byte(kColMetaData).Word(1);
            WriteIntColumn(out, "");
            out.Byte(kRow);
            WriteIntValue(out, reply.number);
            return;
        case TdsReply::Kind::Error: {
            size_t lengthAt = 0;
            BeginToken(out, kError, lengthAt);
            out.Long(static_cast<std::uint32_t>(reply.errorNumber))
                .Byte(1)
                .Byte(16)
                .WordText(reply.message)
                .ByteText("responder")
                .ByteText("")
                .Long(1);
            out.PatchLength(lengthAt);
            return;
        }
    }
}

// The count depends on the reply kind: the number of shop rows, 1 for a Number's single row, and
// otherwise reply.number. For example, RowCount(3) reports 3.
void WriteDone(WireWriter& out, const TdsReply& reply, bool inProcedure) {
    long long rows = reply.kind == TdsReply::Kind::ShopRows
                         ? static_cast<long long>(reply.rows.size())
                     : reply.kind == TdsReply::Kind::Number ? 1
                                                            : reply.number;
    bool failed = reply.kind == TdsReply::Kind::Error;
    // An error sets only kFailed, without kCount, and reports 0 rows. Inside a procedure kMore is
    // added, because more tokens follow.
    std::uint16_t status = failed ? kFailed : kCount;
    if (inProcedure) {
        status |= kMore;
    }
    out.Byte(inProcedure ? kDoneInProc : kDone)
        .Word(status)
        .Word(0)
        .LongLong(failed ? 0 : static_cast<std::uint64_t>(rows));
}

void WriteAttentionDone(WireWriter& out) {
    out.Byte(kDone).Word(kAttentionAcknowledged).Word(0).LongLong(0);
}

// The ordinal word is 0 and status 0x01 marks an output parameter. The user type, flags and
// nullable-int type info are the same as for a result column.
void WriteReturnValue(WireWriter& out, const std::string& name, int value) {
    out.Byte(kReturnValue)
        .Word(0)
        .ByteText(name)
        .Byte(0x01)
        .Long(0)
        .Word(0x0001)
        .Byte(kIntN)
        .Byte(4);
    WriteIntValue(out, value);
}

// RETURNSTATUS 0 comes before DONEPROC. With `more` set, kMore tells the client that another
// call's results follow in the same reply.
void WriteProcedureEnd(WireWriter& out, bool more) {
    out.Byte(kReturnStatus).Long(0);
    out.Byte(kDoneProc).Word(more ? kMore : kFinal).Word(0).LongLong(0);
}

}  // namespace tds
