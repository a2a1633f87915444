/*
 * Prepares the count and rows statements of a category load once. The renumbering's two statements
 * are kept as text and run through BareOdbc::Run on each call.
 */
#include "bench_support/shop_floor.h"

namespace bench_support {

ShopFloor::ShopFloor(BareOdbc& connection)
    : connection_(connection),
      countCategory_(connection, SqliteForm("select count(*) from item_shop where item_type = ? "
                                            "and sub_type = ?")),
      selectCategory_(connection,
                      SqliteForm("select * from item_shop where item_type = ? and sub_type = ?")),
      createScratch_(SqliteForm("select top 0 * into item_shop0 from item_shop")),
      renumber_(SqliteForm("WITH item_shop0 AS ( SELECT sort_idx, ROW_NUMBER() OVER(ORDER BY "
                           "item_type,sub_type,item_guid ASC) AS RowNum FROM item_shop) Update "
                           "item_shop0 SET sort_idx=RowNum")) {
    // Its result is ignored.
    connection_.Run(createScratch_);
}

void ShopFloor::LoadCategory(int itemType, int subType) {
    countCategory_.Execute({itemType, subType});
    countCategory_.ReadRows({1});
    selectCategory_.Execute({itemType, subType});
    // sort_idx, item_guid, batch_size, batch_price, batch_discount_price, rent_remain_sec
    selectCategory_.ReadRows({1, 5, 8, 9, 10, 14});
}

void ShopFloor::Renumber() {
    // Both results are ignored: the scratch creation is expected to fail after the constructor's
    // run, and renumber_ still runs.
    connection_.Run(createScratch_);
    connection_.Run(renumber_);
}

}  // namespace bench_support
