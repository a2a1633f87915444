// What FreeTDS really sends at the login for the program's SQL Server connection strings, read by
// the loopback responder: every value whole, TDS 7.4, and never a password in clear.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "db/AdoConnection.h"
#include "platform/automation/automation.h"
#include "platform/text/gbk.h"
#include "tds/tds_responder.h"
#include "tds/tds_wire.h"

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

TEST_P(FreeTdsLogin, CarriesEachValueWholeOverTds74) {
    const auto& c = GetParam();
    tds::TdsResponder server;
    {
        AdoConnection connection;
        EXPECT_TRUE(connection.OpenSqlServer(server.Address(), c.database, c.userId, c.password));
    }
    auto logins = server.Logins();
    ASSERT_EQ(logins.size(), 1u) << "FreeTDS did not log in once at port " << server.Port();
    EXPECT_EQ(logins[0].tdsVersion, 0x74000004u);
    // TLS for the login wherever the server offers it (the responder does not).
    EXPECT_EQ(server.EncryptionOptions(), std::vector<std::uint8_t>{0x00});
    EXPECT_EQ(logins[0].userName, platform::GbkToUtf8(c.userId));
    EXPECT_EQ(logins[0].password, platform::GbkToUtf8(c.password));
    EXPECT_EQ(logins[0].database, platform::GbkToUtf8(c.database));
    // FreeTDS 1.3 cuts "host,port" at the comma in place: the name it sends is the host, a NUL
    // and the port.
    EXPECT_EQ(logins[0].serverName.substr(0, logins[0].serverName.find('\0')), "127.0.0.1");
    EXPECT_TRUE(server.Faults().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, FreeTdsLogin,
    testing::Values(LoginCase{"plain", "sa", "secret", "shop"},
                    LoginCase{"semicolonAndEquals", "sa", "a;b=c;Uid=evil", "shop"},
                    LoginCase{"closingBrace", "game}user", "pa}ss=", "db=1"},
                    LoginCase{"semicolonAndClosingBrace", "sa", "a;b}c", "shop"},
                    LoginCase{"closingBracesAtTheEnd", "sa", "x;y}}", "shop"},
                    LoginCase{"openingBraceFirst", "{sa", "{secret}", "{shop"},
                    LoginCase{"chinese", "管理员", "密码;1}", "商城"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FreeTdsLoginRefused, ValueFreeTdsCannotCarryFailsWithoutConnecting) {
    tds::TdsResponder server;
    AdoConnection connection;
    EXPECT_FALSE(connection.OpenSqlServer(server.Address(), "shop", "sa", "a};Uid=evil"));
    EXPECT_EQ(server.Connections(), 0);
}

TEST(FreeTdsLoginRefused, ServerWithoutTds7NeverGetsThePassword) {
    tds::TdsResponder server;
    server.RefuseTds7();
    AdoConnection connection;

    EXPECT_FALSE(connection.OpenSqlServer(server.Address(), "shop", "sa", "Secret-42"));

    // No second attempt with TDS 5.0, whose login carries the password as plain bytes.
    EXPECT_EQ(server.Connections(), 1);
    const std::string received = server.Received();
    EXPECT_EQ(received.find("Secret-42"), std::string::npos);
    tds::Bytes utf16 = tds::Utf8ToUtf16("Secret-42");
    EXPECT_EQ(received.find(std::string(utf16.begin(), utf16.end())), std::string::npos);
    EXPECT_TRUE(server.Logins().empty());
}

TEST(FreeTdsLoginWait, ZeroWaitsForALoginWithoutEndWhateverTheCommandTimeout) {
    tds::TdsResponder server;
    server.GoSilent();
    std::atomic<bool> ended = false;
    std::thread login([&] {
        platform::automation::CoInitialize();
        {
            platform::automation::Object connection =
                platform::automation::CreateObject("ADODB.Connection");
            connection.Put("ConnectionTimeout", 0);
            connection.Put("CommandTimeout", 1);
            connection.Call("Open", {"Driver=SQL Server;Server=" + server.Address() +
                                     ";UID=sa;PWD=secret;Database=shop"});
        }
        platform::automation::CoUninitialize();
        ended = true;
    });

    std::this_thread::sleep_for(std::chrono::seconds(3));

    EXPECT_FALSE(ended) << "the login gave up";
    server.Stop();  // ends the login
    login.join();
}

}  // namespace
