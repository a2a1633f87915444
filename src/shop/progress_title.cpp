/*
 * Builds the progress titles of row-by-row operations. RowOutcome compares rejection counts taken
 * before and after one row, and a rise in failures outranks a rise in unknown outcomes.
 */
#include "shop/progress_title.h"

std::string ProgressTitle(const std::string& name, const std::string& outcome, std::int64_t total,
                          std::int64_t left) {
    return "本条数据[" + name + "]" + outcome + "共" + std::to_string(total) + "条.还剩" +
           std::to_string(left) + "条";
}

std::string RowOutcome(const std::string& action, const StatementRejections& before,
                       const StatementRejections& after) {
    if (after.Count() > before.Count()) {
        return action + "失败!";
    }
    if (after.UnknownCount() > before.UnknownCount()) {
        return action + kOutcomeUnknown;
    }
    return action + "完毕!";
}
