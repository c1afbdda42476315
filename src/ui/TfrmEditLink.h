// TfrmEditLink: the editor of a linked CSV or text file: the file's records in a grid, written
// back on Save, with the columns added, deleted and renamed through the file's lines.
#pragma once

#include <QChar>
#include <QStringList>

#include <functional>

#include "linking/LinkTextFiles.h"
#include "linking/TLinkTable.h"
#include "ui/TLinkEditorWindow.h"

namespace tavomir {

struct TLinkFileLines;

class TfrmEditLink : public TLinkEditorWindow {
    Q_OBJECT
public:
    explicit TfrmEditLink(ILinkEditorHost& host, QWidget* parent = nullptr);
    ~TfrmEditLink() override;

    // The LINKSEP character (a comma unless set) and the field names of the LINK line (none: the
    // file's first line is the header); both before LoadFile.
    void SetSeparator(QChar separator) { FSeparator = separator; }
    QChar Separator() const { return FSeparator; }
    void AddFieldName(const QString& fieldName) { FFieldNames.append(fieldName); }
    const QStringList& FieldNames() const { return FFieldNames; }

    // The file's records in the grid, the first one current; a file that cannot be read gives an
    // empty grid and the reason.
    TFileResult LoadFile(const QString& fileName);
    // The header (unless the LINK line names the fields) and the records in the order shown,
    // through a temporary file that replaces the old one only when complete.
    TFileResult SaveFile();
    const TLinkTable& Table() const { return FTable; }

protected:
    TFileResult WriteData() override { return SaveFile(); }
    void AddColumn(const QString& name, int size) override;
    void DeleteColumn(const QString& name) override;
    void RenameColumn(const QString& oldName, const QString& newName) override;
    void SortByColumn(int column) override;
    int DropSort(int record) override;

private:
    void ShowLines(const QStringList& lines);
    // The records go through "griddata.txt" of the private temporary folder as lines, the edit
    // changes the lines, and the grid shows them again.
    void EditColumns(const std::function<bool(TLinkFileLines&)>& edit);

    TLinkTable FTable;
    TLinkFileFormat FFormat;
    // A ".csv" file is read and written with a spreadsheet's quoting, so that other programs read
    // the fields the grid shows; other text files keep the character codes they always had.
    bool FCsvFile = false;
    QChar FSeparator = u',';
    QStringList FFieldNames;
};

}  // namespace tavomir
