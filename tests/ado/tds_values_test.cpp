// Values that FreeTDS 1.3 reads otherwise than the ODBC grammar: through the real driver, each
// arrives exactly as given, or the open is refused before FreeTDS connects. Runs with
// config/odbcinst.ini, where "SQL Server" is FreeTDS.
#include <gtest/gtest.h>

#include "ado/tds_login_listener.h"
#include "db/AdoConnection.h"
#include "platform/text/gbk.h"

namespace {

struct ValuesCase {
    const char* name;
    std::string database;
    std::string password;
    bool carried;
};

void PrintTo(const ValuesCase& c, std::ostream* out) {
    *out << c.name;
}

class FreeTdsValues : public testing::TestWithParam<ValuesCase> {};

TEST_P(FreeTdsValues, ArriveAsGivenOrAreRefused) {
    const auto& c = GetParam();
    TdsLoginListener listener(c.carried ? 5000 : 300);
    AdoConnection connection;
    const std::string server = "127.0.0.1," + std::to_string(listener.port());
    EXPECT_FALSE(connection.OpenSqlServer(server, c.database, "sa", c.password));
    auto login = listener.Login();
    if (!c.carried) {
        EXPECT_FALSE(login.has_value())
            << "FreeTDS logged in with database " << login->database << ", password "
            << login->password << ", app " << login->appName;
        return;
    }
    ASSERT_TRUE(login.has_value());
    EXPECT_EQ(login->database, platform::GbkToUtf8(c.database));
    EXPECT_EQ(login->password, platform::GbkToUtf8(c.password));
    EXPECT_EQ(login->userName, "sa");
}

INSTANTIATE_TEST_SUITE_P(
    Values, FreeTdsValues,
    testing::Values(
        // 0xFF is a character of its own: the "}" after it is a brace that FreeTDS keeps.
        ValuesCase{"byteFFBeforeABrace", "shop", "\xFF}x", true},
        ValuesCase{"byteFFCannotAddAKeyword", "shop", "\xFF};APP=x", false},
        // FreeTDS strips the braces from a value that begins with "{".
        ValuesCase{"databaseBeginningWithABrace", "{shop", "pw", true},
        ValuesCase{"databaseInBraces", "{shop}", "pw", false},
        ValuesCase{"passwordInBraces", "shop", "{ab}", false},
        // A lead byte without its trail byte cannot take the closing brace.
        ValuesCase{"loneLeadByte", "shop\x81", "pw", false},
        // 舽 is C2 7D in GBK: its second byte is the code of "}".
        ValuesCase{"trailByteLikeABrace", "\xC2\x7D", "\xC2\x7D", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
