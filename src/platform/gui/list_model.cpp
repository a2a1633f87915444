/*
 * Serves the report list's rows to Qt's views. ReplaceRows swaps in a whole parsed block inside
 * one model reset and clears every tick. data turns a cell's GBK bytes into display text only when
 * a view asks for it. setData is the only path by which a view's check box changes a tick. IsCell
 * guards data, setData and flags against indexes of another model or outside the current rows and
 * columns, so ticks_ is indexed only within its size.
 */
#include "platform/gui/list_model.h"

#include <algorithm>

#include "platform/text/gbk.h"

namespace platform::gui {

namespace {

// Most cells are numbers: ASCII, the same characters in GBK, shown without the code page's
// converter.
QString CellDisplayText(std::string_view gbk) {
    // A single byte of 0x80 or above sends the whole text through FromGbk; an empty text passes
    // all_of and becomes an empty string without the converter.
    const bool ascii = std::all_of(
        gbk.begin(), gbk.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    // Latin-1 maps each byte below 0x80 to the same character, so for ASCII this gives what the
    // GBK reading would.
    return ascii ? QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()))
                 : FromGbk(gbk);
}

}  // namespace

bool ListModel::IsCell(const QModelIndex& index) const {
    // isValid already rules out negative rows and columns; comparing the model keeps an index of
    // another model from reading this one's rows.
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < columnCount();
}

ListModel::ListModel(std::vector<ListColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void ListModel::ReplaceRows(ListRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    // The ticks are sized to the new rows inside the reset, so no view sees a row without a tick;
    // three rows give three false ticks.
    ticks_.assign(rows_.size(), false);
    endResetModel();
}

std::string ListModel::CellText(int row, int column) const {
    // Negatives are turned away here because the conversion to an unsigned size in Text would make
    // them huge; too-large values reach Text, which gives an empty text.
    if (row < 0 || column < 0) {
        return {};
    }
    return std::string(rows_.Text(row, column));
}

bool ListModel::Ticked(int row) const {
    return row >= 0 && row < static_cast<int>(ticks_.size()) && ticks_[row];
}

int ListModel::rowCount(const QModelIndex& parent) const {
    // A flat table has no child rows: a valid parent gets zero, the root gets every row.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!IsCell(index)) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return CellDisplayText(rows_.Text(index.row(), index.column()));
    }
    // Only column 0 carries a check box; the state goes back as an int holding the Qt::CheckState.
    if (role == Qt::CheckStateRole && index.column() == 0) {
        return static_cast<int>(ticks_[index.row()] ? Qt::Checked : Qt::Unchecked);
    }
    return {};
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!IsCell(index) || role != Qt::CheckStateRole || index.column() != 0) {
        return false;
    }
    // Any value other than Checked, PartiallyChecked included, clears the tick.
    ticks_[index.row()] = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    if (!IsCell(index)) {
        return Qt::NoItemFlags;
    }
    // Cells are never editable; only column 0 can be ticked.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(columns_.size())) {
        return {};
    }
    return FromGbk(columns_[section].caption);
}

}  // namespace platform::gui
