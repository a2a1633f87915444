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

void WalkTickedRows(int total, const std::string& done,
                    const std::function<void(const std::string& id)>& change) {
    const int rows = 超级列表框1.RowCount();
    int handled = 0;
    for (int row = 0; row < rows; ++row) {
        if (!超级列表框1.Ticked(row)) {
            continue;
        }
        change(超级列表框1.CellText(row, 0));
        MainWindow.ProcessMessages();
        if (MainWindow.CloseRequested()) {
            return;
        }
        ++handled;
        MainWindow.SetTitle(
            ProgressTitle(超级列表框1.CellText(row, 1), done, total, total - handled));
    }
}

std::string TickedRowsRejectedText(const std::string& action, int total,
                                   const StatementRejections& rejections) {
    std::string text = "批量" + action + "完毕!共" + std::to_string(total) + "条,";
    if (rejections.Count() > 0) {
        text += "其中" + std::to_string(rejections.Count()) + "条失败! " + rejections.FirstReason();
    }
    if (rejections.UnknownCount() > 0) {
        text += (rejections.Count() > 0 ? "  另有" : "其中") +
                std::to_string(rejections.UnknownCount()) + "条" + kOutcomeUnknown +
                rejections.FirstUnknownReason();
    }
    return text;
}
