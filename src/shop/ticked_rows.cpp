/*
 * Counts and walks the ticked rows of 超级列表框1 for batch changes, writing a progress title after
 * each row and a closing summary built with RejectionsText.
 */
#include "shop/ticked_rows.h"

#include "shop/progress_title.h"
#include "window/main_window_form.h"

int CountTickedRows() {
    const int rows = 超级列表框1.RowCount();
    int ticked = 0;
    for (int row = 0; row < rows; ++row) {
        if (超级列表框1.Ticked(row)) {
            ++ticked;
        }
    }
    return ticked;
}

void WalkTickedRows(int total, const std::string& action, StatementRejections& rejections,
                    const std::function<void(const ListedRow& row)>& change) {
    const int rows = 超级列表框1.RowCount();
    int handled = 0;
    for (int row = 0; row < rows; ++row) {
        if (!超级列表框1.Ticked(row)) {
            continue;
        }
        // A copy taken before the row, so that RowOutcome can tell what this row alone added to
        // the counts.
        const StatementRejections before = rejections;
        ChangeListedRow(row, rejections, change);
        MainWindow.ProcessMessages();
        // On a close request the walk returns before the title update, so the row just changed
        // gets no progress title.
        if (MainWindow.CloseRequested()) {
            return;
        }
        ++handled;
        MainWindow.SetTitle(ProgressTitle(超级列表框1.CellText(row, 1),
                                          RowOutcome(action, before, rejections), total,
                                          total - handled));
    }
}

std::string TickedRowsRejectedText(const std::string& action, int total,
                                   const StatementRejections& rejections) {
    const std::string unknown = std::string("条") + kOutcomeUnknown;
    // E.g. action 删除, total 5, one failure: "批量删除完毕!共5条,其中1条失败! " followed by the first reason.
    return "批量" + action + "完毕!共" + std::to_string(total) + "条," +
           RejectionsText(rejections, {"其中{}条失败! ", "其中{}" + unknown, "  另有{}" + unknown});
}
