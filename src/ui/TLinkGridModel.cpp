// TLinkGridModel: a linked file's records as a table model.
#include "ui/TLinkGridModel.h"

#include "linking/ILinkGrid.h"
#include "linking/LinkRowSwitches.h"

namespace tavomir {

// Shows the grid's records to Qt views and sends their edits back to it. The model holds no cell
// values: each read goes to the grid, which must outlive it, and only the pick lists are stored
// here. Edits, inserts and deletes all pass through Took, which calls either the failure or the
// edit handler. Whoever changes the grid directly has to call Reload, or the views keep the old
// shape.
TLinkGridModel::TLinkGridModel(ILinkGrid& grid, QObject* parent) : QAbstractTableModel(parent), FGrid(grid) {}

void TLinkGridModel::Reload() {
    beginResetModel();
    // Lists are found by column number, so they are dropped when the number of fields differs:
    // three lists no longer fit a grid of four fields. With an equal count they stay until the
    // next update.
    if (FPickLists.size() != static_cast<std::size_t>(FGrid.FieldCount())) FPickLists.clear();
    endResetModel();
}

void TLinkGridModel::UpdatePickLists() {
    FPickLists.clear();
    for (int field = 0; field < FGrid.FieldCount(); ++field) FPickLists.push_back(DistinctFieldValues(FGrid, field));
    // Without rows there is no valid last cell to name, so no signal is sent.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {PickListRole});
}

void TLinkGridModel::ClearPickLists() { FPickLists.clear(); }

int TLinkGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FGrid.RecordCount(); }

int TLinkGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FGrid.FieldCount(); }

QVariant TLinkGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return FGrid.Value(index.row(), index.column());
    // A column without a list, as after ClearPickLists, falls through to an empty value.
    if (role == PickListRole && static_cast<std::size_t>(index.column()) < FPickLists.size())
        return FPickLists[static_cast<std::size_t>(index.column())];
    return {};
}

QVariant TLinkGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return FGrid.FieldName(section);
    return section + 1;
}

Qt::ItemFlags TLinkGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (FGrid.IsWritable()) flags |= Qt::ItemIsEditable;
    return flags;
}

// Turns a grid result into a yes or no and informs the matching handler; either handler may be
// unset.
bool TLinkGridModel::Took(const TFileResult& result) {
    if (!result) {
        if (FFailureHandler) FFailureHandler(result.Reason());
        return false;
    }
    if (FEditHandler) FEditHandler();
    return true;
}

bool TLinkGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const QString text = value.toString();
    // Unchanged text counts as success but never reaches the grid, so leaving a cell as it was
    // does not trigger the edit handler.
    if (text == FGrid.Value(index.row(), index.column())) return true;
    if (!Took(FGrid.SetValue(index.row(), index.column(), text))) return false;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

TFileResult TLinkGridModel::InsertRecord(int record) {
    // Qt needs a row from 0 to rowCount: with 4 records, 9 becomes 4 and appends, and -1 becomes
    // 0.
    record = std::clamp(record, 0, rowCount());
    beginInsertRows({}, record, record);
    TFileResult inserted = FGrid.InsertRecord(record);
    if (!inserted) {
        // Nothing was inserted: the model is told so by a reset.
        endInsertRows();
        Reload();
    } else {
        endInsertRows();
    }
    Took(inserted);
    return inserted;
}

TFileResult TLinkGridModel::DeleteRecord(int record) {
    if (record < 0 || record >= rowCount()) return {};
    beginRemoveRows({}, record, record);
    TFileResult deleted = FGrid.DeleteRecord(record);
    endRemoveRows();
    // The views were told that the row is gone; when the grid refused, the reset makes them read
    // it again.
    if (!deleted) Reload();
    Took(deleted);
    return deleted;
}

}  // namespace tavomir
