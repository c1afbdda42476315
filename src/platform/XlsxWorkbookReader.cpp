// The XLSX and XLSM reader: the workbook's sheets with their cells, the shared strings with
// their rich-text runs, and the styles (number formats, fonts, fills, theme colours).
#include <QColor>
#include <QHash>
#include <QList>

#include <array>

#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

// The legacy palette that colours given by index refer to; 64 and above are the system's
// foreground and background.
constexpr std::array<QRgb, 64> IndexedColors = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF, 0xFF0000,
    0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080,
    0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99,
    0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99, 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699,
    0x969696, 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Number formats 14 to 22 and 45 to 47 are the built-in dates and times.
bool IsBuiltInDateFormat(int formatId) {
    // Consulted only for ids the workbook gives no code of its own; ReadStyles tries the numFmts
    // entries first.
    return (formatId >= 14 && formatId <= 22) || (formatId >= 45 && formatId <= 47);
}

// A format code shows a date or time when, outside quoted texts, escaped characters and
// bracketed parts (colours, conditions), it holds a day, month, year, hour or second.
bool IsDateFormatCode(const QString& code) {
    // The first date letter outside quotes and brackets settles it. "yyyy-mm-dd" returns true at
    // its first y; "[Red]0.00" runs to the end and gives false, as the d of Red is met at bracket
    // depth 1.
    bool quoted = false;
    int bracketDepth = 0;
    for (qsizetype index = 0; index < code.size(); ++index) {
        const QChar character = code[index].toLower();
        // Quotes are tested before all else, so brackets and backslashes inside a quoted text
        // count as plain text. Outside quotes a backslash, underscore or asterisk takes the next
        // character with it: in "0\d" the d is skipped and the format stays a number.
        if (character == u'"') quoted = !quoted;
        else if (quoted) continue;
        else if (character == u'\\' || character == u'_' || character == u'*') ++index;
        else if (character == u'[') ++bracketDepth;
        else if (character == u']') bracketDepth = std::max(0, bracketDepth - 1);
        else if (bracketDepth == 0 && QStringView(u"dmyhs").contains(character)) return true;
    }
    // An empty code ends here as well and counts as a number format.
    return false;
}

// A negative tint scales the lightness towards black, a positive one moves it towards white:
// lightness 0.8 becomes 0.4 with tint -0.5, and 0.8 * 0.5 + 0.5 = 0.9 with tint 0.5. The final
// mask drops the alpha byte that QColor sets, since colours are held here as plain RRGGBB.
QRgb ApplyTint(QRgb color, double tint) {
    if (tint == 0) return color;
    QColor hsl = QColor(color).toHsl();
    double lightness = hsl.lightnessF();
    lightness = tint < 0 ? lightness * (1 + tint) : lightness * (1 - tint) + tint;
    hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(lightness, 0.0, 1.0));
    return hsl.rgb() & 0xFFFFFF;
}

// One xf entry of cellXfs. Font and Fill are positions in the lists of TStyles; a Fill of -1
// matches no entry and so means no fill.
struct TCellFormat {
    int Font = 0;
    int Fill = -1;
    int FormatId = 0;
    QString FormatCode;  // for the workbook's own formats
    bool IsDate = false;
};

// The lists keep the order of the styles part, because cells and formats refer to their entries by
// position. Theme has to be filled before Fonts and Fills, whose colours are resolved while they
// are read.
struct TStyles {
    QList<QRgb> Theme;
    QList<TCellFont> Fonts;
    QList<std::optional<QRgb>> Fills;
    QList<TCellFormat> Formats;

    // An index out of range is harmless: an unknown format falls back to the default TCellFormat
    // and so to font 0, an unknown font also to font 0, and with no fonts at all a default
    // TCellFont comes back.
    TCellFont FontOf(int formatIndex) const {
        const TCellFormat format = Formats.value(formatIndex);
        return Fonts.value(format.Font, Fonts.value(0));
    }
    // White stands for both a fill index outside the list and a fill without a colour.
    QRgb BackgroundOf(int formatIndex) const {
        return Fills.value(Formats.value(formatIndex).Fill).value_or(0xFFFFFF);
    }
};

// color -> rgb="AARRGGBB" | theme="n" [tint] | indexed="n"; nullopt for "auto" and others.
std::optional<QRgb> ColorOf(pugi::xml_node color, const QList<QRgb>& theme) {
    // A missing element gives nullopt rather than black, so FontOf can keep the colour of its base
    // font.
    if (!color) return std::nullopt;
    const double tint = Attribute(color, "tint").as_double();
    if (const QString rgb = AttributeText(color, "rgb"); rgb.size() >= 6) {
        // The last six digits leave out the alpha: "FF00B050" is read as 00B050. Text that is no
        // hex number falls through to the theme and indexed attributes.
        bool ok = false;
        const QRgb value = rgb.right(6).toUInt(&ok, 16);
        if (ok) return ApplyTint(value, tint);
    }
    if (pugi::xml_attribute themeIndex = Attribute(color, "theme")) {
        // The scheme lists dark 1, light 1, dark 2, light 2; indexes put each light one first.
        static constexpr std::array<int, 4> SchemeOrder = {1, 0, 3, 2};
        // Theme index 0 takes scheme entry 1 (light 1) and index 3 takes entry 2 (dark 2); from 4
        // on the two orders agree. When the theme lacks the entry, the light indexes 0 and 2
        // become white and the others black.
        const int index = themeIndex.as_int();
        const int schemeIndex = index >= 0 && index < 4 ? SchemeOrder[std::size_t(index)] : index;
        const QRgb fallback = (index == 0 || index == 2) ? 0xFFFFFF : 0x000000;
        return ApplyTint(theme.value(schemeIndex, fallback), tint);
    }
    if (pugi::xml_attribute indexed = Attribute(color, "indexed")) {
        // Past the palette, 65 is the system background and gives white; 64 and any other index
        // give black.
        const int index = indexed.as_int();
        if (index >= 0 && index < int(IndexedColors.size())) return IndexedColors[std::size_t(index)];
        return index == 65 ? 0xFFFFFF : 0x000000;
    }
    return std::nullopt;
}

// font | rPr -> {b | i | u | strike | vertAlign | sz | color | name | rFont}, over a base font.
TCellFont FontOf(pugi::xml_node font, TCellFont base, const QList<QRgb>& theme) {
    // A flag element without a val attribute switches the flag on, val="0" switches it off, and an
    // absent element leaves what the base font has.
    const auto flag = [&font](const char* name, bool current) {
        const pugi::xml_node node = Child(font, name);
        if (!node) return current;
        const pugi::xml_attribute value = Attribute(node, "val");
        return !value || value.as_bool();
    };
    base.Bold = flag("b", base.Bold);
    base.Italic = flag("i", base.Italic);
    base.StrikeOut = flag("strike", base.StrikeOut);
    if (const pugi::xml_node underline = Child(font, "u"))
        base.Underline = AttributeText(underline, "val") != u"none";
    if (const pugi::xml_node script = Child(font, "vertAlign")) {
        const QString value = AttributeText(script, "val");
        base.Script = value == u"superscript" ? TCellFont::SCRIPT_SUPER
                      : value == u"subscript" ? TCellFont::SCRIPT_SUB
                                              : TCellFont::SCRIPT_NONE;
    }
    if (const pugi::xml_node size = Child(font, "sz")) base.Size = Attribute(size, "val").as_double(base.Size);
    if (const std::optional<QRgb> color = ColorOf(Child(font, "color"), theme)) base.Color = *color;
    // Fonts of the styles part carry their name in "name", the run properties of a string in
    // "rFont"; trying both lets one function read either.
    for (const char* nameElement : {"name", "rFont"})
        if (const pugi::xml_node name = Child(font, nameElement)) base.Name = AttributeText(name, "val");
    return base;
}

// Colours are listed in scheme order, which ColorOf relies on. An entry whose value is no hex
// number is still appended, as black, so that the ones after it keep their positions.
QList<QRgb> ReadTheme(TWorkbookArchive& archive, const QString& partName) {
    QList<QRgb> colors;
    const TXmlPart part(archive.Read(partName));
    const pugi::xml_node scheme = Child(Child(part.Root(), "themeElements"), "clrScheme");
    for (pugi::xml_node entry : scheme.children()) {
        if (entry.type() != pugi::node_element) continue;
        // The colour sits in the entry's child element: a system colour has its RGB value in
        // lastClr, while its val holds a name.
        const pugi::xml_node value = entry.first_child();
        QString hex = AttributeText(value, IsElement(value, "sysClr") ? "lastClr" : "val");
        colors.append(hex.toUInt(nullptr, 16) & 0xFFFFFF);
    }
    return colors;
}

// Needs styles.Theme filled already, as font and fill colours may refer to it. The number formats
// are gathered before the xf entries that look them up by id.
void ReadStyles(TWorkbookArchive& archive, const QString& partName, TStyles& styles) {
    const TXmlPart part(archive.Read(partName));
    const pugi::xml_node root = part.Root();
    QHash<int, QString> formatCodes;
    for (pugi::xml_node format : Child(root, "numFmts").children())
        if (IsElement(format, "numFmt")) formatCodes.insert(Attribute(format, "numFmtId").as_int(), AttributeText(format, "formatCode"));
    for (pugi::xml_node font : Child(root, "fonts").children())
        if (IsElement(font, "font")) styles.Fonts.append(FontOf(font, TCellFont(), styles.Theme));
    for (pugi::xml_node fill : Child(root, "fills").children()) {
        if (!IsElement(fill, "fill")) continue;
        const pugi::xml_node pattern = Child(fill, "patternFill");
        const QString patternType = AttributeText(pattern, "patternType");
        const bool filled = pattern && !patternType.isEmpty() && patternType != u"none";
        // Unfilled entries are appended too, as nullopt, since fillId counts every fill element.
        styles.Fills.append(filled ? ColorOf(Child(pattern, "fgColor"), styles.Theme) : std::nullopt);
    }
    for (pugi::xml_node xf : Child(root, "cellXfs").children()) {
        if (!IsElement(xf, "xf")) continue;
        const int formatId = Attribute(xf, "numFmtId").as_int();
        const QString code = formatCodes.value(formatId);
        // A code the workbook defines decides even when its id lies in the built-in date range;
        // the id alone is judged only when no code is stored for it.
        const bool isDate = formatCodes.contains(formatId) ? IsDateFormatCode(code) : IsBuiltInDateFormat(formatId);
        styles.Formats.append({Attribute(xf, "fontId").as_int(), Attribute(xf, "fillId").as_int(-1), formatId, code, isDate});
    }
}

// A shared or inline string: its text and its runs. A run's rPr gives its whole font; a run
// without one is in the cell's font.
struct TRichText {
    // Runs hold node handles into the parsed part, not copies, so a TRichText may be used only
    // while that part's document exists.
    QString Text;
    struct TRunFormat {
        int Start = 0;
        pugi::xml_node Properties;
    };
    QList<TRunFormat> Runs;
};

// si | is -> t | {r -> [rPr] t} ; phonetic runs (rPh) are no part of the text.
TRichText RichTextOf(pugi::xml_node item) {
    TRichText rich;
    for (pugi::xml_node child : item.children()) {
        if (IsElement(child, "t")) {
            rich.Text += NodeText(child);
        } else if (IsElement(child, "r")) {
            // The run starts at the length of the text gathered so far, so it must be added before
            // its own text: runs "ab" and "cde" start at 0 and 2.
            rich.Runs.append({int(rich.Text.size()), Child(child, "rPr")});
            rich.Text += NodeText(Child(child, "t"));
        }
    }
    return rich;
}

// Serves a single Read: the shared strings and the cell budget are never reset. ReadSheet and
// ReadRow return nothing and signal a stop through FLongCell, FBudget and the archive's error,
// which Read checks after each sheet.
class TXlsxReader {
public:
    TXlsxReader(TWorkbookArchive& archive, TWorkbook& workbook) : FArchive(archive), FWorkbook(workbook) {}

    TResult<void> Read();

private:
    void ReadSheet(const QString& partName, TWorksheet& sheet);
    void ReadRow(pugi::xml_node row, int rowIndex, TWorksheet& sheet);
    TWorkbookCell CellOf(pugi::xml_node cell) const;
    void SetText(TWorkbookCell& cell, const TRichText& rich) const;
    TResult<void> Fail(const QString& cause) const;

    TWorkbookArchive& FArchive;
    TWorkbook& FWorkbook;
    TStyles FStyles;
    // Handles to the si elements, in file order, as cells refer to them by position. Their text is
    // built anew for each cell, because runs without properties take that cell's font.
    QList<pugi::xml_node> FSharedStrings;
    bool FDate1904 = false;
    // One budget for all sheets together, so the limit holds for the workbook and not per sheet.
    TCellBudget FBudget;
    // The first cell whose text passes TWorkbookLimits::MaxCellText: it stops the read.
    QString FLongCell;
};

// An error of the archive goes before the given cause, since an unreadable entry is often what
// made the later step fail.
TResult<void> TXlsxReader::Fail(const QString& cause) const {
    return TResult<void>::Failed(FArchive.Error().isEmpty() ? cause : FArchive.Error());
}

TResult<void> TXlsxReader::Read() {
    const QString workbookName = XlsxWorkbookPartName(FArchive);
    const TXmlPart workbookPart(FArchive.Read(workbookName));
    if (!workbookPart.Ok() || !IsElement(workbookPart.Root(), "workbook")) return Fail(QStringLiteral("no workbook in the archive"));
    FDate1904 = Attribute(Child(workbookPart.Root(), "workbookPr"), "date1904").as_bool();
    const QHash<QString, TPartRelation> relations = ReadPartRelations(FArchive, workbookName);
    // Theme and styles take separate passes because a QHash has no dependable order, and
    // ReadStyles needs the theme colours in place.
    for (const TPartRelation& relation : relations)
        if (relation.Type == u"theme") FStyles.Theme = ReadTheme(FArchive, relation.Target);
    for (const TPartRelation& relation : relations)
        if (relation.Type == u"styles") ReadStyles(FArchive, relation.Target, FStyles);
    // Font of cell format 0. It must be set before any sheet is read, as SetText builds the fonts
    // of rich-text runs on it.
    FWorkbook.DefaultFont = FStyles.FontOf(0);
    // Declared outside the loop so that the document lives until the last sheet is read; the nodes
    // in FSharedStrings point into it.
    std::optional<TXmlPart> sharedStrings;
    for (const TPartRelation& relation : relations)
        if (relation.Type == u"sharedStrings") sharedStrings.emplace(FArchive.Read(relation.Target));
    if (sharedStrings)
        for (pugi::xml_node item : sharedStrings->Root().children())
            if (IsElement(item, "si")) FSharedStrings.append(item);
    for (pugi::xml_node entry : Child(workbookPart.Root(), "sheets").children()) {
        if (!IsElement(entry, "sheet")) continue;
        if (FWorkbook.Sheets.size() >= TWorkbookLimits::MaxSheets) return Fail(QStringLiteral("too many sheets"));
        // Every sheet entry gets a worksheet, a chart sheet an empty one. The code that edits rows
        // in place finds a sheet's part by its position among these entries, so skipping one would
        // send rows to the wrong sheet.
        TWorksheet& sheet = FWorkbook.Sheets.emplace_back();
        sheet.Name = AttributeText(entry, "name");
        const TPartRelation relation = relations.value(AttributeText(entry, "id"));
        if (relation.Type == u"worksheet") ReadSheet(relation.Target, sheet);
        if (!FLongCell.isEmpty()) return Fail(FLongCell);
        if (FBudget.Exhausted()) return Fail(QStringLiteral("more than %1 cells").arg(TWorkbookLimits::MaxCells));
        if (!FArchive.Error().isEmpty()) return Fail(FArchive.Error());
    }
    return {};
}

void TXlsxReader::ReadSheet(const QString& partName, TWorksheet& sheet) {
    const TXmlPart part(FArchive.Read(partName));
    int rowIndex = -1;
    for (pugi::xml_node row : Child(part.Root(), "sheetData").children()) {
        if (!IsElement(row, "row")) continue;
        // Row numbers are 1-based and optional, and a row never lands on or above the one before
        // it. After row 5 (index 4), a row without a number gets index 5, r="9" gets index 8, and
        // r="3" gets max(5, 2) = 5.
        rowIndex = std::max(rowIndex + 1, Attribute(row, "r").as_int(rowIndex + 2) - 1);
        if (rowIndex >= TWorkbookLimits::MaxRows || FBudget.Exhausted() || !FLongCell.isEmpty()) return;
        ReadRow(row, rowIndex, sheet);
    }
}

void TXlsxReader::ReadRow(pugi::xml_node row, int rowIndex, TWorksheet& sheet) {
    int column = -1;
    for (pugi::xml_node cell : row.children()) {
        if (!IsElement(cell, "c")) continue;
        // A cell without a usable reference follows the one before it: cells "A1", none, "E1" go
        // to columns 0, 1 and 4.
        const int referenced = ColumnOfReference(AttributeText(cell, "r"));
        column = referenced >= 0 ? referenced : column + 1;
        if (column >= TWorkbookLimits::MaxColumns) return;
        TWorkbookCell value = CellOf(cell);
        // Cells without content are dropped even when they carry a format, and take nothing from
        // the budget.
        if (value.Kind == TCellKind::Empty) continue;
        if (value.Text.size() > TWorkbookLimits::MaxCellText) {
            FLongCell = QStringLiteral("cell in row %1, column %2 of sheet <%3> is longer than %4 characters")
                            .arg(rowIndex + 1)
                            .arg(column + 1)
                            .arg(sheet.Name)
                            .arg(TWorkbookLimits::MaxCellText);
            return;
        }
        if (!FBudget.Take()) return;
        sheet.SetCell(rowIndex, column, std::move(value));
    }
}

// c -> [v] [is] with t = s (shared string) | inlineStr | str (formula text) | b | e (error) |
//      d (ISO date) | n (number, the default)
TWorkbookCell TXlsxReader::CellOf(pugi::xml_node cell) const {
    // A cell without the attribute uses format 0. Font is set before any text, because SetText
    // copies it into the runs that have no properties.
    const int formatIndex = Attribute(cell, "s").as_int();
    TWorkbookCell value;
    value.Font = FStyles.FontOf(formatIndex);
    value.Background = FStyles.BackgroundOf(formatIndex);
    const QString type = AttributeText(cell, "t");
    const QString content = NodeText(Child(cell, "v"));
    if (type == u"s") {
        bool ok = false;
        const int index = content.toInt(&ok);
        // An index outside the shared strings leaves the cell without content, and ReadRow then
        // drops it.
        if (ok && index >= 0 && index < FSharedStrings.size()) SetText(value, RichTextOf(FSharedStrings[index]));
    } else if (type == u"inlineStr") {
        SetText(value, RichTextOf(Child(cell, "is")));
    } else if (type == u"str" || type == u"e") {
        SetText(value, TRichText{content, {}});
    } else if (type == u"b") {
        value.Kind = TCellKind::Boolean;
        value.Number = content.trimmed() == u"1" ? 1 : 0;
        value.Text = value.Number != 0 ? QStringLiteral("True") : QStringLiteral("False");
    } else if (!content.isEmpty()) {
        bool ok = false;
        // Only type d is tried as an ISO date. If that fails the content is tried as a number, and
        // if that fails too it is kept as text, so nothing stored is lost.
        const std::optional<double> isoDate = type == u"d" ? DayNumberOfIsoText(content) : std::nullopt;
        value.Number = isoDate ? *isoDate : content.toDouble(&ok);
        if (!isoDate && !ok) {
            SetText(value, TRichText{content, {}});
            return value;
        }
        // Day 0 of the 1904 system is day 1462 of the 1900 one, so a stored 0 becomes 1462. Plain
        // numbers stay as they are, and so do ISO dates, which name their day in full. The shift
        // comes before the text is made from the number.
        if (FDate1904 && !isoDate && FStyles.Formats.value(formatIndex).IsDate) value.Number += 1462;
        value.Kind = (isoDate || FStyles.Formats.value(formatIndex).IsDate) ? TCellKind::Date : TCellKind::Number;
        value.Text = value.Kind == TCellKind::Date ? DayNumberText(value.Number) : GeneralNumberText(value.Number);
        const TCellFormat format = FStyles.Formats.value(formatIndex);
        value.NumberFormat = format.FormatCode;
        // The built-in id is handed on only when there is no format code, so a cell carries one or
        // the other.
        if (format.FormatCode.isEmpty()) value.BuiltInFormat = format.FormatId;
    }
    return value;
}

// An empty string leaves the cell's kind untouched, so ReadRow treats it like a cell without
// content. Runs with properties start from the workbook's default font, not from the cell's.
void TXlsxReader::SetText(TWorkbookCell& cell, const TRichText& rich) const {
    if (rich.Text.isEmpty()) return;
    cell.Kind = TCellKind::Text;
    cell.Text = rich.Text;
    for (const TRichText::TRunFormat& run : rich.Runs)
        cell.Runs.append({run.Start, run.Properties ? FontOf(run.Properties, FWorkbook.DefaultFont, FStyles.Theme) : cell.Font});
}

}  // namespace

// On failure the workbook keeps the sheets read up to that point, so its contents count only when
// the result is a success.
TResult<void> ReadXlsxWorkbook(TWorkbookArchive& archive, TWorkbook& workbook) {
    return TXlsxReader(archive, workbook).Read();
}

}  // namespace tavomir
