// The frame list: its frames, the selection by mask, the snap sums and the geometry of frames.
#include "deck/TListFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "vocabulary/BraceExpansion.h"
#include "geometry/Geometry.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// A mask's brace blocks are expanded one at a time; a block whose expansion keeps its braces
// would otherwise come back for ever.
constexpr int MaxBraceBlocks = 1000;

// Each text falls back to 0 by itself, whereas FrameCentre gives up all four when one is no
// number.
double NumberOrZero(const QString& text) { return ParsePointFloat(text).value_or(0.0); }

}  // namespace

// The frames are held by unique pointers, so they are cloned one by one. The lookups hold names
// and indexes, not pointers to frames, so they are copied as they stand together with their stale
// flags and fit the clones, which keep the same order.
TListFrame::TListFrame(const TListFrame& other)
    : FSnaps(other.FSnaps),
      FNameIndex(other.FNameIndex),
      FSortedNames(other.FSortedNames),
      FNameIndexStale(other.FNameIndexStale),
      FSortedNamesStale(other.FSortedNamesStale),
      FMaskCache(other.FMaskCache) {
    FFrames.reserve(other.FFrames.size());
    for (const std::unique_ptr<TFrame>& frame : other.FFrames) FFrames.push_back(std::make_unique<TFrame>(*frame));
}

int TListFrame::Add(std::unique_ptr<TFrame> frame) {
    FFrames.push_back(std::move(frame));
    const int index = Count() - 1;
    // A new frame has the highest index, so adding it at the end keeps the name's indexes in list
    // order. A stale index is left alone, since its rebuild will include this frame. The name is
    // entered as it stands, and lookups upper-case what they seek, so it must already be in upper
    // case to be found.
    if (!FNameIndexStale) FNameIndex[FFrames.back()->Name].push_back(index);
    // The sorted names would need an insertion in the middle, so they are only marked for sorting
    // anew.
    FSortedNamesStale = true;
    return index;
}

void TListFrame::Store(const QString& name, const QString& left, const QString& top, const QString& width,
                       const QString& height, bool allowDuplicates, const QString& group) {
    const std::vector<int> named = IndexesOfName(name);
    if (named.empty()) {
        Add(TFrame(name, left, top, width, height, group));
        return;
    }
    if (!allowDuplicates) {
        // Only the other texts change, while the name and the position stay, so neither lookup
        // becomes stale.
        TFrame& frame = GetFrame(named.front());
        frame.Left = left;
        frame.Top = top;
        frame.Width = width;
        frame.Height = height;
        frame.Group = group;
        return;
    }
    // The texts are compared as written, not as numbers: "10" and "10.0" count as different and
    // give two frames.
    const bool known = std::any_of(named.begin(), named.end(), [&](int index) {
        const TFrame& frame = GetFrame(index);
        return frame.Left == left && frame.Top == top && frame.Width == width && frame.Height == height &&
               frame.Group == group;
    });
    if (!known) Add(TFrame(name, left, top, width, height, group));
}

// The index must be that of an existing frame. Every later frame moves down by one, which makes
// the indexes in both lookups wrong until they are rebuilt.
void TListFrame::Delete(int index) {
    FFrames.erase(FFrames.begin() + index);
    FNameIndexStale = FSortedNamesStale = true;
}

void TListFrame::DeleteIndexes(std::vector<int> indexes) {
    if (indexes.empty()) return;
    std::sort(indexes.begin(), indexes.end());
    std::size_t next = 0, kept = 0;
    // Kept frames are moved forward over the gaps in one walk beside the sorted indexes. With
    // frames A B C D and indexes 2, 0, 2, sorted to 0, 2, 2, A is skipped, B moves to place 0, C
    // is skipped, the repeated 2 is passed over and D moves to place 1. Indexes outside the list
    // match no frame and have no effect.
    for (std::size_t index = 0; index < FFrames.size(); ++index) {
        while (next < indexes.size() && indexes[next] < int(index)) ++next;
        if (next < indexes.size() && indexes[next] == int(index)) continue;
        // Before the first gap a pointer is moved onto itself, which a unique pointer survives
        // unchanged.
        FFrames[kept++] = std::move(FFrames[index]);
    }
    FFrames.resize(kept);
    FNameIndexStale = FSortedNamesStale = true;
}

void TListFrame::SetName(int index, const QString& name) {
    // Names are stored in upper case because every lookup upper-cases the name or mask it is
    // given.
    GetFrame(index).Name = name.toUpper();
    FNameIndexStale = FSortedNamesStale = true;
}

void TListFrame::Clear() {
    FFrames.clear();
    FSnaps.clear();
    FNameIndex.clear();
    FSortedNames.clear();
    // Empty lookups are correct for an empty list, so nothing is stale. The compiled masks stay,
    // as they depend on the mask text alone.
    FNameIndexStale = FSortedNamesStale = false;
}

void TListFrame::UpdateNameIndex() const {
    if (!FNameIndexStale) return;
    FNameIndex.clear();
    // Walking in ascending order leaves each name's indexes in list order, which lets IndexOfName
    // take the front one as the first frame.
    for (int index = 0; index < Count(); ++index) FNameIndex[FFrames[std::size_t(index)]->Name].push_back(index);
    FNameIndexStale = false;
}

// Sorted anew only when a mask asks after frames were added, deleted or renamed: a build
// defines no frames, and a validation defines them in runs between the masks it resolves.
void TListFrame::UpdateSortedNames() const {
    if (!FSortedNamesStale) return;
    FSortedNames.clear();
    FSortedNames.reserve(FFrames.size());
    for (int index = 0; index < Count(); ++index) FSortedNames.emplace_back(FFrames[std::size_t(index)]->Name, index);
    std::sort(FSortedNames.begin(), FSortedNames.end());
    FSortedNamesStale = false;
}

// The pointer leads into the index itself and holds only until the index next changes, so the
// callers read or copy from it at once. Null means that no frame has the name.
const std::vector<int>* TListFrame::FindNameEntry(const QString& upperName) const {
    UpdateNameIndex();
    const auto entry = FNameIndex.constFind(upperName);
    return entry == FNameIndex.constEnd() ? nullptr : &entry.value();
}

int TListFrame::IndexOfName(const QString& name) const {
    const std::vector<int>* indexes = FindNameEntry(name.toUpper());
    // An entry comes into being together with its first index, so a found one has a front element.
    return indexes ? indexes->front() : -1;
}

std::vector<int> TListFrame::IndexesOfName(const QString& name) const {
    const std::vector<int>* indexes = FindNameEntry(name.toUpper());
    return indexes ? *indexes : std::vector<int>();
}

// Innermost blocks first: a block that depends on the card ("§" or "?}") cannot be known yet
// and matches anything; any other block is replaced by its expansion.
QString TListFrame::ExpandMaskBraces(QString mask, TarCounters& counters, const TLabelList* labels,
                                     TScriptContext& script) const {
    for (int round = 0; round < MaxBraceBlocks; ++round) {
        // The first "}" and the nearest "{" before it enclose a block with no other block inside,
        // so inner results are in place before the outer block is expanded. When no "{" precedes
        // the first "}", the loop ends and the remaining braces stay in the mask.
        const qsizetype close = mask.indexOf(u'}');
        const qsizetype open = close < 0 ? -1 : mask.lastIndexOf(u'{', close);
        if (open < 0) break;
        const QString block = mask.mid(open, close - open + 1);
        const bool dependsOnCard = block.contains(u'§') || block.contains(QStringLiteral("?}"));
        const QString replacement =
            dependsOnCard ? QStringLiteral("*") : ExpandBraces(block, counters, labels, true, script);
        // A block that expands to itself would be found again in the next round, so it is removed.
        // The limit on rounds ends the cases where the expansion differs but still brings new
        // braces.
        mask.replace(open, close - open + 1, replacement == block ? QString() : replacement);
    }
    return mask;
}

// A build uses a handful of masks over and over; a runaway variety only costs recompiling.
const TListFrame::TCompiledMask& TListFrame::CompiledMask(const QString& mask) const {
    constexpr qsizetype MaxCachedMasks = 1024;
    auto cached = FMaskCache.constFind(mask);
    if (cached != FMaskCache.constEnd()) return cached.value();
    if (FMaskCache.size() >= MaxCachedMasks) FMaskCache.clear();
    // What follows the last "*", "?" or set is plain text that every matching name ends with.
    const qsizetype lastWildcard = std::max({mask.lastIndexOf(u'*'), mask.lastIndexOf(u'?'), mask.lastIndexOf(u']')});
    // For "CARD*_A" the last wildcard is at 4, so the plain end is "_A". A mask that ends in a
    // wildcard has an empty plain end, which every name passes.
    return FMaskCache.insert(mask, TCompiledMask{TWildcardMask(mask), mask.mid(lastWildcard + 1)}).value();
}

// A mask without wildcards is a name; one with a plain beginning needs only the names that
// begin with it, and one with a plain end only those that end with it.
std::vector<int> TListFrame::MatchingIndexes(const QString& mask) const {
    const auto wildcard = std::find_if(mask.cbegin(), mask.cend(),
                                       [](QChar character) { return character == u'*' || character == u'?' || character == u'['; });
    const qsizetype firstWildcard = wildcard == mask.cend() ? -1 : wildcard - mask.cbegin();
    if (firstWildcard < 0) return IndexesOfName(mask);
    const TCompiledMask& compiled = CompiledMask(mask);
    auto matches = [&compiled](const QString& name) {
        // The plain end is compared first because it rejects most unsuitable names at less cost
        // than the full wildcard match.
        return name.endsWith(compiled.PlainEnd) && compiled.Mask.Matches(name);
    };
    std::vector<int> indexes;
    // A wildcard at the very start leaves no prefix to narrow the search, so all frames are tried,
    // and the result is already in list order.
    if (firstWildcard == 0) {
        for (int index = 0; index < Count(); ++index)
            if (matches(FFrames[std::size_t(index)]->Name)) indexes.push_back(index);
        return indexes;
    }
    UpdateSortedNames();
    const QString prefix = mask.left(firstWildcard);
    // Names sharing a prefix lie side by side in the sorted list. The index -1 sorts before any
    // real one, so the range also takes in a frame named exactly like the prefix: "AB*" begins its
    // search at "AB" itself.
    auto entry = std::lower_bound(FSortedNames.begin(), FSortedNames.end(), std::make_pair(prefix, -1));
    for (; entry != FSortedNames.end() && entry->first.startsWith(prefix); ++entry)
        if (matches(entry->first)) indexes.push_back(entry->second);
    // The range was walked in name order, while callers expect list order, on which "the first n"
    // depends.
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// mask -> [count ("~" | "!")] wildcard, with brace blocks anywhere
std::vector<int> TListFrame::SelectByMask(const QString& mask, TarCounters& counters, const TLabelList* labels,
                                          TScriptContext& script) const {
    // Expansion comes before the search for "~" and "!", so a mark that a brace block produces
    // counts as well.
    QString text = ExpandMaskBraces(mask, counters, labels, script).toUpper();
    const qsizetype tilde = text.indexOf(u'~');
    const qsizetype bang = text.indexOf(u'!');
    std::optional<int> count;
    if (tilde >= 0 || bang >= 0) {
        // For "3~CARD*" the mark is at 1, so the count text is "3" and the mask left after
        // removing the marks is "CARD*". When both marks occur, the count is what stands before
        // the earlier one and the "~" decides how frames are picked.
        const qsizetype first = tilde < 0 ? bang : (bang < 0 ? tilde : qMin(tilde, bang));
        // The count is put in braces so that it is expanded like any other block. If the result is
        // no whole number, the count is 1.
        const QString countText = ExpandMaskBraces(u'{' + text.left(first) + u'}', counters, labels, script);
        bool isNumber = false;
        const int value = countText.trimmed().toInt(&isNumber);
        count = isNumber ? value : 1;
        text = text.mid(first);
        text.remove(u'~');
        text.remove(u'!');
    }
    std::vector<int> indexes = MatchingIndexes(text);
    // Surplus matches are dropped at random until the count is left, then the rest are drawn one
    // by one into a new order. A count above the number of matches keeps them all, still shuffled,
    // and a negative one counts as 0. Each step draws from the script's random source, so a change
    // in the number or order of draws changes later random results too.
    if (tilde >= 0) {
        while (int(indexes.size()) > qMax(0, *count)) indexes.erase(indexes.begin() + script.Random.Below(int(indexes.size())));
        std::vector<int> shuffled;
        while (!indexes.empty()) {
            const int pick = script.Random.Below(int(indexes.size()));
            shuffled.push_back(indexes[std::size_t(pick)]);
            indexes.erase(indexes.begin() + pick);
        }
        return shuffled;
    }
    // The matches are in list order here, so cutting the tail leaves the first ones defined.
    if (bang >= 0 && int(indexes.size()) > qMax(0, *count)) indexes.resize(std::size_t(qMax(0, *count)));
    return indexes;
}

void TListFrame::DeleteByName(const QString& name) { DeleteIndexes(IndexesOfName(name)); }

void TListFrame::RenameByName(const QString& name, const QString& newName) {
    // The loop runs over a copy of the indexes, so the index becoming stale at the first renaming
    // does not disturb it. Renaming moves no frame, so the remaining indexes stay right.
    for (const int index : IndexesOfName(name)) SetName(index, newName);
}

QString TListFrame::GroupOf(const QString& name) const {
    const int index = IndexOfName(name);
    return index < 0 ? QString() : GetFrame(index).Group;
}

QString TListFrame::FindNameByCoords(const QString& text) const {
    QString compact = text;
    compact.remove(u' ');
    // The search runs from the end so that the latest definition wins. Any part of the coordinate
    // text will do, so "1,2" is also found in "11,20", and an empty text finds the last frame.
    for (int index = Count() - 1; index >= 0; --index) {
        const TFrame& frame = GetFrame(index);
        if (frame.JoinFrameValue().contains(compact)) return frame.Name;
    }
    return QString();
}

QString TListFrame::FindNameByExactCoords(const QString& text) const {
    TStringListD items;
    items.SetCommaText(text);
    // Anything but four items gives an empty name. The items are compared as texts, so "10" does
    // not find a frame that was written with "10.0".
    if (items.Count() != 4) return QString();
    const QStringList& values = items.Items();
    for (const auto& frame : FFrames)
        if (frame->Left == values[0] && frame->Top == values[1] && frame->Width == values[2] && frame->Height == values[3])
            return frame->Name;
    return QString();
}

QStringList TListFrame::GetFrameRefs() const {
    QStringList references;
    for (const auto& frame : FFrames) {
        QString reference = frame->Name;
        // Each bracket is added only where missing. The list has one entry per frame in list
        // order, so its positions are those of GetFrameDefs and of the frame indexes.
        if (!reference.startsWith(u'<')) reference.prepend(u'<');
        if (!reference.endsWith(u'>')) reference.append(u'>');
        references.append(reference);
    }
    return references;
}

QStringList TListFrame::GetFrameDefs() const {
    QStringList definitions;
    for (const auto& frame : FFrames) definitions.append(frame->JoinFrameValue());
    return definitions;
}

// The pointer stays valid while other snaps are added, since a map does not move its entries, but
// not past ClearSnaps or Clear.
const TSnapData* TListFrame::FindSnap(const QString& name) const {
    const auto entry = FSnaps.find(name.toUpper());
    return entry == FSnaps.end() ? nullptr : &entry->second;
}

QString TListFrame::AccumulateSnap(const QString& name, const QString& size, TSnapKind kind) {
    const auto [entry, added] = FSnaps.try_emplace(name.toUpper());
    // The order of these pointers must follow the values of TSnapKind, which serve as positions
    // here.
    QString* sides[] = {&entry->second.Top, &entry->second.Right, &entry->second.Bottom, &entry->second.Left};
    QString& side = *sides[kind];
    // This tells whether the frame is new to the sums, not the side. The first piece on another
    // side of a known frame is therefore added to the text the record already holds for that side.
    const QString before = added ? QStringLiteral("0") : side;
    // The sum is kept as an expression and not worked out. Pieces "10" and then "5" at the top of
    // a new frame leave "10" and then "(10+5)", and the calls return the offsets "0" and "10".
    side = added ? size : QString(u'(' + side + u'+' + size + u')');
    return kind == SnapTop || kind == SnapLeft ? before : side;
}

QString TListFrame::SnapRemaining(const QString& name, const QString& dimension, TSnapKind kind) const {
    const TSnapData* snap = FindSnap(name);
    if (!snap) return dimension;
    // The inner brackets make the minus apply to both sums: dimension "100" with "10" on the right
    // and "(5+5)" on the left gives "(100-(10+(5+5)))".
    if (kind == SnapRight || kind == SnapLeft)
        return u'(' + dimension + QStringLiteral("-(") + snap->Right + u'+' + snap->Left + QStringLiteral("))");
    return u'(' + dimension + QStringLiteral("-(") + snap->Top + u'+' + snap->Bottom + QStringLiteral("))");
}

QPointF TListFrame::FrameCentre(int index) const {
    const TFrame& frame = GetFrame(index);
    const std::optional<double> left = ParsePointFloat(frame.Left), top = ParsePointFloat(frame.Top),
                                width = ParsePointFloat(frame.Width), height = ParsePointFloat(frame.Height);
    if (!left || !top || !width || !height) return {0, 0};
    // Left and Top are the near corner, so half the size is added: 10, 20, 30, 40 give the centre
    // (25, 40).
    return {*left + *width / 2, *top + *height / 2};
}

double TListFrame::FrameWidth(int index) const { return NumberOrZero(GetFrame(index).Width); }

double TListFrame::FrameHeight(int index) const { return NumberOrZero(GetFrame(index).Height); }

double TListFrame::FrameMaxSide(int index) const { return qMax(FrameWidth(index), FrameHeight(index)); }

double TListFrame::CentreDistance(int first, int second) const {
    const QPointF difference = FrameCentre(first) - FrameCentre(second);
    return std::hypot(difference.x(), difference.y());
}

double TListFrame::CentreManhattanDistance(int first, int second) const {
    const QPointF difference = FrameCentre(first) - FrameCentre(second);
    return std::abs(difference.x()) + std::abs(difference.y());
}

double TListFrame::DistanceToPoint(int index, QPointF point) const {
    const QPointF difference = FrameCentre(index) - point;
    return std::hypot(difference.x(), difference.y());
}

double TListFrame::HexDistance(int first, int second, double hexagonSize, bool straightLines, bool pointyTop) const {
    const std::array<int, 3> a = PixelToHexCube(FrameCentre(first), pointyTop, hexagonSize);
    const std::array<int, 3> b = PixelToHexCube(FrameCentre(second), pointyTop, hexagonSize);
    const int dx = std::abs(a[0] - b[0]), dy = std::abs(a[1] - b[1]), dz = std::abs(a[2] - b[2]);
    // The three cube coordinates of a hexagon add up to 0, and two hexagons lie on a common
    // straight line only when one coordinate is equal. Differences of 2, 1 and 1 share none, so
    // the straight switch gives the largest int as "out of reach".
    if (straightLines && dx != 0 && dy != 0 && dz != 0) return 2147483647.0;
    // The largest difference is the number of steps, as each step changes two coordinates by one:
    // 2, 1 and 1 make 2 steps, and two centres in the same hexagon make 0.
    return std::max({dx, dy, dz});
}

bool TListFrame::IsBetweenHorizontally(int a, int b, int c) const {
    const double x = FrameCentre(a).x(), bx = FrameCentre(b).x(), cx = FrameCentre(c).x();
    // The two halves cover either order of b and c. A centre level with one of them is not
    // between, so frames in the same column give false.
    return (x < bx && x > cx) || (x < cx && x > bx);
}

bool TListFrame::IsBetweenVertically(int a, int b, int c) const {
    const double y = FrameCentre(a).y(), by = FrameCentre(b).y(), cy = FrameCentre(c).y();
    return (y < by && y > cy) || (y < cy && y > by);
}

int TListFrame::FindNeighbour(int index, int direction, const QString& group) const {
    if (direction < 1 || direction > 4) return -1;
    const QPointF centre = FrameCentre(index);
    const bool vertical = direction == 1 || direction == 3;
    // The reach is 1.3 times the frame's own size along the direction. For a frame of 100 by 100
    // it is 130: an adjoining equal frame at 100 is within it, while a diagonal one at about 141
    // and the next but one at 200 are not. A size of 0 finds nothing, as the distance must be
    // below the reach.
    const double reach = 1.3 * (vertical ? FrameHeight(index) : FrameWidth(index));
    for (int candidate = 0; candidate < Count(); ++candidate) {
        if (GetFrame(candidate).Group != group || CentreDistance(index, candidate) >= reach) continue;
        const QPointF other = FrameCentre(candidate);
        // Y grows downwards, so a smaller y is up. The strict comparisons also keep the frame from
        // being its own neighbour, although its distance is 0.
        const bool inDirection = (direction == 1 && other.y() < centre.y()) ||
                                 (direction == 2 && other.x() > centre.x()) ||
                                 (direction == 3 && other.y() > centre.y()) ||
                                 (direction == 4 && other.x() < centre.x());
        // The first match in list order is taken, not the nearest, so the order of definition
        // decides between several candidates.
        if (inDirection) return candidate;
    }
    return -1;
}

}  // namespace tavomir
