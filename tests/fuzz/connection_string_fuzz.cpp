// The connection-string builders and the rewriting for the serving driver. A string that
// SqlServerConnectionString builds from any four texts reaches FreeTDS 1.3.17 and the SQLite
// ODBC driver, read with each driver's own grammar, with exactly the values given, or is
// refused with an error; FreeTDS gets the server in the form that the table of the panel's
// server forms below gives. The MySQL and Access strings parse back into their values, or the
// MySQL string is refused for a value that is no GBK text; any string at all either reaches its
// driver with its own pairs, read with the driver's grammar, or is refused with an error.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "db/ConnectionStrings.h"
#include "fuzz_support.h"
#include "platform/ado/connection_string.h"
#include "platform/text/gbk.h"
#include "support/driver_grammars.h"

using namespace platform::ado;
using testing_support::DriverPairs;

namespace {

// The panel's server forms and what FreeTDS must be given for each (H a host, I an instance
// name, P a port: texts without "\\" and ","). FreeTDS reads everything after "\\" as the
// instance name, so a given port must replace the instance; a comma with nothing after it names
// no port.
struct ServerForm {
    const char* typed;
    const char* freeTds;
};
constexpr ServerForm kServerForms[] = {
    {"H\\I,P", "H,P"},  // machine name and instance, port box filled in (SQL login)
    {"H\\I,", "H\\I"},  // the same with the hidden port box empty
    {"H\\I", "H\\I"},   // machine name and instance (trusted login): the browser names the port
    {"H,P", "H,P"},     // address and port
    {"H,", "H"},        // machine name without instance, port box empty
    {"H", "H"},         // machine name alone (trusted login)
};

QString Piece(FuzzedDataProvider& input) {
    QString piece = platform::FromGbk(input.ConsumeRandomLengthString(12));
    piece.remove(u'\\');
    piece.remove(u',');
    return piece;
}

QString Expand(const char* pattern, const QString& host, const QString& instance,
               const QString& port) {
    QString text;
    for (const char* c = pattern; *c != 0; ++c) {
        text += *c == 'H' ? host : *c == 'I' ? instance : *c == 'P' ? port : QString(QChar(*c));
    }
    return text;
}

// The server text to build with, and the Server value that FreeTDS must be given; none when the
// text is typed freely with a "\\" or a final comma, where only the table's forms are pinned.
std::pair<std::string, std::optional<QString>> Server(FuzzedDataProvider& input,
                                                      const std::string& typed) {
    if (input.ConsumeBool()) {
        const QString text = platform::FromGbk(typed);
        if (text.contains(u'\\') || text.endsWith(u',')) {
            return {typed, std::nullopt};
        }
        return {typed, text};
    }
    const ServerForm& form = input.PickValueInArray(kServerForms);
    const QString host = Piece(input);
    const QString instance = Piece(input);
    const QString port = QString::number(input.ConsumeIntegralInRange<unsigned>(1, 65535));
    // Built as text, so that no piece's last byte joins the mark after it.
    const std::string server = platform::ToGbk(Expand(form.typed, host, instance, port));
    return {server, platform::FromGbk(platform::ToGbk(Expand(form.freeTds, host, instance, port)))};
}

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

void CheckSqlServer(const std::vector<std::string>& values, ServingDriver driver,
                    const std::optional<QString>& freeTdsServer) {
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
    DriverConnectionString result = WriteForDriver(*attributes, driver);
    if (!result.error.isEmpty()) {
        Require(result.text.isEmpty(), "a refused string reaches no driver");
        return;
    }
    DriverPairs pairs = Read(driver, result.text);
    Require(pairs.size() >= given.size() && pairs[1].first == given[1].first,
            "the driver reads the server where it was given");
    if (driver == ServingDriver::FreeTds) {
        Require(!freeTdsServer || pairs[1].second == *freeTdsServer,
                "FreeTDS is given the server in the form of the table");
        given[1].second = pairs[1].second;
    }
    Require(DriverPairs(pairs.begin(), pairs.begin() + 5) == given,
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
    bool allText = true;
    for (const auto& value : values) {
        allText = allText && AsText(value).has_value();
    }
    if (!mySql) {
        Require(!allText && !error.isEmpty(),
                "the MySQL string is refused only for a value that is no GBK text");
    } else {
        const std::vector<Attribute> expected{
            {"Driver", "MySQL ODBC 5.1 Driver"},        {"SERVER", platform::FromGbk(values[0])},
            {"UID", platform::FromGbk(values[2])},      {"password", platform::FromGbk(values[3])},
            {"DATABASE", platform::FromGbk(values[1])}, {"PORT", platform::FromGbk(values[4])}};
        Require(allText && *mySql == expected, "the MySQL string parses back into its values");
    }
    const std::string access = AccessConnectionString(values[0], values[1]);
    auto oleDb = ParseOleDbAttributes(QString::fromLatin1(access.data(), access.size()));
    Require(oleDb && oleDb->size() == 4 &&
                (*oleDb)[1].value.toLatin1().toStdString() == values[1] &&
                (*oleDb)[2].value.toLatin1().toStdString() == values[0],
            "the Access string parses back into its values");
}

// Any string: refused with an error and nothing for the driver, or a string for the driver in
// which a string with a Driver pair keeps its pairs, read with the serving driver's grammar (the
// server aside, which FreeTDS gets rewritten), followed only by the driver's own options.
void CheckAnyString(const std::string& any) {
    DriverConnectionString result = ForServingDriver(any);
    if (!result.error.isEmpty()) {
        Require(result.text.isEmpty(), "a refused string reaches no driver");
        return;
    }
    Require(!result.text.isEmpty(), "a string that is not refused reaches its driver");
    QString error;
    auto given = ParseGbkOdbcAttributes(any, error);
    if (!given || std::none_of(given->begin(), given->end(), [](const Attribute& a) {
            return a.key.compare(QStringLiteral("Driver"), Qt::CaseInsensitive) == 0;
        })) {
        return;  // a DSN, or Jet's OLE DB string (checked with its builder above)
    }
    if (result.driver != ServingDriver::Sqlite && result.driver != ServingDriver::FreeTds) {
        return;  // drivers whose grammar is the standard one, parsed back by the unit tests
    }
    const DriverPairs pairs = Read(result.driver, result.text);
    DriverPairs expected;
    for (const auto& attribute : *given) {
        expected.emplace_back(attribute.key, attribute.value);
    }
    Require(pairs.size() >= expected.size(), "every pair given reaches the driver");
    for (size_t i = 0; i < expected.size(); ++i) {
        const bool rewritten =
            result.driver == ServingDriver::FreeTds &&
            expected[i].first.compare(QStringLiteral("Server"), Qt::CaseInsensitive) == 0;
        Require(pairs[i].first == expected[i].first &&
                    (rewritten || pairs[i].second == expected[i].second),
                "the driver reads each pair as given");
    }
    for (size_t i = expected.size(); i < pairs.size(); ++i) {
        Require(std::none_of(expected.begin(), expected.end(),
                             [&](const auto& pair) {
                                 return pair.first.compare(pairs[i].first, Qt::CaseInsensitive) ==
                                        0;
                             }),
                "after the pairs given only options that were not given");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::vector<std::string> values;
    for (int i = 0; i < 5; ++i) {
        values.push_back(input.ConsumeRandomLengthString(40));
    }
    auto [server, freeTdsServer] = Server(input, values[0]);
    values[0] = server;
    CheckSqlServer(values, ServingDriver::FreeTds, freeTdsServer);
    CheckSqlServer(values, ServingDriver::Sqlite, std::nullopt);
    CheckOtherBuilders(values);
    CheckAnyString(input.ConsumeRemainingBytesAsString());
    return 0;
}
