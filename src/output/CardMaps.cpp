// The card maps of COPYCARD, DUPLEX and FOLD.
#include "output/CardMaps.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

struct TCardPair {
    int Front = 0;
    int Back = 0;
};

// The longer list drives and the shorter one is cycled; with either list empty there is nothing
// to pair.
std::vector<TCardPair> PairCards(const std::vector<int>& fronts, const std::vector<int>& backs) {
    std::vector<TCardPair> pairs;
    if (fronts.empty() || backs.empty()) return pairs;
    const std::size_t count = std::max(fronts.size(), backs.size());
    pairs.reserve(count);
    for (std::size_t index = 0; index < count; ++index)
        pairs.push_back({fronts[index % fronts.size()], backs[index % backs.size()]});
    return pairs;
}

// A position moved on, held within an int: positions past the map are never written.
void Advance(int& position, std::int64_t by) {
    position = static_cast<int>(std::min<std::int64_t>(std::int64_t(position) + by, std::numeric_limits<int>::max()));
}

// Writes the map within its size and remembers the highest position written.
class TMapWriter {
public:
    explicit TMapWriter(std::vector<int>& cardMap) : FMap(cardMap) {}

    bool Write(std::int64_t position, int card) {
        if (position < 0 || position >= std::int64_t(FMap.size())) return false;
        FMap[static_cast<std::size_t>(position)] = card;
        FHighest = std::max(FHighest, position);
        return true;
    }
    bool IsPast(int position) const { return position >= std::int64_t(FMap.size()); }
    // "first-last" from the line's first position to the highest one written, as card numbers.
    QString RangeFrom(int start) const {
        if (FHighest < 0) return {};
        return QString::number(std::int64_t(start) + 1) + u'-' + QString::number(FHighest + 1);
    }

private:
    std::vector<int>& FMap;
    std::int64_t FHighest = -1;
};

void MarkTurned(std::vector<bool>& turns, std::int64_t position) {
    if (position >= 0 && position < std::int64_t(turns.size())) turns[static_cast<std::size_t>(position)] = true;
}

// Every pair copies times, until the positions run past the map: from there on nothing more can
// be written.
template <typename TPlace>
void PlaceEach(const std::vector<TCardPair>& pairs, int copies, const TMapWriter& writer, const int& position,
               TPlace place) {
    for (const TCardPair& pair : pairs)
        for (int copy = 0; copy < copies; ++copy) {
            if (writer.IsPast(position)) return;
            place(pair);
        }
}

// Horizontal fold: the back in the mirrored row of the lower half, turned unless the fronts are;
// the fronts fill the upper half row by row, then the position jumps over the lower half.
void PlaceAcrossFold(const TCardPair& pair, bool rotateTop, TSheetGrid sheet, TSheetPlacement& placement,
                     TMapWriter& writer, std::vector<bool>& turns) {
    int& position = placement.Position;
    int& row = placement.PageCountOrRow;
    if (writer.Write(position, pair.Front) && rotateTop) MarkTurned(turns, position);
    const std::int64_t back = position + std::int64_t(sheet.Across) * (sheet.Down - 2 * std::int64_t(row) + 1);
    if (pair.Back != 0 && writer.Write(back, pair.Back) && !rotateTop) MarkTurned(turns, back);
    Advance(position, 1);
    if (placement.Column == sheet.Across) {
        placement.Column = 1;
        ++row;
    } else {
        ++placement.Column;
    }
    if (row > sheet.Down / 2) {
        Advance(position, std::int64_t(sheet.Across) * (sheet.Down / 2));
        row = 1;
    }
}

// Vertical fold: the back in the mirrored column of the same row; the fronts fill the left half
// of each row, then the position jumps over the right half.
void PlaceBesideFold(const TCardPair& pair, TSheetGrid sheet, TSheetPlacement& placement, TMapWriter& writer) {
    int& position = placement.Position;
    writer.Write(position, pair.Front);
    if (pair.Back != 0)
        writer.Write(std::int64_t(position) + sheet.Across - 2 * std::int64_t(placement.Column) + 1, pair.Back);
    Advance(position, 1);
    if (placement.Column == sheet.Across / 2) {
        Advance(position, sheet.Across / 2);
        placement.Column = 1;
    } else {
        ++placement.Column;
    }
}

// Appends from first to last, one by one in the direction they give, as long as the list stays
// within MaxExpandedItems.
void AppendRun(std::vector<int>& numbers, int first, int last) {
    const int step = first <= last ? 1 : -1;
    for (std::int64_t number = first; number != std::int64_t(last) + step; number += step) {
        if (numbers.size() >= std::size_t(MaxExpandedItems)) return;
        numbers.push_back(static_cast<int>(number));
    }
}

// The last card of a#n: n cards from a, or from a down to a + n - 1 when n is below 1.
int LastOfCount(int first, int count) {
    const std::int64_t last = std::int64_t(first) + count - 1;
    return static_cast<int>(std::clamp<std::int64_t>(last, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString RefusedFold(int lineNumber, const char* what) {
    return QString::number(lineNumber) + QStringLiteral(": FOLD can only be used with an even number of ") +
           QLatin1String(what) + QStringLiteral(" of cards");
}

}  // namespace

int ParseSlotNumber(const QString& text, int lineNumber, QString& error) {
    if (const std::optional<int> number = ParseInteger(text.trimmed())) return *number;
    if (error.isEmpty())
        error = QString::number(lineNumber) + QStringLiteral(": integer value is not valid <") + text + u'>';
    return 0;
}

// item -> a "#" n | a "-" b | n; a leading "-" belongs to the number.
std::vector<int> SlotNumbers(const QString& range, int lineNumber, QString& error) {
    std::vector<int> numbers;
    if (range.trimmed().isEmpty()) return numbers;
    for (const QString& item : range.split(u',')) {
        if (const qsizetype hash = item.indexOf(u'#'); hash >= 0) {
            const int first = ParseSlotNumber(item.left(hash), lineNumber, error);
            const int count = ParseSlotNumber(item.mid(hash + 1), lineNumber, error);
            AppendRun(numbers, first, LastOfCount(first, count));
        } else if (const qsizetype dash = item.indexOf(u'-', 1); dash > 0) {
            const int first = ParseSlotNumber(item.left(dash), lineNumber, error);
            AppendRun(numbers, first, ParseSlotNumber(item.mid(dash + 1), lineNumber, error));
        } else if (numbers.size() < std::size_t(MaxExpandedItems)) {
            numbers.push_back(ParseSlotNumber(item, lineNumber, error));
        }
    }
    return numbers;
}

QString BuildCopyCardMap(int lineNumber, const QString& destinations, const QString& sources, bool rotate,
                         std::vector<bool>& turns, std::vector<int>& cardMap) {
    QString error;
    const std::vector<int> destinationCards = SlotNumbers(destinations, lineNumber, error);
    const std::vector<int> sourceCards = SlotNumbers(sources, lineNumber, error);
    if (sourceCards.empty()) return error;
    QHash<int, std::size_t> firstPlace;
    for (std::size_t place = 0; place < destinationCards.size(); ++place)
        if (!firstPlace.contains(destinationCards[place])) firstPlace.insert(destinationCards[place], place);
    for (auto found = firstPlace.cbegin(); found != firstPlace.cend(); ++found) {
        const int card = found.key();
        if (card < 1 || std::size_t(card) > cardMap.size()) continue;
        cardMap[std::size_t(card) - 1] = sourceCards[found.value() % sourceCards.size()];
        if (std::size_t(card) <= turns.size()) turns[std::size_t(card) - 1] = rotate;
    }
    return error;
}

TSheetMapResult BuildDuplexMap(int lineNumber, const QString& fronts, const QString& backs,
                               TSheetPlacement& placement, std::vector<int>& cardMap, int copies, TSheetGrid grid) {
    TSheetMapResult result;
    const std::vector<TCardPair> pairs =
        PairCards(SlotNumbers(fronts, lineNumber, result.Error), SlotNumbers(backs, lineNumber, result.Error));
    const int across = std::max(grid.Across, 1);
    const std::int64_t perPage = std::int64_t(across) * std::max(grid.Down, 1);
    const int start = placement.Position;
    TMapWriter writer(cardMap);
    PlaceEach(pairs, copies, writer, placement.Position, [&](const TCardPair& pair) {
        int& position = placement.Position;
        writer.Write(position, pair.Front);
        if (pair.Back != 0) {
            placement.Column = placement.Column % across + 1;
            writer.Write(position + perPage + across - 2 * std::int64_t(placement.Column) + 1, pair.Back);
            if (++placement.PageCountOrRow >= perPage) {
                Advance(position, perPage);
                placement.PageCountOrRow = 0;
            }
        }
        Advance(position, 1);
    });
    result.Range = writer.RangeFrom(start);
    return result;
}

TSheetMapResult BuildFoldMap(TFoldSwitches switches, int lineNumber, TSheetPlacement& placement,
                             std::vector<bool>& turns, std::vector<int>& cardMap, int copies, TSheetGrid grid,
                             const QString& backs, const QString& fronts) {
    const TSheetGrid sheet{std::max(grid.Across, 1), std::max(grid.Down, 1)};
    if (switches.Horizontal && sheet.Down % 2 != 0) return {RefusedFold(lineNumber, "rows"), {}};
    if (!switches.Horizontal && sheet.Across % 2 != 0) return {RefusedFold(lineNumber, "columns"), {}};
    TSheetMapResult result;
    const std::vector<TCardPair> pairs =
        PairCards(SlotNumbers(fronts, lineNumber, result.Error), SlotNumbers(backs, lineNumber, result.Error));
    const int start = placement.Position;
    TMapWriter writer(cardMap);
    placement.Column = 1;
    if (switches.Horizontal) placement.PageCountOrRow = 1;
    PlaceEach(pairs, copies, writer, placement.Position, [&](const TCardPair& pair) {
        if (switches.Horizontal)
            PlaceAcrossFold(pair, switches.RotateTop, sheet, placement, writer, turns);
        else
            PlaceBesideFold(pair, sheet, placement, writer);
    });
    result.Range = writer.RangeFrom(start);
    return result;
}

}  // namespace tavomir
