// TLinkGridModel: the records of a linked file (an ILinkGrid) as the table model of the editor's
// grid, with the pick list of each column that "Update lists" fills.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/FileResult.h"

namespace tavomir {

class ILinkGrid;

class TLinkGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The role under which a cell gives its column's pick list.
    static constexpr int PickListRole = Qt::UserRole + 1;

    explicit TLinkGridModel(ILinkGrid& grid, QObject* parent = nullptr);

    ILinkGrid& Grid() { return FGrid; }
    // Told of every edit the grid refused (a workbook that could not be written).
    void SetFailureHandler(std::function<void(const QString&)> handler) { FFailureHandler = std::move(handler); }
    // Told of every edit, insert and delete the grid took.
    void SetEditHandler(std::function<void()> handler) { FEditHandler = std::move(handler); }

    // The grid changed under the model (loaded anew, sorted, switched).
    void Reload();
    void UpdatePickLists();
    void ClearPickLists();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The edits of the navigator; the reason when the grid refused.
    TFileResult InsertRecord(int record);
    TFileResult DeleteRecord(int record);

private:
    bool Took(const TFileResult& result);

    ILinkGrid& FGrid;
    std::vector<QStringList> FPickLists;
    std::function<void(const QString&)> FFailureHandler;
    std::function<void()> FEditHandler;
};

}  // namespace tavomir
