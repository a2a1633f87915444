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

TEST(ConnectionStrings, GbkTrailByteIsNotABrace) {
    // "舽" is 0xC2 0x7D in GBK: its second byte looks like "}" and must not be doubled.
    std::string withTrailBrace = "\xC2\x7D";
    EXPECT_EQ(
        Gbk(SqlServerConnectionString("s", "d", "u", withTrailBrace + "}")),
        Gbk("Driver=SQL Server;Server={s};Database={d};Uid={u};Pwd={" + withTrailBrace + "}}}"));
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
