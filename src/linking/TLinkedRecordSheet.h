// TLinkedRecordSheet: the sheet of a linked workbook as the linked-record window edits it: the
// data row that made each card, its cells changed one by one, cards added and deleted as rows or
// as LINKMULTI copies, and the workbook written back.
#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/FileResult.h"
#include "platform/TWorkbook.h"
#include "platform/XlsxPartEdits.h"

namespace tavomir {

// A column the window shows an edit for: the header's text and the column's 0-based index.
struct TLinkedField {
    QString Caption;
    int Column = 0;
};

// What "Delete card" does to the card's row.
enum class TCardDeletion { Nothing, OneCopyLess, RemoveRow };

class TLinkedRecordSheet {
public:
    // The workbook and the sheet (empty: the first); the multiplier field is upper-cased, empty
    // for none.
    void SetSource(const QString& fileName, const QString& sheetName);
    void SetMultiField(const QString& fieldName) { FMultiField = fieldName.toUpper(); }
    const QString& FileName() const { return FFileName; }
    const QString& MultiField() const { return FMultiField; }

    // Reads the workbook and finds the sheet, its fields and the copies of its rows; false
    // without a file, for a file that cannot be read (the reason in LoadFailure) or without the
    // sheet. A multiplier field the sheet has no column for is dropped.
    bool Load();
    const QString& LoadFailure() const { return FLoadFailure; }
    void Unload();
    bool IsLoaded() const { return Sheet() != nullptr; }

    // The header's non-empty texts in column order, the multiplier's column left out.
    const std::vector<TLinkedField>& Fields() const { return FFields; }
    bool HasMultiplierColumn() const { return FMultiplierColumn >= 0; }

    // The data row (the header is row 0) that made the card (from 1): with a multiplier, each
    // row stands for as many cards as its copies; without, card n is row n. None beyond the rows.
    std::optional<int> RowOfCard(int cardNumber) const;
    // The text the cell shows; empty for an empty cell.
    QString CellText(int row, int column) const;
    // Gives the cell the text; false when it already held it. A number cell stays a number when
    // the text is still one.
    bool SetCellText(int row, int column, const QString& text);

    // One card more from the card's row: one more copy with a multiplier whose cell holds a
    // whole number, else a copy of the row right after it. False when nothing changed.
    bool AddCard(int cardNumber);
    // What "Delete card" would do to the card.
    TCardDeletion DeletionOf(int cardNumber) const;
    // One copy less, or the card's row removed, as DeletionOf says; false when nothing changed.
    bool DeleteCard(int cardNumber);
    // Whether the card's row is the last row of the sheet.
    bool IsLastRow(int row) const { return Sheet() != nullptr && row == Sheet()->RowCount() - 1; }

    // Writes the rows changed since the last save back into the workbook's file in place (all
    // rows from an inserted or removed one on): the changed cells take their values in the look
    // they had (font, fill, border, number format), a copied row the look of its row; the other
    // cells, rows and sheets and all the reader does not know of (formulas, column widths, merged
    // cells, drawings) stay. Formulas of rows that moved become their values. The file is
    // replaced only once the new one is complete. Only XLSX files are written: a workbook of
    // another kind keeps its content.
    TFileResult Save();

private:
    void ReadHeader();
    void ReadCopies();
    std::optional<int> WholeNumberIn(int row, int column) const;
    void SetWholeNumber(int row, int column, int value);
    void InsertRowCopy(int row);
    void RemoveRow(int row);
    void MarkChanged(int row, int lastRow) {
        FFirstChangedRow = std::min(row, FFirstChangedRow.value_or(row));
        FLastChangedRow = std::max(lastRow, FLastChangedRow);
    }
    int DataRowCount() const { return Sheet() == nullptr ? 0 : std::max(0, Sheet()->RowCount() - 1); }
    const TWorksheet* Sheet() const;
    TWorksheet* Sheet();

    QString FFileName;
    QString FSheetName;
    QString FMultiField;
    QString FLoadFailure;
    TWorkbook FWorkbook;
    qsizetype FSheetIndex = -1;  // in the workbook's sheets; -1 when none is loaded
    std::vector<TLinkedField> FFields;
    int FMultiplierColumn = -1;
    // The copies of data rows 1, 2, ... at indexes 0, 1, ...
    std::vector<int> FCopies;
    // The rows changed since the workbook was loaded or saved, the first and the last (the end of
    // the sheet once rows moved); none when nothing changed.
    std::optional<int> FFirstChangedRow;
    int FLastChangedRow = 0;
    // Where the rows stood in the file when it was loaded or saved last.
    TRowOrigins FRowOrigins;
};

}  // namespace tavomir
