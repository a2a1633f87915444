/*
 * Reads a list row back into the key by which changes find it in item_shop, and builds the
 * lookup's parameters and its "row gone" message. listedCategory is shared state: FillItemList
 * sets it through SetListedCategory after each load, and every ListedRow read afterwards carries
 * it.
 */
#include "shop/listed_row.h"

#include "window/main_window_form.h"

namespace {

CategoryCodes listedCategory;

}  // namespace

std::optional<ListedRow> ReadListedRow(int row, std::string& refusal) {
    const std::string id = 超级列表框1.CellText(row, 0);
    const std::string guid = 超级列表框1.CellText(row, 2);
    const std::optional<std::int32_t> sortIndex = WholeNumber32(id);
    const std::optional<std::int32_t> itemGuid = WholeNumber32(guid);
    // sort_idx is checked first, so a row with neither number valid reports only its ID.
    if (!sortIndex) {
        refusal = NotAWholeNumber("ID " + id);
        return std::nullopt;
    }
    if (!itemGuid) {
        refusal = NotAWholeNumber("物品ID " + guid);
        return std::nullopt;
    }
    return ListedRow{*sortIndex, *itemGuid, listedCategory};
}

void ChangeListedRow(int row, StatementRejections& rejections,
                     const std::function<void(const ListedRow& row)>& change) {
    std::string refusal;
    if (const std::optional<ListedRow> listed = ReadListedRow(row, refusal)) {
        change(*listed);
    } else {
        rejections.Refuse(refusal);
    }
}

StatementParameters FindingListedRow(StatementParameters values, const ListedRow& row) {
    // The four lookup values go after the caller's values, so the statement's own "?" marks come
    // first and the WHERE marks last, in exactly this order.
    values.insert(values.end(),
                  {row.sortIndex, row.itemGuid, row.category.itemType, row.category.subType});
    return values;
}

std::string ListedGoodGone(const ListedRow& row) {
    return "数据库的本分类中没有ID为" + std::to_string(row.sortIndex) + "、物品ID为" +
           std::to_string(row.itemGuid) + "的商品, 列表读取后它已被改动或删除";
}

void SetListedCategory(CategoryCodes category) {
    listedCategory = category;
}
