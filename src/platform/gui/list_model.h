#pragma once
// The rows of the report list: texts per column as GBK, kept as the block gave them and turned
// into Qt's text only when a cell is shown, and a tick per row that the operator toggles in
// column 0.
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "platform/gui/form.h"
#include "platform/gui/list_item_data.h"

namespace platform::gui {

class ListModel : public QAbstractTableModel {
public:
    ListModel(std::vector<ListColumn> columns, QObject* parent);

    // Replaces every row in one reset; no row is ticked afterwards.
    void ReplaceRows(ListRows rows);
    // Empty outside the rows and columns.
    std::string CellText(int row, int column) const;
    bool Ticked(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool IsCell(const QModelIndex& index) const;
    std::vector<ListColumn> columns_;
    ListRows rows_;
    std::vector<bool> ticks_;
};

}  // namespace platform::gui
