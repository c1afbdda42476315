// The ODS reader: the tables of content.xml with their cells (value types, repeated rows and
// cells, paragraphs and spans), and the cell and text styles of both style parts.
#include <QColor>
#include <QHash>
#include <QRegularExpression>

#include <functional>
#include <vector>

#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

// Style chains and nested spans deeper than this are hostile, not real.
constexpr int MaxNesting = 32;
// The count of a repeated space is a number in the file; the cap keeps one small element from
// asking for a huge string.
constexpr int MaxRepeatedSpaces = 1000;

// The properties a style sets; the rest come from its parent.
struct TOdsStyle {
    // The parent is kept by name and looked up only when a font or background is asked for, so a
    // style may stand in the file before its parent.
    QString Parent;
    // pugixml nodes are handles that do not own the document, so a style is usable only while the
    // part it was collected from is alive.
    pugi::xml_node TextProperties;
    pugi::xml_node CellProperties;
};

// Lays one style's text properties over a font. An attribute the style lacks leaves the font's
// value as it was, so calls made from the parent down to the child add up; one that is present
// sets its value both ways, so that a weight of "normal" in a child takes away a parent's bold.
void ApplyTextProperties(pugi::xml_node properties, TCellFont& font) {
    if (!properties) return;
    if (const QString weight = AttributeText(properties, "font-weight"); !weight.isEmpty())
        font.Bold = weight == u"bold" || weight.toInt() >= 600;
    if (const QString style = AttributeText(properties, "font-style"); !style.isEmpty())
        font.Italic = style == u"italic" || style == u"oblique";
    if (const QString underline = AttributeText(properties, "text-underline-style"); !underline.isEmpty())
        font.Underline = underline != u"none";
    if (const QString strike = AttributeText(properties, "text-line-through-style"); !strike.isEmpty())
        font.StrikeOut = strike != u"none";
    if (const QString position = AttributeText(properties, "text-position"); !position.isEmpty()) {
        // The first word is the shift and a second one, the size, is not used: "super 58%" and
        // "33% 58%" give superscript, "-33% 58%" gives subscript, and "0% 100%" sets the text back
        // on the line.
        const QString shift = position.section(u' ', 0, 0);
        font.Script = shift == u"super" || (shift.endsWith(u'%') && shift.chopped(1).toDouble() > 0)   ? TCellFont::SCRIPT_SUPER
                      : shift == u"sub" || (shift.endsWith(u'%') && shift.chopped(1).toDouble() < 0) ? TCellFont::SCRIPT_SUB
                                                                                                     : TCellFont::SCRIPT_NONE;
    }
    if (const QColor color = QColor::fromString(AttributeText(properties, "color")); color.isValid())
        font.Color = color.rgb() & 0xFFFFFF;
    // Only sizes in points are taken: "12pt" gives 12, while a size such as "120%" leaves the one
    // inherited so far.
    if (const QString size = AttributeText(properties, "font-size"); size.endsWith(u"pt"))
        font.Size = size.chopped(2).toDouble();
    if (const QString name = AttributeText(properties, "font-name"); !name.isEmpty()) font.Name = name;
}

// Reads one archive into one workbook. Read first gathers the styles of both parts, then takes the
// tables one by one: ReadTable lays out the rows, CellsOfRow the columns, and CellOf makes the
// value, with AppendText collecting its text and font runs. Fonts and backgrounds are worked out
// from FStyles for each cell, so the styles have to be complete before the first table is read.
class TOdsReader {
public:
    TOdsReader(TWorkbookArchive& archive, TWorkbook& workbook) : FArchive(archive), FWorkbook(workbook) {}

    TResult<void> Read();

private:
    void CollectStyles(pugi::xml_node container);
    TCellFont FontOfStyle(const QString& styleName) const;
    QRgb BackgroundOfStyle(const QString& styleName) const;
    void ReadTable(pugi::xml_node table, TWorksheet& sheet);
    using TRowCells = std::vector<std::pair<int, TWorkbookCell>>;
    // The cells of one row that hold values, by column.
    TRowCells CellsOfRow(pugi::xml_node row, const QStringList& columnStyles) const;
    TWorkbookCell CellOf(pugi::xml_node cell, const QString& styleName) const;
    void AppendText(pugi::xml_node node, const TCellFont& font, TWorkbookCell& cell, int depth) const;
    void StartRun(TWorkbookCell& cell, const TCellFont& font) const;

    // Both are references to the caller's objects, which have to outlive the reader.
    TWorkbookArchive& FArchive;
    TWorkbook& FWorkbook;
    QHash<QString, TOdsStyle> FStyles;
    TOdsStyle FDefaultCellStyle;
    // One budget for the whole workbook: cells taken by earlier sheets count against the later
    // ones.
    TCellBudget FBudget;
};

// Named, automatic and default styles of a styles container; later parts override earlier ones.
void TOdsReader::CollectStyles(pugi::xml_node container) {
    for (pugi::xml_node style : container.children()) {
        TOdsStyle entry{AttributeText(style, "parent-style-name"), Child(style, "text-properties"),
                        Child(style, "table-cell-properties")};
        if (IsElement(style, "style")) FStyles.insert(AttributeText(style, "name"), entry);
        else if (IsElement(style, "default-style") && AttributeText(style, "family") == u"table-cell")
            FDefaultCellStyle = entry;
    }
}

// The style's chain from the default style down to the style itself.
TCellFont TOdsReader::FontOfStyle(const QString& styleName) const {
    QList<pugi::xml_node> chain;
    QString name = styleName;
    // The depth limit also ends a chain whose styles name each other as parents. A name that is
    // not in FStyles ends the walk, so an unknown style gets the default cell style's font.
    for (int depth = 0; depth < MaxNesting && FStyles.contains(name); ++depth) {
        // On a const hash operator[] returns a copy, which this reference keeps alive to the end
        // of the loop's pass.
        const TOdsStyle& style = FStyles[name];
        // Prepending puts the topmost parent first, so that the style itself is applied last and
        // wins: "ce1" with the parent "Default" gives the chain Default, ce1.
        chain.prepend(style.TextProperties);
        name = style.Parent;
    }
    TCellFont font;
    // The base under all styles, for files whose default cell style names no font or size.
    font.Name = QStringLiteral("Liberation Sans");
    font.Size = 10;
    ApplyTextProperties(FDefaultCellStyle.TextProperties, font);
    for (pugi::xml_node properties : chain) ApplyTextProperties(properties, font);
    return font;
}

// Climbs from the style towards its parents and stops at the first colour found, so the nearest
// style wins without the chain that FontOfStyle builds; white when none names one.
QRgb TOdsReader::BackgroundOfStyle(const QString& styleName) const {
    QString name = styleName;
    for (int depth = 0; depth < MaxNesting && FStyles.contains(name); ++depth) {
        const TOdsStyle& style = FStyles[name];
        const QColor color = QColor::fromString(AttributeText(style.CellProperties, "background-color"));
        if (color.isValid()) return color.rgb() & 0xFFFFFF;
        name = style.Parent;
    }
    return 0xFFFFFF;
}

TResult<void> TOdsReader::Read() {
    // Both parts stay in scope to the end of the method because FStyles holds nodes of their
    // documents. Only content.xml is required; the check below does not ask for styles.xml.
    const TXmlPart stylesPart(FArchive.Read(QStringLiteral("styles.xml")));
    const TXmlPart contentPart(FArchive.Read(QStringLiteral("content.xml")));
    if (!contentPart.Ok() || !IsElement(contentPart.Root(), "document-content")) {
        return TResult<void>::Failed(FArchive.Error().isEmpty() ? QStringLiteral("no spreadsheet content in the archive")
                                                                : FArchive.Error());
    }
    // The order decides between styles of the same name: the automatic styles of content.xml come
    // last, since the cells read below refer to them.
    CollectStyles(Child(stylesPart.Root(), "styles"));
    CollectStyles(Child(stylesPart.Root(), "automatic-styles"));
    CollectStyles(Child(contentPart.Root(), "automatic-styles"));
    // Needs the styles collected above; without a style named "Default" it is the default cell
    // style over the built-in font.
    FWorkbook.DefaultFont = FontOfStyle(QStringLiteral("Default"));
    const pugi::xml_node spreadsheet = Child(Child(contentPart.Root(), "body"), "spreadsheet");
    for (pugi::xml_node table : spreadsheet.children()) {
        if (!IsElement(table, "table")) continue;
        if (FWorkbook.Sheets.size() >= TWorkbookLimits::MaxSheets) return TResult<void>::Failed(QStringLiteral("too many sheets"));
        TWorksheet& sheet = FWorkbook.Sheets.emplace_back();
        sheet.Name = AttributeText(table, "name");
        ReadTable(table, sheet);
        // ReadTable returns nothing and simply stops when the budget refuses a row, so the reason
        // for the stop is asked for here.
        if (FBudget.Exhausted())
            return TResult<void>::Failed(QStringLiteral("more than %1 cells").arg(TWorkbookLimits::MaxCells));
    }
    return {};
}

// A missing count means 1, and zero, negative or unreadable counts become 1 as well, so an element
// always takes up at least one place. Callers that count columns lower the result further to the
// columns left.
int RepeatCount(pugi::xml_node node, const char* attribute) {
    return std::clamp(Attribute(node, attribute).as_int(1), 1, TWorkbookLimits::MaxRows);
}

// The default cell style of each column, as far as columns reach.
void CollectColumnStyles(pugi::xml_node container, QStringList& styles) {
    for (pugi::xml_node child : container.children()) {
        if (IsElement(child, "table-column")) {
            // The list's index is the column number, so each repeat is written out: a column "ce1"
            // repeated twice and then "ce2" repeated three times give ce2 for columns 2 to 4. Once
            // the list is full the difference is 0 and nothing more is added.
            const int repeat = std::min(RepeatCount(child, "number-columns-repeated"),
                                        TWorkbookLimits::MaxColumns - int(styles.size()));
            for (int copy = 0; copy < repeat; ++copy) styles.append(AttributeText(child, "default-cell-style-name"));
        } else if (IsElement(child, "table-column-group") || IsElement(child, "table-header-columns") ||
                   IsElement(child, "table-columns")) {
            // Groups are entered where they stand, which keeps the list in the order of the
            // columns.
            CollectColumnStyles(child, styles);
        }
    }
}

// table -> {table-column | table-row | table-header-rows -> {table-row} | table-row-group ...}
void TOdsReader::ReadTable(pugi::xml_node table, TWorksheet& sheet) {
    QStringList columnStyles;
    CollectColumnStyles(table, columnStyles);
    QList<pugi::xml_node> rows;
    // A std::function, because the lambda has to call itself by name. It flattens header rows and
    // groups into one list in document order, on which the row numbers below rest.
    const std::function<void(pugi::xml_node, int)> collectRows = [&](pugi::xml_node container, int depth) {
        for (pugi::xml_node child : container.children()) {
            if (IsElement(child, "table-row")) rows.append(child);
            else if (depth < MaxNesting && (IsElement(child, "table-header-rows") || IsElement(child, "table-row-group") ||
                                            IsElement(child, "table-rows")))
                collectRows(child, depth + 1);
        }
    };
    collectRows(table, 0);
    int rowIndex = 0;
    for (pugi::xml_node row : rows) {
        const int repeat = RepeatCount(row, "number-rows-repeated");
        // The cells are built once and stored for each copy, so a repeated row costs its parsing
        // only once.
        const TRowCells cells = CellsOfRow(row, columnStyles);
        // Rows repeated to the end of the sheet are mostly empty: those only move the index.
        for (int copy = 0; copy < repeat && rowIndex < TWorkbookLimits::MaxRows && !cells.empty(); ++copy) {
            // Each copy is charged before it is stored, so a short file with large repeat counts
            // stops at the limit instead of filling memory first.
            if (!FBudget.Take(qint64(cells.size()))) return;
            for (const auto& [column, cell] : cells) sheet.SetCell(rowIndex + copy, column, cell);
        }
        // Empty rows count too, so that what follows a gap keeps its place: a first row repeated 3
        // times fills rows 0 to 2 and the next one is row 3.
        rowIndex += repeat;
        if (rowIndex >= TWorkbookLimits::MaxRows) return;
    }
}

TOdsReader::TRowCells TOdsReader::CellsOfRow(pugi::xml_node row, const QStringList& columnStyles) const {
    TRowCells cells;
    int column = 0;
    const QString rowStyle = AttributeText(row, "default-cell-style-name");
    for (pugi::xml_node cell : row.children()) {
        // Cells hidden under a merged one still take up columns; skipping them would shift the
        // rest of the row to the left.
        if (!IsElement(cell, "table-cell") && !IsElement(cell, "covered-table-cell")) continue;
        // The column is below the limit here, as the loop ends on reaching it, so at least one
        // copy remains.
        const int repeat = std::min(RepeatCount(cell, "number-columns-repeated"), TWorkbookLimits::MaxColumns - column);
        QString styleName = AttributeText(cell, "style-name");
        // The cell's own style comes first, then the row's default, then the column's. A column
        // beyond the list gives an empty name, which becomes "Default" on the next line.
        if (styleName.isEmpty()) styleName = rowStyle.isEmpty() ? columnStyles.value(column) : rowStyle;
        const TWorkbookCell value = CellOf(cell, styleName.isEmpty() ? QStringLiteral("Default") : styleName);
        // A cell without a value is dropped even when it has a style, but its columns are still
        // counted below.
        if (value.Kind != TCellKind::Empty)
            for (int copy = 0; copy < repeat; ++copy) cells.emplace_back(column + copy, value);
        column += repeat;
        if (column >= TWorkbookLimits::MaxColumns) break;
    }
    return cells;
}

// table-cell -> {text:p} with value-type float | percentage | currency (value) | date
//               (date-value) | time (time-value) | boolean (boolean-value) | string
TWorkbookCell TOdsReader::CellOf(pugi::xml_node cell, const QString& styleName) const {
    TWorkbookCell value;
    // Set before the paragraphs are read: AppendText takes this font for the text in front of the
    // first span.
    value.Font = FontOfStyle(styleName);
    value.Background = BackgroundOfStyle(styleName);
    bool firstParagraph = true;
    for (pugi::xml_node paragraph : cell.children()) {
        if (!IsElement(paragraph, "p") && !IsElement(paragraph, "h")) continue;
        if (!firstParagraph) value.Text += u'\n';
        firstParagraph = false;
        AppendText(paragraph, value.Font, value, 0);
    }
    // The typed value decides over the text shown: where a number is found, the paragraphs' text
    // is replaced.
    const QString type = AttributeText(cell, "value-type");
    std::optional<double> number;
    if (type == u"float" || type == u"percentage" || type == u"currency") {
        number = Attribute(cell, "value").as_double();
    } else if (type == u"date") {
        number = DayNumberOfIsoText(AttributeText(cell, "date-value"));
    } else if (type == u"time") {
        // PThhHmmMss.fffS
        const QString duration = AttributeText(cell, "time-value");
        // The time becomes a fraction of a day: PT12H30M00S is 45000 of 86400 seconds, about
        // 0.5208, and PT36H00M00S is 1.5. A duration that does not match leaves no number, and the
        // cell falls back to its text.
        static const QRegularExpression pattern(QStringLiteral("^-?PT?(\\d+)H(\\d+)M([\\d.]+)S$"));
        if (const QRegularExpressionMatch match = pattern.match(duration); match.hasMatch())
            number = (match.captured(1).toDouble() * 3600 + match.captured(2).toDouble() * 60 + match.captured(3).toDouble()) / 86400;
    } else if (type == u"boolean") {
        const bool truth = AttributeText(cell, "boolean-value") == u"true";
        value.Kind = TCellKind::Boolean;
        value.Number = truth ? 1 : 0;
        value.Text = truth ? QStringLiteral("True") : QStringLiteral("False");
        value.Runs.clear();
        return value;
    }
    if (number) {
        value.Kind = (type == u"date" || type == u"time") ? TCellKind::Date : TCellKind::Number;
        value.Number = *number;
        value.Text = value.Kind == TCellKind::Date ? DayNumberText(*number) : GeneralNumberText(*number);
        // The runs hold positions in the paragraphs' text, which has just been replaced.
        value.Runs.clear();
    } else if (!value.Text.isEmpty()) {
        value.Kind = TCellKind::Text;
    }
    // A span that closes the text leaves a run with nothing in it.
    while (!value.Runs.isEmpty() && value.Runs.last().Start >= value.Text.size()) value.Runs.removeLast();
    return value;
}

// A span's text in its own font; after it, the text goes on in the font around it.
void TOdsReader::StartRun(TWorkbookCell& cell, const TCellFont& font) const {
    const int start = int(cell.Text.size());
    // A run already starting here has no text yet, so its font is replaced. This happens when a
    // span opens the cell or directly follows another span.
    if (!cell.Runs.isEmpty() && cell.Runs.last().Start == start) cell.Runs.last().Font = font;
    else cell.Runs.append({start, font});
}

// p -> {text | s [c] | tab | line-break | span -> {...} | a -> {...}}; notes are no part of it.
void TOdsReader::AppendText(pugi::xml_node node, const TCellFont& font, TWorkbookCell& cell, int depth) const {
    for (pugi::xml_node child : node.children()) {
        // Looked at before each child, so the text ends after the child that crosses the limit and
        // is not cut exactly at it.
        if (cell.Text.size() > TWorkbookLimits::MaxCellText) return;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            cell.Text += QString::fromUtf8(child.value());
        } else if (IsElement(child, "s")) {
            cell.Text += QString(std::clamp(Attribute(child, "c").as_int(1), 1, MaxRepeatedSpaces), u' ');
        } else if (IsElement(child, "tab")) {
            cell.Text += u'\t';
        } else if (IsElement(child, "line-break")) {
            cell.Text += u'\n';
        } else if (depth < MaxNesting && IsElement(child, "span")) {
            // A copy of the surrounding font, so that nested spans add up: a bold span inside an
            // italic one is both.
            TCellFont spanFont = font;
            const QString styleName = AttributeText(child, "style-name");
            if (FStyles.contains(styleName)) ApplyTextProperties(FStyles[styleName].TextProperties, spanFont);
            // The first span needs a run for the text before it. "ab", a span "cd" and then "ef"
            // give runs at 0, 2 and 4: the cell's font, the span's and the cell's again. Cells
            // without spans keep an empty list.
            if (cell.Runs.isEmpty()) cell.Runs.append({0, cell.Font});
            StartRun(cell, spanFont);
            AppendText(child, spanFont, cell, depth + 1);
            // Returns to the surrounding font; if no text follows, CellOf removes this run.
            StartRun(cell, font);
        } else if (depth < MaxNesting && IsElement(child, "a")) {
            // A link's text joins the cell's in the font around it; its address is not kept.
            AppendText(child, font, cell, depth + 1);
        }
    }
}

}  // namespace

TResult<void> ReadOdsWorkbook(TWorkbookArchive& archive, TWorkbook& workbook) {
    // The reader lives for this one call, so its style nodes are gone together with the parts they
    // point into.
    return TOdsReader(archive, workbook).Read();
}

}  // namespace tavomir
