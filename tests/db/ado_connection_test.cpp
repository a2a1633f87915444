/*
 * Tests AdoConnection, which opens and closes databases through automation objects, against SQLite
 * files; ShopDatabase supplies an open connection to a shop with an empty item_shop table plus the
 * Scalar and AddRow helpers. The cases cover the closed default state, failed opens that create no
 * file, GBK paths, connection-string characters, Access file names, the MySQL default port, two
 * ways of creating tables, transactions with Execute, and release of every object before COM is
 * uninitialized.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "db/AdoConnection.h"
#include "db/AdoRecordset.h"
#include "db/shop_database.h"
#include "platform/text/gbk.h"
#include "support/temp_folder.h"

using namespace platform::automation;

namespace {

TEST(AdoConnection, OpensTheShopFileNamedAsDatabase) {
    ShopDatabase shop;
    EXPECT_TRUE(shop.connection.IsOpen());
    // A successful open also yields a non-empty catalog object.
    EXPECT_FALSE(shop.connection.GetCatalog().IsEmpty());
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop"), "0");
}

TEST(AdoConnection, EmptyInstanceIsClosedAndCloseIsHarmless) {
    AdoConnection connection;
    EXPECT_FALSE(connection.IsOpen());
    // Close on a never-opened connection is harmless even twice; every other call reports failure
    // by false or an empty object.
    connection.Close();
    connection.Close();
    EXPECT_TRUE(connection.GetConnection().IsEmpty());
    EXPECT_TRUE(connection.GetCatalog().IsEmpty());
    EXPECT_FALSE(connection.BeginTrans());
    EXPECT_TRUE(connection.Execute("select 1").IsEmpty());
}

TEST(AdoConnection, MissingFileFailsThenAnotherOpenSucceeds) {
    testing_support::TempFolder folder;
    AdoConnection connection;
    EXPECT_FALSE(connection.OpenSqlServer("host,1433", folder.gbk() + "/missing.db", "sa", "x"));
    EXPECT_FALSE(connection.IsOpen());
    // A failed open keeps its connection object but has no catalog, and creates no empty file at
    // the missing path.
    EXPECT_FALSE(connection.GetConnection().IsEmpty());  // the connection that did not open
    EXPECT_TRUE(connection.GetCatalog().IsEmpty());
    EXPECT_FALSE(std::ifstream(folder / "missing.db").good()) << "no empty shop is created";

    // An empty file is enough, since SQLite opens a zero-length file as an empty database.
    std::ofstream(folder / "shop.db");
    EXPECT_TRUE(connection.OpenSqlServerTrusted("host", folder.gbk() + "/shop.db"));
    EXPECT_TRUE(connection.IsOpen());
    EXPECT_FALSE(connection.GetCatalog().IsEmpty());

    // Close drops both the connection and the catalog objects.
    connection.Close();
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_TRUE(connection.GetConnection().IsEmpty());
    EXPECT_TRUE(connection.GetCatalog().IsEmpty());
}

TEST(AdoConnection, DatabasePathWithChineseCharacters) {
    testing_support::TempFolder folder;
    // The file system's names are UTF-8; the system's texts are GBK.
    std::filesystem::create_directory(folder / platform::GbkToUtf8("商城"));
    std::ofstream(folder / platform::GbkToUtf8("商城/库.db"));
    AdoConnection connection;
    // The open is given the GBK form of the path and must still find the file.
    EXPECT_TRUE(connection.OpenSqlServer("h", folder.gbk() + "/" + "商城/库.db", "u", "p"));
}

TEST(AdoConnection, PasswordThatSqliteCannotCarryFailsTheOpen) {
    testing_support::TempFolder folder;
    std::ofstream(folder / "shop.db");
    AdoConnection connection;
    // A semicolon in the password would split the key=value connection string, so such a password
    // fails the open instead.
    EXPECT_FALSE(connection.OpenSqlServer("h", folder.gbk() + "/shop.db", "u", "a;Database=x"));
    EXPECT_FALSE(connection.IsOpen());
}

TEST(AdoConnection, AccessFileNameIsAdjustedAndMissingFileCreatesNothing) {
    testing_support::TempFolder folder;
    ShopDatabase shop;
    Object before = shop.connection.GetConnection();

    std::string name = folder.gbk() + "/shop";
    EXPECT_FALSE(shop.connection.OpenAccessDatabase(name));
    EXPECT_EQ(name, folder.gbk() + "/shop.mdb");
    // The name is passed by reference and gets .mdb appended; the suffix test is case-sensitive,
    // so SHOP.MDB becomes SHOP.MDB.mdb.
    std::string upper = folder.gbk() + "/SHOP.MDB";
    EXPECT_FALSE(shop.connection.OpenAccessDatabase(upper, "pw"));
    EXPECT_EQ(upper, folder.gbk() + "/SHOP.MDB.mdb");
    // A missing file leaves the earlier connection object in place and still open.
    EXPECT_EQ(shop.connection.GetConnection(), before) << "nothing created for a missing file";
    EXPECT_TRUE(shop.connection.IsOpen());

    // An existing file goes to the Access driver; this one is no database, so the open fails.
    std::ofstream(folder / "shop.mdb") << "not a database";
    EXPECT_FALSE(shop.connection.OpenAccessDatabase(name));
    EXPECT_EQ(name, folder.gbk() + "/shop.mdb");
    // An existing file replaces the connection object, and with it the earlier open connection,
    // even though this open fails.
    EXPECT_NE(shop.connection.GetConnection(), before);
    EXPECT_FALSE(shop.connection.IsOpen());
}

TEST(AdoConnection, MySqlEmptyPortBecomes3306) {
    AdoConnection connection;
    std::string port;
    // Nothing listens on port 1 of this machine, so the open fails after the port is set.
    EXPECT_FALSE(connection.OpenMySql("127.0.0.1", "shop", "root", "pw", port));
    // The empty port, passed by reference, is filled with 3306 before the connect fails; a given
    // port is left unchanged.
    EXPECT_EQ(port, "3306");
    std::string given = "1";
    EXPECT_FALSE(connection.OpenMySql("127.0.0.1", "shop", "root", "pw", given));
    EXPECT_EQ(given, "1");
}

TEST(AdoConnection, CreateTableBySqlRunsTheDefinitions) {
    ShopDatabase shop;
    EXPECT_TRUE(shop.connection.CreateTableBySql("t1", {{"id", "int"}, {"name", "varchar(20)"}}));
    // The statement is the name followed by the columns as name and type pairs, joined by commas
    // without spaces.
    EXPECT_EQ(shop.Scalar("select sql from sqlite_master where name='t1'"),
              "CREATE TABLE t1(id int,name varchar(20))");
    // Creating an existing table fails, and so does a table with no columns.
    EXPECT_FALSE(shop.connection.CreateTableBySql("t1", {{"id", "int"}})) << "exists already";
    EXPECT_FALSE(shop.connection.CreateTableBySql("t2", {})) << "SQLite wants a column";
}

TEST(AdoConnection, CreateTableThroughTheCatalog) {
    ShopDatabase shop;
    // Types are ADO type codes: 3 (adInteger) becomes int and 202 (adVarWChar) with size 40
    // becomes nvarchar(40); an unknown code fails the create.
    EXPECT_TRUE(shop.connection.CreateTable("goods", {{"id", 3, 0}, {"name", 202, 40}}));
    EXPECT_EQ(shop.Scalar("select sql from sqlite_master where name='goods'"),
              "CREATE TABLE \"goods\" (\"id\" int, \"name\" nvarchar(40))");
    EXPECT_FALSE(shop.connection.CreateTable("bad", {{"id", 9999, 0}}));
}

TEST(AdoConnection, TransactionsAndExecute) {
    ShopDatabase shop;
    ASSERT_TRUE(shop.connection.BeginTrans());
    shop.AddRow(1, 1, 4, 100);
    // A rollback discards the added row; a commit keeps it, and committing again with no
    // transaction open fails.
    ASSERT_TRUE(shop.connection.RollbackTrans());
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop"), "0");
    ASSERT_TRUE(shop.connection.BeginTrans());
    shop.AddRow(1, 1, 4, 100);
    ASSERT_TRUE(shop.connection.CommitTrans());
    EXPECT_FALSE(shop.connection.CommitTrans()) << "no transaction is open";

    // Execute returns the result as a recordset object, read here through Fields and Item; 100 is
    // the item_guid AddRow stored.
    Object result = shop.connection.Execute("select item_guid from item_shop");
    ASSERT_FALSE(result.IsEmpty());
    EXPECT_EQ(result.GetObject("Fields").GetObject("Item", {"item_guid"}).Get("Value"), Value(100));
    // A failing statement gives an empty object.
    EXPECT_TRUE(shop.connection.Execute("select * from nowhere").IsEmpty());
}

TEST(AdoConnection, ReleasesItsObjectsBeforeComEnds) {
    // Counters are compared with values taken before the scope, so only the ShopDatabase's own
    // changes count.
    int faults = ObjectsReleasedWithoutCom();
    int live = LiveObjectCount();
    {
        ShopDatabase shop;
        EXPECT_EQ(ComInitializeCount(), 1);
        EXPECT_GT(LiveObjectCount(), live);
    }
    // After destruction COM is uninitialized, every object made is released, and none was released
    // after COM ended.
    EXPECT_EQ(ComInitializeCount(), 0);
    EXPECT_EQ(LiveObjectCount(), live);
    EXPECT_EQ(ObjectsReleasedWithoutCom(), faults);
}

}  // namespace
