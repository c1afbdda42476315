// TLinkSheet: a sheet of a linked workbook as its editor shows it: row 0 names the fields, every
// later row is a record, and each edit is written into the workbook at once.
#pragma once

#include <QString>

#include "linking/ILinkGrid.h"
#include "platform/TWorkbook.h"

namespace tavomir {

class TLinkSheet : public ILinkGrid {
public:
    // Reads the workbook and picks the sheet (a final "$" of the name is the table's mark; no name:
    // the first sheet). A workbook that cannot be read, or lacks the sheet, leaves the grid empty;
    // the reason comes back for whoever wants it.
    TFileResult Open(const QString& fileName, const QString& sheetName);
    const QString& FileName() const { return FFileName; }
    const QString& SheetName() const { return FSheetName; }

    int RecordCount() const override { return FRecordCount; }
    int FieldCount() const override { return FFieldCount; }
    QString FieldName(int field) const override;
    QString Value(int record, int field) const override;
    // Only XLSX workbooks are written: our writer makes XLSX, which would turn an ".xls" or
    // ".ods" file into another kind under its old name and drop the macros of an ".xlsm" one.
    bool IsWritable() const override { return FWritable; }

    TFileResult SetValue(int record, int field, const QString& value) override;
    TFileResult InsertRecord(int record) override;
    TFileResult DeleteRecord(int record) override;

    // The cell a typed text makes in place of the old one: a number cell stays a number when the
    // text reads as one, an empty text empties the cell, anything else is text. Font and
    // background stay.
    static TWorkbookCell EditedCell(const TWorkbookCell& old, const QString& text);

private:
    TWorksheet* Sheet();
    const TWorksheet* Sheet() const;
    // Every row from the first one given on moves by the step (1 down, -1 up).
    void ShiftRows(int firstRow, int step);
    TFileResult Write();
    TFileResult RefusedWrite() const;

    QString FFileName;
    QString FSheetName;
    TWorkbook FWorkbook;
    int FRecordCount = 0;
    int FFieldCount = 0;
    bool FWritable = false;
};

}  // namespace tavomir
