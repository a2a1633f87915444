#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "shop/batch_operations.h"
#include "shop/current_category.h"
#include "shop/editor_inputs.h"
#include "shop/failure_title.h"
#include "shop/hot_sell_flag.h"
#include "shop/progress_title.h"
#include "shop/provisional_sort_index.h"
#include "shop/renumbering.h"
#include "shop/shop_table.h"
#include "shop/statement_rejections.h"
#include "shop/whole_numbers.h"
#include "window/main_window_form.h"
#include "window/program_globals.h"

namespace {

// What one batch add has done so far.
struct BatchAddTally {
    int inserted = 0;
    StatementRejections rejections;
};

// The value boxes that a batch reads for every row: batch_size, batch_price and
// batch_discount_price.
constexpr NamedBox kBatchValueBoxes[] = {{编辑框2, "数量"}, {编辑框3, "原价"}, {编辑框4, "折扣价"}};

std::string TrimmedOfBlanksAndLineBreaks(const std::string& text) {
    constexpr const char* kTrimmed = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kTrimmed);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kTrimmed) - first + 1);
}

// The lines of text, split at every CR LF; the empty text has none.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) {
            return lines;
        }
        start = end + 2;
    }
}

// The duplicate test of a batch row. A count that the database rejected leaves the item out, as
// a row that is present; it is counted as a rejected statement.
bool IsAbsentFromCurrentCategory(std::int32_t itemGuid, BatchAddTally& tally) {
    const CategoryCodes category = CurrentCategoryCodes();
    if (IsItemAbsentFromCategory(category.itemType, category.subType, itemGuid)) {
        return true;
    }
    tally.rejections.CheckRead();
    return false;
}

// The value boxes as whole numbers, read anew for every row; a box edited meanwhile into a text
// that is no whole number fails the row without a statement.
void InsertBatchRow(std::int32_t k, std::int32_t itemGuid, BatchAddTally& tally) {
    std::int32_t values[std::size(kBatchValueBoxes)] = {};
    for (std::size_t i = 0; i < std::size(kBatchValueBoxes); ++i) {
        const std::optional<std::int32_t> value = WholeNumber32(kBatchValueBoxes[i].box.Text());
        if (!value) {
            tally.rejections.Refuse(NotAWholeNumber(kBatchValueBoxes[i].name));
            return;
        }
        values[i] = *value;
    }
    const CategoryCodes category = CurrentCategoryCodes();
    ShopRecordset->Open(ShopRowInsert, *ShopConnection, true,
                        {ProvisionalSortIndex(k), 1, category.itemType, category.subType, itemGuid,
                         0, 0, values[0], values[1], values[2], 0, 0, 0, 0, HotSellValue()});
    if (tally.rejections.Check()) {
        ++tally.inserted;
    }
}

// After the line or id named item, of total, with left still to come: the title counts down and
// says what became of it, judged by the tally before (at) and after it.
void ShowProgress(const std::string& item, const BatchAddTally& at, const BatchAddTally& tally,
                  std::int64_t total, std::int64_t left) {
    const bool skipped = tally.inserted == at.inserted &&
                         tally.rejections.Count() == at.rejections.Count() &&
                         tally.rejections.UnknownCount() == at.rejections.UnknownCount();
    MainWindow.SetTitle(ProgressTitle(
        item, skipped ? "已跳过!" : RowOutcome("添加", at.rejections, tally.rejections), total,
        left));
}

// "另有<n>个添加失败! <first reason>" when rows failed, and "另有<n>个添加结果未知, 可能已执行!
// <first reason>" when rows may have been added; else nothing.
std::string RejectedRowsNote(const BatchAddTally& tally) {
    const std::string unknown = std::string("个添加") + kOutcomeUnknown;
    return RejectionsText(tally.rejections,
                          {"另有{}个添加失败! ", "另有{}" + unknown, "  另有{}" + unknown});
}

// Writes the closing text, resets the panel and, unless 选择框2 is ticked, renumbers. When rows
// were rejected the closing text is written again after the renumbering's own texts, so that
// the failure stays in view.
void FinishBatchAdd(const std::string& closingText, const BatchAddTally& tally) {
    if (tally.rejections.Any()) {
        ShowFailureTitle(closingText);
    } else {
        MainWindow.SetTitle(closingText);
    }
    选择框1.SetTicked(false);
    编辑框1.SetEnabled(true);
    分组框2.SetWidth(232);
    分组框2.SetHeight(190);
    if (选择框2.Ticked()) {
        return;
    }
    const std::string laterFailure = RenumberSortIndex();
    if (tally.rejections.Any()) {
        ShowFailureTitle(closingText, laterFailure);
    }
}

// Empties the current category before the list is added, as 选择框7 asks. When the DELETE
// failed, or may not have run, the old goods may still be on sale, and the list added beside them
// would offer them twice: the batch then adds nothing, and the closing text returned says why.
// The empty text when the category was emptied.
std::string EmptyCurrentCategory(BatchAddTally& tally) {
    const CategoryCodes category = CurrentCategoryCodes();
    ShopRecordset->Open("delete from item_shop where item_type=? and sub_type=?", *ShopConnection,
                        true, {category.itemType, category.subType});
    const std::string failure =
        tally.rejections.Check()
            ? std::string()
            : "批量添加失败! 清空小类" + FailedChangeOutcome(ShopRecordset->LastStatementError());
    ShopRecordset->Close();
    return failure;
}

}  // namespace

void BatchAdd() {
    if (AskForCategoryIfNone()) {
        return;
    }
    DefaultIfEmpty(编辑框2, "1");
    DefaultIfEmpty(编辑框3, "188");
    DefaultIfEmpty(编辑框4, "1");
    for (const NamedBox& box : kBatchValueBoxes) {
        if (!AskForWholeNumber(box)) {
            return;
        }
    }
    if (选择框5.Ticked()) {
        BatchAddFromList();
    } else {
        BatchAddIdRange();
    }
}

void BatchAddFromList() {
    编辑框12.SetText(TrimmedOfBlanksAndLineBreaks(编辑框12.Text()));
    const std::vector<std::string> lines = LinesOf(编辑框12.Text());
    if (lines.empty()) {
        return;
    }
    BatchAddTally tally;
    if (选择框7.Ticked()) {
        const std::string emptyingFailure = EmptyCurrentCategory(tally);
        if (!emptyingFailure.empty()) {
            FinishBatchAdd(emptyingFailure, tally);
            return;
        }
    }
    const auto total = static_cast<std::int64_t>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const BatchAddTally at = tally;
        if (IsDigitsOrDots(line)) {
            // Digits and dots that make no whole number ("1.5", "1.2.3") are no item id.
            const std::optional<std::int32_t> itemGuid = WholeNumber32(line);
            if (!itemGuid) {
                tally.rejections.Refuse(NotAWholeNumber("物品ID " + line));
            } else if (!选择框6.Ticked() || IsAbsentFromCurrentCategory(*itemGuid, tally)) {
                InsertBatchRow(static_cast<std::int32_t>(i + 1), *itemGuid, tally);
            }
        }
        ShowProgress(line, at, tally, total, total - static_cast<std::int64_t>(i) - 1);
        MainWindow.ProcessMessages();
        if (MainWindow.CloseRequested()) {
            return;
        }
    }
    ShopRecordset->Close();
    FinishBatchAdd(
        "批量添加完毕共添加" + std::to_string(tally.inserted) + "个!  " + RejectedRowsNote(tally),
        tally);
}

void BatchAddIdRange() {
    const std::optional<std::int32_t> head = WholeNumber32(编辑框10.Text());
    const std::optional<std::int32_t> tail = WholeNumber32(编辑框11.Text());
    BatchAddTally tally;
    // An empty box gives no range; a bound that is no whole number fails without a statement.
    if (!head && !编辑框10.Text().empty()) {
        tally.rejections.Refuse(NotAWholeNumber("ID头"));
    }
    if (!tail && !编辑框11.Text().empty()) {
        tally.rejections.Refuse(NotAWholeNumber("ID尾"));
    }
    if (head && tail) {
        const std::int64_t total = std::max<std::int64_t>(std::int64_t{*tail} - *head + 1, 0);
        for (std::int64_t id = *head; id <= *tail; ++id) {
            const auto itemGuid = static_cast<std::int32_t>(id);
            const BatchAddTally at = tally;
            if (!选择框6.Ticked() || (IsDigitsOrDots(std::to_string(id)) &&
                                      IsAbsentFromCurrentCategory(itemGuid, tally))) {
                InsertBatchRow(itemGuid, itemGuid, tally);
            }
            ShowProgress(std::to_string(id), at, tally, total, *tail - id);
            MainWindow.ProcessMessages();
            if (MainWindow.CloseRequested()) {
                return;
            }
        }
    }
    ShopRecordset->Close();
    const std::string note = RejectedRowsNote(tally);
    FinishBatchAdd("批量添加完毕共" + std::to_string(tally.inserted) + "个!  " + 编辑框10.Text() +
                       "-" + 编辑框11.Text() + (note.empty() ? "" : "  " + note),
                   tally);
}

bool IsDigitsOrDots(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (const char byte : text) {
        if (!(byte >= '0' && byte <= '9') && byte != '.') {
            return false;
        }
    }
    return true;
}

bool IsItemAbsentFromCategory(std::int32_t itemType, std::int32_t subType, std::int32_t itemGuid) {
    ShopRecordset->Open(
        "select count(*) from item_shop where item_type=? and sub_type=? and item_guid=?",
        *ShopConnection, true, {itemType, subType, itemGuid});
    const std::string count = platform::automation::TextOf(ShopRecordset->GetFieldValue(""));
    ShopRecordset->Close();
    return count == "0";
}
