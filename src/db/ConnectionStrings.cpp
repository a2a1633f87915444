#include "db/ConnectionStrings.h"

namespace {

// The length of the GBK (GB18030) character at value[at]. A two-byte character's second byte
// may be "}" (0x7D), which must not be taken for a brace.
size_t CharacterLength(const std::string& value, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(value[i]); };
    if (byte(at) < 0x81 || at + 1 >= value.size()) {
        return 1;
    }
    bool fourBytes = byte(at + 1) >= 0x30 && byte(at + 1) <= 0x39 && at + 3 < value.size();
    return fourBytes ? 4 : 2;
}

std::string Enclosed(const std::string& value, char open, char close) {
    std::string enclosed(1, open);
    for (size_t at = 0; at < value.size();) {
        size_t length = CharacterLength(value, at);
        enclosed.append(value, at, length);
        if (length == 1 && value[at] == close) {
            enclosed += close;
        }
        at += length;
    }
    enclosed += close;
    return enclosed;
}

// Keyword=value pairs joined by ";", none after the last.
class ConnectionStringBuilder {
public:
    // A fixed pair, written as given.
    ConnectionStringBuilder& Fixed(const std::string& pair) {
        Append(pair);
        return *this;
    }
    // ODBC: the value in braces, every "}" inside doubled.
    ConnectionStringBuilder& OdbcValue(const std::string& keyword, const std::string& value) {
        Append(keyword + "=" + Enclosed(value, '{', '}'));
        return *this;
    }
    // OLE DB: the value in double quotation marks, every '"' inside doubled.
    ConnectionStringBuilder& OleDbValue(const std::string& keyword, const std::string& value) {
        Append(keyword + "=" + Enclosed(value, '"', '"'));
        return *this;
    }
    const std::string& text() const { return text_; }

private:
    void Append(const std::string& pair) {
        if (!text_.empty()) {
            text_ += ';';
        }
        text_ += pair;
    }

    std::string text_;
};

}  // namespace

std::string SqlServerConnectionString(const std::string& server, const std::string& database,
                                      const std::string& userId, const std::string& password) {
    return ConnectionStringBuilder()
        .Fixed("Driver=SQL Server")
        .OdbcValue("Server", server)
        .OdbcValue("Database", database)
        .OdbcValue("Uid", userId)
        .OdbcValue("Pwd", password)
        .text();
}

std::string SqlServerTrustedConnectionString(const std::string& server,
                                             const std::string& database) {
    return ConnectionStringBuilder()
        .Fixed("Driver=SQL Server")
        .Fixed("trusted_connection=true")
        .OdbcValue("Server", server)
        .OdbcValue("Database", database)
        .text();
}

std::string AccessConnectionString(const std::string& fileName, const std::string& password) {
    return ConnectionStringBuilder()
        .Fixed("Provider=Microsoft.Jet.OLEDB.4.0")
        .OleDbValue("Password", password)
        .OleDbValue("Data Source", fileName)
        .Fixed("Jet OLEDB:Engine Type=5")
        .text();
}

std::string MySqlConnectionString(const std::string& server, const std::string& database,
                                  const std::string& userId, const std::string& password,
                                  const std::string& port) {
    return ConnectionStringBuilder()
        .Fixed("Driver=MySQL ODBC 5.1 Driver")
        .OdbcValue("SERVER", server)
        .OdbcValue("UID", userId)
        .OdbcValue("password", password)
        .OdbcValue("DATABASE", database)
        .OdbcValue("PORT", port)
        .text();
}
