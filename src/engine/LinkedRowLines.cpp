// Row references in the validated lines: finding the linked sequences a line's parameters hold,
// and writing them out again.
#include "engine/LinkedRowLines.h"

#include <QHash>

#include <algorithm>
#include <array>

#include "deck/TDeck.h"
#include "linking/TrimUnlessMarked.h"
#include "vocabulary/SharedTexts.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Directives whose executors read their parameters as the card's element of each sequence over
// the line's own range (parameter 0), which is what a row read by number gives them: the text,
// the shapes, curves and fills with their colours, the picture's file name and place, the tint.
// STAR and POLYGON take their side rules (the parameter after the side schema) whole, as written,
// so that parameter keeps its sequence.
struct TRowReader {
    QStringView Directive;
    int WholeParameter = -1;  // the parameter read whole; -1 for none
};

constexpr std::array<TRowReader, 18> RowReaders{{
    {u"TEXT"},   {u"RECTANGLE"}, {u"ROUNDRECT"}, {u"RHOMBUS"}, {u"CIRCLE"},  {u"ELLIPSE"},
    {u"TRIANGLE"}, {u"LINE"},    {u"LINERECT"},  {u"PIE"},     {u"POLY"},    {u"BEZIER"},
    {u"BEZIERS"}, {u"FILL"},     {u"IMAGE"},     {u"COLOR"},   {u"STAR", 13}, {u"POLYGON", 18},
}};

const TRowReader* RowReaderOf(QStringView name) {
    const auto found = std::find_if(RowReaders.begin(), RowReaders.end(),
                                    [name](const TRowReader& reader) { return reader.Directive == name; });
    return found == RowReaders.end() ? nullptr : &*found;
}

// The number of the parameter that starts at position: the commas outside quotes after the
// equals sign and before it.
int ParameterIndexAt(const QString& text, qsizetype equals, qsizetype position) {
    int index = 0;
    bool quoted = false;
    for (qsizetype at = equals + 1; at < position; ++at) {
        if (text[at] == u'"') quoted = !quoted;
        else if (text[at] == u',' && !quoted) ++index;
    }
    return index;
}

bool IsBlankAt(const QString& text, qsizetype index) { return text[index] == u' '; }

// Whether the group between open and close is a whole parameter after the first: a comma
// outside quotes before it and a comma or the end after it, with blanks alone between.
bool IsWholeParameter(const QString& text, qsizetype open, qsizetype close) {
    qsizetype before = open - 1;
    while (before >= 0 && IsBlankAt(text, before)) --before;
    if (before < 0 || text[before] != u',' || QStringView(text).first(before).count(u'"') % 2 != 0) return false;
    qsizetype after = close + 1;
    while (after < text.size() && IsBlankAt(text, after)) ++after;
    return after == text.size() || text[after] == u',';
}

class TRowNamer {
public:
    explicit TRowNamer(TDeck& deck) : FDeck(deck) {
        for (const TLabel& label : deck.Labels())
            if (label.Rows && RowsReadOneByOne(*label.Rows)) FRowsBySequence.insert(label.Rows->join(u'|'), label.Rows);
    }

    bool HasRows() const { return !FRowsBySequence.isEmpty(); }

    // The line with its linked sequences named by reference; the line itself when it has none
    // or is read in a way a reference would change.
    QString Named(const QString& text) {
        const qsizetype equals = text.indexOf(u'=');
        const TRowReader* reader =
            equals < 0 ? nullptr : RowReaderOf(TrimUnlessMarked(QStringView(text).first(equals)).toUpper());
        if (!reader || !text.contains(GroupOpenMarker) || IsReadAsText(text, equals)) return text;
        QString named;
        qsizetype from = 0;
        for (qsizetype open = text.indexOf(GroupOpenMarker); open >= 0; open = text.indexOf(GroupOpenMarker, open + 1)) {
            const qsizetype close = text.indexOf(GroupCloseMarker, open + 1);
            if (close < 0) break;
            if (reader->WholeParameter >= 0 && ParameterIndexAt(text, equals, open) == reader->WholeParameter) continue;
            const qsizetype group = GroupFor(text, open, close);
            if (group < 0) continue;
            named += QStringView(text).sliced(from, open - from);
            named += RowReference(group);
            from = close + 1;
            open = close;
        }
        if (from == 0) return text;
        named += QStringView(text).sliced(from);
        return CountOccurrences(u" 000 ", named) == CountOccurrences(u" 000 ", text) ? named : text;
    }

private:
    // A line whose parameters the line loop reads as a whole on every card.
    bool IsReadAsText(const QString& text, qsizetype equals) const {
        const QString parameters = text.mid(equals + 1);
        return HasLabelFunction(parameters, true, FDeck.Run().Comments) || HasSemicolonOutsideQuotes(parameters) ||
               text.contains(FDeck.Run().Markers.FrameNameChar) || !FDeck.FrameReferenceLog().RowsIn(text).empty();
    }

    // The number of the run's group for the linked rows the group spells; -1 when it spells none.
    qsizetype GroupFor(const QString& text, qsizetype open, qsizetype close) {
        const qsizetype nested = text.indexOf(GroupOpenMarker, open + 1);
        if ((nested >= 0 && nested < close) || !IsWholeParameter(text, open, close)) return -1;
        QString sequence = text.mid(open + 1, close - open - 1);
        const bool quoted = sequence.size() >= 2 && IsQuoted(sequence);
        if (quoted) sequence = sequence.sliced(1, sequence.size() - 2);
        const TLabelRows rows = FRowsBySequence.value(sequence);
        if (!rows) return -1;
        TRowGroups& groups = FDeck.Run().RowGroups;
        for (std::size_t known = 0; known < groups.size(); ++known)
            if (groups[known].Rows == rows && groups[known].Quoted == quoted) return static_cast<qsizetype>(known);
        groups.push_back({rows, quoted});
        return static_cast<qsizetype>(groups.size()) - 1;
    }

    TDeck& FDeck;
    QHash<QString, TLabelRows> FRowsBySequence;
};

}  // namespace

void NameLinkedRowsInLines(TDeck& deck) {
    TRowNamer namer(deck);
    if (!namer.HasRows()) return;
    for (qsizetype index = 0; index < deck.ScriptLines().size(); ++index) {
        const QString& text = deck.ScriptLines()[index].Text;
        QString named = namer.Named(text);
        if (!IsSameSharedText(named, text)) deck.SetScriptLineText(index, named);
    }
}

TScriptLines LinesWithJoinedRows(const TDeck& deck) {
    const TRowGroups& groups = deck.CardState().Carried.Run.RowGroups;
    TScriptLines lines = deck.ScriptLines();
    if (groups.empty()) return lines;
    for (TScriptLine& line : lines)
        if (line.Text.contains(RowReferenceOpen)) line.Text = ReplaceRowReferences(line.Text, groups, JoinedRowGroup);
    return lines;
}

}  // namespace tavomir
