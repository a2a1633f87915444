// The batch operations over FreeTDS: what the server receives for a batch add from the id list
// and from an id range, with and without the duplicate filter, and for a batch delete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/gui_operator.h"
#include "tds/shop_statements.h"
#include "tds/tds_request.h"
#include "tds/tds_shop_window.h"
#include "tds/tds_two_goods.h"
#include "window/main_window_form.h"

namespace {

using testing_support::Click;
using testing_support::SentStatement;
using testing_support::TdsShopWindow;
using namespace tds_statements;

const std::string kDuplicateCount =
    "select count(*) from item_shop where item_type=? and sub_type=? and item_guid=?";

// The row a batch add inserts into 推荐 / 新品 for an id with the panel's 5, 500 and 450.
SentStatement BatchInsert(long long k, const std::string& id) {
    return {kInsert,
            {std::to_string(kProvisionalBase + k), "1", "1", "2", id, "0", "0", "5", "500", "450",
             "0", "0", "0", "0", "0"}};
}

SentStatement DuplicateCount(const std::string& id) {
    return {kDuplicateCount, {"1", "2", id}};
}

// Connected with 推荐 / 新品 open showing 46708 and 46767, in advanced mode, with 5, 500 and 450
// in the boxes, on a fixed clock; what came before is forgotten.
class TdsBatch : public testing_support::TdsTwoGoods {
protected:
    TdsBatch() {
        shop.Answer(kCreateScratch, tds::TdsReply::RowCount(0));
        shop.Answer(kDuplicateCount, tds::TdsReply::Number(0));
        shop.Answer(kDuplicateCount, tds::TdsReply::Number(1), {{"1", "2", "46708"}});
        shop.Connect();
        OpenBatchPanel();
    }

    static void SetTick(const platform::gui::CheckBox& box, std::string_view name, bool ticked) {
        if (box.Ticked() != ticked) {
            Click(name);
        }
    }
};

struct AddCase {
    const char* name;
    bool fromList;
    bool filter;
    std::string list, head, tail;
    Sent sent;  // before the renumbering
};

void PrintTo(const AddCase& c, std::ostream* out) {
    *out << c.name;
}

class TdsBatchAdd : public TdsBatch, public testing::WithParamInterface<AddCase> {};

TEST_P(TdsBatchAdd, SendsItsCountsAndInsertsThenRenumbers) {
    const AddCase& c = GetParam();
    SetTick(选择框5, "选择框5", c.fromList);
    SetTick(选择框6, "选择框6", c.filter);
    编辑框12.SetText(c.list);
    编辑框10.SetText(c.head);
    编辑框11.SetText(c.tail);

    Click("批量添加");

    EXPECT_EQ(shop.Sent(), Then(c.sent, kRenumbering));
}

// 46708 is in the category already; the list numbers its rows by line, the range by id.
INSTANTIATE_TEST_SUITE_P(
    ListAndRange, TdsBatchAdd,
    testing::Values(
        AddCase{"listWithoutFilter",
                true,
                false,
                "46708\r\n46857\r\n",
                "",
                "",
                {BatchInsert(1, "46708"), BatchInsert(2, "46857")}},
        AddCase{"listWithFilter",
                true,
                true,
                "46708\r\n46857\r\n",
                "",
                "",
                {DuplicateCount("46708"), DuplicateCount("46857"), BatchInsert(2, "46857")}},
        AddCase{"rangeWithoutFilter",
                false,
                false,
                "",
                "46857",
                "46859",
                {BatchInsert(46857, "46857"), BatchInsert(46858, "46858"),
                 BatchInsert(46859, "46859")}},
        AddCase{"rangeWithFilter",
                false,
                true,
                "",
                "46708",
                "46709",
                {DuplicateCount("46708"), DuplicateCount("46709"), BatchInsert(46709, "46709")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TdsBatch, DeleteRemovesEachTickedRowAsListedThenReloads) {
    testing_support::SetRowTicked("超级列表框1", 0, true);
    testing_support::SetRowTicked("超级列表框1", 1, true);

    Click("批量删除");

    EXPECT_EQ(shop.Sent(), Then({{kBatchDelete, {"1", "46708", "1", "2"}},
                                 {kBatchDelete, {"2", "46767", "1", "2"}}},
                                kLoad));
    // One request per row: the second delete runs again by the handle of the first.
    EXPECT_EQ(tds::Procedures(shop.Server().Requests()),
              (std::vector<std::string>{"sp_prepexec", "sp_execute", "sp_execute", "sp_execute"}));
}

}  // namespace
