/*
 * Builds backup scripts and splits them again: the opening joins the preamble, a "use" line with
 * the delimited database name and a delete line, each INSERT line follows, every line closed by
 * BackupLineEnd, and SplitBackupScript cuts at those same ends.
 */
#include "backup/backup_script.h"

#include "platform/text/gbk_characters.h"

std::string DelimitedDatabaseName(std::string_view databaseName) {
    std::string delimited = "[";
    for (std::size_t i = 0; i < databaseName.size();) {
        const std::size_t length = platform::GbkCharacterLength(databaseName, i);
        // Only the name's last byte can be a lead byte with no trail byte after it.
        if (i + 1 == databaseName.size() && platform::IsLoneGbkLeadByte(databaseName, i)) {
            // A lead byte without its trail byte is a character that GBK text cannot hold;
            // written as it is, it would take the closing "]" for its trail byte. "?" stands
            // for it, as in every conversion to GBK.
            delimited += '?';
        } else {
            delimited.append(databaseName, i, length);
            // Only a one-byte "]" is doubled, so "ab]" becomes "[ab]]]"; a two-byte character is
            // copied whole and i skips past both of its bytes.
            if (length == 1 && databaseName[i] == ']') {
                delimited += ']';
            }
        }
        i += length;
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

// Codes go in as bare text: "1" and "2" give "delete from item_shop where item_type = 1 and
// sub_type= 2".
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

// Values are joined by commas without quoting, so each must already be valid SQL literal text.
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
    // The search resumes at start, past the two-byte end; "a\r\nb\r\n" gives "a", "b" and a last
    // empty piece.
    for (std::size_t end = script.find(BackupLineEnd); end != std::string_view::npos;
         end = script.find(BackupLineEnd, start)) {
        pieces.push_back(script.substr(start, end - start));
        start = end + BackupLineEnd.size();
    }
    pieces.push_back(script.substr(start));
    return pieces;
}
