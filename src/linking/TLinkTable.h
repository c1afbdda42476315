// TLinkTable: the records of a linked CSV or text file as its editor holds them: field names from
// the header line or from the LINK line, cells with double quote, comma and semicolon as their
// codes, and the order a click on a column title gives.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

#include "linking/ILinkGrid.h"

namespace tavomir {

class TLinkTable : public ILinkGrid {
public:
    // The lines of the file, cut into cells at the separator (the double quote groups). Line 0 is
    // the header unless field names are given; then every line is a record. Cells past the
    // fields are kept as they are and written back after them, so a ragged row loses nothing.
    void Load(const QStringList& lines, QChar separator, const QStringList& givenFields);
    // The header line (without given field names), then every record in the order shown.
    QStringList SavedLines() const;
    // The same as a spreadsheet writes a CSV file: the cells as typed, and a cell that holds the
    // separator, a double quote or a line break in double quotes with its quotes doubled.
    QStringList SavedCsvLines() const;

    QChar Separator() const { return FSeparator; }
    bool HasHeader() const { return FGivenFields.isEmpty(); }
    const QStringList& GivenFields() const { return FGivenFields; }
    const QStringList& FieldNames() const { return FFieldNames; }

    // A click on a column title: ascending when the records were sorted by another field or by
    // none, else the other way round.
    void SortByField(int field);
    // Back to the order of the file, with inserted records where they were inserted.
    void ClearSort();
    int SortField() const { return FSortField; }
    // The record's place in the order of the file; -1 for none.
    int FileIndex(int record) const { return IsRecord(record) ? FOrder[static_cast<std::size_t>(record)] : -1; }
    bool IsSortedDescending() const { return FSortDescending; }

    int RecordCount() const override { return static_cast<int>(FOrder.size()); }
    int FieldCount() const override { return static_cast<int>(FFieldNames.size()); }
    QString FieldName(int field) const override { return FFieldNames.value(field); }
    // The cell as the file holds it and the grid shows it: its codes back as the characters.
    QString Value(int record, int field) const override;
    // The typed text, kept with its separators as codes.
    TFileResult SetValue(int record, int field, const QString& value) override;
    TFileResult InsertRecord(int record) override;
    TFileResult DeleteRecord(int record) override;

    // A cell's text as the table keeps and writes it: double quote, comma and semicolon as
    // "\34\", "\44\" and "\59\", except the ";" that disables a row in front of its first field.
    static QString EncodedCell(const QString& cell, bool firstField);
    // A kept cell as the user reads and types it.
    static QString ShownCell(const QString& cell);
    // A CSV file's lines joined into one per record where a quoted cell holds a line break.
    static QStringList CsvRecordLines(const QStringList& lines, QChar separator);
    // A cell as a CSV file holds it (see SavedCsvLines).
    static QString CsvCell(const QString& cell, QChar separator);

private:
    struct TRecord {
        QStringList Cells;  // one per field
        QStringList Extra;  // cells past the fields, as the file had them
    };

    bool IsRecord(int record) const { return record >= 0 && record < RecordCount(); }
    TRecord RecordOfLine(const QString& line) const;
    QString JoinedCells(const QStringList& cells) const;
    QString JoinedCsvCells(const QStringList& cells) const;
    void ApplySort();

    QChar FSeparator = u',';
    QStringList FGivenFields;
    QStringList FFieldNames;
    std::vector<TRecord> FRecords;  // in the order of the file
    std::vector<int> FOrder;        // the records as shown: indexes into FRecords
    int FSortField = -1;
    bool FSortDescending = false;
};

}  // namespace tavomir
