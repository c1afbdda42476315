// TDMExcelOEX: sheets of workbooks read into linked rows, and workbooks written.
#include "linking/TDMExcelOEX.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "deck/TDeckDrawingProperties.h"
#include "linking/LinkedValues.h"
#include "platform/FileOperations.h"
#include "platform/WorkbookFiles.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Each "off" text sits directly after its "on" text, because StyledPart and Wrapped find it as the
// "on" index plus one; the order must also match the layout of THtmlTags.
enum TStyleText : std::size_t {
    BOLD_ON = 0, BOLD_OFF, ITALIC_ON, ITALIC_OFF, UNDERLINE_ON, UNDERLINE_OFF, STRIKE_ON, STRIKE_OFF,
    SUPER_ON, SUPER_OFF, SUB_ON, SUB_OFF
};

// Halves round away from zero, so 10.5 becomes 11. FontTag compares sizes through this too: 11 and
// 11.25 count as the same size.
int WholeSize(double size) { return int(std::lround(size)); }

// The tag of a run in another font: what differs of name, size and colour, in that order.
QString FontTag(const TCellFont& run, const TCellFont& cell) {
    // The pieces are joined without a separator, and an empty tag means no visible difference. A
    // run that differs only in size, 12 against 10, gives "12".
    QString tag;
    if (run.Name != cell.Name) tag += run.Name;
    if (WholeSize(run.Size) != WholeSize(cell.Size)) tag += QString::number(WholeSize(run.Size));
    if (run.Color != cell.Color) tag += ColorToHex(PixelToColor(run.Color));
    return tag;
}

// The style texts of a font: the "on" texts before, the "off" texts after, each in the order
// bold, italic, strikeout, underline, vertical position.
QString StyledPart(const QString& part, const TCellFont& font, const THtmlTags& texts) {
    QString before;
    QString after;
    const auto add = [&](bool on, TStyleText onText) {
        if (!on) return;
        before += texts[onText];
        after += texts[onText + 1];
    };
    add(font.Bold, BOLD_ON);
    add(font.Italic, ITALIC_ON);
    add(font.StrikeOut, STRIKE_ON);
    add(font.Underline, UNDERLINE_ON);
    add(font.Script == TCellFont::SCRIPT_SUPER, SUPER_ON);
    add(font.Script == TCellFont::SCRIPT_SUB, SUB_ON);
    return before + part + after;
}

// A font tag excludes the style texts: with FontTags on, a bold run in another colour gets only
// the tag, while a bold run of the same name, size and colour falls through to StyledPart.
QString RunText(const QString& part, const TCellFont& runFont, const TCellFont& cellFont, const TSheetReadRules& rules) {
    const QString tag = rules.FontTags ? FontTag(runFont, cellFont) : QString();
    if (!tag.isEmpty()) return u'<' + tag + u'>' + part + QStringLiteral("</") + tag + u'>';
    return StyledPart(part, runFont, rules.StyleTexts);
}

// Takes an "_ON" index only; an "_OFF" one would pick the texts of the wrong pair.
QString Wrapped(const QString& text, const THtmlTags& texts, TStyleText onText) {
    return texts[onText] + text + texts[onText + 1];
}

}  // namespace

QString TaggedCellText(QString text, const TWorkbookCell& cell, const TSheetReadRules& rules) {
    QList<TTextRun> runs = cell.Runs;
    // Each run ends where the next begins, so they must be in order of Start. Of several runs with
    // the same Start the last in the list wins, since those before it span nothing and are
    // skipped.
    std::stable_sort(runs.begin(), runs.end(), [](const TTextRun& a, const TTextRun& b) { return a.Start < b.Start; });
    // From the last run to the first, so that each wrap leaves the positions before it alone.
    for (qsizetype index = runs.size() - 1; index >= 0; --index) {
        const qsizetype start = std::clamp<qsizetype>(runs[index].Start, 0, text.size());
        // In "H2O" with runs at 1 and 2, "O" is handled first, then "2" from 1 to 2, still at its
        // old place. The clamps keep a Start beyond the text from cutting outside it.
        const qsizetype end = index + 1 < runs.size() ? std::clamp<qsizetype>(runs[index + 1].Start, start, text.size()) : text.size();
        if (end <= start) continue;
        text = text.left(start) + RunText(text.mid(start, end - start), runs[index].Font, cell.Font, rules) + text.mid(end);
    }
    const THtmlTags& texts = rules.StyleTexts;
    const TCellFont& font = cell.Font;
    if (font.Bold) {
        // The runs bring their own bold through StyledPart, so the cell's bold covers only the
        // text before the first run. With a first run at 0 nothing is wrapped here.
        const qsizetype boldEnd = runs.isEmpty() ? text.size() : std::clamp<qsizetype>(runs.first().Start, 0, text.size());
        if (boldEnd > 0) text = Wrapped(text.left(boldEnd), texts, BOLD_ON) + text.mid(boldEnd);
    }
    // From here on each wrap encloses the whole text, runs included, so the later ones lie outside
    // the earlier ones.
    if (font.Italic) text = Wrapped(text, texts, ITALIC_ON);
    if (font.StrikeOut) text = Wrapped(text, texts, STRIKE_ON);
    if (font.Underline) text = Wrapped(text, texts, UNDERLINE_ON);
    if (font.Script == TCellFont::SCRIPT_SUPER) text = Wrapped(text, texts, SUPER_ON);
    if (font.Script == TCellFont::SCRIPT_SUB) text = Wrapped(text, texts, SUB_ON);
    return text;
}

namespace {

// One cell as a linked value.
class TSheetCellReader {
public:
    // The rules are held by reference and must outlive the reader.
    TSheetCellReader(const TSheetReadRules& rules, bool fromOds) : FRules(rules), FFromOds(fromOds) {}

    QString Value(const TWorkbookCell& cell, bool headerRow) const {
        QString value = FRules.Unicode ? UnicodeValue(cell, headerRow) : cell.Text;
        // The decimals an ODS number brings along when it has none.
        if (FFromOds && value.endsWith(QStringLiteral(".00"))) value.chop(3);
        // SheetSource joins the values with tabs, so a tab left inside one would shift the columns
        // after it. An empty TabText simply removes them.
        value.replace(u'\t', FRules.TabText);
        // Each pair works on the result of the one before: "a" to "b", then "b" to "c", turns "a"
        // into "c". An empty search text is skipped, as QString would insert the replacement
        // around every character.
        for (const auto& [from, to] : FRules.Replacements)
            if (!from.isEmpty()) value.replace(from, to);
        return ConvertLinkedValue(value, FRules.LineBreakText, FRules.CodeChars, FRules.RestoreGreater, FRules.RestoreLess);
    }

private:
    QString UnicodeValue(const TWorkbookCell& cell, bool headerRow) const {
        QString value = cell.Text;
        // Tested before IsNumeric so that a boolean gives its configured text rather than a
        // number; any Number but 0 counts as true.
        if (cell.Kind == TCellKind::Boolean) value = cell.Number != 0 ? FRules.TrueText : FRules.FalseText;
        else if (cell.IsNumeric()) value = GeneralNumberText(cell.Number);
        // Field names in the header row stay free of tags. The test is on the cell's own Text, so
        // a cell without text gets no tags around nothing.
        if (!headerRow && !cell.Text.isEmpty()) value = TaggedCellText(value, cell, FRules);
        // Comes after the tagging, because the run positions count characters of the text before
        // entities are put in.
        return WideToHexEntities(value);
    }

    const TSheetReadRules& FRules;
    bool FFromOds;
};

void AppendCellLists(const TWorkbookCell& cell, std::array<QString, CELL_LIST_COUNT>& row) {
    row[CELLS_FONT_COLOR] += ColorToHex(PixelToColor(cell.Font.Color));
    row[CELLS_BACK_COLOR] += ColorToHex(PixelToColor(cell.Background));
    row[CELLS_FONT_NAME] += cell.Font.Name;
    row[CELLS_FONT_SIZE] += QString::number(WholeSize(cell.Font.Size));
}

TLinkedSource SheetSource(const TWorkbook& workbook, const TWorksheet& sheet, const TSheetCellReader& reader) {
    TLinkedSource source = TabSeparatedSource();
    const int rowCount = sheet.RowCount();
    const int columnCount = sheet.ColumnCount();
    // Stands in for cells the sheet does not store, so that every row has all columns and the
    // lists still get a colour, name and size there.
    const TWorkbookCell emptyCell = workbook.EmptyCell();
    for (int row = 0; row < rowCount; ++row) {
        QString text;
        std::array<QString, CELL_LIST_COUNT> lists;
        for (int column = 0; column < columnCount; ++column) {
            const TWorkbookCell* stored = sheet.Cell(row, column);
            const TWorkbookCell& cell = stored ? *stored : emptyCell;
            // Text and lists get their separators together: three columns always give two tabs,
            // even when empty, so a column has the same position in all of them.
            if (column > 0) {
                text += u'\t';
                for (QString& list : lists) list += u'\t';
            }
            text += reader.Value(cell, row == 0);
            AppendCellLists(cell, lists);
        }
        source.Rows.append(text);
        // One entry per row in each list, header included, keeps CellLists[kind] parallel to Rows.
        for (std::size_t kind = 0; kind < lists.size(); ++kind) source.CellLists[kind].append(lists[kind]);
    }
    return source;
}

}  // namespace

// Replacements, RestoreLess and RestoreGreater keep the defaults of TSheetReadRules here; a caller
// that needs others sets them afterwards.
TSheetReadRules SheetReadRulesOfLink(const TDeckLink& link) {
    TSheetReadRules rules;
    rules.Unicode = link.LinkUnicode;
    rules.FontTags = link.LinkFont;
    rules.TrueText = link.LinkTrueText;
    rules.FalseText = link.LinkFalseText;
    rules.TabText = link.LinkTab;
    rules.LineBreakText = link.LinkNewLine;
    rules.CodeChars = link.LinkEncodeChars;
    rules.StyleTexts = link.InlineStyleTags;
    return rules;
}

TLinkedSource TabSeparatedSource() {
    TLinkedSource source;
    source.Separator = u'\t';
    return source;
}

TSheetRead TDMExcelOEX::ReadSheet(const QString& fileName, const QString& sheetName, const TSheetReadRules& rules) {
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    if (!read) return TSheetRead::Failed(read.Reason());
    const TWorksheet* sheet = read.Value().FindSheet(sheetName);
    // A successful result without rows, so the caller can tell a missing sheet from an unreadable
    // file.
    if (!sheet) return TabSeparatedSource();
    // SheetSource visits the full rectangle, empty cells too, so the limit applies to rows times
    // columns: 100,000 by 60 is refused. Widening first matters, as 1,048,576 by 16,384 would
    // overflow an int.
    if (qint64(sheet->RowCount()) * sheet->ColumnCount() > MaxSheetArea)
        return TSheetRead::Failed(QStringLiteral("sheet <%1> spans more than %2 cells").arg(sheet->Name).arg(MaxSheetArea));
    TLinkedSource source = SheetSource(read.Value(), *sheet, TSheetCellReader(rules, LowerFileExt(fileName) == u".ods"));
    source.Notice = read.Value().Notice;
    return source;
}

}  // namespace tavomir
