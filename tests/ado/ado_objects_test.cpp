// The ADO objects as automation callers see them, on a real SQLite file.
#include <gtest/gtest.h>

#include "db/shop_database.h"
#include "platform/automation/automation.h"

using namespace platform::automation;

namespace {

class AdoObjects : public testing::Test {
protected:
    Object Connection() { return shop.connection.GetConnection(); }

    ShopDatabase shop;
};

TEST_F(AdoObjects, OpenFailuresCarryTheDriverText) {
    Object connection = CreateObject("ADODB.Connection");
    connection.Call("Open", {"Driver=No Such Driver;Database=x"});
    EXPECT_NE(LastErrorText().find("Driver Manager"), std::string::npos) << LastErrorText();
    connection.Call("Open", {"Driver=SQL Server;Database=/nonexistent/shop.db"});
    EXPECT_NE(LastErrorText(), "");
    EXPECT_EQ(connection.GetNumber("State"), 0);
}

TEST_F(AdoObjects, WaitsStartAtAdosDefaultsAndTakeWholeSecondsFromZero) {
    Object connection = Connection();
    EXPECT_EQ(connection.GetNumber("ConnectionTimeout"), 15);
    EXPECT_EQ(connection.GetNumber("CommandTimeout"), 30);
    struct Case {
        Value written;
        bool accepted;
        double read;  // afterwards
    };
    // 0 waits without end; a negative wait, or one longer than FreeTDS holds in milliseconds in
    // 32 bits (which it would wrap round to a short one), is refused and leaves the value as it
    // was.
    const Case cases[] = {{1, true, 1},
                          {0, true, 0},
                          {"7", true, 7},
                          {-1, false, 7},
                          {2147483, true, 2147483},
                          {2147484, false, 2147483},
                          {4294968, false, 2147483}};
    for (const char* property : {"ConnectionTimeout", "CommandTimeout"}) {
        for (const Case& c : cases) {
            connection.Put(property, c.written);
            EXPECT_EQ(LastErrorText().empty(), c.accepted) << property;
            EXPECT_EQ(connection.GetNumber(property), c.read) << property;
        }
    }
    // Statements still run with the new values.
    Object recordset = CreateObject("ADODB.Recordset");
    recordset.Call("Open", {"select 1", connection, 1, 3});
    EXPECT_EQ(LastErrorText(), "");
}

TEST_F(AdoObjects, ErrorsHoldTheLastFailedStatementUntilTheNextStatement) {
    Object connection = Connection();
    Object recordset = CreateObject("ADODB.Recordset");
    recordset.Call("Open", {"select * from no_such_table", connection, 1, 3});
    const std::string failure = LastErrorText();
    ASSERT_NE(failure, "");

    Object errors = connection.GetObject("Errors");
    ASSERT_GE(errors.GetNumber("Count"), 1);
    Object first = errors.GetObject("Item", {0});
    EXPECT_NE(failure.find(TextOf(first.Get("Description"))), std::string::npos);
    // A refused statement is no timeout (HYT00) and no broken link (class 08).
    const std::string state = TextOf(first.Get("SQLState"));
    EXPECT_EQ(state.size(), 5u);
    EXPECT_NE(state, "HYT00");
    EXPECT_NE(state.substr(0, 2), "08");
    errors.GetObject("Item", {errors.GetNumber("Count")});
    EXPECT_NE(LastErrorText(), "");

    recordset.Call("Open", {"select 1", connection, 1, 3});
    EXPECT_EQ(errors.GetNumber("Count"), 0);
}

TEST_F(AdoObjects, CommandParametersBindWithTheirDeclaredType) {
    Object command = CreateObject("ADODB.Command");
    command.Put("ActiveConnection", Connection());
    command.Put("CommandText", "select typeof(?), typeof(?), ?");
    Object parameters = command.GetObject("Parameters");
    parameters.Call("Append", {command.CallObject("CreateParameter", {"", 202, 1, 10, 12})});
    parameters.Call("Append", {command.CallObject("CreateParameter", {"", 20, 1, 0, "34"})});
    parameters.Call("Append", {command.CallObject("CreateParameter", {"", 202, 1, 10, "商城"})});
    ASSERT_EQ(LastErrorText(), "");

    Object recordset = CreateObject("ADODB.Recordset");
    recordset.Call("Open", {command, Value(), 1, 3});
    ASSERT_EQ(LastErrorText(), "");
    Object fields = recordset.GetObject("Fields");
    EXPECT_EQ(fields.GetObject("Item", {0}).Get("Value"), Value("text"));
    EXPECT_EQ(fields.GetObject("Item", {1}).Get("Value"), Value("integer"));
    EXPECT_EQ(fields.GetObject("Item", {2}).Get("Value"), Value("商城"));
}

TEST_F(AdoObjects, FieldsFindColumnsByNameInTheCurrentResult) {
    Object recordset = CreateObject("ADODB.Recordset");
    recordset.Call("Open", {"select 1 as a, 2 as A, 3 as b, 4 as a", Connection(), 1, 3});
    ASSERT_EQ(LastErrorText(), "");
    Object fields = recordset.GetObject("Fields");
    const std::pair<const char*, Value> cases[] = {{"a", 1}, {"A", 2}, {"B", 3}, {"b", 3}};
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(fields.GetObject("Item", {name}).Get("Value"), expected) << name;
    }
    fields.GetObject("Item", {"c"});
    EXPECT_NE(LastErrorText(), "");

    // The same collection after the recordset opened a result with its columns elsewhere.
    recordset.Call("Close");
    recordset.Call("Open", {"select 5 as b, 6 as c, 7 as a", Connection(), 1, 3});
    ASSERT_EQ(LastErrorText(), "");
    EXPECT_EQ(fields.GetObject("Item", {"a"}).Get("Value"), Value(7));
    EXPECT_EQ(fields.GetObject("Item", {"c"}).Get("Value"), Value(6));
    EXPECT_EQ(fields.GetObject("Item", {2}).Get("Value"), Value(7));
}

// An SQLite column holds what another program wrote into it, whatever its declared type: read
// back, each value keeps its kind, whether the result comes in blocks (numbers only) or row by
// row (with a text column). A text too long to be any number fails a block instead of being cut.
TEST_F(AdoObjects, ValuesOfNumberColumnsKeepTheKindTheyHave) {
    shop.Run(
        "insert into item_shop (sort_idx, batch_price) values (1, 99.5), (2, 0.1), (3, 1.0e20), "
        "(4, 'abc'), (5, NULL), (6, 5), (7, 1099511627776), (8, -3)");
    const Value expected[] = {99.5, 0.1, 1.0e20, "abc", Value::Null(), 5, std::int64_t{1} << 40,
                              -3};
    for (const char* query : {"select batch_price from item_shop order by sort_idx",
                              "select batch_price, 'x' from item_shop order by sort_idx"}) {
        Object recordset = CreateObject("ADODB.Recordset");
        recordset.Call("Open", {query, Connection(), 1, 3});
        ASSERT_EQ(LastErrorText(), "") << query;
        for (const Value& value : expected) {
            EXPECT_EQ(recordset.GetObject("Fields").GetObject("Item", {0}).Get("Value"), value)
                << query << ": " << TextOf(value);
            recordset.Call("MoveNext");
        }
    }

    shop.Run("insert into item_shop (sort_idx, batch_price) values (9, '" + std::string(40, 'x') +
             "')");
    Object recordset = CreateObject("ADODB.Recordset");
    recordset.Call("Open", {"select batch_price from item_shop", Connection(), 1, 3});
    EXPECT_NE(LastErrorText(), "");
    recordset.Call("Close");
    recordset.Call(
        "Open", {"select batch_price, 'x' from item_shop where sort_idx = 9", Connection(), 1, 3});
    ASSERT_EQ(LastErrorText(), "");
    EXPECT_EQ(recordset.GetObject("Fields").GetObject("Item", {0}).Get("Value"),
              Value(std::string(40, 'x')));
}

TEST_F(AdoObjects, ExecuteOfAStatementWithoutRowsGivesAClosedRecordset) {
    Object result = Connection().CallObject("Execute", {"delete from item_shop", 0, 0});
    ASSERT_FALSE(result.IsEmpty());
    EXPECT_EQ(result.GetNumber("State"), 0);
    result.GetObject("Fields").GetObject("Item", {""});
    EXPECT_NE(LastErrorText(), "");
}

TEST_F(AdoObjects, ReadOnlyResultRefusesEdits) {
    Object recordset = CreateObject("ADODB.Recordset");
    shop.AddRow(1, 1, 4, 100);
    recordset.Call("Open", {"select * from item_shop", Connection(), 0, 1});
    ASSERT_EQ(recordset.GetNumber("State"), 1);
    recordset.Call("Delete", {1});
    EXPECT_NE(LastErrorText(), "");
    EXPECT_EQ(shop.Scalar("select count(*) from item_shop"), "1");
}

TEST_F(AdoObjects, ColumnPropertiesNeedTheCatalogFirst) {
    Object column = CreateObject("ADOX.Column");
    column.GetObject("Properties");
    EXPECT_NE(LastErrorText(), "");
    column.Put("ParentCatalog", shop.connection.GetCatalog());
    Object autoIncrement = column.GetObject("Properties").GetObject("Item", {"AutoIncrement"});
    autoIncrement.Put("Value", false);
    EXPECT_EQ(LastErrorText(), "");
}

}  // namespace
