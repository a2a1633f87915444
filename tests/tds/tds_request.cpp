/*
 * Decodes the payloads of SQL batch, transaction manager and RPC messages into TdsRequest records.
 * Each decoder first skips the ALL_HEADERS block. DecodeRpc then reads each call's procedure,
 * given by name or by number, its option flags and its parameters, and ReadTypedValue and its
 * helpers turn each parameter's TYPE_INFO and bytes into a T-SQL type name and a text value.
 * SortParams then uses the kLayouts table to split a known procedure's parameters into handle,
 * declaration, statement and the statement's own values. Procedures reduces decoded requests to
 * the procedure names that tests compare.
 */
#include "tds/tds_request.h"

#include <cstring>
#include <map>
#include <sstream>

namespace tds {

namespace {

// The procedures that an RPC can name by number instead of by name.
const std::map<unsigned, std::string> kProcedureIds = {
    {1, "sp_cursor"},        {2, "sp_cursoropen"},     {3, "sp_cursorprepare"},
    {4, "sp_cursorexecute"}, {5, "sp_cursorprepexec"}, {6, "sp_cursorunprepare"},
    {7, "sp_cursorfetch"},   {8, "sp_cursoroption"},   {9, "sp_cursorclose"},
    {10, "sp_executesql"},   {11, "sp_prepare"},       {12, "sp_execute"},
    {13, "sp_prepexec"},     {14, "sp_prepexecrpc"},   {15, "sp_unprepare"}};

// TDS data types that parameters arrive in.
enum Type : std::uint8_t {
    kNull = 0x1F,
    kInt1 = 0x30,
    kBit = 0x32,
    kInt2 = 0x34,
    kInt4 = 0x38,
    kFlt4 = 0x3B,
    kFlt8 = 0x3E,
    kInt8 = 0x7F,
    kIntN = 0x26,
    kBitN = 0x68,
    kFltN = 0x6D,
    kDecimalN = 0x6A,
    kNumericN = 0x6C,
    kBigVarBinary = 0xA5,
    kBigVarChar = 0xA7,
    kBigChar = 0xAF,
    kNVarChar = 0xE7,
    kNChar = 0xEF,
    kText = 0x23,
    kNText = 0x63,
};

// A declared width of 0xFFFF marks a max type. Its value follows in PLP chunks, not behind a
// two-byte length.
constexpr std::uint16_t kPlp = 0xFFFF;
// The eight-byte total length that marks a null PLP value.
constexpr std::uint64_t kPlpNull = ~0ULL;

// Only the widths 1, 2 and 4 have their own names; every other width, 8 among them, is reported as
// bigint.
std::string IntegerName(unsigned width) {
    switch (width) {
        case 1:
            return "tinyint";
        case 2:
            return "smallint";
        case 4:
            return "int";
        default:
            return "bigint";
    }
}

// The bytes are little-endian and read as two's complement, except one byte, which stays unsigned.
// Example: {0xFE, 0xFF} builds 0xFFFE, and with 16 bits and the top bit set this gives 0xFFFE -
// 0x10000 = -2, while a lone 0xFE gives 254. At 8 bytes the correction is skipped because the cast
// already yields the signed value.
long long SignedValue(const Bytes& bytes) {
    unsigned long long value = 0;
    // Walks from the last byte down, so the first byte ends up in the lowest eight bits.
    for (size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    if (bytes.size() == 1) {
        return static_cast<long long>(value);  // tinyint is unsigned
    }
    unsigned bits = static_cast<unsigned>(bytes.size() * 8);
    if (bits < 64 && (value >> (bits - 1)) != 0) {
        return static_cast<long long>(value) - (1LL << bits);
    }
    return static_cast<long long>(value);
}

// Exactly 4 bytes are read as a float with the stream's default precision. Any other size is read
// as a double printed with 17 significant digits, which is enough to tell any two doubles apart.
std::string FloatValue(const Bytes& bytes) {
    std::ostringstream out;
    if (bytes.size() == 4) {
        float value;
        std::memcpy(&value, bytes.data(), 4);
        out << value;
    } else {
        double value;
        std::memcpy(&value, bytes.data(), 8);
        out.precision(17);
        out << value;
    }
    return out.str();
}

// The first byte is the sign and the rest is the magnitude, little-endian, held in a 128-bit
// integer. Example: {1, 0x39, 0x30} with scale 2 gives the magnitude 12345 and the text "123.45".
// A magnitude of 5 with scale 2 is padded to "005" and becomes "0.05".
std::string DecimalValue(const Bytes& bytes, unsigned scale) {
    unsigned __int128 magnitude = 0;
    // Stops above index 0, so the sign byte is left out of the magnitude.
    for (size_t i = bytes.size(); i-- > 1;) {
        magnitude = (magnitude << 8) | bytes[i];
    }
    std::string digits;
    // The do-while loop still emits one digit when the magnitude is 0, so zero prints as "0".
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale > 0) {
        if (digits.size() <= scale) {
            digits.insert(0, scale + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - scale, ".");
    }
    // A sign byte of 0 means negative; any other value means positive.
    return (bytes[0] == 0 ? "-" : "") + digits;
}

// Prints the bytes as upper-case hex pairs. Example: {0x0A, 0xFF} gives "0x0AFF".
std::string Hex(const Bytes& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (auto b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// A partially length-prefixed value: chunks up to a zero-length one.
bool ReadPlp(WireReader& in, Bytes& value, bool& null) {
    // An eight-byte total comes first. It is followed by chunks, each behind a four-byte length,
    // which are appended until a zero length. The total itself is not compared with the sum of the
    // chunks.
    std::uint64_t total = in.LongLong();
    null = total == kPlpNull;
    value.clear();
    if (null) {
        return in.ok();
    }
    for (std::uint32_t chunk = in.Long(); chunk != 0 && in.ok(); chunk = in.Long()) {
        Bytes part = in.Take(chunk);
        value.insert(value.end(), part.begin(), part.end());
    }
    return in.ok();
}

// Reads TYPE_INFO and the value of one parameter.
bool ReadTypedValue(WireReader& in, TdsParam& param, std::string& error) {
    // One type byte selects the layout of everything that follows. Any type not listed ends
    // decoding with an error.
    std::uint8_t type = in.Byte();
    // Fixed-width types carry no length and no null form, so exactly width bytes follow the type
    // byte.
    auto fixed = [&](const std::string& name, unsigned width, bool isFloat) {
        Bytes bytes = in.Take(width);
        param.type = name;
        param.value = isFloat ? FloatValue(bytes) : std::to_string(SignedValue(bytes));
    };
    switch (type) {
        case kNull:
            param.type = "null";
            param.value = "NULL";
            return in.ok();
        case kInt1:
        case kInt2:
        case kInt4:
        case kInt8: {
            unsigned width = type == kInt1 ? 1 : type == kInt2 ? 2 : type == kInt4 ? 4 : 8;
            fixed(IntegerName(width), width, false);
            return in.ok();
        }
        case kBit:
            fixed("bit", 1, false);
            return in.ok();
        case kFlt4:
            fixed("real", 4, true);
            return in.ok();
        case kFlt8:
            fixed("float", 8, true);
            return in.ok();
        case kIntN:
        case kBitN:
        case kFltN: {
            // The nullable forms send a declared width byte and then an actual length byte. The
            // type name comes from the declared width, for example IntN of width 4 is "int" and
            // FltN of width 4 is "real". An actual length of 0 means NULL.
            unsigned width = in.Byte();
            param.type = type == kBitN   ? "bit"
                         : type == kFltN ? (width == 4 ? "real" : "float")
                                         : IntegerName(width);
            Bytes bytes = in.Take(in.Byte());
            param.value = bytes.empty()   ? "NULL"
                          : type == kFltN ? FloatValue(bytes)
                                          : std::to_string(SignedValue(bytes));
            return in.ok();
        }
        case kDecimalN:
        case kNumericN: {
            // The precision and scale bytes follow the largest length. The scale also places the
            // decimal point in DecimalValue.
            in.Byte();  // the largest length
            unsigned precision = in.Byte();
            unsigned scale = in.Byte();
            param.type = std::string(type == kDecimalN ? "decimal(" : "numeric(") +
                         std::to_string(precision) + "," + std::to_string(scale) + ")";
            Bytes bytes = in.Take(in.Byte());
            param.value = bytes.empty() ? "NULL" : DecimalValue(bytes, scale);
            return in.ok();
        }
        case kBigVarChar:
        case kBigChar:
        case kNVarChar:
        case kNChar:
        case kBigVarBinary: {
            // The width is in bytes, so nchar and nvarchar halve it to give a character count. For
            // example, a width of 8000 reports as nvarchar(4000).
            std::uint16_t width = in.Word();
            bool wide = type == kNVarChar || type == kNChar;
            if (type != kBigVarBinary) {
                // Only the character types carry the five collation bytes; varbinary does not.
                in.Take(5);  // collation
            }
            std::string base = type == kBigVarChar ? "varchar"
                               : type == kBigChar  ? "char"
                               : type == kNVarChar ? "nvarchar"
                               : type == kNChar    ? "nchar"
                                                   : "varbinary";
            param.type =
                base + "(" +
                (width == kPlp ? std::string("max") : std::to_string(wide ? width / 2 : width)) +
                ")";
            Bytes bytes;
            bool null = false;
            if (width == kPlp) {
                ReadPlp(in, bytes, null);
            } else {
                // Without PLP, a two-byte length follows, and 0xFFFF in it means NULL.
                std::uint16_t length = in.Word();
                null = length == 0xFFFF;
                if (!null) {
                    bytes = in.Take(length);
                }
            }
            // The wide types are converted from UTF-16. Binary is shown as hex. The narrow
            // character types keep their bytes exactly as sent.
            param.value = null                    ? "NULL"
                          : wide                  ? Utf16ToUtf8(bytes)
                          : type == kBigVarBinary ? Hex(bytes)
                                                  : std::string(bytes.begin(), bytes.end());
            return in.ok();
        }
        case kText:
        case kNText: {
            // The text types send a four-byte largest length and the collation. Their value length
            // is also four bytes, and all ones in it means NULL.
            in.Long();   // the largest length
            in.Take(5);  // collation
            param.type = type == kText ? "text" : "ntext";
            std::uint32_t length = in.Long();
            Bytes bytes = length == 0xFFFFFFFF ? Bytes() : in.Take(length);
            param.value = length == 0xFFFFFFFF ? "NULL"
                          : type == kNText     ? Utf16ToUtf8(bytes)
                                               : std::string(bytes.begin(), bytes.end());
            return in.ok();
        }
        default:
            // Hex's "0x" is cut off here because the message supplies its own prefix.
            error = "parameter " + param.name + " has the TDS type 0x" + Hex({type}).substr(2) +
                    ", which the responder does not know";
            return false;
    }
}

// Skips ALL_HEADERS, which every request of TDS 7.2 and later begins with.
void SkipAllHeaders(WireReader& in) {
    // The total length counts its own four bytes, and those are already consumed, so the reader
    // moves total - 4 further on.
    std::uint32_t total = in.Long();
    in.Seek(in.at() + total - 4);
}

// How many parameters of each procedure come before the statement's values, and which of them
// hold the handle, the declaration and the statement (-1: none).
struct Layout {
    // Example: sp_prepexec {3, 0, 1, 2} takes the handle from parameter 0, the declaration from 1
    // and the statement from 2, and the values start at 3. sp_execute {1, 0, -1, -1} has only a
    // handle before its values.
    size_t leading;
    int handle, declaration, statement;
};

const std::map<std::string, Layout> kLayouts = {
    {"sp_executesql", {2, -1, 1, 0}},    {"sp_prepexec", {3, 0, 1, 2}},
    {"sp_prepare", {3, 0, 1, 2}},        {"sp_execute", {1, 0, -1, -1}},
    {"sp_unprepare", {1, 0, -1, -1}},    {"sp_cursoropen", {5, -1, -1, 1}},
    {"sp_cursorprepare", {6, -1, 1, 2}}, {"sp_cursorprepexec", {7, -1, 2, 3}},
};

// Procedures missing from kLayouts keep an empty statement and declaration, handle 0 and no
// values. Only params is filled for them.
void SortParams(TdsRequest& call) {
    auto layout = kLayouts.find(call.procedure);
    if (layout == kLayouts.end()) {
        return;
    }
    const Layout& l = layout->second;
    // An index of -1, or one past the parameters sent, yields an empty text.
    auto text = [&](int index) {
        return index >= 0 && static_cast<size_t>(index) < call.params.size()
                   ? call.params[static_cast<size_t>(index)].value
                   : std::string();
    };
    call.statement = text(l.statement);
    call.declaration = text(l.declaration);
    std::string handle = text(l.handle);
    // sp_prepexec sends its handle as a null output parameter, so both a missing and a "NULL"
    // handle become 0.
    call.handle = handle.empty() || handle == "NULL" ? 0 : std::stoi(handle);
    for (size_t i = l.leading; i < call.params.size(); ++i) {
        call.values.push_back(call.params[i]);
    }
}

}  // namespace

// A failure to skip the headers leaves the request untouched. Otherwise the rest of the payload is
// read as UTF-16 code units, and an odd trailing byte is dropped.
bool DecodeSqlBatch(const Bytes& payload, TdsRequest& request, std::string& error) {
    WireReader in(payload);
    SkipAllHeaders(in);
    if (!in.ok()) {
        error = "an SQL batch without its headers";
        return false;
    }
    request = {};
    request.statement = in.Utf16((payload.size() - in.at()) / 2);
    return true;
}

// After the headers comes a two-byte request type. Only 5, 7 and 8 are recorded, each as the batch
// text that names it.
bool DecodeTransactionRequest(const Bytes& payload, TdsRequest& request, std::string& error) {
    WireReader in(payload);
    SkipAllHeaders(in);
    const std::uint16_t type = in.Word();
    const std::map<std::uint16_t, std::string> kinds = {
        {5, "begin transaction"}, {7, "commit transaction"}, {8, "rollback transaction"}};
    const auto kind = kinds.find(type);
    if (!in.ok() || kind == kinds.end()) {
        error = "a transaction manager request of type " + std::to_string(type) +
                ", which the responder does not answer";
        return false;
    }
    request = {};
    request.statement = kind->second;
    return true;
}

std::vector<std::string> Procedures(const std::vector<TdsRequest>& requests) {
    std::vector<std::string> procedures;
    for (const auto& request : requests) {
        procedures.push_back(request.IsBatch() ? "batch" : request.procedure);
    }
    return procedures;
}

// Calls follow one another until the payload ends. Each call is a name or number, two flag bytes
// and its parameters, and a 0xFF byte separates it from the next call.
bool DecodeRpc(const Bytes& payload, std::vector<TdsRequest>& calls, std::string& error) {
    constexpr std::uint8_t kBatchSeparator = 0xFF;
    WireReader in(payload);
    SkipAllHeaders(in);
    calls.clear();
    while (in.ok() && !in.AtEnd()) {
        TdsRequest call;
        std::uint16_t nameLength = in.Word();
        // A name length of 0xFFFF means a two-byte procedure number follows instead of a name.
        // Numbers missing from kProcedureIds become "procedure #n".
        if (nameLength == 0xFFFF) {
            unsigned id = in.Word();
            auto known = kProcedureIds.find(id);
            call.procedure =
                known != kProcedureIds.end() ? known->second : "procedure #" + std::to_string(id);
        } else {
            call.procedure = in.Utf16(nameLength);
        }
        in.Word();  // option flags
        // Parameters are read until the payload ends or the byte where the next one would start is
        // the separator.
        while (in.ok() && !in.AtEnd() && payload[in.at()] != kBatchSeparator) {
            TdsParam param;
            param.name = in.ByteText();
            // Of the status byte, only the low bit, which marks an output parameter, is kept.
            param.output = (in.Byte() & 0x01) != 0;
            // The first parameter that fails to decode ends the whole message, and its reason is
            // prefixed with the procedure's name.
            if (!ReadTypedValue(in, param, error)) {
                error = call.procedure + ": " + error;
                return false;
            }
            call.params.push_back(std::move(param));
        }
        // Consumes the separator so that the outer loop starts at the next call's name.
        if (!in.AtEnd()) {
            in.Byte();
        }
        SortParams(call);
        calls.push_back(std::move(call));
    }
    // A read past the end anywhere in the loop, even in the flags, is reported here as a truncated
    // message.
    if (!in.ok()) {
        error = "an RPC message cut short";
        return false;
    }
    return true;
}

}  // namespace tds
