#pragma once
// The lines of a shop backup script: GBK text whose lines end with CR LF. The script names the
// database, deletes the rows it covers and inserts each saved row again; the import runs it line
// by line.
#include <array>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view BackupLineEnd = "\r\n";

// The fifteen column values of one saved row, in table order, each as its text.
using BackupRowValues = std::array<std::string, 15>;

// "[" + name with every "]" doubled + "]": the name as one delimited identifier. The second
// byte of a two-byte GBK character is never a "]"; a lead byte without its trail byte at the end
// of the name is written as "?", so that it cannot pair with the closing "]".
std::string DelimitedDatabaseName(std::string_view databaseName);

// The delete lines, without their line end: the whole shop, one main category, one sub-category.
std::string WholeShopDeleteLine();
std::string MainCategoryDeleteLine(std::string_view itemType);
std::string SubCategoryDeleteLine(std::string_view itemType, std::string_view subType);

// The opening of every script: the preamble as it is, CR LF, "use " with the delimited database
// name, CR LF, the delete line, CR LF.
std::string BackupScriptOpening(std::string_view preamble, std::string_view databaseName,
                                std::string_view deleteLine);

// Appends "INSERT INTO item_shop VALUES (v1,...,v15)" and CR LF.
void AppendBackupInsertLine(std::string& script, const BackupRowValues& values);

// The pieces of a script in file order: the text split at every CR LF pair and at nothing else
// (a lone CR or LF stays inside its piece). Text after the last CR LF, empty or not, is the last
// piece.
std::vector<std::string_view> SplitBackupScript(std::string_view script);
