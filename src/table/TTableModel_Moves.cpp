// Selecting and moving objects on the virtual table: piles that move together, the turns and
// stacking of the selected object, and the frames and move rules that decide where a dropped
// object lands and what happens to the objects already there.
#include "table/TTableModel.h"

#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

#include "deck/TDeck.h"
#include "engine/ParameterTests.h"
#include "render/BitmapRotation.h"
#include "table/TRectList.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Objects within this many pixels on both axes lie on the same place.
inline constexpr double SamePlaceTolerance = 5;
// A rectangle resized about its centre keeps at least this half width and half height.
inline constexpr double SmallestHalf = 2;

// A centre with either coordinate at exactly -1 counts as no frame, so the callers below skip it
// instead of placing an object there.
bool IsValidCenter(QPointF center) { return center.x() != -1 && center.y() != -1; }

double Distance(QPointF first, QPointF second) { return std::hypot(first.x() - second.x(), first.y() - second.y()); }

// The next index round the candidates in the step's direction.
int NextIndex(int index, int step, int count) { return ((index + step) % count + count) % count; }

// The edges come rounded to whole pixels, so the hit tests and the pile search work on the same
// rectangle although Location holds fractions.
TRectLTRB RoundedRect(const TTableObject& object) {
    return {object.GetLeft(), object.GetTop(), object.GetRight(), object.GetBottom()};
}

// A tag list split at "/" and blanks, double quotes grouping.
QStringList SplitTagList(const QString& text) {
    QStringList items;
    QString item;
    bool quoted = false;
    for (const QChar character : text) {
        // Quotes switch grouping on and off and are themselves dropped, so A/"B C"//D gives A, B C
        // and D. Empty pieces between separators vanish, and an unclosed quote runs to the end of
        // the text.
        if (character == u'"') quoted = !quoted;
        else if (!quoted && (character == u'/' || character.isSpace())) {
            if (!item.isEmpty()) items.append(item);
            item.clear();
        } else item.append(character);
    }
    if (!item.isEmpty()) items.append(item);
    return items;
}

// The "+n" or "-n" ending the neighbour's tag list, taken off it; 0 without.
int TakeFrameOffset(QString& tags) {
    // Walks back over the closing digits to the character before them. "N+1" yields 1 and leaves
    // "N"; "N-2" yields -2. A text without closing digits, or made of digits alone, is left whole
    // and yields 0.
    qsizetype sign = tags.size() - 1;
    while (sign >= 0 && tags[sign].isDigit()) --sign;
    if (sign < 0 || sign == tags.size() - 1 || (tags[sign] != u'+' && tags[sign] != u'-')) return 0;
    const int offset = tags.mid(sign).toInt();
    tags.truncate(sign);
    return offset;
}

QString CyclicTag(const QStringList& tags, int rotation) {
    const int count = static_cast<int>(tags.size());
    // The doubled modulo keeps the index in range for negative rotations too: with four tags,
    // rotation 5 picks item 1 and rotation -1 picks item 3. The list must not be empty, which
    // TagsMatch checks before calling.
    return tags[((rotation % count) + count) % count];
}

// The places of all objects, to put back when a chain of pushes has to be refused.
std::vector<std::pair<TTableObject*, QRectF>> Places(const std::vector<std::unique_ptr<TTableObject>>& objects) {
    // The raw pointers hold only while no object is erased. That is true for the push rule, which
    // changes locations and nothing else.
    std::vector<std::pair<TTableObject*, QRectF>> places;
    for (const std::unique_ptr<TTableObject>& object : objects) places.emplace_back(object.get(), object->Layer.Location);
    return places;
}

}  // namespace

QString DeletedStatus(const TTableObject& object) {
    if (object.IsDeck()) return QStringLiteral("Deck deleted");
    if (object.IsCard()) return QStringLiteral("Card deleted");
    return QStringLiteral("Token deleted");
}

bool TTableModel::SamePlace(QPointF first, QPointF second) {
    // Each axis is tested by itself, so centres 5 pixels apart both across and down still match,
    // while 6 pixels on one axis alone do not.
    return std::abs(first.x() - second.x()) <= SamePlaceTolerance &&
           std::abs(first.y() - second.y()) <= SamePlaceTolerance;
}

QPointF TTableModel::CenterOf(const TTableObject& object) { return object.Layer.Location.center(); }

int TTableModel::IndexOf(const TTableObject* object) const {
    for (std::size_t index = 0; index < FObjects.size(); ++index)
        if (FObjects[index].get() == object) return static_cast<int>(index);
    return -1;
}

// The object's place in the stacking order from the bottom.
int TTableModel::LayerIndex(const TTableObject& object) const {
    const std::vector<TTableObject*> stacked = StackedFromTop();
    const auto found = std::find(stacked.begin(), stacked.end(), &object);
    // The list runs from the top, so the distance to its end is counted back: of five objects the
    // top one gets 4 and the bottom one 0. An object not in the list gets -1.
    return static_cast<int>(stacked.end() - found) - 1;
}

TTableObject* TTableModel::ObjectAt(QPointF point) const {
    // Going from the top down, the first hit is the object that covers the others at this point.
    // Points on the edge count as inside.
    for (TTableObject* object : StackedFromTop()) {
        const TRectLTRB rect = RoundedRect(*object);
        if (point.x() >= rect.Left && point.x() <= rect.Right && point.y() >= rect.Top && point.y() <= rect.Bottom)
            return object;
    }
    return nullptr;
}

TTableObject* TTableModel::LastObjectAt(QPointF point) const {
    TTableObject* last = nullptr;
    // This goes by the order in FObjects, not by stacking, and runs to the end so that a later
    // object replaces an earlier hit.
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        const TRectLTRB rect = RoundedRect(*object);
        if (point.x() >= rect.Left && point.x() <= rect.Right && point.y() >= rect.Top && point.y() <= rect.Bottom)
            last = object.get();
    }
    return last;
}

void TTableModel::SelectObject(TTableObject* object) {
    // Choosing the selected object again keeps the pile already found and leaves the stacking
    // order alone.
    if (object == FSelected) return;
    FSelected = object;
    FStackMembers.clear();
    if (object == nullptr) return;
    if (FOptions.MoveStacks) {
        // FindStackMembers does its own raising, because the pile has to be read from the old
        // stacking order before anything comes to the front.
        if (object->IsCard()) FindStackMembers(*object);
        return;
    }
    if (FOptions.BringToFront) BringToFront(*object);
}

// The cards lying on the card, and on those, upward; with "Bring to front" the pile goes on top
// in its old order.
void TTableModel::FindStackMembers(TTableObject& card) {
    TRectList pile;
    const int cardLayer = LayerIndex(card);
    // The card itself is entry 0, stored with -1 in place of an object index; the loop that fills
    // FStackMembers therefore starts at entry 1.
    pile.AddRect(RoundedRect(card), cardLayer, -1);
    std::vector<TTableObject*> upward = StackedFromTop();
    std::reverse(upward.begin(), upward.end());
    // Working upward lets the pile grow as it goes: if B lies on the card and C lies on B without
    // touching the card, C still joins, because B was added before C is tested.
    for (int layer = cardLayer + 1; layer < static_cast<int>(upward.size()); ++layer) {
        TTableObject& above = *upward[static_cast<std::size_t>(layer)];
        const int index = IndexOf(&above);
        if (!above.IsCard() || pile.IndexOfObject(index) >= 0) continue;
        if (pile.OverlapsLower(RoundedRect(above), layer)) pile.AddRect(RoundedRect(above), layer, index);
    }
    // Raising waits until the pile is complete, since the layer numbers above come from the order
    // before it. The card goes first and the others follow from low to high, so each lands on top
    // of the one before.
    if (FOptions.BringToFront) BringToFront(card);
    for (int entry = 1; entry < pile.GetCount(); ++entry) {
        FStackMembers.push_back(pile.GetObjectIndex(entry));
        if (FOptions.BringToFront) BringToFront(*FObjects[static_cast<std::size_t>(pile.GetObjectIndex(entry))]);
    }
}

void TTableModel::ClearSelection() {
    FSelected = nullptr;
    FStackMembers.clear();
}

void TTableModel::MoveSelection(const QRectF& place, bool shift) {
    if (FSelected == nullptr) return;
    // The offset has to be taken before the selected object gets its new place, or it would be
    // zero and the pile would stay behind. With shift the selected object moves alone.
    const QPointF offset = place.topLeft() - FSelected->Layer.Location.topLeft();
    if (!shift && FOptions.MoveStacks) {
        for (const int member : FStackMembers)
            if (member >= 0 && member < static_cast<int>(FObjects.size()))
                FObjects[static_cast<std::size_t>(member)]->Layer.Location.translate(offset);
    }
    FSelected->Layer.Location = place;
}

QRectF TTableModel::ResizedAboutCenter(const QRectF& old, const QRectF& dragged) {
    const QPointF center = old.center();
    // The edge that differs from the old rectangle sets the new half size and the opposite edge
    // mirrors it. With old edges 0 and 100, dragging the right one to 120 gives a half width of 70
    // and edges -20 and 120. Unmoved edges must be passed in unchanged, since the comparison is
    // exact.
    double halfWidth = old.width() / 2, halfHeight = old.height() / 2;
    if (dragged.left() != old.left()) halfWidth = center.x() - dragged.left();
    else if (dragged.right() != old.right()) halfWidth = dragged.right() - center.x();
    if (dragged.top() != old.top()) halfHeight = center.y() - dragged.top();
    else if (dragged.bottom() != old.bottom()) halfHeight = dragged.bottom() - center.y();
    // An edge dragged past the centre gives a negative half size; this limit turns it into the
    // smallest rectangle instead of an inverted one.
    halfWidth = std::max(halfWidth, SmallestHalf);
    halfHeight = std::max(halfHeight, SmallestHalf);
    return QRectF(center.x() - halfWidth, center.y() - halfHeight, 2 * halfWidth, 2 * halfHeight);
}

QPointF TTableModel::SnappedToGrid(QPointF topLeft, QSizeF size) {
    const double w = size.width(), h = size.height();
    // An empty size would mean dividing by zero below, so the position is returned as it came.
    if (w <= 0 || h <= 0) return topLeft;
    // The grid cells have the object's own size. Adding half a cell before truncating rounds a
    // position from zero up to the nearest line: with a width of 100, 130 becomes 100 and 160
    // becomes 200.
    return {w * std::trunc((topLeft.x() + w / 2) / w), h * std::trunc((topLeft.y() + h / 2) / h)};
}

void TTableModel::DropSelection(QPointF start) {
    if (FSelected == nullptr) return;
    TTableObject& moving = *FSelected;
    // The reference outlives the rules even when one of them deletes objects, because
    // DeleteOccupants spares the moving object. When no frame is found or a rule refuses the move,
    // the object returns to its starting corner.
    const QPointF target = ApplyMoveRules(moving, CenterOf(moving));
    if (target.x() != -1 || target.y() != -1) CenterOn(moving, target);
    else moving.Layer.Location.moveTopLeft(start);
}

void TTableModel::TurnSelection() {
    if (FSelected == nullptr) return;
    TTableObject& object = *FSelected;
    // The new rotation is stored before any redrawing, because ShowTokenValue may load an image
    // file, which is turned by the stored rotation. At 0 no turn is added.
    object.Rotation = object.NextRotation();
    if (object.IsToken() && object.SixRotation) {
        // Each step turns the picture already shown by another 60 degrees. When the token comes
        // round to 0, it is drawn afresh from its value rather than by a sixth turn of the same
        // pixels. Location stays as it is.
        if (object.Rotation != 0)
            RotateBitmap32(object.Layer.Picture, false, true, 60.0, object.Layer.TransparentColor);
        else ShowTokenValue(object);
        return;
    }
    object.Layer.Picture = object.Layer.Picture.transformed(QTransform().rotate(90.0));
    const QPointF center = CenterOf(object);
    // A quarter turn swaps width and height, so the place is rebuilt around the old centre: 60 by
    // 90 becomes 90 by 60 and the object does not wander.
    const QSizeF size = object.Layer.Location.size().transposed();
    object.Layer.Location =
        QRectF(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(), size.height());
}

// Swaps the selected object's place in the stacking order with its neighbour's.
void TTableModel::RaiseSelection() {
    if (FSelected == nullptr) return;
    const std::vector<TTableObject*> stacked = StackedFromTop();
    const auto found = std::find(stacked.begin(), stacked.end(), FSelected);
    if (found == stacked.begin() || found == stacked.end()) return;
    // The list starts at the top, so the entry before the selected one lies directly above it.
    // Swapping the two stacking numbers moves the object one step and leaves all other objects in
    // place. The topmost object has already returned.
    std::swap(FSelected->Layer.Stacking, (*(found - 1))->Layer.Stacking);
}

void TTableModel::LowerSelection() {
    if (FSelected == nullptr) return;
    const std::vector<TTableObject*> stacked = StackedFromTop();
    const auto found = std::find(stacked.begin(), stacked.end(), FSelected);
    if (found == stacked.end() || found + 1 == stacked.end()) return;
    // The mirror of RaiseSelection: the following entry lies directly below, and the bottom object
    // stays where it is.
    std::swap(FSelected->Layer.Stacking, (*(found + 1))->Layer.Stacking);
}

QString TTableModel::DeleteSelected() {
    if (FSelected == nullptr) return QStringLiteral("You must select an object");
    TTableObject& doomed = *FSelected;
    // The text is read while the object still exists; after DeleteObject the reference no longer
    // points to one.
    const QString status = DeletedStatus(doomed);
    ClearSelection();
    DeleteObject(doomed);
    return status;
}

void TTableModel::DeleteObject(TTableObject& object) {
    const TTableObject* doomed = &object;
    // The match is by address, so another object with equal contents stays.
    EraseObjects([doomed](const TTableObject& candidate) { return &candidate == doomed; });
}

// Object indexes shift when objects go, so the pile found at the selection is forgotten.
void TTableModel::EraseObjects(const std::function<bool(const TTableObject&)>& doomed) {
    // The selection is tested before the erase, while the object it points to is still alive;
    // afterwards the test would read freed memory.
    if (FSelected != nullptr && doomed(*FSelected)) FSelected = nullptr;
    const std::size_t before = FObjects.size();
    std::erase_if(FObjects, [&doomed](const std::unique_ptr<TTableObject>& object) { return doomed(*object); });
    if (FObjects.size() != before) FStackMembers.clear();
}

void TTableModel::CenterOn(TTableObject& object, QPointF center) { object.Layer.Location.moveCenter(center); }

std::vector<TTableObject*> TTableModel::OccupantsOf(const TTableObject& moving, QPointF point) const {
    std::vector<TTableObject*> occupants;
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        // Objects count as occupants only if their Frames text equals the moving object's exactly.
        // Decks and objects with other frames can share the place without triggering the rules
        // that ask here.
        if (object.get() == &moving || object->IsDeck() || object->Frames != moving.Frames) continue;
        if (SamePlace(CenterOf(*object), point)) occupants.push_back(object.get());
    }
    return occupants;
}

int TTableModel::CountAt(const TTableObject& moving, QPointF point) const {
    return static_cast<int>(OccupantsOf(moving, point).size());
}

QPointF TTableModel::ApplyMoveRules(TTableObject& moving, QPointF point) {
    QPointF target = NoFrameCenter;
    if (FDeck == nullptr) return target;
    // The search keeps the nearest centre over all items. Since a centre must be strictly nearer
    // to replace the last one, the first of two equally distant frames wins.
    double best = INT_MAX;
    QStringList candidates;
    QString chosen;
    for (const QString& item : SplitSequence(moving.Frames)) {
        // An item may carry a card range in quotes after its frame expression: A"1-3" splits into
        // A and 1-3. The frame's centre is then looked up for each card number of the range
        // instead of for 0.
        const qsizetype quote = item.indexOf(u'"');
        const QString expression = quote < 0 ? item : item.left(quote);
        const QString range = quote < 0 ? QString() : item.mid(quote).remove(u'"');
        for (const QString& frame : FDeck->ExpandFrameList(expression)) {
            if (!range.isEmpty()) {
                for (const QString& cardText : RangeToList(range, false)) {
                    const std::optional<int> card = ParseWholeNumber(cardText);
                    const QPointF center = card ? FrameCenter(frame, *card) : NoFrameCenter;
                    if (!IsValidCenter(center) || Distance(center, point) >= best) continue;
                    target = center;
                    best = Distance(center, point);
                }
                // Frames with a card range can set the target but do not join the candidates. When
                // all items have ranges, chosen stays empty and the target is returned without any
                // rule being applied.
                continue;
            }
            const QPointF center = FrameCenter(frame, 0);
            if (!IsValidCenter(center)) continue;
            // The frame joins the candidates even when it is not the nearest, because pushes,
            // jumps and tag neighbours step through this list in its order.
            candidates.append(frame);
            if (Distance(center, point) >= best) continue;
            target = center;
            best = Distance(center, point);
            chosen = frame;
        }
        if (moving.IsToken()) AddTokenFrameExpression(expression);
    }
    if (chosen.isEmpty()) return target;
    // A frame listed more than once is taken at its last position, and the stepping rules count
    // from there: in A, B, A the choice of A gives index 2.
    const int index = static_cast<int>(candidates.lastIndexOf(chosen));
    for (const QString& rule : SplitByExclamation(moving.Rules)) {
        // The rule names are 11 characters long, and what follows is the parameter: MAX1->FRAMEA
        // splits into MAX1->FRAME and A. Rules run in their written order, each receiving the
        // target the one before it left.
        const QString head = rule.left(11), parameter = rule.mid(11);
        if (rule == u"MAX1->BLOCK") {
            if (CountAt(moving, target) > 0) target = NoFrameCenter;
        } else if (rule == u"MAX1->PUSHB" || rule == u"MAX1->PUSHF") {
            // A chain that comes all the way round the frames has nowhere to go: nothing moves.
            const auto places = Places(FObjects);
            int pushes = 0;
            if (!PushOccupants(moving, candidates, rule == u"MAX1->PUSHF" ? 1 : -1, target, index, pushes)) {
                // A refused chain may already have moved some occupants before it failed, so all
                // objects go back to the places noted beforehand.
                for (const auto& [object, place] : places) object->Layer.Location = place;
                target = NoFrameCenter;
            }
        } else if (rule == u"MAX1->JUMPB" || rule == u"MAX1->JUMPF") {
            target = JumpToFreeFrame(moving, candidates, rule == u"MAX1->JUMPF" ? 1 : -1, target, index);
        } else if (head == u"MAX1->FRAME" || head == u"MAX1->FRAMR") {
            MoveOccupants(moving, target, head == u"MAX1->FRAMR", parameter);
        } else if (rule == u"MAX1->DELET") {
            DeleteOccupants(moving, target);
        } else if (head == u"TAGFRA->EQU") {
            if (!TagsMatch(moving, candidates, parameter, index)) target = NoFrameCenter;
        }
    }
    return target;
}

// Whatever lies on the point moves on to the next frame, and what lies there further on, first;
// false when the chain would come back round the frames.
bool TTableModel::PushOccupants(TTableObject& moving, const QStringList& candidates, int step, QPointF point,
                                int index, int& pushes) {
    const int count = static_cast<int>(candidates.size());
    for (TTableObject* occupant : OccupantsOf(moving, point)) {
        // The index moves on for each occupant, so two objects lying on frame 0 are sent to frames
        // 1 and 2 rather than both to frame 1.
        index = NextIndex(index, step, count);
        // The counter is shared by the whole recursion. With three frames, each holding one
        // object, the pushes from 0 to 1 and from 1 to 2 pass, and the third, back to 0, ends the
        // chain. With a single frame the first push already fails.
        if (++pushes >= count) return false;
        const QPointF center = FrameCenter(candidates[index], 0);
        if (IsValidCenter(center) && !PushOccupants(*occupant, candidates, step, center, index, pushes)) return false;
        CenterOn(*occupant, center);
    }
    return true;
}

// At most one pass round the frames: when every other frame is taken too, the move is refused.
QPointF TTableModel::JumpToFreeFrame(const TTableObject& moving, const QStringList& candidates, int step,
                                     QPointF target, int index) const {
    const int count = static_cast<int>(candidates.size());
    // A free target is returned at once without a step. With four frames at most three steps are
    // taken, which tries each of the other positions once.
    for (int steps = 0; CountAt(moving, target) > 0;) {
        if (++steps >= count) return NoFrameCenter;
        index = NextIndex(index, step, count);
        target = FrameCenter(candidates[index], 0);
    }
    return target;
}

void TTableModel::MoveOccupants(const TTableObject& moving, QPointF target, bool atRandom, const QString& expression) {
    if (expression.isEmpty()) return;
    for (TTableObject* occupant : OccupantsOf(moving, target)) {
        // The frame is chosen anew for each occupant, so the counts include those just moved: with
        // A and B both empty, the first goes to A and the second to B. An occupant without a valid
        // frame stays where it is.
        const QPointF center = LeastOccupiedFrame(moving, expression, atRandom);
        if (IsValidCenter(center)) CenterOn(*occupant, center);
    }
}

// One frame is taken as it is; of several, the first (or a random one) of those with the fewest
// occupants.
QPointF TTableModel::LeastOccupiedFrame(const TTableObject& moving, const QString& expression, bool atRandom) {
    if (FDeck == nullptr) return NoFrameCenter;
    const QStringList frames = FDeck->ExpandFrameList(expression);
    if (frames.isEmpty()) return NoFrameCenter;
    // A single frame is not checked for validity here, so callers must test the centre they get
    // back.
    if (frames.size() == 1) return FrameCenter(frames.first(), 0);
    std::vector<QPointF> fewest;
    int least = INT_MAX;
    for (const QString& frame : frames) {
        const QPointF center = FrameCenter(frame, 0);
        if (!IsValidCenter(center)) continue;
        const int count = CountAt(moving, center);
        // A lower count discards the frames collected so far, and an equal one adds to them.
        // Counts of 2, 1, 1 and 0 leave just the fourth frame; 2, 1 and 1 leave the second and
        // third.
        if (count < least) fewest.clear();
        if (count <= least) fewest.push_back(center);
        least = std::min(least, count);
    }
    if (fewest.empty()) return NoFrameCenter;
    return fewest[atRandom ? static_cast<std::size_t>(FRandom.Below(static_cast<int>(fewest.size()))) : 0];
}

// Whatever card or token lies there goes, whatever its frames.
void TTableModel::DeleteOccupants(const TTableObject& moving, QPointF target) {
    // The test is written out here because OccupantsOf would pass over objects with other frames.
    // EraseObjects also drops the pile indexes, which no longer fit once objects are gone.
    EraseObjects([&moving, target](const TTableObject& object) {
        return &object != &moving && !object.IsDeck() && SamePlace(CenterOf(object), target);
    });
}

// The tag value of the moving object's edge against the facing edge of its neighbour on the frame
// the offset names; true when there is nothing to compare.
bool TTableModel::TagsMatch(const TTableObject& moving, const QStringList& candidates, const QString& tagRule,
                            int index) const {
    const qsizetype arrow = tagRule.indexOf(u'>');
    if (arrow < 0 || candidates.isEmpty() || FDeck == nullptr) return true;
    // The rule reads as own tags, ">", neighbour tags and an optional offset, as in N/E>S/W+1: the
    // own tags are N and E, the neighbour's S and W, and the neighbour lies one frame further on.
    QString neighbourTags = tagRule.mid(arrow + 1);
    // The offset has to come off before the list is split, or it would stay attached to the last
    // tag.
    const int offset = TakeFrameOffset(neighbourTags);
    const int count = static_cast<int>(candidates.size());
    // The step wraps round the candidates, so offset -1 from the first frame looks at the last
    // one. Without an offset the target frame itself is examined.
    const QPointF center = FrameCenter(candidates[NextIndex(index, offset, count)], 0);
    const std::vector<TTableObject*> neighbours = OccupantsOf(moving, center);
    if (neighbours.empty()) return true;
    const TTableObject& neighbour = *neighbours.front();
    const QStringList ownList = SplitTagList(tagRule.left(arrow));
    const QStringList neighbourList = SplitTagList(neighbourTags);
    if (ownList.isEmpty() || neighbourList.isEmpty()) return true;
    // Each object's rotation picks the tag from its own list, so turning either of them changes
    // which edges are compared.
    const double own = FDeck->Tags().GetValue(moving.CardNumber, CyclicTag(ownList, moving.Rotation));
    const double facing = FDeck->Tags().GetValue(neighbour.CardNumber, CyclicTag(neighbourList, neighbour.Rotation));
    return own == facing;
}

void TTableModel::SnapToFrames(TTableObject& moving, int& x, int height, int width, int& y) {
    // The corner is turned into a centre for the rules and back again; halving with 2.0 keeps the
    // half pixel of odd sizes. This is more than a query, because the rules may move or delete
    // objects already on the frame. Without a valid target x and y keep their values.
    const QPointF target = ApplyMoveRules(moving, QPointF(x + width / 2.0, y + height / 2.0));
    if (!IsValidCenter(target)) return;
    x = static_cast<int>(std::lround(target.x() - width / 2.0));
    y = static_cast<int>(std::lround(target.y() - height / 2.0));
}

void TTableModel::PlaceInFrames(TTableObject& object, const QString& expression, bool atRandom) {
    // This takes a frame from the given expression directly and runs no move rules, so objects
    // already there are left alone. Without a valid frame the object keeps its place.
    const QPointF center = LeastOccupiedFrame(object, expression, atRandom);
    if (IsValidCenter(center)) CenterOn(object, center);
}

void TTableModel::AddTokenFrameExpression(const QString& expression) {
    // ApplyMoveRules comes here each time it runs for a token, so repeated expressions are left
    // out to keep the list from growing with every move.
    if (!FTokenFrameExpressions.contains(expression)) FTokenFrameExpressions.append(expression);
}

}  // namespace tavomir
