/*
 * Defines the single row INSERT; its fifteen placeholders follow the order of ShopColumns.
 */
#include "shop/shop_table.h"

const std::string ShopRowInsert =
    "INSERT INTO item_shop (sort_idx,in_use,item_type,sub_type,item_guid,cur_num,max_num,"
    "batch_size,batch_price,batch_discount_price,group_limit,group_rate,sell_count,"
    "rent_remain_sec,hot_sell) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";
