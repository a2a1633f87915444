#pragma once
// The ticked rows of 超级列表框1, which the batch delete and the category change walk through.
#include <functional>
#include <string>

#include "shop/listed_row.h"
#include "shop/statement_rejections.h"

// The number of rows whose tick state is 1, the row count read once.
int CountTickedRows();

// Walks the list's rows (the row count read again), reading each row's tick when it gets there.
// For every ticked row: change(the row as the list's load read it), counting its statements in
// rejections (a row whose ID or 物品ID is no whole number is counted as failed instead); then
// the window processes its messages; then the title becomes
// "本条数据[<name>]<outcome>共<total>条.还剩<left>条", with the row's name (column 1), what
// became of it (RowOutcome of action) and total minus the ticked rows handled so far. The walk ends
// early, after the row in progress, when the operator asked to close the window.
void WalkTickedRows(int total, const std::string& action, StatementRejections& rejections,
                    const std::function<void(const ListedRow& row)>& change);

// The title that ends a pass over the ticked rows in which statements failed or may have failed:
// "批量<action>完毕!共<total>条,其中<rejected>条失败! <first reason>", followed by
// "  另有<unknown>条结果未知, 可能已执行! <first reason>" when statements may have been carried
// out ("其中" instead of "  另有" when none failed).
std::string TickedRowsRejectedText(const std::string& action, int total,
                                   const StatementRejections& rejections);
