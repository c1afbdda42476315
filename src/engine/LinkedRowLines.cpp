// Row references in the validated lines: finding the linked sequences a line's parameters hold,
// and writing them out again.
#include "engine/LinkedRowLines.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <optional>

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
// so that parameter keeps its sequence. A text in quotes may hold sequences among its words
// ("Power [Power]"): TEXT and HTMLTEXT take the card's element of each before anything else reads
// the text, so each card may read those rows by number too. HTMLTEXT reads its other parameters
// in ways of their own, so only its text names rows.
struct TRowReader {
    QStringView Directive;
    int WholeParameter = -1;  // the parameter read whole; -1 for none
    int TextParameter = -1;   // the text in quotes whose sequences may be named; -1 for none
    bool TextOnly = false;    // no other parameter names rows
};

constexpr std::array<TRowReader, 19> RowReaders{{
    {u"TEXT", -1, 1}, {u"RECTANGLE"}, {u"ROUNDRECT"}, {u"RHOMBUS"}, {u"CIRCLE"},  {u"ELLIPSE"},
    {u"TRIANGLE"}, {u"LINE"},    {u"LINERECT"},  {u"PIE"},     {u"POLY"},    {u"BEZIER"},
    {u"BEZIERS"}, {u"FILL"},     {u"IMAGE"},     {u"COLOR"},   {u"STAR", 13}, {u"POLYGON", 18},
    {u"HTMLTEXT", -1, 1, true},
}};

const TRowReader* RowReaderOf(QStringView name) {
    const auto found = std::find_if(RowReaders.begin(), RowReaders.end(),
                                    [name](const TRowReader& reader) { return reader.Directive == name; });
    return found == RowReaders.end() ? nullptr : &*found;
}

bool IsBlankAt(const QString& text, qsizetype index) { return text[index] == u' '; }

// The parameter that holds position: its number (the commas outside quotes after the equals
// sign and before it), where it begins and where it ends (one past its last character).
struct TParameterSpan {
    int Index = 0;
    qsizetype Begin = 0;
    qsizetype End = 0;
};

TParameterSpan ParameterAt(const QString& text, qsizetype equals, qsizetype position) {
    TParameterSpan span{0, equals + 1, text.size()};
    bool quoted = false;
    for (qsizetype at = equals + 1; at < text.size(); ++at) {
        if (text[at] == u'"') {
            quoted = !quoted;
        } else if (text[at] == u',' && !quoted) {
            if (at >= position) {
                span.End = at;
                break;
            }
            ++span.Index;
            span.Begin = at + 1;
        }
    }
    return span;
}

// Whether a text parameter is one quoted text whose groups stand side by side: the quotes at its
// ends are its only ones, and no group opens inside another. Its card's element is then the text
// with each group's element for the card in its place, whichever groups were taken out first.
bool IsQuotedTextOfFlatGroups(QStringView parameter) {
    parameter = parameter.trimmed();
    if (parameter.size() < 2 || !IsQuoted(parameter) || parameter.count(u'"') != 2) return false;
    bool open = false;
    for (const QChar character : parameter) {
        if (character == GroupOpenMarker) {
            if (open) return false;
            open = true;
        } else if (character == GroupCloseMarker) {
            if (!open) return false;
            open = false;
        }
    }
    return !open;
}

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
            const TParameterSpan parameter = ParameterAt(text, equals, open);
            if (parameter.Index == reader->WholeParameter) continue;
            const bool inText = parameter.Index == reader->TextParameter;
            if (reader->TextOnly && !inText) continue;
            const QStringView parameterText = QStringView(text).sliced(parameter.Begin, parameter.End - parameter.Begin);
            const qsizetype group = GroupFor(text, open, close, inText ? std::optional(parameterText) : std::nullopt);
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
    // A group in a text parameter (textParameter, when given) may also stand among the words of
    // the text in quotes.
    qsizetype GroupFor(const QString& text, qsizetype open, qsizetype close, std::optional<QStringView> textParameter) {
        const qsizetype nested = text.indexOf(GroupOpenMarker, open + 1);
        if (nested >= 0 && nested < close) return -1;
        if (IsWholeParameter(text, open, close)) return KnownGroup(text.mid(open + 1, close - open - 1), false);
        if (!textParameter || !IsQuotedTextOfFlatGroups(*textParameter)) return -1;
        return KnownGroup(text.mid(open + 1, close - open - 1), true);
    }

    // The group of the rows the sequence spells. Within a text each card's element replaces the
    // group's content trimmed, so rows that a trim would change are not named there.
    qsizetype KnownGroup(QString sequence, bool inText) {
        const bool quoted = !inText && sequence.size() >= 2 && IsQuoted(sequence);
        if (quoted) sequence = sequence.sliced(1, sequence.size() - 2);
        if (inText && QStringView(sequence).trimmed().size() != sequence.size()) return -1;
        const TLabelRows rows = FRowsBySequence.value(sequence);
        if (!rows) return -1;
        TRowGroups& groups = FDeck.Run().RowGroups;
        for (std::size_t known = 0; known < groups.size(); ++known)
            if (groups[known].Rows == rows && groups[known].Quoted == quoted && groups[known].InText == inText)
                return static_cast<qsizetype>(known);
        groups.push_back({rows, quoted, inText});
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
