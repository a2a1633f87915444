// The connection-string builders and the rewriting for the serving driver. A string that
// SqlServerConnectionString builds from any four texts reaches FreeTDS 1.3.17 and the SQLite
// ODBC driver, read with each driver's own grammar, with exactly the values given, or is
// refused with an error; the MySQL and Access strings parse back into their values; any string
// at all is handled without fault.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <vector>

#include "db/ConnectionStrings.h"
#include "fuzz_support.h"
#include "platform/ado/connection_string.h"
#include "platform/text/gbk.h"
#include "support/driver_grammars.h"

using namespace platform::ado;
using testing_support::DriverPairs;

namespace {

// The value read back exactly, or empty when it is no GBK text.
std::optional<QString> AsText(const std::string& gbk) {
    QString text = platform::FromGbk(gbk);
    if (platform::ToGbk(text) != gbk) {
        return std::nullopt;
    }
    return text;
}

DriverPairs Read(ServingDriver driver, const QString& text) {
    // The driver reads the string up to its terminating zero.
    return driver == ServingDriver::FreeTds ? testing_support::FreeTdsPairs(text + QChar(0))
                                            : testing_support::SqlitePairs(text);
}

void CheckSqlServer(const std::vector<std::string>& values, ServingDriver driver) {
    const std::string built = SqlServerConnectionString(values[0], values[1], values[2], values[3]);
    QString error;
    auto attributes = ParseGbkOdbcAttributes(built, error);
    DriverPairs given{{"Driver", "SQL Server"}};
    bool allText = true;
    const char* keys[] = {"Server", "Database", "Uid", "Pwd"};
    for (size_t i = 0; i < 4; ++i) {
        auto text = AsText(values[i]);
        allText = allText && text.has_value();
        given.emplace_back(keys[i], text.value_or(QString()));
    }
    if (!attributes) {
        Require(!allText && !error.isEmpty(), "only a value that is no GBK text is refused");
        return;
    }
    Require(allText, "a value that is no GBK text never reaches a driver");
    if (driver == ServingDriver::FreeTds) {
        given[1].second = FreeTdsServer(given[1].second);  // the port before the instance
    }
    DriverConnectionString result = WriteForDriver(*attributes, driver);
    if (!result.error.isEmpty()) {
        Require(result.text.isEmpty(), "a refused string reaches no driver");
        return;
    }
    const DriverPairs pairs = Read(driver, result.text);
    Require(pairs.size() >= given.size() && DriverPairs(pairs.begin(), pairs.begin() + 5) == given,
            "the driver reads exactly the values given");
    DriverPairs added = Read(driver, WriteForDriver({{"Driver", "SQL Server"}}, driver).text);
    added.erase(added.begin());
    Require(DriverPairs(pairs.begin() + 5, pairs.end()) == added,
            "no value adds a keyword: after the values only the driver's own pairs");
}

void CheckOtherBuilders(const std::vector<std::string>& values) {
    QString error;
    auto mySql = ParseGbkOdbcAttributes(
        MySqlConnectionString(values[0], values[1], values[2], values[3], values[4]), error);
    if (mySql) {
        const std::vector<Attribute> expected{
            {"Driver", "MySQL ODBC 5.1 Driver"},        {"SERVER", platform::FromGbk(values[0])},
            {"UID", platform::FromGbk(values[2])},      {"password", platform::FromGbk(values[3])},
            {"DATABASE", platform::FromGbk(values[1])}, {"PORT", platform::FromGbk(values[4])}};
        Require(*mySql == expected, "the MySQL string parses back into its values");
    }
    const std::string access = AccessConnectionString(values[0], values[1]);
    auto oleDb = ParseOleDbAttributes(QString::fromLatin1(access.data(), access.size()));
    Require(oleDb && oleDb->size() == 4 &&
                (*oleDb)[1].value.toLatin1().toStdString() == values[1] &&
                (*oleDb)[2].value.toLatin1().toStdString() == values[0],
            "the Access string parses back into its values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::string> values;
    for (int i = 0; i < 5; ++i) {
        values.push_back(input.ConsumeRandomLengthString(40));
    }
    CheckSqlServer(values, ServingDriver::FreeTds);
    CheckSqlServer(values, ServingDriver::Sqlite);
    CheckOtherBuilders(values);
    const std::string any = input.ConsumeRemainingBytesAsString();
    DriverConnectionString result = ForServingDriver(any);
    Require(result.error.isEmpty() != result.text.isEmpty() || any.empty(),
            "either a string for the driver or an error");
    return 0;
}
