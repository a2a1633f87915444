#include "db/ConnectionStrings.h"

namespace {

// The value between open and close, every byte equal to close doubled. The ADO layer splits a
// connection string into its pairs byte by byte, before it reads any value as GBK text, so this
// goes by bytes too: the second byte of a two-byte character that equals "}" is doubled like a
// "}" of its own, and no byte at the end of a value can join the closing mark into a character.
std::string Enclosed(const std::string& value, char open, char close) {
    std::string enclosed(1, open);
    for (const char c : value) {
        enclosed += c;
        if (c == close) {
            enclosed += close;
        }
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
