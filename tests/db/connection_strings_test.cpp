#include <gtest/gtest.h>

#include "db/ConnectionStrings.h"
#include "support/gbk_text.h"

using testing_support::Gbk;

namespace {

TEST(ConnectionStrings, SqlServerEnclosesEveryArgument) {
    EXPECT_EQ(Gbk(SqlServerConnectionString("10.0.0.5,1433", "shop", "sa", "pw")),
              Gbk("Driver=SQL Server;Server={10.0.0.5,1433};Database={shop};Uid={sa};Pwd={pw}"));
    // ";", "=" and "}" stay inside the one Pwd value.
    EXPECT_EQ(Gbk(SqlServerConnectionString("s", "d", "u", "a;b=c}d;Uid=x")),
              Gbk("Driver=SQL Server;Server={s};Database={d};Uid={u};Pwd={a;b=c}}d;Uid=x}"));
    EXPECT_EQ(Gbk(SqlServerTrustedConnectionString("host", "db}")),
              Gbk("Driver=SQL Server;trusted_connection=true;Server={host};Database={db}}}"));
}

TEST(ConnectionStrings, EveryBraceByteIsDoubled) {
    // The ADO layer splits the string byte by byte before it reads values as GBK, so the
    // builder doubles every byte 7D: also the second byte of 舽 (C2 7D), after the character
    // of its own 0xFF, and none is left for a lead byte at the end of a value to take.
    const std::string prefix = "Driver=SQL Server;Server={s};Database={d};Uid={u};Pwd=";
    const std::pair<std::string, std::string> cases[] = {
        {"\xC2\x7D}", "{\xC2\x7D\x7D}}}"},
        {"\xFF};APP=x", "{\xFF}};APP=x}"},
        {"ab\x81", "{ab\x81}"},
    };
    for (const auto& [password, enclosed] : cases) {
        EXPECT_EQ(Gbk(SqlServerConnectionString("s", "d", "u", password)), Gbk(prefix + enclosed));
    }
}

TEST(ConnectionStrings, AccessAndMySql) {
    EXPECT_EQ(Gbk(AccessConnectionString("C:/a \"b\".mdb", "")),
              Gbk("Provider=Microsoft.Jet.OLEDB.4.0;Password=\"\";Data Source=\"C:/a "
                  "\"\"b\"\".mdb\";Jet OLEDB:Engine Type=5"));
    EXPECT_EQ(Gbk(MySqlConnectionString("db.local", "shop", "root", "p}w", "3306")),
              Gbk("Driver=MySQL ODBC 5.1 Driver;SERVER={db.local};UID={root};password={p}}w};"
                  "DATABASE={shop};PORT={3306}"));
}

}  // namespace
