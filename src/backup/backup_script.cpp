#include "backup/backup_script.h"

namespace {

// A GBK lead byte: it and the byte after it form one character, whose second byte may be 0x5D,
// the code of "]", without being one.
bool IsGbkLeadByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

}  // namespace

std::string DelimitedDatabaseName(std::string_view databaseName) {
    std::string delimited = "[";
    for (std::size_t i = 0; i < databaseName.size(); ++i) {
        const char c = databaseName[i];
        delimited += c;
        if (IsGbkLeadByte(c) && i + 1 < databaseName.size()) {
            delimited += databaseName[++i];
        } else if (c == ']') {
            delimited += ']';
        }
    }
    delimited += ']';
    return delimited;
}

std::string WholeShopDeleteLine() {
    return "delete from item_shop";
}

std::string MainCategoryDeleteLine(std::string_view itemType) {
    return "delete from item_shop where item_type = " + std::string(itemType);
}

std::string SubCategoryDeleteLine(std::string_view itemType, std::string_view subType) {
    return MainCategoryDeleteLine(itemType) + " and sub_type= " + std::string(subType);
}

std::string BackupScriptOpening(std::string_view preamble, std::string_view databaseName,
                                std::string_view deleteLine) {
    std::string opening(preamble);
    opening += BackupLineEnd;
    opening += "use ";
    opening += DelimitedDatabaseName(databaseName);
    opening += BackupLineEnd;
    opening += deleteLine;
    opening += BackupLineEnd;
    return opening;
}

void AppendBackupInsertLine(std::string& script, const BackupRowValues& values) {
    script += "INSERT INTO item_shop VALUES (";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            script += ',';
        }
        script += values[i];
    }
    script += ')';
    script += BackupLineEnd;
}

std::vector<std::string_view> SplitBackupScript(std::string_view script) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t end = script.find(BackupLineEnd); end != std::string_view::npos;
         end = script.find(BackupLineEnd, start)) {
        pieces.push_back(script.substr(start, end - start));
        start = end + BackupLineEnd.size();
    }
    pieces.push_back(script.substr(start));
    return pieces;
}
