// The edits of XLSX parts for appended rows: each scans the part's tags and puts its text in at
// their places.
#include "platform/XlsxPartEdits.h"

#include <QLocale>

#include "platform/TXmlPartEditor.h"
#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

// Compared with the declarations in a workbook's root by AddSheetEntry and declared as "r" in new
// sheets by EmptySheetPart.
const QString RelationshipsNamespace = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Format numbers below this one are the format's own; a workbook numbers its codes from here.
constexpr int FirstCustomFormatId = 164;

TResult<QByteArray> Unreadable(const TXmlPartEditor& editor) {
    return TResult<QByteArray>::Failed(QStringLiteral("unreadable XML (%1)").arg(editor.Error()));
}

// Starts with a space, so attributes can be joined and put directly behind an element's name. The
// value is escaped here and must come in as plain text.
QString Attribute(const QString& name, const QString& value) {
    return u' ' + name + QStringLiteral("=\"") + XmlEscaped(value) + u'"';
}

// The content goes in as it is: it has to be finished XML, with its texts already escaped.
QString Element(const QString& name, const QString& attributes, const QString& content) {
    return u'<' + name + attributes + u'>' + content + QStringLiteral("</") + name + u'>';
}

QString EmptyElement(const QString& name, const QString& attributes) { return u'<' + name + attributes + QStringLiteral("/>"); }

QString ColumnLetters(int column) {
    QString letters;
    // The inverse of ColumnOfReference. For column 27, rest is 28: 27 % 26 = 1 gives "B", rest
    // becomes 27 / 26 = 1, 0 % 26 gives "A", and the result is "AB".
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26) letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

QString CellReference(int row, int column) { return ColumnLetters(column) + QString::number(row + 1); }

// Both are 0-based, while the references in the parts count rows from 1.
struct TCellPlace {
    int Row = 0;
    int Column = 0;
};

// "B12" -> row 11, column 1.
std::optional<TCellPlace> PlaceOfReference(const QString& reference) {
    // Letters alone, a number alone, row 0 or a "$" sign give nullopt, since a place needs leading
    // letters followed by a number of at least 1.
    const int column = ColumnOfReference(reference);
    qsizetype letters = 0;
    while (letters < reference.size() && reference[letters].isLetter()) ++letters;
    bool isNumber = false;
    const int row = reference.mid(letters).toInt(&isNumber);
    if (column < 0 || !isNumber || row < 1) return std::nullopt;
    return TCellPlace{row - 1, column};
}

// A rectangle of cells, as a sheet's dimension gives it ("A1:C3", or "A1" for one cell).
struct TCellRange {
    TCellPlace First;
    TCellPlace Last;

    static std::optional<TCellRange> Of(const QString& reference) {
        // Without a ":" both sections are the whole text, so "A1" gives a range whose first and
        // last cells are the same.
        const std::optional<TCellPlace> first = PlaceOfReference(reference.section(u':', 0, 0));
        const std::optional<TCellPlace> last = PlaceOfReference(reference.section(u':', -1));
        if (!first || !last) return std::nullopt;
        return TCellRange{*first, *last};
    }
    // The range only grows: each corner moves outwards by row and by column separately.
    void Include(TCellPlace place) {
        First = {std::min(First.Row, place.Row), std::min(First.Column, place.Column)};
        Last = {std::max(Last.Row, place.Row), std::max(Last.Column, place.Column)};
    }
    QString Reference() const {
        const QString first = CellReference(First.Row, First.Column);
        const QString last = CellReference(Last.Row, Last.Column);
        return first == last ? first : first + u':' + last;
    }
};

// Text as cells hold it: the characters XML cannot carry are written as "_xHHHH_".
QString CellText(const QString& text) {
    QString written;
    written.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        // Below 0x20 XML 1.0 allows tab, line feed and carriage return alone, so 0x0B is written
        // as "_x000B_". Escaping comes after this, over the finished text.
        const bool carried = code >= 0x20 ? code != 0xFFFE && code != 0xFFFF : code == u'\t' || code == u'\n' || code == u'\r';
        written += carried ? QString(character) : QString::asprintf("_x%04X_", unsigned(code));
    }
    return XmlEscaped(written);
}

// The fewest digits that read back as the same double, so 0.1 is written "0.1" and no precision is
// lost.
QString NumberText(double number) { return QString::number(number, 'g', QLocale::FloatingPointShortest); }

// c -> is -> t for text, v for numbers and Booleans; names in the prefix of the sheet's data.
QString CellXml(const TXmlTag& sheetData, TCellPlace place, const TWorkbookCell& cell, const TCellFormatIndexes& formats) {
    QString attributes = Attribute(QStringLiteral("r"), CellReference(place.Row, place.Column));
    QString content;
    switch (cell.Kind) {
    // An empty result tells the callers that there is no cell to write.
    case TCellKind::Empty: return {};
    case TCellKind::Text: {
        attributes += Attribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
        // Readers may strip blanks at the ends of a text that is not marked to preserve them. The
        // cell's text must hold at least one character, since both ends are read.
        const bool edgeSpace = cell.Text.front().isSpace() || cell.Text.back().isSpace();
        const QString space = edgeSpace ? Attribute(QStringLiteral("xml:space"), QStringLiteral("preserve")) : QString();
        content = Element(sheetData.Prefixed(QStringLiteral("is")), {},
                          Element(sheetData.Prefixed(QStringLiteral("t")), space, CellText(cell.Text)));
        break;
    }
    case TCellKind::Boolean:
        attributes += Attribute(QStringLiteral("t"), QStringLiteral("b"));
        content = Element(sheetData.Prefixed(QStringLiteral("v")), {}, cell.Number != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case TCellKind::Number:
    case TCellKind::Date:
        // A cell with no number format, or one that has no index in the table, gets no "s"
        // attribute and so shows in the workbook's default cell format.
        if (const std::optional<TNumberFormat> format = NumberFormatOfCell(cell))
            if (const auto found = formats.find(*format); found != formats.end())
                attributes += Attribute(QStringLiteral("s"), QString::number(found->second));
        content = Element(sheetData.Prefixed(QStringLiteral("v")), {}, NumberText(cell.Number));
        break;
    }
    return Element(sheetData.Prefixed(QStringLiteral("c")), attributes, content);
}

// What an append needs to know of the sheet. Both ends of the cell data must be found, while a
// sheet may lack a dimension.
struct TSheetScan {
    std::optional<TXmlTag> Dimension;
    std::optional<TXmlTag> DataStart;
    std::optional<TXmlTag> DataEnd;
    // The 0-based index of the last row, counted as the readers count rows without a number.
    int LastRow = -1;
};

TSheetScan ScanSheet(TXmlPartEditor& editor) {
    TSheetScan scan;
    while (const std::optional<TXmlTag> tag = editor.NextTag()) {
        if (tag->IsStartOf(u"dimension", 1)) scan.Dimension = tag;
        else if (tag->IsStartOf(u"sheetData", 1)) scan.DataStart = tag;
        else if (tag->IsEndOf(u"sheetData", 1)) scan.DataEnd = tag;
        else if (tag->IsStartOf(u"row", 2) && scan.DataStart && !scan.DataEnd) {
            bool numbered = false;
            const int number = tag->AttributeValue(QStringLiteral("r")).toInt(&numbered);
            // A row without a number follows the one before, and a number that would go backwards
            // is treated the same way. Rows marked 5, unmarked and 3 get the indexes 4, 5 and 6,
            // so the appended rows land after all of them.
            scan.LastRow = std::max(scan.LastRow + 1, numbered ? number - 1 : scan.LastRow + 1);
        }
    }
    return scan;
}

// The state of the styles part before the edit. The format elements are counted one by one, so the
// counts written later rest on what is there and not on the part's own "count" attributes.
struct TStylesScan {
    std::optional<TXmlTag> Root;
    std::optional<TXmlTag> FormatsStart;
    std::optional<TXmlTag> FormatsEnd;
    std::optional<TXmlTag> CellFormatsStart;
    std::optional<TXmlTag> CellFormatsEnd;
    // Each format code with its number, the first where a code is given twice.
    std::map<QString, int> CodeIds;
    int FormatCount = 0;
    // Starts one below the first custom number, so the first code added to a workbook without any
    // gets 164.
    int LastFormatId = FirstCustomFormatId - 1;
    struct TCellFormat {
        QXmlStreamAttributes Attributes;
        bool HasChildren = false;
    };
    // Kept in the order of the part, because a cell names its format by its position here.
    QList<TCellFormat> CellFormats;

    bool InFormats() const { return FormatsStart && !FormatsEnd; }
    // Needed because "xf" elements also stand under cellStyleXfs at the same depth; taking those
    // in would shift every index.
    bool InCellFormats() const { return CellFormatsStart && !CellFormatsEnd; }
};

TStylesScan ScanStyles(TXmlPartEditor& editor) {
    TStylesScan scan;
    while (const std::optional<TXmlTag> tag = editor.NextTag()) {
        if (tag->IsStart && tag->Depth == 0) scan.Root = tag;
        else if (tag->IsStartOf(u"numFmts", 1)) scan.FormatsStart = tag;
        else if (tag->IsEndOf(u"numFmts", 1)) scan.FormatsEnd = tag;
        else if (tag->IsStartOf(u"cellXfs", 1)) scan.CellFormatsStart = tag;
        else if (tag->IsEndOf(u"cellXfs", 1)) scan.CellFormatsEnd = tag;
        else if (tag->IsStartOf(u"numFmt", 2) && scan.InFormats()) {
            const int id = tag->AttributeValue(QStringLiteral("numFmtId")).toInt();
            scan.CodeIds.emplace(tag->AttributeValue(QStringLiteral("formatCode")), id);
            scan.LastFormatId = std::max(scan.LastFormatId, id);
            ++scan.FormatCount;
        } else if (tag->IsStartOf(u"xf", 2) && scan.InCellFormats()) {
            scan.CellFormats.append({tag->Attributes, false});
        } else if (tag->IsStart && tag->Depth > 2 && scan.InCellFormats() && !scan.CellFormats.isEmpty()) {
            // Anything deeper than the "xf" elements, such as an alignment, belongs to the one
            // read last.
            scan.CellFormats.last().HasChildren = true;
        }
    }
    return scan;
}

// A cell format that shows the number format in the default font, fill and border, and nothing
// more, serves the appended cells as one of their own would.
bool ShowsOnlyNumberFormat(const TStylesScan::TCellFormat& format, int formatId) {
    // A child element carries a look of its own, such as an alignment, which an appended cell must
    // not pick up.
    if (format.HasChildren) return false;
    bool showsFormat = false;
    for (const QXmlStreamAttribute& attribute : format.Attributes) {
        const QStringView name = attribute.qualifiedName();
        // The number has to be present and equal; a format without this attribute is not reused.
        if (name == u"numFmtId") showsFormat = attribute.value() == QString::number(formatId);
        else if (name == u"fontId" || name == u"fillId" || name == u"borderId" || name == u"xfId") {
            // Index 0 stands for the default here, and any other font, fill, border or base style
            // would show in the cell.
            if (attribute.value() != u"0") return false;
        } else if (name != u"applyNumberFormat") {
            // An attribute not listed above may change the look, so its mere presence rules the
            // format out.
            return false;
        }
    }
    return showsFormat;
}

// The part's root element and the start tags of its children.
struct TRootScan {
    std::optional<TXmlTag> Start;
    std::optional<TXmlTag> End;
    QList<TXmlTag> Children;
};

TRootScan ScanRoot(TXmlPartEditor& editor) {
    TRootScan scan;
    while (const std::optional<TXmlTag> tag = editor.NextTag()) {
        // Depth 0 occurs twice, at the root's start and at its end; AppendToRoot needs both.
        if (tag->Depth == 0) (tag->IsStart ? scan.Start : scan.End) = tag;
        else if (tag->IsStart && tag->Depth == 1) scan.Children.append(*tag);
    }
    return scan;
}

// Takes a scan that has run to the end. The editor's error is tested first, because after
// unreadable XML the scan is incomplete and its missing end tag would give the wrong reason.
TResult<QByteArray> AppendToRoot(TXmlPartEditor& editor, const TRootScan& scan, const QString& localName, const QString& attributes) {
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    if (!scan.Start || !scan.End) return TResult<QByteArray>::Failed(QStringLiteral("no root element"));
    editor.AppendToElement(*scan.Start, *scan.End, EmptyElement(scan.Start->Prefixed(localName), attributes));
    return editor.Edited();
}

}  // namespace

// Gives the key under which CellXml looks for a cell's format, so the set passed to AddCellFormats
// must hold keys built in the same way. Cells without a code or a positive built-in number need no
// format and give nullopt.
std::optional<TNumberFormat> NumberFormatOfCell(const TWorkbookCell& cell) {
    if (cell.Kind != TCellKind::Number && cell.Kind != TCellKind::Date) return std::nullopt;
    const TNumberFormat format{WrittenNumberFormat(cell), cell.BuiltInFormat};
    if (format.Code.isEmpty() && format.BuiltIn <= 0) return std::nullopt;
    return format;
}

// Finds or adds a cell format for each number format and returns their indexes. Existing entries
// keep their positions, since the cells already in the workbook refer to them by number. When
// nothing had to be added, Edited is not filled in and the part can stay as it is.
TResult<TStylesEdit> AddCellFormats(const QByteArray& styles, const std::set<TNumberFormat>& formats) {
    TXmlPartEditor editor(styles);
    TStylesScan scan = ScanStyles(editor);
    if (!editor.Error().isEmpty()) return TResult<TStylesEdit>::Failed(QStringLiteral("unreadable XML (%1)").arg(editor.Error()));
    TStylesEdit edit;
    // Without a cellXfs element there is nowhere to add formats; the indexes stay empty and the
    // cells are then written without a style.
    if (formats.empty() || !scan.Root || !scan.CellFormatsStart || !scan.CellFormatsEnd) return edit;
    QString addedFormats;
    QString addedCellFormats;
    int formatCount = scan.FormatCount;
    int cellFormatCount = int(scan.CellFormats.size());
    for (const TNumberFormat& format : formats) {
        int formatId = format.BuiltIn;
        if (!format.Code.isEmpty()) {
            // A code the workbook already has keeps its number; a new one gets the next free
            // number, 171 where the highest is 170. As it enters CodeIds as well, the same code
            // under another built-in number is not added twice.
            const auto [known, added] = scan.CodeIds.emplace(format.Code, scan.LastFormatId + 1);
            formatId = known->second;
            if (added) {
                ++scan.LastFormatId;
                ++formatCount;
                addedFormats += EmptyElement(scan.Root->Prefixed(QStringLiteral("numFmt")),
                                             Attribute(QStringLiteral("numFmtId"), QString::number(formatId)) +
                                                 Attribute(QStringLiteral("formatCode"), format.Code));
            }
        }
        // Reusing a plain format keeps repeated appends from adding the same "xf" each time.
        const auto reusable = std::find_if(scan.CellFormats.cbegin(), scan.CellFormats.cend(),
                                           [formatId](const auto& cellFormat) { return ShowsOnlyNumberFormat(cellFormat, formatId); });
        if (reusable != scan.CellFormats.cend()) {
            edit.Indexes[format] = int(reusable - scan.CellFormats.cbegin());
            continue;
        }
        // New formats go behind the existing ones: with 12 in the part, the first gets index 12
        // and the next 13. The text below must be added in this same order, or the indexes point
        // to the wrong formats.
        edit.Indexes[format] = cellFormatCount++;
        addedCellFormats += EmptyElement(scan.CellFormatsStart->Prefixed(QStringLiteral("xf")),
                                         Attribute(QStringLiteral("numFmtId"), QString::number(formatId)) +
                                             QStringLiteral(" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\""));
    }
    if (addedFormats.isEmpty() && addedCellFormats.isEmpty()) return edit;
    const QString count = QStringLiteral("count");
    // The new total goes into the start tag together with the elements, so that count and content
    // agree.
    if (!addedFormats.isEmpty() && scan.FormatsStart && scan.FormatsEnd)
        editor.AppendToElement(*scan.FormatsStart, *scan.FormatsEnd, addedFormats,
                               editor.TagWithAttribute(*scan.FormatsStart, count, QString::number(formatCount)));
    else if (!addedFormats.isEmpty())
        // The formats come first among the styles.
        editor.Insert(scan.Root->End, Element(scan.Root->Prefixed(QStringLiteral("numFmts")),
                                              Attribute(count, QString::number(formatCount)), addedFormats));
    if (!addedCellFormats.isEmpty())
        editor.AppendToElement(*scan.CellFormatsStart, *scan.CellFormatsEnd, addedCellFormats,
                               editor.TagWithAttribute(*scan.CellFormatsStart, count, QString::number(cellFormatCount)));
    edit.Edited = editor.Edited();
    return edit;
}

// Writes the new rows at the end of the cell data and widens the dimension; the rest of the part
// is not built anew. When there is no cell to write, the sheet comes back unchanged.
TResult<QByteArray> AppendRowsToSheet(const QByteArray& sheet, const TWorksheet& rows, const TCellFormatIndexes& formats) {
    TXmlPartEditor editor(sheet);
    const TSheetScan scan = ScanSheet(editor);
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    if (!scan.DataStart || !scan.DataEnd) return TResult<QByteArray>::Failed(QStringLiteral("the sheet has no cell data"));
    if (rows.Cells.empty()) return sheet;
    // For a sheet without rows LastRow is -1, so the first new row is row 0.
    const int firstRow = scan.LastRow + 1;
    // The map's last key is the highest new row. With firstRow 1,048,570 a row 5 still fits, at
    // index 1,048,575, and a row 6 is refused. The sum is made in 64 bits so that it cannot
    // overflow.
    if (qint64(firstRow) + rows.Cells.rbegin()->first >= TWorkbookLimits::MaxRows)
        return TResult<QByteArray>::Failed(QStringLiteral("more than %1 rows").arg(TWorkbookLimits::MaxRows));
    QString content;
    std::optional<TCellRange> range;
    for (const auto& [rowIndex, cells] : rows.Cells) {
        QString cellsXml;
        for (const auto& [column, cell] : cells) {
            const TCellPlace place{firstRow + rowIndex, column};
            const QString cellXml = CellXml(*scan.DataStart, place, cell, formats);
            if (cellXml.isEmpty()) continue;
            cellsXml += cellXml;
            if (range) range->Include(place);
            else range = TCellRange{place, place};
        }
        // A row whose cells are all empty is left out, but the rows after it keep their numbers,
        // so the gap stays visible in the sheet.
        if (!cellsXml.isEmpty())
            content += Element(scan.DataStart->Prefixed(QStringLiteral("row")),
                               Attribute(QStringLiteral("r"), QString::number(firstRow + rowIndex + 1)), cellsXml);
    }
    if (!range) return sheet;
    editor.AppendToElement(*scan.DataStart, *scan.DataEnd, content);
    if (scan.Dimension) {
        // A sheet without rows names "A1" as its dimension; it holds only the new cells.
        const std::optional<TCellRange> old = TCellRange::Of(scan.Dimension->AttributeValue(QStringLiteral("ref")));
        // The old range is joined in only when the sheet had rows: "A1:C3" and new cells in A4 to
        // D4 give "A1:D4". If the old reference does not parse, A1 stands in for it.
        if (scan.LastRow >= 0) {
            range->Include(old ? old->First : TCellPlace{});
            range->Include(old ? old->Last : TCellPlace{});
        }
        editor.Replace(*scan.Dimension, editor.TagWithAttribute(*scan.Dimension, QStringLiteral("ref"), range->Reference()));
    }
    return editor.Edited();
}

// Lists the origins of rows that so far followed by rule. The list and StoredCount grow together,
// so the shift between them, which places the rows beyond the list, does not change.
void TRowOrigins::ListUpTo(int row) {
    while (int(Rows.size()) <= row) {
        Rows.push_back(Of(int(Rows.size())));
        ++StoredCount;
    }
}

void TRowOrigins::InsertCopy(int rowIndex, int source) {
    // Both positions must be listed: the source to be read, and the target so that the insert
    // falls inside the list or at its end.
    ListUpTo(std::max(rowIndex, source));
    // Fetched before the insert, which moves the entries behind it. With origins 0, 1, 2, a copy
    // of row 0 at row 1 gives 0, 0, 1, 2. StoredCount stays 3, so stored row 3 now belongs at 3 +
    // 4 - 3 = 4.
    const int origin = Rows[std::size_t(source)];
    Rows.insert(Rows.begin() + rowIndex, origin);
}

void TRowOrigins::Remove(int rowIndex) {
    ListUpTo(rowIndex);
    // StoredCount stays as it is, so the rows behind move up: removing row 1 from 0, 1, 2 leaves
    // 0, 2, and stored row 3 belongs at 3 + 2 - 3 = 2. The removed origin is in no entry and is
    // not written again.
    Rows.erase(Rows.begin() + rowIndex);
}

namespace {

// A cell as the sheet part holds it.
struct TStoredCell {
    // The whole text from the start tag to the end tag, so a cell that did not change can be
    // written back exactly.
    QString Xml;
    QString Style;  // the cell format's index, empty for the default
    // The formula element of the first cell of a shared formula, which the other cells of the
    // formula refer to; empty for any other cell.
    QString SharedFormula;
};

// Keeps the row's attributes, such as its height, beside its cells, so that a moved or copied row
// can take them along.
struct TStoredRow {
    QXmlStreamAttributes Attributes;
    std::map<int, TStoredCell> Cells;
};

struct TRowsScan {
    std::optional<TXmlTag> Dimension;
    std::optional<TXmlTag> DataStart;
    std::optional<TXmlTag> DataEnd;
    // The text from the first replaced row to the first row kept after them.
    std::optional<qsizetype> ReplacedStart;
    std::optional<qsizetype> ReplacedEnd;
    // Holds the rows of the whole sheet and not just those of the span, because a row in the span
    // may have its origin outside it.
    std::map<int, TStoredRow> Rows;
};

// The span between two tags, both included.
QString TextBetween(const TXmlPartEditor& editor, const TXmlTag& first, const TXmlTag& last) {
    TXmlTag span = first;
    span.End = last.End;
    return editor.TagText(span);
}

TRowsScan ScanRows(TXmlPartEditor& editor, int fromRow, int lastRow) {
    TRowsScan scan;
    int rowIndex = -1;
    int column = -1;
    TStoredRow* row = nullptr;
    std::optional<TXmlTag> cellStart;
    std::optional<TXmlTag> sharedStart;
    TStoredCell cell;
    while (const std::optional<TXmlTag> tag = editor.NextTag()) {
        if (tag->IsStartOf(u"dimension", 1)) scan.Dimension = tag;
        else if (tag->IsStartOf(u"sheetData", 1)) scan.DataStart = tag;
        else if (tag->IsEndOf(u"sheetData", 1)) scan.DataEnd = tag;
        else if (tag->IsStartOf(u"row", 2) && scan.DataStart && !scan.DataEnd) {
            bool numbered = false;
            const int number = tag->AttributeValue(QStringLiteral("r")).toInt(&numbered);
            // The same counting as in ScanSheet, so a row gets the same index whether rows are
            // appended or replaced.
            rowIndex = std::max(rowIndex + 1, numbered ? number - 1 : rowIndex + 1);
            // Any row at or after fromRow sets the start, even one past lastRow. With stored rows
            // 0 and 9 and a span from 3 to 4, start and end both fall before row 9, which makes an
            // insertion between the two.
            if (!scan.ReplacedStart && rowIndex >= fromRow) scan.ReplacedStart = tag->Start;
            if (!scan.ReplacedEnd && rowIndex > lastRow) scan.ReplacedEnd = tag->Start;
            // Entries of a std::map stay where they are when others are added, so this pointer
            // remains valid while the cells are read.
            row = &scan.Rows[rowIndex];
            row->Attributes = tag->Attributes;
            column = -1;
        } else if (tag->IsStartOf(u"c", 3) && row != nullptr) {
            const int named = ColumnOfReference(tag->AttributeValue(QStringLiteral("r")));
            // A cell without a reference stands right of the one before; the count starts over
            // with each row.
            column = named >= 0 ? named : column + 1;
            cellStart = tag;
            // A fresh cell, so that no style or shared formula of the one before carries over.
            cell = TStoredCell{{}, tag->AttributeValue(QStringLiteral("s")), {}};
        } else if (tag->IsStartOf(u"f", 4) && cellStart) {
            const bool shared = tag->AttributeValue(QStringLiteral("t")) == u"shared";
            // Only the cell that defines a shared formula gives its range in "ref"; the others
            // merely point to it and need no special care.
            if (shared && !tag->AttributeValue(QStringLiteral("ref")).isEmpty()) sharedStart = tag;
        } else if (tag->IsEndOf(u"f", 4) && sharedStart) {
            cell.SharedFormula = TextBetween(editor, *sharedStart, *tag);
            sharedStart.reset();
        } else if (tag->IsEndOf(u"c", 3) && cellStart && row != nullptr) {
            cell.Xml = TextBetween(editor, *cellStart, *tag);
            // Stored at the end tag, when text, style and formula are all known. If a column
            // occurs twice in a row, the later cell stays.
            row->Cells[column] = std::move(cell);
            cellStart.reset();
        } else if (tag->IsEndOf(u"row", 2)) {
            // Without this, a "c" element at the same depth outside a row would be filed under the
            // last row.
            row = nullptr;
        }
    }
    return scan;
}

// A row attribute besides its number and the span of its cells: a height, a style, hiding.
bool HasLook(const TStoredRow* row) {
    if (row == nullptr) return false;
    return std::any_of(row->Attributes.cbegin(), row->Attributes.cend(), [](const QXmlStreamAttribute& attribute) {
        return attribute.qualifiedName() != u"r" && attribute.qualifiedName() != u"spans";
    });
}

bool SameValue(const TWorkbookCell* cell, const TWorkbookCell* stored) {
    // A missing cell and an empty one count as equal, so a stored cell that reads as empty, for
    // instance a formula without a result, is not taken for a change. Fonts and backgrounds are
    // not compared.
    const bool empty = cell == nullptr || cell->Kind == TCellKind::Empty;
    const bool storedEmpty = stored == nullptr || stored->Kind == TCellKind::Empty;
    if (empty || storedEmpty) return empty == storedEmpty;
    return cell->Kind == stored->Kind && cell->Text == stored->Text && cell->Number == stored->Number;
}

// The cell's value in the look of the stored cell: its style, and for the first cell of a shared
// formula that formula too (the formula's other cells need it), the value kept as its result.
QString CellInStoredLook(const TXmlTag& sheetData, TCellPlace place, const TWorkbookCell& cell,
                         const TCellFormatIndexes& formats, const TStoredCell& stored) {
    const QString style = stored.Style.isEmpty() ? QString() : Attribute(QStringLiteral("s"), stored.Style);
    const QString reference = Attribute(QStringLiteral("r"), CellReference(place.Row, place.Column));
    // An emptied cell is still written when it has a style, so borders and fills stay; without a
    // style nothing is left to keep.
    if (cell.Kind == TCellKind::Empty)
        return style.isEmpty() ? QString() : EmptyElement(sheetData.Prefixed(QStringLiteral("c")), reference + style);
    if (stored.SharedFormula.isEmpty()) {
        QString xml = CellXml(sheetData, place, cell, formats);
        // CellXml may have put in a style for the number format, but the stored style is to win.
        // For s="12" the cut runs from the space before "s" to the closing quote, seven
        // characters.
        const qsizetype styleAt = xml.indexOf(QStringLiteral(" s=\""));
        if (styleAt >= 0) xml.remove(styleAt, xml.indexOf(u'"', styleAt + 4) - styleAt + 1);
        // The stored style goes right after the reference, which CellXml writes first. When the
        // stored cell had none, nothing is inserted and the cell keeps the default format.
        return xml.insert(xml.indexOf(reference) + reference.size(), style);
    }
    // Beside a formula, text is stored as its result, with type "str" and the text in "v"; an
    // inline string has no place for that.
    const QString type = cell.Kind == TCellKind::Text      ? Attribute(QStringLiteral("t"), QStringLiteral("str"))
                         : cell.Kind == TCellKind::Boolean ? Attribute(QStringLiteral("t"), QStringLiteral("b"))
                                                            : QString();
    const QString value = cell.Kind == TCellKind::Text      ? CellText(cell.Text)
                          : cell.Kind == TCellKind::Boolean ? QString::number(cell.Number != 0 ? 1 : 0)
                                                             : NumberText(cell.Number);
    // The format wants the formula ahead of the value.
    return Element(sheetData.Prefixed(QStringLiteral("c")), reference + style + type,
                   stored.SharedFormula + Element(sheetData.Prefixed(QStringLiteral("v")), {}, value));
}

// The rows of the edited worksheet in the span, each with the look of the stored row it came from.
class TRowRewriter {
public:
    // Keeps references to all five arguments, so they have to outlive the rewriter.
    TRowRewriter(const TRowsScan& scan, const TWorksheet& rows, const TCellFormatIndexes& formats,
                 const TWorksheet& stored, const TRowOrigins& origins)
        : FScan(scan), FRows(rows), FFormats(formats), FStored(stored), FOrigins(origins) {}

    // The rows of the span that hold cells or stand where a stored row is written again.
    std::set<int> RowsToWrite(int fromRow, int lastRow) const {
        // The set joins three sources, names each row once and hands them out in ascending order,
        // the order in which a sheet must hold them.
        std::set<int> written;
        for (const auto& [row, cells] : FRows.Cells)
            if (row >= fromRow && row <= lastRow) written.insert(row);
        // Listed rows are written when their origin exists in the part, even if they hold no cells
        // now, since the origin may carry a height or a style.
        const int listed = int(FOrigins.Rows.size());
        for (int row = std::max(fromRow, 0); row < listed && row <= lastRow; ++row)
            if (FScan.Rows.count(FOrigins.Rows[std::size_t(row)]) != 0) written.insert(row);
        for (const auto& [storedRow, storedCells] : FScan.Rows) {
            if (storedRow < FOrigins.StoredCount) continue;
            // Stored rows beyond the list shift by what was inserted or removed: with 4 rows
            // listed for 3 stored ones, stored row 5 moves to 5 + 4 - 3 = 6.
            const qint64 row = qint64(storedRow) + listed - FOrigins.StoredCount;
            if (row >= fromRow && row <= lastRow) written.insert(int(row));
        }
        return written;
    }

    // Puts a row together from the edited cells and the stored row it came from. The origin
    // decides the look, the edited worksheet decides the values.
    QString RowXml(int row) const {
        const int origin = FOrigins.Of(row);
        const auto found = FScan.Rows.find(origin);
        const TStoredRow* stored = found == FScan.Rows.end() ? nullptr : &found->second;
        const auto edited = FRows.Cells.find(row);
        // The columns of both sides: a cell that only the stored row has was emptied and may still
        // have a style to keep. The set also puts the cells in column order.
        std::set<int> columns;
        if (edited != FRows.Cells.end())
            for (const auto& [column, cell] : edited->second) columns.insert(column);
        if (stored != nullptr)
            for (const auto& [column, cell] : stored->Cells) columns.insert(column);
        QString cellsXml;
        for (const int column : columns) cellsXml += CellXmlAt({row, column}, origin, stored);
        QString attributes = Attribute(QStringLiteral("r"), QString::number(row + 1));
        // The row's own number was written above from its new place, so the stored one is passed
        // over; the other attributes are taken as they are.
        if (stored != nullptr)
            for (const QXmlStreamAttribute& attribute : stored->Attributes)
                if (attribute.qualifiedName() != u"r")
                    attributes += Attribute(attribute.qualifiedName().toString(), attribute.value().toString());
        // A row without cells is left out unless an attribute gives it a look: an empty row with
        // its own height stays.
        if (cellsXml.isEmpty() && !HasLook(stored)) return {};
        return Element(FScan.DataStart->Prefixed(QStringLiteral("row")), attributes, cellsXml);
    }

private:
    QString CellXmlAt(TCellPlace place, int origin, const TStoredRow* stored) const {
        const TWorkbookCell* cell = FRows.Cell(place.Row, place.Column);
        // No stored cell in this column means there is no look to keep, so the cell is written as
        // an appended one would be.
        if (stored == nullptr || stored->Cells.count(place.Column) == 0)
            return cell == nullptr ? QString() : CellXml(*FScan.DataStart, place, *cell, FFormats);
        const auto storedCell = stored->Cells.find(place.Column);
        // An unchanged cell in its old row goes back as it was, with its formula and rich text. In
        // another row that is not possible, because the text names the old row in its reference.
        if (origin == place.Row && SameValue(cell, FStored.Cell(origin, place.Column))) return storedCell->second.Xml;
        const TWorkbookCell empty;
        TStoredCell look = storedCell->second;
        // A moved row's formulas would count from the row it left.
        if (origin != place.Row) look.SharedFormula.clear();
        return CellInStoredLook(*FScan.DataStart, place, cell == nullptr ? empty : *cell, FFormats, look);
    }

    const TRowsScan& FScan;
    const TWorksheet& FRows;
    const TCellFormatIndexes& FFormats;
    const TWorksheet& FStored;
    const TRowOrigins& FOrigins;
};

}  // namespace

TResult<QByteArray> ReplaceRowsOfSheet(const QByteArray& sheet, int fromRow, int lastRow, const TWorksheet& rows,
                                       const TCellFormatIndexes& formats, const TWorksheet& stored,
                                       const TRowOrigins& origins) {
    // Rows outside the span keep their text and their numbers. The span must therefore reach over
    // each row that an insertion or a removal has moved, not just over the rows that were edited.
    TXmlPartEditor editor(sheet);
    const TRowsScan scan = ScanRows(editor, fromRow, lastRow);
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    if (!scan.DataStart || !scan.DataEnd) return TResult<QByteArray>::Failed(QStringLiteral("the sheet has no cell data"));
    const TRowRewriter rewriter(scan, rows, formats, stored, origins);
    QString content;
    for (const int row : rewriter.RowsToWrite(fromRow, lastRow)) content += rewriter.RowXml(row);
    std::optional<TCellRange> range;
    // The dimension describes the whole sheet, so cells outside the span count too, and the
    // worksheet passed in must be the complete one.
    for (const auto& [row, cells] : rows.Cells)
        for (const auto& [column, cell] : cells) {
            if (cell.Kind == TCellKind::Empty) continue;
            if (range) range->Include({row, column});
            else range = TCellRange{{row, column}, {row, column}};
        }
    // A self-closing element has no text between two tags that could be replaced, so here the rows
    // are appended to it.
    if (scan.DataStart->SelfClosing) {
        if (!content.isEmpty()) editor.AppendToElement(*scan.DataStart, *scan.DataEnd, content);
    } else {
        // From the first replaced row to the first row kept after them, whatever lies between.
        TXmlTag replaced = *scan.DataEnd;
        // When no row follows the span, the replaced text ends just before the end tag of the cell
        // data.
        replaced.End = scan.ReplacedEnd.value_or(scan.DataEnd->Start);
        // With no stored row at or after fromRow, start and end coincide and the content is
        // inserted behind the last row. The minimum does the same when fromRow lies past lastRow,
        // where the start could otherwise fall behind the end.
        replaced.Start = std::min(scan.ReplacedStart.value_or(replaced.End), replaced.End);
        editor.Replace(replaced, content);
    }
    if (scan.Dimension) {
        // Taken from the cells there now rather than widened from the old reference, so the range
        // can also shrink; a sheet left without cells gets "A1".
        const QString reference = range ? range->Reference() : QStringLiteral("A1");
        editor.Replace(*scan.Dimension, editor.TagWithAttribute(*scan.Dimension, QStringLiteral("ref"), reference));
    }
    return editor.Edited();
}

// The smallest sheet AppendRowsToSheet can work on: it fails without the sheetData element, and
// the dimension is there for it to fill in. As there are no rows, the "A1" does not count towards
// the new range.
QByteArray EmptySheetPart() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"" + RelationshipsNamespace.toUtf8() + "\"><dimension ref=\"A1\"/><sheetData/></worksheet>";
}

// Adds the sheet behind those listed. The name and the relation id are written as given, without a
// comparison with those in use, so the caller has to choose free ones.
TResult<QByteArray> AddSheetEntry(const QByteArray& workbook, const QString& sheetName, const QString& relationId) {
    TXmlPartEditor editor(workbook);
    std::optional<TXmlTag> sheetsStart;
    std::optional<TXmlTag> sheetsEnd;
    QString relationPrefix;
    int lastSheetId = 0;
    while (const std::optional<TXmlTag> tag = editor.NextTag()) {
        if (tag->IsStart && tag->Depth == 0) {
            // Writers choose their own prefix for this namespace. What follows the six characters
            // of "xmlns:" is the prefix, "rel" in "xmlns:rel"; it stays empty when the root
            // declares none.
            for (const QXmlStreamAttribute& attribute : tag->Attributes)
                if (attribute.qualifiedName().startsWith(u"xmlns:") && attribute.value() == RelationshipsNamespace)
                    relationPrefix = attribute.qualifiedName().mid(6).toString();
        } else if (tag->IsStartOf(u"sheets", 1)) {
            sheetsStart = tag;
        } else if (tag->IsEndOf(u"sheets", 1)) {
            sheetsEnd = tag;
        } else if (tag->IsStartOf(u"sheet", 2) && sheetsStart && !sheetsEnd) {
            // The new sheet gets the highest id plus one, so gaps do no harm: ids 1 and 4 lead to
            // 5.
            lastSheetId = std::max(lastSheetId, tag->AttributeValue(QStringLiteral("sheetId")).toInt());
        }
    }
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    // Tested before the optional tags are used below.
    if (!sheetsStart || !sheetsEnd) return TResult<QByteArray>::Failed(QStringLiteral("the workbook lists no sheets"));
    // The relation's namespace is declared where the workbook lacks a prefix for it.
    const QString idAttribute = relationPrefix.isEmpty()
                                    ? Attribute(QStringLiteral("xmlns:r"), RelationshipsNamespace) + Attribute(QStringLiteral("r:id"), relationId)
                                    : Attribute(relationPrefix + QStringLiteral(":id"), relationId);
    editor.AppendToElement(*sheetsStart, *sheetsEnd,
                           EmptyElement(sheetsStart->Prefixed(QStringLiteral("sheet")),
                                        Attribute(QStringLiteral("name"), sheetName) +
                                            Attribute(QStringLiteral("sheetId"), QString::number(lastSheetId + 1)) + idAttribute));
    return editor.Edited();
}

// The id goes in unchecked and must be new in this part, because ReadPartRelations keeps one
// relation for each id.
TResult<QByteArray> AddRelation(const QByteArray& relations, const QString& id, const QString& type, const QString& target) {
    TXmlPartEditor editor(relations);
    const TRootScan scan = ScanRoot(editor);
    return AppendToRoot(editor, scan, QStringLiteral("Relationship"),
                        Attribute(QStringLiteral("Id"), id) + Attribute(QStringLiteral("Type"), type) +
                            Attribute(QStringLiteral("Target"), target));
}

TResult<QByteArray> AddContentType(const QByteArray& types, const QString& partName, const QString& contentType) {
    TXmlPartEditor editor(types);
    const TRootScan scan = ScanRoot(editor);
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    // A part may have one override, and part names are compared without regard to case, so an
    // entry that is already there stays and the types come back unchanged. The name has to be
    // given as the part writes it, with its leading slash.
    for (const TXmlTag& child : scan.Children)
        if (child.LocalName == u"Override" &&
            child.AttributeValue(QStringLiteral("PartName")).compare(partName, Qt::CaseInsensitive) == 0)
            return types;
    return AppendToRoot(editor, scan, QStringLiteral("Override"),
                        Attribute(QStringLiteral("PartName"), partName) + Attribute(QStringLiteral("ContentType"), contentType));
}

}  // namespace tavomir
