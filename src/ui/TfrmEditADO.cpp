// TfrmEditADO: the editor of a sheet of a linked workbook.
#include "ui/TfrmEditADO.h"

#include "ui/TLinkGridModel.h"

namespace tavomir {

// Shows one workbook sheet in the base window's grid: the constructor attaches FSheet, OpenSheet
// refills it, and the destructor detaches the grid while FSheet still exists.
TfrmEditADO::TfrmEditADO(ILinkEditorHost& host, QWidget* parent) : TLinkEditorWindow(host, parent) {
    setObjectName(QStringLiteral("frmEditADO"));
    AttachGrid(FSheet);
}

TfrmEditADO::~TfrmEditADO() { DetachGrid(); }

TFileResult TfrmEditADO::OpenSheet(const QString& fileName, const QString& sheetName) {
    SetFileName(fileName);
    TFileResult opened = FSheet.Open(fileName, sheetName);
    Model().ClearPickLists();
    ReloadKeepingCell(0, 0);
    // Only a sheet that opened gets new pick lists; after a failure they stay cleared.
    if (opened) Model().UpdatePickLists();
    return opened;
}

}  // namespace tavomir
