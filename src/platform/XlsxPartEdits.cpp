// The edits of XLSX parts for appended rows: each scans the part's tags and puts its text in at
// their places.
#include "platform/XlsxPartEdits.h"

#include <QLocale>

#include "platform/TXmlPartEditor.h"
#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

const QString RelationshipsNamespace = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
// Format numbers below this one are the format's own; a workbook numbers its codes from here.
constexpr int FirstCustomFormatId = 164;

TResult<QByteArray> Unreadable(const TXmlPartEditor& editor) {
    return TResult<QByteArray>::Failed(QStringLiteral("unreadable XML (%1)").arg(editor.Error()));
}

QString Attribute(const QString& name, const QString& value) {
    return u' ' + name + QStringLiteral("=\"") + XmlEscaped(value) + u'"';
}

QString Element(const QString& name, const QString& attributes, const QString& content) {
    return u'<' + name + attributes + u'>' + content + QStringLiteral("</") + name + u'>';
}

QString EmptyElement(const QString& name, const QString& attributes) { return u'<' + name + attributes + QStringLiteral("/>"); }

QString ColumnLetters(int column) {
    QString letters;
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26) letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

QString CellReference(int row, int column) { return ColumnLetters(column) + QString::number(row + 1); }

struct TCellPlace {
    int Row = 0;
    int Column = 0;
};

// "B12" -> row 11, column 1.
std::optional<TCellPlace> PlaceOfReference(const QString& reference) {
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
        const std::optional<TCellPlace> first = PlaceOfReference(reference.section(u':', 0, 0));
        const std::optional<TCellPlace> last = PlaceOfReference(reference.section(u':', -1));
        if (!first || !last) return std::nullopt;
        return TCellRange{*first, *last};
    }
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
        const bool carried = code >= 0x20 ? code != 0xFFFE && code != 0xFFFF : code == u'\t' || code == u'\n' || code == u'\r';
        written += carried ? QString(character) : QString::asprintf("_x%04X_", unsigned(code));
    }
    return XmlEscaped(written);
}

QString NumberText(double number) { return QString::number(number, 'g', QLocale::FloatingPointShortest); }

// c -> is -> t for text, v for numbers and Booleans; names in the prefix of the sheet's data.
QString CellXml(const TXmlTag& sheetData, TCellPlace place, const TWorkbookCell& cell, const TCellFormatIndexes& formats) {
    QString attributes = Attribute(QStringLiteral("r"), CellReference(place.Row, place.Column));
    QString content;
    switch (cell.Kind) {
    case TCellKind::Empty: return {};
    case TCellKind::Text: {
        attributes += Attribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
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
        if (const std::optional<TNumberFormat> format = NumberFormatOfCell(cell))
            if (const auto found = formats.find(*format); found != formats.end())
                attributes += Attribute(QStringLiteral("s"), QString::number(found->second));
        content = Element(sheetData.Prefixed(QStringLiteral("v")), {}, NumberText(cell.Number));
        break;
    }
    return Element(sheetData.Prefixed(QStringLiteral("c")), attributes, content);
}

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
            scan.LastRow = std::max(scan.LastRow + 1, numbered ? number - 1 : scan.LastRow + 1);
        }
    }
    return scan;
}

struct TStylesScan {
    std::optional<TXmlTag> Root;
    std::optional<TXmlTag> FormatsStart;
    std::optional<TXmlTag> FormatsEnd;
    std::optional<TXmlTag> CellFormatsStart;
    std::optional<TXmlTag> CellFormatsEnd;
    // Each format code with its number, the first where a code is given twice.
    std::map<QString, int> CodeIds;
    int FormatCount = 0;
    int LastFormatId = FirstCustomFormatId - 1;
    struct TCellFormat {
        QXmlStreamAttributes Attributes;
        bool HasChildren = false;
    };
    QList<TCellFormat> CellFormats;

    bool InFormats() const { return FormatsStart && !FormatsEnd; }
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
            scan.CellFormats.last().HasChildren = true;
        }
    }
    return scan;
}

// A cell format that shows the number format in the default font, fill and border, and nothing
// more, serves the appended cells as one of their own would.
bool ShowsOnlyNumberFormat(const TStylesScan::TCellFormat& format, int formatId) {
    if (format.HasChildren) return false;
    bool showsFormat = false;
    for (const QXmlStreamAttribute& attribute : format.Attributes) {
        const QStringView name = attribute.qualifiedName();
        if (name == u"numFmtId") showsFormat = attribute.value() == QString::number(formatId);
        else if (name == u"fontId" || name == u"fillId" || name == u"borderId" || name == u"xfId") {
            if (attribute.value() != u"0") return false;
        } else if (name != u"applyNumberFormat") {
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
        if (tag->Depth == 0) (tag->IsStart ? scan.Start : scan.End) = tag;
        else if (tag->IsStart && tag->Depth == 1) scan.Children.append(*tag);
    }
    return scan;
}

TResult<QByteArray> AppendToRoot(TXmlPartEditor& editor, const TRootScan& scan, const QString& localName, const QString& attributes) {
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    if (!scan.Start || !scan.End) return TResult<QByteArray>::Failed(QStringLiteral("no root element"));
    editor.AppendToElement(*scan.Start, *scan.End, EmptyElement(scan.Start->Prefixed(localName), attributes));
    return editor.Edited();
}

}  // namespace

std::optional<TNumberFormat> NumberFormatOfCell(const TWorkbookCell& cell) {
    if (cell.Kind != TCellKind::Number && cell.Kind != TCellKind::Date) return std::nullopt;
    const TNumberFormat format{WrittenNumberFormat(cell), cell.BuiltInFormat};
    if (format.Code.isEmpty() && format.BuiltIn <= 0) return std::nullopt;
    return format;
}

TResult<TStylesEdit> AddCellFormats(const QByteArray& styles, const std::set<TNumberFormat>& formats) {
    TXmlPartEditor editor(styles);
    TStylesScan scan = ScanStyles(editor);
    if (!editor.Error().isEmpty()) return TResult<TStylesEdit>::Failed(QStringLiteral("unreadable XML (%1)").arg(editor.Error()));
    TStylesEdit edit;
    if (formats.empty() || !scan.Root || !scan.CellFormatsStart || !scan.CellFormatsEnd) return edit;
    QString addedFormats;
    QString addedCellFormats;
    int formatCount = scan.FormatCount;
    int cellFormatCount = int(scan.CellFormats.size());
    for (const TNumberFormat& format : formats) {
        int formatId = format.BuiltIn;
        if (!format.Code.isEmpty()) {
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
        const auto reusable = std::find_if(scan.CellFormats.cbegin(), scan.CellFormats.cend(),
                                           [formatId](const auto& cellFormat) { return ShowsOnlyNumberFormat(cellFormat, formatId); });
        if (reusable != scan.CellFormats.cend()) {
            edit.Indexes[format] = int(reusable - scan.CellFormats.cbegin());
            continue;
        }
        edit.Indexes[format] = cellFormatCount++;
        addedCellFormats += EmptyElement(scan.CellFormatsStart->Prefixed(QStringLiteral("xf")),
                                         Attribute(QStringLiteral("numFmtId"), QString::number(formatId)) +
                                             QStringLiteral(" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\""));
    }
    if (addedFormats.isEmpty() && addedCellFormats.isEmpty()) return edit;
    const QString count = QStringLiteral("count");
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

TResult<QByteArray> AppendRowsToSheet(const QByteArray& sheet, const TWorksheet& rows, const TCellFormatIndexes& formats) {
    TXmlPartEditor editor(sheet);
    const TSheetScan scan = ScanSheet(editor);
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    if (!scan.DataStart || !scan.DataEnd) return TResult<QByteArray>::Failed(QStringLiteral("the sheet has no cell data"));
    if (rows.Cells.empty()) return sheet;
    const int firstRow = scan.LastRow + 1;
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
        if (!cellsXml.isEmpty())
            content += Element(scan.DataStart->Prefixed(QStringLiteral("row")),
                               Attribute(QStringLiteral("r"), QString::number(firstRow + rowIndex + 1)), cellsXml);
    }
    if (!range) return sheet;
    editor.AppendToElement(*scan.DataStart, *scan.DataEnd, content);
    if (scan.Dimension) {
        // A sheet without rows names "A1" as its dimension; it holds only the new cells.
        const std::optional<TCellRange> old = TCellRange::Of(scan.Dimension->AttributeValue(QStringLiteral("ref")));
        if (scan.LastRow >= 0) {
            range->Include(old ? old->First : TCellPlace{});
            range->Include(old ? old->Last : TCellPlace{});
        }
        editor.Replace(*scan.Dimension, editor.TagWithAttribute(*scan.Dimension, QStringLiteral("ref"), range->Reference()));
    }
    return editor.Edited();
}

// The rows are written with the numbers they have in the worksheet.
TResult<QByteArray> ReplaceRowsOfSheet(const QByteArray& sheet, int fromRow, int lastRow, const TWorksheet& rows,
                                       const TCellFormatIndexes& formats) {
    TXmlPartEditor editor(sheet);
    std::optional<TXmlTag> dimension;
    std::optional<TXmlTag> dataStart;
    std::optional<TXmlTag> dataEnd;
    std::optional<qsizetype> replacedStart;
    std::optional<qsizetype> replacedEnd;
    int rowIndex = -1;
    while (const std::optional<TXmlTag> tag = editor.NextTag()) {
        if (tag->IsStartOf(u"dimension", 1)) dimension = tag;
        else if (tag->IsStartOf(u"sheetData", 1)) dataStart = tag;
        else if (tag->IsEndOf(u"sheetData", 1)) dataEnd = tag;
        else if (tag->IsStartOf(u"row", 2) && dataStart && !dataEnd) {
            bool numbered = false;
            const int number = tag->AttributeValue(QStringLiteral("r")).toInt(&numbered);
            rowIndex = std::max(rowIndex + 1, numbered ? number - 1 : rowIndex + 1);
            if (!replacedStart && rowIndex >= fromRow) replacedStart = tag->Start;
            if (!replacedEnd && rowIndex > lastRow) replacedEnd = tag->Start;
        }
    }
    if (!editor.Error().isEmpty()) return Unreadable(editor);
    if (!dataStart || !dataEnd) return TResult<QByteArray>::Failed(QStringLiteral("the sheet has no cell data"));
    QString content;
    std::optional<TCellRange> range;
    for (const auto& [row, cells] : rows.Cells) {
        QString cellsXml;
        for (const auto& [column, cell] : cells) {
            const TCellPlace place{row, column};
            const QString cellXml = CellXml(*dataStart, place, cell, formats);
            if (cellXml.isEmpty()) continue;
            if (range) range->Include(place);
            else range = TCellRange{place, place};
            if (row >= fromRow && row <= lastRow) cellsXml += cellXml;
        }
        if (!cellsXml.isEmpty())
            content += Element(dataStart->Prefixed(QStringLiteral("row")), Attribute(QStringLiteral("r"), QString::number(row + 1)), cellsXml);
    }
    if (dataStart->SelfClosing) {
        if (!content.isEmpty()) editor.AppendToElement(*dataStart, *dataEnd, content);
    } else {
        // From the first replaced row to the first row kept after them, whatever lies between.
        TXmlTag replaced = *dataEnd;
        replaced.End = replacedEnd.value_or(dataEnd->Start);
        replaced.Start = std::min(replacedStart.value_or(replaced.End), replaced.End);
        editor.Replace(replaced, content);
    }
    if (dimension) {
        const QString reference = range ? range->Reference() : QStringLiteral("A1");
        editor.Replace(*dimension, editor.TagWithAttribute(*dimension, QStringLiteral("ref"), reference));
    }
    return editor.Edited();
}

QByteArray EmptySheetPart() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
           "xmlns:r=\"" + RelationshipsNamespace.toUtf8() + "\"><dimension ref=\"A1\"/><sheetData/></worksheet>";
}

TResult<QByteArray> AddSheetEntry(const QByteArray& workbook, const QString& sheetName, const QString& relationId) {
    TXmlPartEditor editor(workbook);
    std::optional<TXmlTag> sheetsStart;
    std::optional<TXmlTag> sheetsEnd;
    QString relationPrefix;
    int lastSheetId = 0;
    while (const std::optional<TXmlTag> tag = editor.NextTag()) {
        if (tag->IsStart && tag->Depth == 0) {
            for (const QXmlStreamAttribute& attribute : tag->Attributes)
                if (attribute.qualifiedName().startsWith(u"xmlns:") && attribute.value() == RelationshipsNamespace)
                    relationPrefix = attribute.qualifiedName().mid(6).toString();
        } else if (tag->IsStartOf(u"sheets", 1)) {
            sheetsStart = tag;
        } else if (tag->IsEndOf(u"sheets", 1)) {
            sheetsEnd = tag;
        } else if (tag->IsStartOf(u"sheet", 2) && sheetsStart && !sheetsEnd) {
            lastSheetId = std::max(lastSheetId, tag->AttributeValue(QStringLiteral("sheetId")).toInt());
        }
    }
    if (!editor.Error().isEmpty()) return Unreadable(editor);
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
    for (const TXmlTag& child : scan.Children)
        if (child.LocalName == u"Override" &&
            child.AttributeValue(QStringLiteral("PartName")).compare(partName, Qt::CaseInsensitive) == 0)
            return types;
    return AppendToRoot(editor, scan, QStringLiteral("Override"),
                        Attribute(QStringLiteral("PartName"), partName) + Attribute(QStringLiteral("ContentType"), contentType));
}

}  // namespace tavomir
