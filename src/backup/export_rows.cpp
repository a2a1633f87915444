#include "backup/export_rows.h"

#include <cmath>
#include <cstdint>

#include "backup/backup_script.h"
#include "shop/shop_table.h"
#include "window/program_globals.h"

using platform::automation::TextOf;
using platform::automation::Value;
using platform::automation::ValueKind;

namespace {

// Whole numbers up to 2^53 in size: a number of another kind (a real number, or a decimal read
// as one) holds each of these exactly.
constexpr double kLargestExactWhole = 9007199254740992.0;

// The whole number that value holds exactly, if it holds one.
std::optional<std::int64_t> WholeNumberOf(const Value& value) {
    if (value.kind() == ValueKind::Integer) {
        return value.AsInteger();
    }
    if (value.kind() == ValueKind::Number) {
        const double number = value.AsNumber();
        if (std::trunc(number) == number && std::fabs(number) <= kLargestExactWhole) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

// A column value as the INSERT line carries it: the whole number it holds, or NULL. Nothing for
// any other value (a fraction, a text, a value that could not be read): written in some other
// form it would not be the value the shop holds, and importing the script would make the change.
std::optional<std::string> ScriptValue(const Value& value, std::optional<double> shift) {
    if (value.IsNull()) {
        return "NULL";
    }
    const std::optional<std::int64_t> whole = WholeNumberOf(value);
    if (!whole) {
        return std::nullopt;
    }
    return std::to_string(*whole + static_cast<std::int64_t>(shift.value_or(0)));
}

// Why the value of column cannot be written, naming the row by its sort_idx.
std::string UnwritableValueReason(std::string_view column, const Value& value) {
    const Value sortIdx = ShopRecordset->GetFieldValue(std::string(ShopColumns[0]));
    const auto described = [](const Value& shown) {
        return shown.IsNull()                    ? std::string("NULL")
               : shown.kind() == ValueKind::Text ? "'" + shown.AsText() + "'"
                                                 : TextOf(shown);
    };
    return "sort_idx 为 " + described(sortIdx) + " 的商品, 列 " + std::string(column) + " 的值 " +
           described(value) + " 不是整数, 无法原样写入备份";
}

}  // namespace

bool OpenExportRows(const std::string& countStatement, const std::string& rowsStatement,
                    const StatementParameters& parameters) {
    return ShopRecordset->Open(countStatement, *ShopConnection, true, parameters) &&
           ShopRecordset->Open(rowsStatement, *ShopConnection, true, parameters);
}

std::string AppendExportedRows(std::string& script, std::optional<double> sortShift) {
    BackupRowValues values;
    // A move that fails leaves the position where it was: the loop ends there instead of
    // writing that row again and again.
    for (bool moved = true; moved && !ShopRecordset->IsEof();) {
        for (std::size_t column = 0; column < ShopColumns.size(); ++column) {
            const Value value = ShopRecordset->GetFieldValue(std::string(ShopColumns[column]));
            std::optional<std::string> text =
                ScriptValue(value, column == 0 ? sortShift : std::nullopt);
            if (!text) {
                return UnwritableValueReason(ShopColumns[column], value);
            }
            values[column] = std::move(*text);
        }
        AppendBackupInsertLine(script, values);
        moved = ShopRecordset->MoveNext();
    }
    return {};
}

std::string ExportReadFailedTitle(const std::string& reason) {
    return "导出失败! 读取商城数据出错, 没有写入文件: " + reason;
}
