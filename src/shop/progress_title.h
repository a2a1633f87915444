#pragma once
// The title that a batch writes after each row, counting down.
#include <cstdint>
#include <string>

#include "shop/statement_rejections.h"

// "本条数据[<name>]<outcome>共<total>条.还剩<left>条".
std::string ProgressTitle(const std::string& name, const std::string& outcome, std::int64_t total,
                          std::int64_t left);

// The outcome of a row whose statements a batch counts in rejections (before: as the count stood
// before the row): "<action>失败!", "<action>结果未知, 可能已执行! " or "<action>完毕!".
std::string RowOutcome(const std::string& action, const StatementRejections& before,
                       const StatementRejections& after);
