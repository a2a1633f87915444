/*
 * Sets up the two-goods window fixture over FreeTDS. The constructor fixes the local clock and the
 * rows the responder lists, and the destructor clears that clock source. ConnectWithWaits answers
 * the scratch table and duplicate counts before it connects, sets the waits and opens the batch
 * panel.
 */
#include "tds/tds_two_goods.h"

#include "platform/clock/clock.h"
#include "support/gui_operator.h"
#include "tds/shop_statements.h"
#include "window/main_window_form.h"

namespace testing_support {

TdsTwoGoods::TdsTwoGoods() {
    platform::SetLocalDateTimeSourceForTesting(
        [] { return platform::LocalDateTime{2026, 12, 14, 348, 10, 0, 0}; });
    shop.ShowRows({ShopItem(1, 1, 2, 46708), ShopItem(2, 1, 2, 46767)});
}

TdsTwoGoods::~TdsTwoGoods() {
    platform::SetLocalDateTimeSourceForTesting({});
}

void TdsTwoGoods::OpenBatchPanel() {
    shop.Window().OpenCategory(0, 0);
    Click("选择框1");
    编辑框2.SetText("5");
    编辑框3.SetText("500");
    编辑框4.SetText("450");
    // Forgetting after the boxes are filled leaves Sent() with only what the test itself triggers.
    shop.Forget();
}

void TdsTwoGoods::ConnectWithWaits(int seconds) {
    shop.Answer(tds_statements::kCreateScratch, tds::TdsReply::RowCount(0));
    shop.Answer("select count(*) from item_shop where item_type=? and sub_type=? and item_guid=?",
                tds::TdsReply::Number(0));
    shop.Connect();
    TdsShopWindow::SetWaits(seconds);
    OpenBatchPanel();
}

}  // namespace testing_support
