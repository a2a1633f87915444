// What FreeTDS really sends for the program's SQL Server connection strings, read by a loopback
// listener that decodes the login packet: the port of "host,port" is the one connected to. Runs
// with config/odbcinst.ini, where "SQL Server" is FreeTDS.
#include <gtest/gtest.h>

#include "ado/tds_login_listener.h"
#include "db/AdoConnection.h"
#include "platform/text/gbk.h"

namespace {

struct LoginCase {
    const char* name;
    std::string userId;
    std::string password;
    std::string database;
};

void PrintTo(const LoginCase& c, std::ostream* out) {
    *out << c.name;
}

class FreeTdsLogin : public testing::TestWithParam<LoginCase> {};

TEST_P(FreeTdsLogin, CarriesEachValueWhole) {
    const auto& c = GetParam();
    TdsLoginListener listener;
    AdoConnection connection;
    std::string server = "127.0.0.1," + std::to_string(listener.port());
    EXPECT_FALSE(connection.OpenSqlServer(server, c.database, c.userId, c.password));
    auto login = listener.Login();
    ASSERT_TRUE(login.has_value()) << "FreeTDS never logged in at port " << listener.port();
    EXPECT_EQ(login->userName, platform::GbkToUtf8(c.userId));
    EXPECT_EQ(login->password, platform::GbkToUtf8(c.password));
    EXPECT_EQ(login->database, platform::GbkToUtf8(c.database));
    // FreeTDS 1.3 cuts "host,port" at the comma in place: the name it sends is the host, a NUL
    // and the port.
    EXPECT_EQ(login->serverName.substr(0, login->serverName.find('\0')), "127.0.0.1");
}

INSTANTIATE_TEST_SUITE_P(Passwords, FreeTdsLogin,
                         testing::Values(LoginCase{"plain", "sa", "secret", "shop"},
                                         LoginCase{"semicolonAndEquals", "sa", "a;b=c;Uid=evil",
                                                   "shop"},
                                         LoginCase{"closingBrace", "game}user", "pa}ss=", "db=1"},
                                         LoginCase{"chinese", "管理员", "密码;1", "商城"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FreeTdsLoginRefused, ValueFreeTdsCannotCarryFailsWithoutConnecting) {
    TdsLoginListener listener(300);
    AdoConnection connection;
    std::string server = "127.0.0.1," + std::to_string(listener.port());
    EXPECT_FALSE(connection.OpenSqlServer(server, "shop", "sa", "a;b}c"));
    EXPECT_FALSE(listener.Login().has_value());
}

}  // namespace
