#pragma once
// The fixture of the window suites over FreeTDS: the clock reads 14 December 2026, 10:00:00 (the
// time that kProvisionalBase is taken from) and the responder lists 推荐 / 新品 with 46708 and
// 46767. The window is not connected yet.
#include <gtest/gtest.h>

#include "tds/tds_shop_window.h"

namespace testing_support {

class TdsTwoGoods : public testing::Test {
protected:
    TdsTwoGoods();
    ~TdsTwoGoods() override;

    // Opens 推荐 / 新品, ticks 高级模式 and writes 5, 500 and 450 into the value boxes, as a batch
    // add takes them; what came before is forgotten.
    void OpenBatchPanel();
    // Connects with waits of `seconds` for a login and for each statement, the renumbering's
    // scratch table and every duplicate count (none) answered, then opens the batch panel.
    void ConnectWithWaits(int seconds);

    TdsShopWindow shop;
};

}  // namespace testing_support
