// TDeck's card ranges, loops and pages: ranges with the RANGE offset, the pairing of DUPLEX and
// FOLD cards, BASERANGE and RENDER tests, the steps of FOR ... NEXT, the page of a card and the
// places of cards on the canvas.
#include "deck/TDeck.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

int IntegerOr(const QString& text, int fallback) { return ParseInteger(text.trimmed()).value_or(fallback); }

// rangeMaxItem -> a "#" n | n
int RangeMaxItem(const QString& item) {
    const qsizetype hash = item.indexOf(u'#');
    if (hash < 0) return IntegerOr(item, 0);
    const std::optional<int> first = ParseInteger(item.left(hash).trimmed());
    const std::optional<int> count = ParseInteger(item.mid(hash + 1).trimmed());
    if (!first || !count) return 0;
    return static_cast<int>(std::clamp<qint64>(qint64(*first) + *count - 1, INT_MIN, INT_MAX));
}

QStringList NonEmpty(const QStringList& items) {
    QStringList kept;
    for (const QString& item : items)
        if (!item.isEmpty()) kept.append(item);
    return kept;
}

// Each card of the longer list once, n times, with the card at the same place of the other list,
// which starts again from its first card when it runs out.
void PairCards(const QStringList& fronts, const QStringList& backs, int copies, QStringList& frontList,
               QStringList& backList) {
    const bool frontsLead = backs.size() < fronts.size();
    const qsizetype count = frontsLead ? fronts.size() : backs.size();
    for (qsizetype index = 0; index < count; ++index)
        for (int copy = 0; copy < copies; ++copy) {
            frontList.append(fronts[frontsLead ? index : index % fronts.size()]);
            backList.append(backs[frontsLead ? index % backs.size() : index]);
        }
}

// A line's keyword: the trimmed text before its first "=", or the whole line without one.
QString LineKeyword(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    return equals < 0 ? line : line.left(equals).trimmed();
}

}  // namespace

QString TDeck::ExpandCardRange(const QString& range) {
    const QString expanded = ExpandBraces(range, FRun.Counters, &FLabels, false, FRun);
    const int offset = CardState().Origin.RangeOffset;
    if (offset == 0) return expanded;
    QStringList shifted;
    for (const QString& item : RangeToList(expanded, false))
        if (const std::optional<int> card = ParseInteger(item)) shifted.append(QString::number(qint64(*card) + offset));
    return shifted.join(u',');
}

int TDeck::GetRangeMax(const QString& range) {
    const QString expanded = ExpandBraces(range, FRun.RangeCounters, &FLabels, false, FRun);
    QString items;
    if (expanded.contains(u'$')) items = ExpandDollarRangeText(expanded).Value;
    else items = QString(expanded).replace(u'-', u',');
    int largest = 0;
    for (const QString& item : items.split(u','))
        largest = std::max(largest, RangeMaxItem(item));
    return largest;
}

// A front or back item without any card pairs nothing: there is no card to take its place.
TRangeDuo TDeck::PairDuplexRanges(const QString& fronts, const QString& backs, const QString& counts) {
    const QStringList frontItems = SplitAtBar(fronts);
    const QStringList backItems = SplitAtBar(backs);
    const QStringList countItems = SplitAtBar(counts);
    QStringList frontList;
    QStringList backList;
    for (qsizetype index = 0; index < frontItems.size() && !backItems.isEmpty(); ++index) {
        const QStringList frontCards = NonEmpty(RangeToList(ExpandCardRange(frontItems[index]), false));
        const QStringList backCards =
            NonEmpty(RangeToList(ExpandCardRange(backItems[index % backItems.size()]), false));
        const int copies = countItems.isEmpty() ? 1 : IntegerOr(countItems[index % countItems.size()], 1);
        if (frontCards.isEmpty() || backCards.isEmpty()) continue;
        PairCards(frontCards, backCards, copies, frontList, backList);
    }
    return {ListToCommaText(frontList), ListToCommaText(backList)};
}

bool TDeck::IsBaseRangeOn(int line) const {
    if (CardState().BaseRangeMode == 1) return true;
    if (CardState().BaseRangeMode == 2) return false;
    return LineHasLabelRange(line);
}

bool TDeck::LineHasLabelRange(int line) const {
    return line >= 0 && line < FScriptLines.size() && HasLabelRange(FScriptLines[line].Text);
}

bool TDeck::IsInRenderRange(int card) const {
    return FCards.RenderRange.isEmpty() || RangeListContains(FCards.RenderRange, card);
}

// entry -> letter "|" limit "|" step "|" line
// An entry that cannot be read leaves the loop without touching the stack.
int TDeck::NextLoopStep(int endLine) {
    if (FRun.ForStack.isEmpty()) return endLine;
    const QStringList items = FRun.ForStack.last().split(u'|');
    if (items.size() != 4) return endLine;
    const std::optional<int> limit = ParseInteger(items[1]);
    const std::optional<int> step = ParseInteger(items[2]);
    const std::optional<int> forLine = ParseInteger(items[3]);
    const QChar letter = items[0].isEmpty() ? QChar() : items[0].front().toUpper();
    if (!limit || !step || !forLine || letter < u'A' || letter > u'J') return endLine;
    TarCounter& counter = FRun.Counters.Counters[std::size_t(letter.unicode() - u'A')];
    counter.Value = static_cast<std::int32_t>(qint64(counter.Value) + *step);
    ++CardState().LoopCount;
    const bool ended = *step >= 0 ? counter.Value > *limit : counter.Value < *limit;
    if (!ended) return *forLine;
    FRun.ForStack.removeLast();
    return endLine;
}

int TDeck::FindMatchingNext(int forLine) const {
    int depth = 0;
    for (int index = forLine + 1; index < FScriptLines.size(); ++index) {
        const QString keyword = LineKeyword(FScriptLines[index].Text);
        if (keyword == u"FOR") {
            ++depth;
        } else if (keyword == u"NEXT") {
            if (depth == 0) return index;
            --depth;
        }
    }
    return forLine;
}

int TDeck::GetPageOfCard(int card) const {
    const int perPage = CardsAcross() * CardsDown();
    return static_cast<int>(std::trunc((double(card) - 1) / perPage)) + 1;
}

int TDeck::GetPageCount() const {
    const int perPage = CardsAcross() * CardsDown();
    const int count = FCards.CardCount;
    return count / perPage + (count % perPage > 0 ? 1 : 0);
}

// Half of what a grid of whole cards exceeds the canvas by, in canvas pixels.
QPoint TDeck::GetCanvasCentring() const {
    const TDeckGeometry& g = FGeometry;
    const double overWidth = std::ceil(g.CanvasWidth / g.CardWidth) * g.CardWidth - g.CanvasWidth;
    const double overHeight = std::ceil(g.CanvasHeight / g.CardHeight) * g.CardHeight - g.CanvasHeight;
    return {UnitToPixelX(true, CmToUnit(g.Unit, overWidth / 2)), UnitToPixelY(true, CmToUnit(g.Unit, overHeight / 2))};
}

// The cards of the CANVAS range fill card-sized cells row by row and start again at the top when
// the canvas is full.
TRectLTRB TDeck::GetCanvasCellRect(int card) const {
    const TDeckGeometry& g = FGeometry;
    const auto column = [&](double cm) { return UnitToPixelX(true, CmToUnit(g.Unit, cm)); };
    const auto row = [&](double cm) { return UnitToPixelY(true, CmToUnit(g.Unit, cm)); };
    const int position = RangePosition(FCards.CanvasRange, card).Value;
    double left = 0;
    double top = 0;
    for (int cell = 1; cell < position; ++cell) {
        if (column(left + g.CardWidth) < g.CanvasPixelWidth) {
            left += g.CardWidth;
            continue;
        }
        left = 0;
        top += g.CardHeight;
        if (row(top) >= g.CanvasPixelHeight) top = 0;
    }
    return {column(left), row(top), column(left + g.CardWidth), row(top + g.CardHeight)};
}

// size -> width | width "x" height   (any letter case; each part may hold brace blocks)
QSize TDeck::ParseSizeText(const QString& text) {
    const QString lower = text.toLower();
    const auto integerOf = [&](const QString& part) {
        return IntegerOr(ExpandBraces(part, FRun.Counters, &FLabels, false, FRun), 0);
    };
    const qsizetype times = lower.indexOf(u'x');
    if (times < 0) return {integerOf(lower), 0};
    return {integerOf(lower.left(times)), integerOf(lower.mid(times + 1))};
}

TRectLTRB TDeck::ParseRectParams(const QString& range, const QString& x, const QString& y, const QString& width,
                                 const QString& height, int card) {
    const bool canvas = card == 0;
    const double left = ParseCoordX(ExpandSequence(range, x, card, false));
    const double top = ParseCoordY(ExpandSequence(range, y, card, false));
    const double sizeX = ParseCoordX(ExpandSequence(range, width, card, false));
    const double sizeY = ParseCoordY(ExpandSequence(range, height, card, false));
    return {UnitToPixelX(canvas, left), UnitToPixelY(canvas, top), UnitToPixelX(canvas, left + sizeX),
            UnitToPixelY(canvas, top + sizeY)};
}

QPointF TDeck::ParsePointParams(const QString& range, const QString& x, const QString& y, int card) {
    const double left = ParseCoordX(ExpandSequence(range, x, card, false));
    const double top = ParseCoordY(ExpandSequence(range, y, card, false));
    return {UnitToCm(FGeometry.Unit, left), UnitToCm(FGeometry.Unit, top)};
}

void TDeck::InitRangeCounters() { FRun.RangeCounters.Reset(); }

QStringList TDeck::SplitAtBar(const QString& text) {
    TStringListD list(u'|');
    list.SetDelimitedText(text);
    return list.Items();
}

}  // namespace tavomir
