/*
 * Checks how connection strings are split, rewritten and carried to the driver that serves them.
 * ParseOdbcAttributes and ParseOleDbAttributes turn a string into ordered key-value pairs under
 * their own quoting rules. WriteForDriver writes such pairs back in the form a given driver reads,
 * appending that driver's default options, or gives an error and no text. ServingDriverOf picks
 * the driver by name, and ForServingDriver converts a whole string in one step. The last suite
 * builds strings with SqlServerConnectionString from GBK bytes, parses and rewrites them, then
 * reads the result back with driver grammars to prove each value arrives unchanged or is refused
 * with its key named.
 */
#include <gtest/gtest.h>

#include "db/ConnectionStrings.h"
#include "platform/ado/connection_string.h"
#include "platform/text/gbk.h"
#include "support/driver_grammars.h"

using namespace platform::ado;

namespace {

TEST(OdbcAttributes, ParseBracesAndDoubledClosingBraces) {
    // Inside braces "}}" stands for one "}", so Pwd reads as a;b=c}d; spaces around an unbraced
    // value are kept, and a key with no "=" gets an empty value.
    auto parsed = ParseOdbcAttributes("Driver=SQL Server;Pwd={a;b=c}}d};Database= x ;Flag");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(
        *parsed,
        (std::vector<Attribute>{
            {"Driver", "SQL Server"}, {"Pwd", "a;b=c}d"}, {"Database", " x "}, {"Flag", ""}}));
    // An opening brace that is never closed fails the whole parse, not just that value.
    EXPECT_FALSE(ParseOdbcAttributes("Pwd={never closed").has_value());
}

TEST(OleDbAttributes, ParseQuotesAndDoubledQuotes) {
    // In the OLE DB form values are quoted with double quotes, and a doubled quote inside stands
    // for one.
    auto parsed = ParseOleDbAttributes(
        "Provider=Microsoft.Jet.OLEDB.4.0;Password=\"p;\"\"w\";Data Source=\"/a b.mdb\"");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, (std::vector<Attribute>{{"Provider", "Microsoft.Jet.OLEDB.4.0"},
                                               {"Password", "p;\"w"},
                                               {"Data Source", "/a b.mdb"}}));
}

// One table row: the driver to write for, the pairs in their order, and the exact text expected.
struct RewriteCase {
    const char* name;
    ServingDriver driver;
    std::vector<Attribute> attributes;
    QString expected;  // empty: the string cannot be carried
};

class RewriteForDriver : public testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteForDriver, WritesWhatTheDriverReads) {
    const auto& c = GetParam();
    // FreeTDS ends a braced value at a "}" followed by ";" or the end, so "a;b}" travels as {a;b}}
    // and "}x;}}" as {}x;}}}, while "a};b" cannot be written at all.
    DriverConnectionString result = WriteForDriver(c.attributes, c.driver);
    EXPECT_EQ(result.text, c.expected);
    // Error and text exclude each other: there is an error exactly when no text is expected.
    EXPECT_EQ(result.error.isEmpty(), !c.expected.isEmpty()) << result.error.toStdString();
}

// SQLite gets bare values and appends NoCreat, JournalMode, SyncPragma and Timeout unless given;
// FreeTDS braces only values holding a semicolon or starting with "{", and appends ClientCharset,
// TDS_Version and Encryption. A given option keeps its place and value and only missing ones are
// appended. For FreeTDS an instance with a port becomes host,port, one without a port is kept for
// the browser, and an empty port after the comma is removed. MariaDB gets braces with doubled "}"
// and no final semicolon; other drivers the same braces with one.
INSTANTIATE_TEST_SUITE_P(
    Drivers, RewriteForDriver,
    testing::Values(
        RewriteCase{"sqliteBareValuesAndItsOptions",
                    ServingDriver::Sqlite,
                    {{"Driver", "SQL Server"}, {"Database", "/tmp/a=b}.db"}, {"Pwd", "x"}},
                    "Driver=SQL Server;Database=/tmp/a=b}.db;Pwd=x;NoCreat=1;JournalMode=TRUNCATE;"
                    "SyncPragma=FULL;Timeout=1500;"},
        RewriteCase{"sqliteKeepsGivenOptions",
                    ServingDriver::Sqlite,
                    {{"Database", "d"}, {"NoCreat", "0"}},
                    "Database=d;NoCreat=0;JournalMode=TRUNCATE;SyncPragma=FULL;Timeout=1500;"},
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
        RewriteCase{"freeTdsBracesAValueBeginningAndEndingWithABrace",
                    ServingDriver::FreeTds,
                    {{"Database", "{shop}"}},
                    "Database={{shop}};ClientCharset=UTF-8;TDS_Version=7.4;Encryption=request;"},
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
        RewriteCase{"freeTdsAsksTheBrowserForAnInstanceWhoseCommaNamesNoPort",
                    ServingDriver::FreeTds,
                    {{"Server", "PC\\SQLEXPRESS,"}},
                    "Server=PC\\SQLEXPRESS;ClientCharset=UTF-8;TDS_Version=7.4;"
                    "Encryption=request;"},
        RewriteCase{"freeTdsReachesTheDefaultPortOfAHostWhoseCommaNamesNoPort",
                    ServingDriver::FreeTds,
                    {{"Server", "PC,"}},
                    "Server=PC;ClientCharset=UTF-8;TDS_Version=7.4;Encryption=request;"},
        RewriteCase{"freeTdsCannotCarryBraceBeforeSemicolon",
                    ServingDriver::FreeTds,
                    {{"Pwd", "a};b"}},
                    ""},
        RewriteCase{"noDriverCarriesAZeroCharacter",
                    ServingDriver::FreeTds,
                    {{"Pwd", QString(QChar(0)) + u'x'}},
                    ""},
        RewriteCase{"sqliteCannotCarryAValueOfMoreThan511Bytes",
                    ServingDriver::Sqlite,
                    {{"Database", QString(512, u'd')}},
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
    // A driver name the file does not list falls back to Other instead of failing.
    EXPECT_EQ(ServingDriverOf("No Such Driver"), ServingDriver::Other);
}

TEST(ForServingDriver, JetStringGoesToTheAccessDriver) {
    // Data Source goes to DBQ and Password to PWD, the Jet engine-type option is dropped, and the
    // driver becomes the Access driver.
    DriverConnectionString result = ForServingDriver(
        "Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";Data Source=\"/x/shop.mdb\";Jet "
        "OLEDB:Engine Type=5");
    EXPECT_EQ(result.text, "Driver=Microsoft Access Driver (*.mdb);DBQ=/x/shop.mdb;PWD=;");
    // A provider with no ODBC counterpart here is refused with an error.
    EXPECT_FALSE(ForServingDriver("Provider=SQLOLEDB;Data Source=x").error.isEmpty());
    // A string naming only a DSN passes through, with a terminating semicolon added.
    EXPECT_EQ(ForServingDriver("DSN=shop").text, "DSN=shop;");
}

// What the program's SQL Server strings become for each serving driver, read back as that
// driver reads its string: every value exactly as given, or the string refused naming the value.
struct CarryCase {
    const char* name;
    ServingDriver driver;
    // Database and password are GBK bytes; FromGbk turns them into the characters the driver is
    // expected to read back.
    std::string database;
    std::string password;
    const char* refused;  // the key that the error names; nullptr: carried
};

class CarriedAsGiven : public testing::TestWithParam<CarryCase> {};

TEST_P(CarriedAsGiven, OrRefusedNamingTheValue) {
    const auto& c = GetParam();
    // The built string lists Driver, Server, Database, Uid and Pwd in that order, which is what
    // the first five read-back pairs are compared against.
    const std::string built = SqlServerConnectionString("h,1433", c.database, "sa", c.password);
    DriverConnectionString result;
    // Parsing the GBK bytes can itself refuse a value, filling result.error; WriteForDriver is
    // then skipped and the refusal checks see the parse error.
    auto attributes = ParseGbkOdbcAttributes(built, result.error);
    if (attributes) {
        result = WriteForDriver(*attributes, c.driver);
    }
    // A refusal must name the key whose value could not travel and leave no text behind.
    if (c.refused != nullptr) {
        EXPECT_TRUE(result.error.contains(QLatin1String(c.refused))) << result.error.toStdString();
        EXPECT_TRUE(result.text.isEmpty());
        return;
    }
    ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    // The driver reads the string up to its terminating zero.
    const testing_support::DriverPairs pairs =
        c.driver == ServingDriver::FreeTds ? testing_support::FreeTdsPairs(result.text + QChar(0))
                                           : testing_support::SqlitePairs(result.text);
    const testing_support::DriverPairs given{{"Driver", "SQL Server"},
                                             {"Server", "h,1433"},
                                             {"Database", platform::FromGbk(c.database)},
                                             {"Uid", "sa"},
                                             {"Pwd", platform::FromGbk(c.password)}};
    ASSERT_GE(pairs.size(), given.size());
    // The five given pairs must come back first, in order and with every value intact.
    EXPECT_EQ(testing_support::DriverPairs(pairs.begin(), pairs.begin() + 5), given);
    // Anything after them must be one of the options the writers append.
    for (auto added = pairs.begin() + 5; added != pairs.end(); ++added) {
        EXPECT_TRUE(added->first == "ClientCharset" || added->first == "NoCreat" ||
                    added->first == "JournalMode" || added->first == "SyncPragma" ||
                    added->first == "Timeout" || added->first == "TDS_Version" ||
                    added->first == "Encryption")
            << added->first.toStdString();
    }
}

// Apart from the plain cases, each puts a GBK byte equal to or next to the byte of a closing brace
// into a value, which must reach the driver as the same characters or be refused naming its key.
INSTANTIATE_TEST_SUITE_P(
    Values, CarriedAsGiven,
    testing::Values(
        CarryCase{"freeTdsPlain", ServingDriver::FreeTds, "shop", "secret", nullptr},
        CarryCase{"sqlitePlain", ServingDriver::Sqlite, "/tmp/shop.db", "secret", nullptr},
        // 0xFF is a character of its own: the "}" after it is a brace like any other.
        CarryCase{"freeTdsByteFFBeforeABrace", ServingDriver::FreeTds, "shop", "\xFF}x", nullptr},
        CarryCase{"freeTdsByteFFCannotAddAKeyword", ServingDriver::FreeTds, "shop", "\xFF};APP=x",
                  "Pwd"},
        CarryCase{"sqliteByteFFCannotAddAKeyword", ServingDriver::Sqlite, "shop", "\xFF};APP=x",
                  "Pwd"},
        // FreeTDS takes a value that begins with "{" for a braced one: it travels braced.
        CarryCase{"freeTdsDatabaseInBraces", ServingDriver::FreeTds, "{shop}", "pw", nullptr},
        CarryCase{"freeTdsPasswordInBraces", ServingDriver::FreeTds, "shop", "{ab}", nullptr},
        CarryCase{"freeTdsPasswordBeginningWithABrace", ServingDriver::FreeTds, "shop", "{ab",
                  nullptr},
        CarryCase{"sqlitePasswordInBraces", ServingDriver::Sqlite, "shop", "{ab}", nullptr},
        // A lead byte without its trail byte at the end of a value cannot join the closing brace.
        CarryCase{"freeTdsLoneLeadByte", ServingDriver::FreeTds, "shop\x81", "pw", "Database"},
        CarryCase{"sqliteLoneLeadByte", ServingDriver::Sqlite, "shop", "pw\xFE", "Pwd"},
        // 舽 is C2 7D in GBK: its second byte is the code of "}".
        CarryCase{"freeTdsTrailByteLikeABrace", ServingDriver::FreeTds, "商城\xC2\x7D",
                  "密码\xC2\x7D;", nullptr},
        CarryCase{"sqliteTrailByteLikeABrace", ServingDriver::Sqlite, "/tmp/\xC2\x7D.db",
                  "\xC2\x7D", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
