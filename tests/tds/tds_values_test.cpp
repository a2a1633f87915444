// Values that FreeTDS 1.3 reads otherwise than the ODBC grammar: through the real driver, each
// arrives exactly as given, or the open is refused before FreeTDS connects. Runs with
// config/odbcinst.ini, where "SQL Server" is FreeTDS.
#include <gtest/gtest.h>

#include "db/AdoConnection.h"
#include "platform/text/gbk.h"
#include "tds/tds_responder.h"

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
    tds::TdsResponder server;
    {
        AdoConnection connection;
        EXPECT_EQ(connection.OpenSqlServer(server.Address(), c.database, "sa", c.password),
                  c.carried);
    }
    if (!c.carried) {
        EXPECT_EQ(server.Connections(), 0);
        return;
    }
    auto logins = server.Logins();
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].database, platform::GbkToUtf8(c.database));
    EXPECT_EQ(logins[0].password, platform::GbkToUtf8(c.password));
    EXPECT_EQ(logins[0].userName, "sa");
}

INSTANTIATE_TEST_SUITE_P(
    Values, FreeTdsValues,
    testing::Values(
        // 0xFF is a character of its own: the "}" after it is a brace that FreeTDS keeps.
        ValuesCase{"byteFFBeforeABrace", "shop", "\xFF}x", true},
        ValuesCase{"byteFFCannotAddAKeyword", "shop", "\xFF};APP=x", false},
        // FreeTDS strips the braces from a value that begins with "{": it travels braced.
        ValuesCase{"databaseBeginningWithABrace", "{shop", "pw", true},
        ValuesCase{"databaseInBraces", "{shop}", "pw", true},
        ValuesCase{"passwordInBraces", "shop", "{ab}", true},
        // A lead byte without its trail byte cannot take the closing brace.
        ValuesCase{"loneLeadByte", "shop\x81", "pw", false},
        // 舽 is C2 7D in GBK: its second byte is the code of "}".
        ValuesCase{"trailByteLikeABrace", "\xC2\x7D", "\xC2\x7D", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
