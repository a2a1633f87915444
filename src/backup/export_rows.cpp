#include "backup/export_rows.h"

#include "backup/backup_script.h"
#include "shop/shop_table.h"
#include "window/program_globals.h"

using platform::automation::NumberOf;
using platform::automation::TextOf;
using platform::automation::Value;

namespace {

// A column value as the INSERT line carries it: an empty text would leave a gap between two
// commas, which no database reads as a value.
std::string ScriptValue(const Value& value, std::optional<double> shift) {
    if (value.IsNull()) {
        return "NULL";
    }
    return shift ? TextOf(NumberOf(value) + *shift) : TextOf(value);
}

}  // namespace

bool OpenExportRows(const std::string& countStatement, const std::string& rowsStatement,
                    const StatementParameters& parameters) {
    return ShopRecordset->Open(countStatement, *ShopConnection, true, parameters) &&
           ShopRecordset->Open(rowsStatement, *ShopConnection, true, parameters);
}

void AppendExportedRows(std::string& script, std::optional<double> sortShift) {
    BackupRowValues values;
    // A move that fails leaves the position where it was: the loop ends there instead of
    // writing that row again and again.
    for (bool moved = true; moved && !ShopRecordset->IsEof();) {
        for (std::size_t column = 0; column < ShopColumns.size(); ++column) {
            values[column] =
                ScriptValue(ShopRecordset->GetFieldValue(std::string(ShopColumns[column])),
                            column == 0 ? sortShift : std::nullopt);
        }
        AppendBackupInsertLine(script, values);
        moved = ShopRecordset->MoveNext();
    }
}

std::string ExportReadFailedTitle() {
    return "导出失败! 读取商城数据出错, 没有写入文件: " + ShopRecordset->LastStatementError();
}
