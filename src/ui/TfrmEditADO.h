// TfrmEditADO: the editor of a sheet of a linked workbook: every edit, insert and delete is written
// into the workbook at once, so Save has nothing left to write.
#pragma once

#include <QChar>
#include <QStringList>

#include "linking/TLinkSheet.h"
#include "ui/TLinkEditorWindow.h"

namespace tavomir {

class TfrmEditADO : public TLinkEditorWindow {
    Q_OBJECT
public:
    explicit TfrmEditADO(ILinkEditorHost& host, QWidget* parent = nullptr);
    ~TfrmEditADO() override;

    // Kept as the text-file editor keeps them; a sheet has its own columns.
    void SetSeparator(QChar separator) { FSeparator = separator; }
    void AddFieldName(const QString& fieldName) { FFieldNames.append(fieldName); }

    // The sheet (no name: the first one) in the grid. A workbook that cannot be opened leaves the
    // grid empty, without a message; the reason comes back all the same.
    TFileResult OpenSheet(const QString& fileName, const QString& sheetName);
    const TLinkSheet& Sheet() const { return FSheet; }

protected:
    TFileResult WriteData() override { return {}; }
    // The columns of a sheet do not change: the dialogs are shown and the window is modified.
    void AddColumn(const QString&, int) override {}
    void DeleteColumn(const QString&) override {}
    void RenameColumn(const QString&, const QString&) override {}

private:
    TLinkSheet FSheet;
    QChar FSeparator = u',';
    QStringList FFieldNames;
};

}  // namespace tavomir
