#include <gtest/gtest.h>

#include "platform/ado/connection_string.h"

using namespace platform::ado;

namespace {

TEST(OdbcAttributes, ParseBracesAndDoubledClosingBraces) {
    auto parsed = ParseOdbcAttributes("Driver=SQL Server;Pwd={a;b=c}}d};Database= x ;Flag");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(
        *parsed,
        (std::vector<Attribute>{
            {"Driver", "SQL Server"}, {"Pwd", "a;b=c}d"}, {"Database", " x "}, {"Flag", ""}}));
    EXPECT_FALSE(ParseOdbcAttributes("Pwd={never closed").has_value());
}

TEST(OleDbAttributes, ParseQuotesAndDoubledQuotes) {
    auto parsed = ParseOleDbAttributes(
        "Provider=Microsoft.Jet.OLEDB.4.0;Password=\"p;\"\"w\";Data Source=\"/a b.mdb\"");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, (std::vector<Attribute>{{"Provider", "Microsoft.Jet.OLEDB.4.0"},
                                               {"Password", "p;\"w"},
                                               {"Data Source", "/a b.mdb"}}));
}

struct RewriteCase {
    const char* name;
    ServingDriver driver;
    std::vector<Attribute> attributes;
    QString expected;  // empty: the string cannot be carried
};

class RewriteForDriver : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteForDriver, WritesWhatTheDriverReads) {
    const auto& c = GetParam();
    DriverConnectionString result = WriteForDriver(c.attributes, c.driver);
    EXPECT_EQ(result.text, c.expected);
    EXPECT_EQ(result.error.isEmpty(), !c.expected.isEmpty()) << result.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, RewriteForDriver,
    testing::Values(
        RewriteCase{"sqliteBareValuesAndItsOptions",
                    ServingDriver::Sqlite,
                    {{"Driver", "SQL Server"}, {"Database", "/tmp/a=b}.db"}, {"Pwd", "x"}},
                    "Driver=SQL Server;Database=/tmp/a=b}.db;Pwd=x;NoCreat=1;JournalMode=WAL;"
                    "SyncPragma=NORMAL;Timeout=3000;"},
        RewriteCase{"sqliteKeepsGivenOptions",
                    ServingDriver::Sqlite,
                    {{"Database", "d"}, {"NoCreat", "0"}},
                    "Database=d;NoCreat=0;JournalMode=WAL;SyncPragma=NORMAL;Timeout=3000;"},
        RewriteCase{"sqliteCannotCarrySemicolon",
                    ServingDriver::Sqlite,
                    {{"Database", "d"}, {"Pwd", "a;Database=other"}},
                    ""},
        RewriteCase{"freeTdsBracesOnlyForSemicolon",
                    ServingDriver::FreeTds,
                    {{"Server", "h,1433"}, {"Uid", "u}"}, {"Pwd", "a;b=c"}},
                    "Server=h,1433;Uid=u};Pwd={a;b=c};ClientCharset=UTF-8;TDS_Version=7.4;"
                    "Encryption=request;"},
        RewriteCase{"freeTdsBracesKeepEveryClosingBrace",
                    ServingDriver::FreeTds,
                    {{"Pwd", "a;b}"}, {"Uid", "}x;}}"}, {"Database", "{d"}},
                    "Pwd={a;b}};Uid={}x;}}};Database={{d};ClientCharset=UTF-8;TDS_Version=7.4;"
                    "Encryption=request;"},
        RewriteCase{"freeTdsKeepsGivenProtocolAndEncryption",
                    ServingDriver::FreeTds,
                    {{"Encryption", "require"}, {"TDS_Version", "7.3"}},
                    "Encryption=require;TDS_Version=7.3;ClientCharset=UTF-8;"},
        RewriteCase{"freeTdsReachesTheGivenPortOfAnInstance",
                    ServingDriver::FreeTds,
                    {{"Server", "PC\\SQLEXPRESS,1433"}, {"Trusted_Connection", "true"}},
                    "Server=PC,1433;Trusted_Connection=true;ClientCharset=UTF-8;TDS_Version=7.4;"
                    "Encryption=request;"},
        RewriteCase{"freeTdsAsksTheBrowserForAnInstanceWithoutPort",
                    ServingDriver::FreeTds,
                    {{"Server", "PC\\SQLEXPRESS"}, {"Database", "a,1"}},
                    "Server=PC\\SQLEXPRESS;Database=a,1;ClientCharset=UTF-8;TDS_Version=7.4;"
                    "Encryption=request;"},
        RewriteCase{"freeTdsCannotCarryBraceBeforeSemicolon",
                    ServingDriver::FreeTds,
                    {{"Pwd", "a};b"}},
                    ""},
        RewriteCase{"mariaDbStandardBracesAndNoFinalSemicolon",
                    ServingDriver::MariaDb,
                    {{"SERVER", "h"}, {"password", "a;b}c"}, {"PORT", "3306"}},
                    "SERVER=h;password={a;b}}c};PORT=3306"},
        RewriteCase{"otherDriversGetStandardBraces",
                    ServingDriver::Other,
                    {{"DBQ", " /a;b.mdb"}},
                    "DBQ={ /a;b.mdb};"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServingDriver, IsReadFromTheOdbcinstIniInForce) {
    // The tests run with config/demo, where "SQL Server" is the SQLite driver.
    EXPECT_EQ(ServingDriverOf("SQL Server"), ServingDriver::Sqlite);
    EXPECT_EQ(ServingDriverOf("MySQL ODBC 5.1 Driver"), ServingDriver::MariaDb);
    EXPECT_EQ(ServingDriverOf("No Such Driver"), ServingDriver::Other);
}

TEST(ForServingDriver, JetStringGoesToTheAccessDriver) {
    DriverConnectionString result = ForServingDriver(
        "Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";Data Source=\"/x/shop.mdb\";Jet "
        "OLEDB:Engine Type=5");
    EXPECT_EQ(result.text, "Driver=Microsoft Access Driver (*.mdb);DBQ=/x/shop.mdb;PWD=;");
    EXPECT_FALSE(ForServingDriver("Provider=SQLOLEDB;Data Source=x").error.isEmpty());
    EXPECT_EQ(ForServingDriver("DSN=shop").text, "DSN=shop;");
}

}  // namespace
