// Aligning and distributing the visual editor's groups, and the position buttons' places.
#include "visual/VisualGroupArrangement.h"

#include <algorithm>
#include <map>

#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

using TPlaces = std::vector<std::optional<TFloatRect>>;

// Only the top-left corner is given; right and bottom follow from the old width and height, so a
// place (10, 20, 40, 60) moved to (0, 5) becomes (0, 5, 30, 45).
TFloatRect MovedTo(const TFloatRect& place, float left, float top) {
    return {left, top, left + (place.Right - place.Left), top + (place.Bottom - place.Top)};
}

float CenterX(const TFloatRect& place) { return (place.Left + place.Right) / 2; }
float CenterY(const TFloatRect& place) { return (place.Top + place.Bottom) / 2; }

// The outermost value of one edge over the members, and every member whose edge differs moved
// so that it lies there.
template <typename TEdge, typename TMove>
TPlaces AlignEdge(const std::vector<TFloatRect>& members, bool smallest, TEdge edge, TMove move) {
    // Starts beyond any ordinary coordinate so that the first member replaces it. Without members
    // it is never used, as the loop below then has nothing to move and the result is an empty
    // list.
    float reference = smallest ? 2147483647.0F : -2147483647.0F;
    for (const TFloatRect& member : members)
        reference = smallest ? std::min(reference, edge(member)) : std::max(reference, edge(member));
    TPlaces places(members.size());
    // Exact float comparison works because the reference is a copy of one member's edge. That
    // member and those level with it get no place: tops 10, 30 and 10 aligned to the smallest give
    // a place to the second only.
    for (std::size_t index = 0; index < members.size(); ++index)
        if (edge(members[index]) != reference) places[index] = move(members[index], reference);
    return places;
}

template <typename TCenter, typename TMove>
TPlaces AlignCenter(const std::vector<TFloatRect>& members, TCenter center, TMove move) {
    // Keeps the mean below from dividing by zero.
    if (members.empty()) return {};
    // Summed in double and narrowed once at the end, so that adding many float centres loses
    // little precision.
    double sum = 0;
    for (const TFloatRect& member : members) sum += center(member);
    const auto reference = static_cast<float>(sum / static_cast<double>(members.size()));
    TPlaces places;
    // Unlike AlignEdge, a member already on the mean still gets a place. Centres 10, 20 and 60 all
    // go to 30.
    for (const TFloatRect& member : members) places.push_back(move(member, reference));
    return places;
}

// The key the members are ordered by: the rounded centre, ten characters padded with "0", so that
// keys compare as texts.
// The caption's letter at the position, or none past its end.
QChar LetterAt(const QString& caption, qsizetype position) {
    // The null character past the end matches no position letter, so a caption that is too short
    // leaves that direction unchanged.
    return position < caption.size() ? caption[position] : QChar();
}

// The padding makes text order agree with number order: centres 95 and 120 become "0000000095" and
// "0000000120", while the bare texts would put "120" first.
QString CenterKey(float center) { return QString::number(RoundHalfEven(center)).rightJustified(10, u'0'); }

}  // namespace

// Each case chooses the value to compare and how a member is moved to meet it; AlignEdge and
// AlignCenter do the rest. The result has one entry per member, at the same index.
std::vector<std::optional<TFloatRect>> AlignGroup(TGroupAlignment alignment, const std::vector<TFloatRect>& members) {
    switch (alignment) {
        case TGroupAlignment::Top:
            return AlignEdge(members, true, [](const TFloatRect& m) { return m.Top; },
                             [](const TFloatRect& m, float top) { return MovedTo(m, m.Left, top); });
        // MovedTo takes the top, so the wanted bottom is turned back into one by subtracting the
        // member's height: a member from 20 to 50 aligned to bottom 80 gets top 50.
        case TGroupAlignment::Bottom:
            return AlignEdge(members, false, [](const TFloatRect& m) { return m.Bottom; },
                             [](const TFloatRect& m, float bottom) { return MovedTo(m, m.Left, bottom - (m.Bottom - m.Top)); });
        case TGroupAlignment::Left:
            return AlignEdge(members, true, [](const TFloatRect& m) { return m.Left; },
                             [](const TFloatRect& m, float left) { return MovedTo(m, left, m.Top); });
        case TGroupAlignment::Right:
            return AlignEdge(members, false, [](const TFloatRect& m) { return m.Right; },
                             [](const TFloatRect& m, float right) { return MovedTo(m, right - (m.Right - m.Left), m.Top); });
        // Works on the x centres: the members end up on one common vertical line and keep their
        // tops.
        case TGroupAlignment::CenterHorizontal:
            return AlignCenter(members, CenterX, [](const TFloatRect& m, float center) {
                return MovedTo(m, center - (m.Right - m.Left) / 2, m.Top);
            });
        case TGroupAlignment::CenterVertical:
            return AlignCenter(members, CenterY, [](const TFloatRect& m, float center) {
                return MovedTo(m, m.Left, center - (m.Bottom - m.Top) / 2);
            });
    }
    // Reached only by a value outside the enumeration; nobody moves, but the result still matches
    // the members in number.
    return TPlaces(members.size());
}

std::vector<std::optional<TFloatRect>> DistributeGroup(bool horizontal, const std::vector<TFloatRect>& members) {
    TPlaces places(members.size());
    // The first member with a key keeps it; the later ones with the same key take no part.
    std::map<QString, std::size_t> ordered;
    // The map sorts by key, so walking it later gives the members from left to right or top to
    // bottom. The stored index leads back to the caller's order.
    for (std::size_t index = 0; index < members.size(); ++index)
        ordered.emplace(CenterKey(horizontal ? CenterX(members[index]) : CenterY(members[index])), index);
    // The two end members never move, so there must be a third one to spread.
    if (ordered.size() <= 2) return places;
    std::vector<std::size_t> order;
    for (const auto& [key, index] : ordered) order.push_back(index);
    const TFloatRect& first = members[order.front()];
    const TFloatRect& last = members[order.back()];
    // The span runs between the outer edges of the end members, not between their centres.
    const double start = horizontal ? first.Left : first.Top;
    const double end = horizontal ? last.Right : last.Bottom;
    // The members taking part have one gap fewer than their number: four of them between 0 and 300
    // give a step of 100, which puts the inner centres at 100 and 200.
    const double step = (end - start) / static_cast<double>(order.size() - 1);
    // Skips the first and last in order, which keep their entries empty and so stay put.
    for (std::size_t position = 1; position + 1 < order.size(); ++position) {
        const TFloatRect& member = members[order[position]];
        const auto center = static_cast<float>(start + static_cast<double>(position) * step);
        places[order[position]] = horizontal ? MovedTo(member, center - (member.Right - member.Left) / 2, member.Top)
                                             : MovedTo(member, member.Left, center - (member.Bottom - member.Top) / 2);
    }
    return places;
}

TFloatRect AlignedToCard(const QString& caption, const TFloatRect& place, float areaWidth, float areaHeight) {
    const float width = place.Right - place.Left;
    const float height = place.Bottom - place.Top;
    // Both start at the present position, which is what a letter without a case keeps.
    float top = place.Top;
    float left = place.Left;
    switch (LetterAt(caption, 0).unicode()) {
        case u'T': top = 0; break;
        case u'C': top = (areaHeight - height) / 2; break;
        case u'B': top = areaHeight - height; break;
        default: break;
    }
    switch (LetterAt(caption, 1).unicode()) {
        case u'L': left = 0; break;
        case u'C': left = (areaWidth - width) / 2; break;
        case u'R': left = areaWidth - width; break;
        default: break;
    }
    // On a 200 by 100 area, "CR" puts an object 20 wide and 40 high at left 180 and top 30.
    return MovedTo(place, left, top);
}

TFloatRect ExtendedToCard(const QString& caption, const TFloatRect& place, float areaWidth, float areaHeight) {
    TFloatRect extended = place;
    // These captions are compared whole. "TC" or "CL" is not among them and falls through to the
    // letter tests, where its "C" changes nothing.
    const bool fullHeight = caption == u"CC" || caption == u"Cx";
    const bool fullWidth = caption == u"CC" || caption == u"xC";
    if (fullHeight || fullWidth) {
        if (fullHeight) {
            extended.Top = 0;
            extended.Bottom = areaHeight;
        }
        if (fullWidth) {
            extended.Left = 0;
            extended.Right = areaWidth;
        }
        return extended;
    }
    // The tests are independent, so a corner caption moves two edges while the opposite ones stay:
    // on a 200 by 100 area, "BR" turns (20, 30, 60, 70) into (20, 30, 200, 100).
    if (LetterAt(caption, 0) == u'T') extended.Top = 0;
    if (LetterAt(caption, 0) == u'B') extended.Bottom = areaHeight;
    if (LetterAt(caption, 1) == u'L') extended.Left = 0;
    if (LetterAt(caption, 1) == u'R') extended.Right = areaWidth;
    return extended;
}

}  // namespace tavomir
