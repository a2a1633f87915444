#include "backup/export_rows.h"

#include "backup/backup_script.h"
#include "shop/shop_table.h"
#include "window/program_globals.h"

using platform::automation::NumberOf;
using platform::automation::TextOf;
using platform::automation::Value;

std::optional<int> OpenExportRows(const std::string& countStatement,
                                  const std::string& rowsStatement,
                                  const StatementParameters& parameters) {
    if (!ShopRecordset->Open(countStatement, *ShopConnection, true, parameters)) {
        return std::nullopt;
    }
    const int rowCount = static_cast<int>(NumberOf(TextOf(ShopRecordset->GetFieldValue(""))));
    if (!ShopRecordset->Open(rowsStatement, *ShopConnection, true, parameters)) {
        return std::nullopt;
    }
    return rowCount;
}

void AppendExportedRows(std::string& script, int rowCount, std::optional<double> sortShift) {
    BackupRowValues values;
    for (int row = 0; row < rowCount && !ShopRecordset->IsEof(); ++row) {
        for (std::size_t column = 0; column < ShopColumns.size(); ++column) {
            const Value value = ShopRecordset->GetFieldValue(std::string(ShopColumns[column]));
            values[column] =
                column == 0 && sortShift ? TextOf(NumberOf(value) + *sortShift) : TextOf(value);
        }
        AppendBackupInsertLine(script, values);
        ShopRecordset->MoveNext();
    }
}

std::string ExportReadFailedTitle() {
    return "导出失败! 读取商城数据出错, 没有写入文件: " + ShopRecordset->LastStatementError();
}
