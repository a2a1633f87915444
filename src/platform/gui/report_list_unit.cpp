/*
 * Shows the report list unit as a flat, single-selection QTreeView over a ListModel. Each new data
 * block replaces every row and clears the ticks. Callers read cells, ticks and the selected row
 * back through the unit. A right-click or a double-click in the rows raises the unit's event,
 * which LiveForm queues for the bound handler.
 */
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>

#include "platform/gui/event_watcher.h"
#include "platform/gui/list_model.h"
#include "platform/gui/live_form.h"
#include "platform/gui/runtime_units.h"

namespace platform::gui {

ReportListUnit::ReportListUnit(LiveForm& form, const Unit& design, QWidget* parent)
    : RuntimeUnit(form, design), view_(new QTreeView(parent)) {
    // The model is parented on the view and goes with it.
    model_ = new ListModel(design.columns, view_);
    view_->setModel(model_);
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    view_->setUniformRowHeights(true);
    view_->setAllColumnsShowFocus(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns keep their design widths; the last one is not stretched to fill the view.
    view_->header()->setStretchLastSection(false);
    for (std::size_t i = 0; i < design.columns.size(); ++i) {
        view_->setColumnWidth(static_cast<int>(i), design.columns[i].width);
    }
    // Qt shows no menu of its own; the request only raises RightClick, whose handler decides what
    // follows.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view_, &QWidget::customContextMenuRequested, view_,
                     [this] { Raise(Event::RightClick); });
    // Mouse events reach the viewport, not the view, so the watcher sits there. Returning false
    // lets the view still handle the double-click.
    new EventWatcher(view_->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Raise(Event::DoubleClick);
        }
        return false;
    });
}

QWidget* ReportListUnit::Widget() {
    return view_;
}

int ReportListUnit::RowCount() const {
    return model_->rowCount();
}

std::string ReportListUnit::CellText(int row, int column) const {
    return model_->CellText(row, column);
}

bool ReportListUnit::Ticked(int row) const {
    return model_->Ticked(row);
}

int ReportListUnit::SelectedRow() const {
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    // Single selection allows at most one row; -1 means none.
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ReportListUnit::SetSelectedRow(int row) {
    // An out-of-range row, such as -1, clears the selection instead.
    if (row < 0 || row >= model_->rowCount()) {
        view_->selectionModel()->clearSelection();
        return;
    }
    // Selects the whole row and moves the current item to its first cell.
    view_->selectionModel()->setCurrentIndex(
        model_->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ReportListUnit::SetListItemData(std::string_view block) {
    model_->ReplaceRows(ListRows::Read(block));
}

}  // namespace platform::gui
