// TLinkTable: the records of a linked CSV or text file in its editor.
#include "linking/TLinkTable.h"

#include <algorithm>
#include <numeric>

#include "linking/LinkRowSwitches.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// Whether a quoted cell is still open at the end of the line, for a line that starts inside one
// or not. A quote opens a cell only where the cell starts; inside, "" is one quote.
bool EndsInsideQuotes(const QString& line, QChar separator, bool inside) {
    bool cellStart = !inside;
    bool justClosed = false;
    for (const QChar character : line) {
        if (inside) {
            inside = character != u'"';
            justClosed = !inside;
            continue;
        }
        // A quote right after a closing one reopens the cell, which is how "" passes as one quote:
        // the line "say ""hi ends inside. In 5" pipe the 5 has cleared cellStart, so that quote is
        // plain text.
        if (character == u'"' && (cellStart || justClosed)) {
            inside = true;
        } else if (character == separator) {
            cellStart = true;
        } else if (character > u' ') {
            // Blanks leave cellStart as it is, so a quote that follows a separator and a blank
            // still opens a cell.
            cellStart = false;
        }
        justClosed = false;
    }
    return inside;
}

}  // namespace

QStringList TLinkTable::CsvRecordLines(const QStringList& lines, QChar separator) {
    QStringList records;
    bool inside = false;
    for (const QString& line : lines) {
        if (inside)
            records.last() += u'\n' + line;
        else
            records.append(line);
        inside = EndsInsideQuotes(line, separator, inside);
    }
    return records;
}

QString TLinkTable::EncodedCell(const QString& cell, bool firstField) {
    // The ";" that disables a row stays bare in the first field, along with a quote in front of
    // it: ;a,b keeps 1 character and becomes ;a\44\b. In a later field the ";" is encoded too.
    const qsizetype kept = firstField && IsDisabledRowValue(cell) ? (cell.startsWith(u'"') ? 2 : 1) : 0;
    return cell.left(kept) + EncodeSeparatorCodes(cell.mid(kept), {}, true, false);
}

TLinkTable::TRecord TLinkTable::RecordOfLine(const QString& line) const {
    TStringListD cells(FSeparator);
    cells.SetDelimitedText(line);
    TRecord record;
    record.Cells.reserve(FFieldNames.size());
    // Cells gets one entry per field even for a short line, since SetValue indexes it after
    // checking only the field count. With 3 fields, a line of 2 cells gets an empty third, and a
    // line of 5 leaves 2 in Extra.
    for (int field = 0; field < FFieldNames.size(); ++field)
        record.Cells.append(field < cells.Count() ? EncodedCell(cells[field], field == 0) : QString());
    if (cells.Count() > FFieldNames.size()) record.Extra = cells.Items().mid(FFieldNames.size());
    return record;
}

void TLinkTable::Load(const QStringList& lines, QChar separator, const QStringList& givenFields) {
    FSeparator = separator;
    FGivenFields = givenFields;
    FRecords.clear();
    FSortField = -1;
    FSortDescending = false;
    qsizetype firstRecordLine = 0;
    if (givenFields.isEmpty()) {
        TStringListD header(separator);
        if (!lines.isEmpty()) header.SetDelimitedText(lines.first());
        FFieldNames = header.Items();
        firstRecordLine = 1;
    } else {
        FFieldNames = givenFields;
    }
    for (qsizetype line = firstRecordLine; line < lines.size(); ++line) FRecords.push_back(RecordOfLine(lines[line]));
    // RecordCount counts FOrder, so the new records show up only once ClearSort has filled it.
    ClearSort();
}

QString TLinkTable::JoinedCells(const QStringList& cells) const {
    TStringListD joined(FSeparator);
    joined.Items() = cells;
    return joined.GetDelimitedText();
}

QStringList TLinkTable::SavedLines() const {
    QStringList lines;
    if (HasHeader()) lines.append(JoinedCells(FFieldNames));
    for (const int index : FOrder) {
        const TRecord& record = FRecords[static_cast<std::size_t>(index)];
        QStringList cells;
        for (int field = 0; field < record.Cells.size(); ++field) cells.append(EncodedCell(record.Cells[field], field == 0));
        lines.append(JoinedCells(cells + record.Extra));
    }
    return lines;
}

QString TLinkTable::CsvCell(const QString& cell, QChar separator) {
    const QString typed = ShownCell(cell);
    const bool quoted = typed.contains(separator) || typed.contains(u'"') || typed.contains(u'\n') ||
                        typed.contains(u'\r');
    if (!quoted) return typed;
    QString doubled = typed;
    // Quotes inside are doubled before the outer pair goes on: 5" pipe comes out as "5"" pipe".
    return u'"' + doubled.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString TLinkTable::JoinedCsvCells(const QStringList& cells) const {
    QStringList written;
    written.reserve(cells.size());
    for (const QString& cell : cells) written.append(CsvCell(cell, FSeparator));
    return written.join(FSeparator);
}

QStringList TLinkTable::SavedCsvLines() const {
    QStringList lines;
    if (HasHeader()) lines.append(JoinedCsvCells(FFieldNames));
    for (const int index : FOrder) {
        const TRecord& record = FRecords[static_cast<std::size_t>(index)];
        // The extra cells pass through CsvCell as well, so codes they hold are decoded here.
        lines.append(JoinedCsvCells(record.Cells + record.Extra));
    }
    return lines;
}

QString TLinkTable::ShownCell(const QString& cell) { return DecodeSeparatorCodes(cell, {}, true, false); }

QString TLinkTable::Value(int record, int field) const {
    if (!IsRecord(record)) return {};
    return ShownCell(FRecords[static_cast<std::size_t>(FOrder[static_cast<std::size_t>(record)])].Cells.value(field));
}

TFileResult TLinkTable::SetValue(int record, int field, const QString& value) {
    if (!IsRecord(record) || field < 0 || field >= FieldCount()) return {};
    // FOrder is left alone, so an edited record keeps its place until the next sort, even when its
    // new text belongs elsewhere.
    FRecords[static_cast<std::size_t>(FOrder[static_cast<std::size_t>(record)])].Cells[field] = EncodedCell(value, field == 0);
    return {};
}

// The new record goes into the file order before the record shown at that place, and is shown
// there whatever the sort.
TFileResult TLinkTable::InsertRecord(int record) {
    record = std::clamp(record, 0, RecordCount());
    const int fileIndex = record < RecordCount() ? FOrder[static_cast<std::size_t>(record)] : static_cast<int>(FRecords.size());
    TRecord empty;
    empty.Cells = QStringList(FFieldNames.size());
    FRecords.insert(FRecords.begin() + fileIndex, empty);
    // The entries are raised before the new one goes in, or it would be raised as well. With
    // FOrder {2, 0, 1} and record 1, fileIndex is 0: the loop gives {3, 1, 2} and the insert below
    // {3, 0, 1, 2}.
    for (int& index : FOrder)
        if (index >= fileIndex) ++index;
    FOrder.insert(FOrder.begin() + record, fileIndex);
    return {};
}

TFileResult TLinkTable::DeleteRecord(int record) {
    if (!IsRecord(record)) return {};
    const int fileIndex = FOrder[static_cast<std::size_t>(record)];
    FRecords.erase(FRecords.begin() + fileIndex);
    FOrder.erase(FOrder.begin() + record);
    // Closes the gap in the file indexes: deleting record 1 of {2, 0, 1} leaves {2, 1}, which
    // becomes {1, 0}.
    for (int& index : FOrder)
        if (index > fileIndex) --index;
    return {};
}

void TLinkTable::SortByField(int field) {
    if (field < 0 || field >= FieldCount()) return;
    // Worked out before FSortField changes, as it compares with the last field sorted by. After
    // ClearSort that field is -1, so the next click sorts ascending.
    FSortDescending = field == FSortField && !FSortDescending;
    FSortField = field;
    ApplySort();
}

void TLinkTable::ClearSort() {
    FSortField = -1;
    FSortDescending = false;
    FOrder.resize(FRecords.size());
    std::iota(FOrder.begin(), FOrder.end(), 0);
}

// Texts compare without regard to case first, so "apple" and "Apple" stand together; equal
// records keep the order of the file.
void TLinkTable::ApplySort() {
    // Starts from the file order rather than the last sort, so ties do not depend on earlier
    // clicks.
    FOrder.resize(FRecords.size());
    std::iota(FOrder.begin(), FOrder.end(), 0);
    const auto text = [this](int index) { return ShownCell(FRecords[static_cast<std::size_t>(index)].Cells.value(FSortField)); };
    std::stable_sort(FOrder.begin(), FOrder.end(), [&](int first, int second) {
        int order = text(first).compare(text(second), Qt::CaseInsensitive);
        if (order == 0) order = text(first).compare(text(second), Qt::CaseSensitive);
        // Descending turns the test round instead of reversing the list, so equal records stay in
        // file order here too.
        return FSortDescending ? order > 0 : order < 0;
    });
}

}  // namespace tavomir
