// Reading the body of a VISUAL block into the visual editor's objects and frames.
#include "visual/TVisualBlockReader.h"

#include <algorithm>
#include <optional>

#include "visual/TVisualEditorState.h"
#include "visual/VisualParamItems.h"
#include "visual/VisualPlaces.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// How a directive's parameters are laid out, by the tool it makes.
enum class TLineLayout {
    Shape,             // range, x, y, width, height, others
    TwoPoints,         // range, x1, y1, x2, y2, others
    PointAndExtent,    // range, x, y, signed width, signed height, others
    TextReplayed,      // range, data, x, y, width, height, others; definitions before it apply
    TextAlone,         // the same, drawn without the definitions before it
    RangedDefinition,  // range, others
    Definition,        // others
};

// Rows are matched by directive name; the tool number is looked up separately in VisualToolsTable,
// so the order of rows here carries no meaning.
struct TReadingRow {
    const char16_t* Directive;
    TLineLayout Layout;
};

constexpr TReadingRow ReadingTable[] = {
    {u"BUTTON", TLineLayout::Shape},
    {u"CIRCLE", TLineLayout::Shape},
    {u"ELLIPSE", TLineLayout::Shape},
    {u"GRID", TLineLayout::Shape},
    {u"HEXGRID", TLineLayout::Shape},
    {u"PIE", TLineLayout::Shape},
    {u"POLYGON", TLineLayout::Shape},
    {u"RECTANGLE", TLineLayout::Shape},
    {u"RHOMBUS", TLineLayout::Shape},
    {u"ROUNDRECT", TLineLayout::Shape},
    {u"STAR", TLineLayout::Shape},
    {u"LINE", TLineLayout::TwoPoints},
    {u"TRACK", TLineLayout::TwoPoints},
    {u"LINERECT", TLineLayout::PointAndExtent},
    {u"TRACKRECT", TLineLayout::PointAndExtent},
    {u"HTMLTEXT", TLineLayout::TextReplayed},
    {u"ICONS", TLineLayout::TextReplayed},
    {u"SYMBOL", TLineLayout::TextReplayed},
    {u"TEXT", TLineLayout::TextReplayed},
    {u"TEXTFONT", TLineLayout::TextReplayed},
    {u"HTMLFILE", TLineLayout::TextAlone},
    {u"IMAGE", TLineLayout::TextAlone},
    {u"QRCODE", TLineLayout::TextAlone},
    {u"RTFFILE", TLineLayout::TextAlone},
    {u"RTFTEXT", TLineLayout::TextAlone},
    {u"VECTOR", TLineLayout::TextAlone},
    {u"BRUSH", TLineLayout::RangedDefinition},
    {u"EDGE", TLineLayout::RangedDefinition},
    {u"FONTRANGE", TLineLayout::RangedDefinition},
    {u"HTMLIMAGE", TLineLayout::RangedDefinition},
    {u"HTMLKEY", TLineLayout::RangedDefinition},
    {u"ICON", TLineLayout::RangedDefinition},
    {u"ENDLAYER", TLineLayout::Definition},
    {u"FONT", TLineLayout::Definition},
    {u"HTMLBORDER", TLineLayout::Definition},
    {u"HTMLFONT", TLineLayout::Definition},
    {u"HTMLMARGINS", TLineLayout::Definition},
    {u"IMAGEFILTER", TLineLayout::Definition},
    {u"LAYER", TLineLayout::Definition},
};

// The two background rows of the tool table are the editor's own, never a line of the block.
constexpr int FirstBlockTool = 2;

struct TReading {
    std::uint8_t Tool;
    TLineLayout Layout;
};

// A directive counts only when both tables know it: the row here gives the layout, the tool table
// gives the number. The comparison is case-sensitive, which is why ReadLine upper-cases the name
// first.
std::optional<TReading> FindReading(const QString& name) {
    for (const TReadingRow& row : ReadingTable) {
        if (name != QStringView(row.Directive)) continue;
        for (int tool = FirstBlockTool; tool < VisualToolsCount; ++tool)
            if (name == QStringView(VisualToolsTable[tool].Directive)) return TReading{std::uint8_t(tool), row.Layout};
    }
    return std::nullopt;
}

bool IsText(TLineLayout layout) { return layout == TLineLayout::TextReplayed || layout == TLineLayout::TextAlone; }
bool IsDrawing(TLineLayout layout) {
    return layout != TLineLayout::RangedDefinition && layout != TLineLayout::Definition;
}
bool HasRange(TLineLayout layout) { return layout != TLineLayout::Definition; }

// Gives the index of the first item after the fixed ones. Text has range, data and four position
// items, so 6; other drawings lack the data item, so 5; a ranged definition has just its range, so
// 1.
int FirstOtherItem(TLineLayout layout) {
    if (IsText(layout)) return 6;
    if (IsDrawing(layout)) return 5;
    return layout == TLineLayout::RangedDefinition ? 1 : 0;
}

bool IsDataDirective(const QString& name) {
    const std::optional<TReading> reading = FindReading(name);
    return reading && IsText(reading->Layout);
}

// "1-{(" label ")}": the cards up to the label's count, which the build works out.
bool IsExpressionRange(const QString& item) {
    return item.startsWith(QStringLiteral("1-{(")) && item.endsWith(QStringLiteral(")}"));
}

// The range, then what follows the first ")}" of the text (and a double quote right after it).
QString ReplaceRangeSpan(const QString& text, const QString& range) {
    // With the range 1-60, the text "1-{([N])}",A,0 becomes 1-60,A,0: the search ends after the
    // first closing pair, and the quote behind it goes too. Text without that pair comes back
    // unchanged.
    const qsizetype end = text.indexOf(QStringLiteral(")}"));
    if (end < 0) return text;
    qsizetype rest = end + 2;
    if (rest < text.size() && text[rest] == u'"') ++rest;
    return range + text.mid(rest);
}

bool IsLabelOrExpression(const QString& item) {
    // Only the presence of both characters of a pair is tested, not their order or what stands
    // between them.
    return (item.contains(u'[') && item.contains(u']')) || (item.contains(u'{') && item.contains(u'}'));
}

// The lines of the text; a line break at the very end opens no further line.
QStringList BlockLines(const QString& text) {
    QString normalized = text;
    // CR LF has to be replaced before a lone CR, or each CR LF would turn into two line breaks and
    // add an empty line.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    QStringList lines = normalized.split(u'\n');
    // Only one empty entry is removed, so a blank line before the final break survives. An empty
    // text splits into a single empty entry and so yields no lines.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

void TVisualBlockReader::Load(const QString& blockText) {
    // The user's switches are saved here and put back once the objects have been made. AddLine
    // goes straight to ReadLine and so works with the switches as they stand.
    const bool snapGrid = FState.SnapGrid();
    const bool sizeGrid = FState.SizeGrid();
    // An object read without markers gets its snap switches off.
    FState.SetSnapGrid(false);
    FState.SetSizeGrid(false);
    FState.ClearFrameBox();

    const QStringList lines = BlockLines(blockText);
    // The first line not yet given to an object or a frame.
    int unclaimed = 0;
    for (int lineIndex = 0; lineIndex < lines.size(); ++lineIndex) {
        // A null result leaves the line unclaimed, so it is handed over with the next object or,
        // after the last one, with the tail.
        const TVisualObject* made = ReadLine(lines, lineIndex);
        if (made == nullptr) continue;
        const QStringList asRead = LinesAsRead(lines, lineIndex);
        const int firstOwn = lineIndex + 1 - int(asRead.size());
        // The lower bound of 0 matters because mid takes a negative count as everything up to the
        // end.
        FState.RememberReadLines(*made, lines.mid(unclaimed, std::max(firstOwn - unclaimed, 0)), asRead);
        unclaimed = lineIndex + 1;
    }
    const QString trailing = TrailingComment(lines);
    if (!trailing.isEmpty()) FState.SetTailComments(trailing);

    FState.RefreshCardChecks();
    FState.RenderDynamicObjects();
    FState.ClearSelection();
    QStringList frameNames;
    for (const TVisualFrame& frame : FState.Frames()) frameNames.append(frame.Name);
    FillComboWithPrefixes(FState.FrameGroups(), frameNames);
    FState.SetSnapGrid(snapGrid);
    FState.SetSizeGrid(sizeGrid);
    FState.ResetPlacement();
    // Whatever follows the last object or frame is passed on as the tail, including dropped lines
    // and trailing comments.
    FState.NoteBlockRead(lines, lines.mid(unclaimed));
}

// line -> name "=" params [inline mark comment] | "<" frame ">" "=" x "," y "," width "," height
const TVisualObject* TVisualBlockReader::ReadLine(const QStringList& lines, int lineIndex) {
    QString line = lines[lineIndex];
    if (line.trimmed().isEmpty() || IsCommentLine(line)) return nullptr;
    const QString comment = CommentAbove(lines, lineIndex);

    QString inlineComment;
    const TVisualDeckFacts& facts = FState.DeckFacts();
    // The inline comment is cut off before the line is split, so its text cannot end up among the
    // parameters.
    if (!facts.CommentMark().isEmpty()) {
        const qsizetype mark = line.indexOf(facts.InlineCommentMark());
        if (mark >= 0) {
            inlineComment = line.mid(mark + facts.InlineCommentMark().size());
            line.truncate(mark);
        }
    }
    // Only the first equals sign separates, so text = 1-3,a=b gives the name TEXT and the
    // parameters 1-3,a=b. A line without one is all name, with empty parameters.
    const qsizetype equals = line.indexOf(u'=');
    const QString name = (equals < 0 ? line : line.left(equals)).trimmed().toUpper();
    QString params = equals < 0 ? QString() : line.mid(equals + 1).trimmed();
    // Stays -1, meaning no frame, unless ExpandFrameRefs sets it; the value goes into the object's
    // request.
    int frameIndex = -1;
    params = FState.ExpandFrameRefs(params, frameIndex);
    TParamItems items = SplitParamItems(params);

    if (name.size() >= 2 && name.startsWith(u'<') && name.endsWith(u'>')) {
        // A frame needs exactly four items. With another count nothing is added and the line
        // counts as one that made nothing.
        if (items.Count() != 4) return nullptr;
        FState.AddFrame(name.mid(1, name.size() - 2), items.Values);
        return FState.Frames().back().Object;
    }
    QString keptRange;
    if (items.Count() > 0) {
        // For text directives this spelling is replaced in the values, the written items and
        // params alike, so that the three agree. It must happen before KeepLiteralRange, whose
        // brace test would otherwise keep the range as written. Other directives skip this and do
        // have it kept.
        if (IsDataDirective(name) && IsExpressionRange(items.Values[0])) {
            const QString allCards = FState.AllCardsRange();
            items.Values[0] = allCards;
            items.Written[0] = allCards;
            params = ReplaceRangeSpan(params, allCards);
        }
        JoinOpenFirstItem(items);
        keptRange = KeepLiteralRange(items);
    }

    const std::optional<TReading> reading = FindReading(name);
    // An unknown directive is turned away before any request is built, so no object is added for
    // it.
    if (!reading) return nullptr;
    const TLineLayout layout = reading->Layout;
    const bool drawing = IsDrawing(layout);
    // Text layouts have their data at index 1, which moves x to index 2.
    const int firstPosition = IsText(layout) ? 2 : 1;

    TVisualObjectRequest request;
    request.Tool = reading->Tool;
    // A definition without a range of its own applies to all cards. For the others, value(0) gives
    // an empty string when there are no items at all.
    request.Range = HasRange(layout) ? items.Values.value(0) : FState.AllCardsRange();
    request.FrameIndex = frameIndex;
    if (layout == TLineLayout::TextAlone)
        request.ReplayIndex = -1;
    else
        request.ReplayIndex = drawing ? int(FState.Commands().size()) - 1 : 0;
    if (drawing) {
        request.CardNumber = FState.CurrentCard();
        request.FullParams = params;
        // One label or expression among the four position items is enough to keep all four as
        // written. Items that are missing read as empty strings and do not count.
        bool literal = false;
        for (int index = firstPosition; index < firstPosition + 4; ++index)
            literal = literal || IsLabelOrExpression(items.Values.value(index));
        if (literal) request.LiteralCoords = items.WrittenSlice(firstPosition, 4);
    }
    if (layout == TLineLayout::TwoPoints || layout == TLineLayout::PointAndExtent)
        request.Direction = LineDirection(items.Values, firstPosition, layout == TLineLayout::TwoPoints);
    if (HasRange(layout)) request.RangeText = keptRange;
    request.InlineComment = inlineComment;
    request.Comment = comment;
    request.OtherParams = items.WrittenFrom(FirstOtherItem(layout));
    if (IsText(layout)) request.Data = items.Values.value(1);
    return &FState.AddObject(request);
}

QStringList TVisualBlockReader::LinesAsRead(const QStringList& lines, int lineIndex) const {
    // Walks up over the unbroken run of comment lines. With comments at 2 and 3 and the directive
    // at 4, first is 2 and three lines are returned.
    int first = lineIndex;
    while (first > 0 && IsCommentLine(lines[first - 1])) --first;
    return lines.mid(first, lineIndex - first + 1);
}

QString TVisualBlockReader::KeepLiteralRange(TParamItems& items) const {
    // Needs at least one item, which ReadLine checks before calling.
    const QString range = items.Values[0];
    const bool labelRange = range.toUpper().contains(QStringLiteral("LABELRANGE("));
    const bool bracketed = range.contains(u'[') && range.contains(u']');
    const bool braced = range.contains(u'{') && range.contains(u'}');
    // Brackets inside a LABELRANGE( call do not make the range literal by themselves, but a pair
    // of braces does so in any case.
    if (!((!labelRange && bracketed) || braced)) return {};
    // The range as written goes back into the script; the editor works with what it stands for.
    const QString kept = items.Written[0];
    const std::optional<QString> labelValue = IsInBrackets(range) ? FState.LabelValue(range) : std::nullopt;
    // Only the value is replaced; the written item stays. If the label [A] holds "1-5" in quotes,
    // the value becomes 1-5; a range that is not a single bracketed label, or a label without a
    // value, falls back to all cards.
    items.Values[0] = labelValue ? StripOuterQuotes(*labelValue) : FState.AllCardsRange();
    return kept;
}

QString TVisualBlockReader::CommentAbove(const QStringList& lines, int lineIndex) const {
    QStringList comment;
    // The walk goes upwards, so each line is prepended to restore reading order. The first
    // character of each line is dropped as its mark.
    for (int above = lineIndex - 1; above >= 0 && IsCommentLine(lines[above]); --above)
        comment.prepend(lines[above].mid(1));
    return comment.join(CommentLineBreak);
}

QString TVisualBlockReader::TrailingComment(const QStringList& lines) const {
    // The index is one past the last line, which works because CommentAbove reads only the lines
    // above it. If the last line is not a comment, the result is empty.
    return CommentAbove(lines, int(lines.size()));
}

bool TVisualBlockReader::IsCommentLine(const QString& line) const {
    return FState.DeckFacts().Comments.IsCommentLine(line);
}

}  // namespace tavomir
