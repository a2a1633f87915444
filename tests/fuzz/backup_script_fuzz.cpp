// The backup script builder and splitter. Any script splits into pieces that hold no CR LF and
// join back into it with CR LF; a script built from a preamble, a database name and rows splits
// into the preamble's lines, the use line, the delete line and one INSERT line per row; its use
// line, read as GBK text by SQL Server's rules for a bracketed identifier ("]]" inside stands for
// "]", a single "]" ends it), names exactly the database given, with nothing after the "]". A
// name whose last byte would join the closing "]" into one character (a lead byte without its
// trail byte) is named with "?" in that byte's place.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

#include "backup/backup_script.h"
#include "fuzz_support.h"
#include "platform/text/gbk.h"

namespace {

std::string Joined(const std::vector<std::string_view>& pieces) {
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
        joined += (i > 0 ? "\r\n" : "") + std::string(pieces[i]);
    }
    return joined;
}

void CheckSplit(std::string_view script) {
    const std::vector<std::string_view> pieces = SplitBackupScript(script);
    for (std::string_view piece : pieces) {
        Require(piece.find("\r\n") == std::string_view::npos, "no piece holds a CR LF");
    }
    Require(Joined(pieces) == script, "the pieces joined with CR LF are the script");
}

// The identifier that SQL Server reads from "use [...]": empty unless the line is "use [", the
// name with each "]" doubled, and one "]" at its very end.
std::optional<QString> UsedDatabase(const QString& line) {
    const QString start = QStringLiteral("use [");
    if (!line.startsWith(start)) {
        return std::nullopt;
    }
    QString name;
    for (qsizetype at = start.size(); at < line.size(); ++at) {
        if (line[at] != u']') {
            name += line[at];
        } else if (at + 1 < line.size() && line[at + 1] == u']') {
            name += u']';
            ++at;
        } else {
            return at + 1 == line.size() ? std::optional(name) : std::nullopt;
        }
    }
    return std::nullopt;  // no closing "]"
}

// The name that the use line must give for the database name typed.
QString ExpectedDatabase(std::string name) {
    if (!platform::FromGbk(name + "]").endsWith(u']')) {
        name.back() = '?';
    }
    return platform::FromGbk(name);
}

// A text without CR LF (the one-line texts of a script).
std::string OneLine(FuzzedDataProvider& input, size_t length) {
    std::string text = input.ConsumeRandomLengthString(length);
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        text.erase(at, 2);
    }
    return text;
}

void CheckBuiltScript(FuzzedDataProvider& input) {
    const std::string preamble = input.ConsumeRandomLengthString(100);
    const std::string databaseName = OneLine(input, 30);
    const std::string deleteLine =
        input.ConsumeBool() ? WholeShopDeleteLine()
                            : SubCategoryDeleteLine(OneLine(input, 4), OneLine(input, 4));
    std::string script = BackupScriptOpening(preamble, databaseName, deleteLine);
    std::vector<std::string> expected;
    for (std::string_view line : SplitBackupScript(preamble)) {
        expected.emplace_back(line);
    }
    // A preamble ending in CR gives its last line that CR before the script's own CR LF.
    expected.push_back("use " + DelimitedDatabaseName(databaseName));
    expected.push_back(deleteLine);
    const size_t rows = input.ConsumeIntegralInRange<size_t>(0, 5);
    for (size_t row = 0; row < rows; ++row) {
        BackupRowValues values;
        std::string line = "INSERT INTO item_shop VALUES (";
        for (size_t i = 0; i < values.size(); ++i) {
            values[i] = std::to_string(input.ConsumeIntegral<int>());
            line += (i > 0 ? "," : "") + values[i];
        }
        AppendBackupInsertLine(script, values);
        expected.push_back(line + ")");
    }
    expected.emplace_back();
    const std::vector<std::string_view> pieces = SplitBackupScript(script);
    Require(std::vector<std::string>(pieces.begin(), pieces.end()) == expected,
            "the script's lines are the preamble's, the use line, the delete line and the rows");
    const auto used = UsedDatabase(platform::FromGbk(expected[expected.size() - rows - 3]));
    Require(used.has_value(), "the use line is one bracketed identifier and nothing after it");
    Require(*used == ExpectedDatabase(databaseName), "the use line names the database given");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckSplit(InputBytes(data, size));
    FuzzedDataProvider input(data, size);
    CheckBuiltScript(input);
    return 0;
}
