// Playing with the virtual table's objects: drawing cards from decks (by double click, from the
// card list and by the script's DRAW lines), flipping cards and rolling tokens, the counter rules,
// laying a deck out, gathering discard decks, duplicating tokens and the sums of the cards' tags.
#include "table/TTableModel.h"

#include <algorithm>
#include <cmath>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/ParameterTests.h"
#include "render/CounterExecutors.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "output/DeckStateCalls.h"

namespace tavomir {

namespace {

// The gap between a deck and the cards laid beside it.
inline constexpr int DealGap = 20;
// AdvanceSide takes the side's number modulo this, so it has to equal the count of TDealSide
// values, numbered from 0.
inline constexpr int SideCount = 4;

// Counts the commas and adds one, so "3,7,12" gives 3. Empty text is caught first because it would
// otherwise count as one item.
int CountCommaItems(const QString& text) { return text.isEmpty() ? 0 : static_cast<int>(text.count(u',')) + 1; }

// The expression of the last DRAW->FRAME or DRAW->FRAMR rule, and whether any of them was random.
struct TDrawFrames {
    QString Expression;
    bool AtRandom = false;
};

// Both rule heads are 11 characters long, so one cut at 11 separates the head from the expression.
// With no such rule the expression stays empty.
TDrawFrames DrawFramesOf(const QString& rules) {
    TDrawFrames frames;
    for (const QString& rule : SplitByExclamation(rules)) {
        const QString head = rule.left(11);
        if (head != u"DRAW->FRAME" && head != u"DRAW->FRAMR") continue;
        frames.Expression = rule.mid(11);
        // The flag is sticky while the expression is overwritten: a FRAMR rule followed by a FRAME
        // rule yields the second expression, still marked as random.
        frames.AtRandom = frames.AtRandom || head == u"DRAW->FRAMR";
    }
    return frames;
}

QString CardCountText(int count) {
    return count == 1 ? QStringLiteral("1 card") : QString::number(count) + QStringLiteral(" cards");
}

}  // namespace

// A shift in pixels spread around zero. With PositionSpread 3 the spread is 15 and 15 / 2 is 7, so
// the result runs from -7 to 7. It is drawn afresh on each call, so the two coordinates of a card
// shift independently.
int TTableModel::PositionJitter() {
    if (!FOptions.PositionRandom) return 0;
    const int spread = 5 * FOptions.PositionSpread;
    return FRandom.Below(spread) - spread / 2;
}

// Changes the option itself, so the next card laid beside a deck, whichever deck it is, takes the
// next side. BesideDeck leaves the side alone; callers advance it after they have the place.
void TTableModel::AdvanceSide() {
    if (!FOptions.RotateSide) return;
    FOptions.Side = static_cast<TDealSide>((static_cast<int>(FOptions.Side) + 1) % SideCount);
}

// A card of the deck's size beside it, on the chosen side; centring lines it up with the deck's
// middle as the deck was made.
QRect TTableModel::BesideDeck(const TTableObject& deck, bool centring) {
    const int left = deck.GetLeft(), top = deck.GetTop(), right = deck.GetRight(), bottom = deck.GetBottom();
    const int w = right - left, h = bottom - top;
    // Centring allows for a deck now shown at another size than its Width: with left 200, GetWidth
    // 80 and Width 100 the card starts at 200 + 40 - 50 = 190.
    const auto alongX = [&] { return (centring ? left + deck.GetWidth() / 2 - deck.Width / 2 : left) + PositionJitter(); };
    const auto alongY = [&] { return (centring ? top + deck.GetHeight() / 2 - deck.Height / 2 : top) + PositionJitter(); };
    switch (FOptions.Side) {
    case TDealSide::Bottom: {
        const int x = alongX();
        return {x, bottom + PositionJitter() + DealGap, w, h};
    }
    case TDealSide::Left: {
        // The card's own width comes off as well as the gap, because the rectangle is given by its
        // left edge: a deck at 200 and a card 80 wide give 200 - 80 - 20 = 100 before the jitter.
        // Up does the same with the height.
        const int x = left - w - PositionJitter() - DealGap;
        return {x, alongY(), w, h};
    }
    case TDealSide::Up: {
        const int x = alongX();
        return {x, top - h - PositionJitter() - DealGap, w, h};
    }
    case TDealSide::Right:
    // Sharing the branch with default gives a place even for a side value outside the four.
    default: {
        const int x = right + PositionJitter() + DealGap;
        return {x, alongY(), w, h};
    }
    }
}

// Makes a card object from one entry, which stays in the deck: the caller has to remove it
// afterwards, or the same card would be dealt again. The entry must be a valid index of
// deck.Cards.
TTableObject* TTableModel::DealCard(TTableObject& deck, int entry, const QRect& place, bool faceUp,
                                    const QString& placeFrames, bool placeAtRandom) {
    const QString cardText = deck.Cards[entry];
    TCardObjectSpec spec;
    spec.SourceDeck = deck.DeckId;
    // An entry that is no whole number would become card 0, which is why the drawing loops test
    // the entry before they call this.
    spec.CardNumber = ParseWholeNumber(cardText).value_or(0);
    spec.Place = place;
    spec.Color = deck.FillColor;
    spec.ChromaColor = deck.ChromaColor;
    spec.ChromaMode = deck.ChromaMode;
    spec.Caption = CardCaption(spec.CardNumber, deck.CardNames, deck.Descriptions);
    spec.BackCard = BackCardFor(deck.Text, deck.BackRange, deck.BackCard, cardText);
    spec.Rotation = deck.Rotation;
    spec.FaceUp = faceUp;
    spec.DeleteWhenEmpty = deck.DeleteWhenEmpty;
    spec.Rules = deck.Rules;
    spec.Frames = deck.Frames;
    spec.StartFrames = deck.StartFrames;
    spec.PlaceFrames = placeFrames;
    spec.PlaceAtRandom = placeAtRandom;
    return AddCardObject(spec);
}

// The entry leaves the deck, which shows its new top card or, emptied, black.
void TTableModel::TakeEntry(TTableObject& deck, int entry) {
    // The removal comes first, since both the test for emptiness and the new face depend on the
    // cards that are left.
    deck.Cards.removeAt(entry);
    if (deck.Cards.isEmpty()) deck.Fill(0);
    else ShowDeckFace(deck);
}

// The flag in the result tells whether the object was deleted. Flipping a card or rolling a token
// leaves it in place, so false is returned for them; only DrawFromDeck can return true, and the
// reference must not be used after that. The shift key matters for decks alone.
TDoubleClickResult TTableModel::DoubleClick(TTableObject& object, bool shiftAtPress) {
    if (object.IsDeck()) return DrawFromDeck(object, shiftAtPress);
    if (object.IsCard()) {
        FlipCard(object);
        // The counter rules run after the flip, and the tokens are refreshed only if at least one
        // rule was run.
        if (!object.Rules.isEmpty() && RunCounterRules(object.Rules, QStringLiteral("DBCLCRD->CN"))) RefreshTokens();
    } else if (!object.DblClickLocked) {
        RefreshToken(object, 0, false);
    }
    return {DescribeObject(object), false};
}

// The Draw count of cards, each laid by the deck's DRAW rules or beside it; an emptied deck that
// eliminates itself goes and the draws left do nothing.
TDoubleClickResult TTableModel::DrawFromDeck(TTableObject& deck, bool shiftAtPress) {
    // A copy, not a reference: the counter rules still run after the deck, and its Rules with it,
    // may have been deleted.
    const QString rules = deck.Rules;
    for (int draw = 0; draw < FOptions.DrawCount && !deck.Cards.isEmpty(); ++draw) {
        // An entry that is no whole number lays no card but is still taken off the deck and uses
        // up one of the draws.
        if (ParseWholeNumber(deck.Cards.first())) {
            const QSize size(deck.GetRight() - deck.GetLeft(), deck.GetBottom() - deck.GetTop());
            if (!rules.isEmpty()) {
                const TDrawFrames frames = DrawFramesOf(rules);
                // A deck with rules hands over its own place together with the frame expression,
                // which is empty if no DRAW rule is among them. The side is not advanced on this
                // path.
                DealCard(deck, 0, QRect(QPoint(deck.GetLeft(), deck.GetTop()), size), !shiftAtPress, frames.Expression,
                         frames.AtRandom);
            } else {
                DealCard(deck, 0, BesideDeck(deck, false), !shiftAtPress, QString(), false);
                AdvanceSide();
            }
        }
        TakeEntry(deck, 0);
        // Worked out before the deletion, because neither the deck's cards nor its flag can be
        // read afterwards.
        const bool eliminated = deck.Cards.isEmpty() && deck.DeleteWhenEmpty;
        if (eliminated) DeleteObject(deck);
        if (!rules.isEmpty() && RunCounterRules(rules, QStringLiteral("DBCLDCK->CN"))) RefreshTokens();
        // Returning here keeps the loop condition and DescribeObject from touching the deleted
        // deck.
        if (eliminated) return {QStringLiteral("Deck deleted"), true};
    }
    return {DescribeObject(deck), false};
}

// Turning a card face down shows its back in the card's colour. Turning it up draws the face
// unless the number is -1, in which case the picture stays as it was.
void TTableModel::FlipCard(TTableObject& card) {
    card.FaceUp = !card.FaceUp;
    if (!card.FaceUp) ShowBack(card, card.Color);
    else if (card.CardNumber != -1) ShowCard(card, card.CardNumber);
}

// Runs the rules that begin with the prefix as counter calls on the deck's state. True means that
// at least one was run, not that it succeeded; without a deck nothing runs.
bool TTableModel::RunCounterRules(const QString& rules, const QString& prefix) {
    if (FDeck == nullptr) return false;
    bool ran = false;
    TLog log;
    for (const QString& rule : SplitByExclamation(rules)) {
        if (!rule.startsWith(prefix)) continue;
        const QString rest = rule.mid(prefix.size());
        const qsizetype arrow = rest.indexOf(u'>');
        if (arrow < 0) continue;
        // The number before the arrow and the text after it become the second and third
        // parameters, behind an empty first one: a rule that reads "5>2" after its prefix gives
        // ",5,2".
        const QString parameters = QStringLiteral(",") + rest.left(arrow) + QStringLiteral(",") + rest.mid(arrow + 1);
        CallOnDeckState(ExecCounter, log, *FDeck, nullptr, parameters, 0, true);
        ran = true;
    }
    return ran;
}

// Where a card drawn by the record goes: a random starting frame of those left, beside the deck,
// or the record's position.
QRect TTableModel::DrawPlace(const TDrawInfo& draw, TTableObject& deck, QStringList* startFrames) {
    const int w = deck.GetRight() - deck.GetLeft(), h = deck.GetBottom() - deck.GetTop();
    // A null list means that start frames do not apply. DeckOfDrawnCards passes null, so a new
    // deck goes beside its source or to the record's position even when the record has start
    // frames.
    if (startFrames != nullptr && !draw.StartFrames.isEmpty()) {
        // The chosen frame is removed from the caller's list, so that the next card of the same
        // draw gets another entry.
        const QPointF center = RandomFrameCenter(*startFrames, true);
        return {static_cast<int>(std::lround(center.x() - w / 2.0)), static_cast<int>(std::lround(center.y() - h / 2.0)),
                w, h};
    }
    if (draw.PosX == TableNotGiven && draw.PosY == TableNotGiven) {
        const QRect place = BesideDeck(deck, true);
        AdvanceSide();
        return place;
    }
    // The position names the middle of the card, so half its size comes off. For a card 80 wide,
    // 50 percent of a view 1000 wide gives 500 - 40 = 460, and a plain 300 gives 260.
    const auto coordinate = [](int position, bool percent, int viewSize, int size) {
        return percent ? static_cast<int>(std::lround(position * viewSize / 100.0 - size / 2.0)) : position - size / 2;
    };
    return {coordinate(draw.PosX, draw.PosXIsPercent, FView.Width, w),
            coordinate(draw.PosY, draw.PosYIsPercent, FView.Height, h), w, h};
}

// Carries the draws out in order, each on the cards that the earlier ones left. A deck that is not
// found skips just its own draw; the returned text names the last such deck and is empty if there
// was none.
QString TTableModel::ExecuteDraws(const std::vector<TDrawInfo>& draws) {
    QString status;
    for (const TDrawInfo& draw : draws) {
        TTableObject* deck = FindObjectByName(draw.DeckName, true, false, false);
        if (deck == nullptr) {
            status = QStringLiteral("Draw action not taken because deck ") + draw.DeckName + QStringLiteral(" not found");
            continue;
        }
        // Expanded once per draw, outside the card loop, so that frames used up by one card stay
        // used up for the next.
        QStringList startFrames =
            draw.StartFrames.isEmpty() || FDeck == nullptr ? QStringList() : FDeck->ExpandFrameList(draw.StartFrames);
        QStringList drawn;
        // The count refers to entries, so one that is no number counts too. The deck pointer holds
        // through the loop: FObjects owns its objects through unique_ptr, and adding a card does
        // not move them.
        for (int card = 0; card < draw.Count && !deck->Cards.isEmpty(); ++card) {
            if (const std::optional<int> number = ParseWholeNumber(deck->Cards.first())) {
                // With a new deck name the numbers are only collected, and the deck is made after
                // the loop from the complete list; otherwise each card is laid on the table at
                // once.
                if (!draw.NewDeckName.isEmpty()) drawn.append(QString::number(*number));
                else DealCard(*deck, 0, DrawPlace(draw, *deck, &startFrames), draw.FaceUp, QString(), false);
            }
            TakeEntry(*deck, 0);
        }
        if (!drawn.isEmpty()) DeckOfDrawnCards(draw, *deck, drawn.join(u','));
    }
    return status;
}

// The drawn cards as a deck of their own beside the source deck, in drawing order. Its identity
// is a new one, so that resetting it never takes another deck along.
void TTableModel::DeckOfDrawnCards(const TDrawInfo& draw, TTableObject& source, const QString& range) {
    TDeckObjectSpec spec;
    spec.DeckId = MaxDeckId() + 1;
    spec.Place = DrawPlace(draw, source, nullptr);
    spec.Color = source.FillColor;
    spec.ChromaColor = source.ChromaColor;
    spec.ChromaMode = source.ChromaMode;
    spec.BackCard = source.BackCard;
    spec.BackRange = source.BackRange;
    spec.StartFrames = source.StartFrames;
    spec.Frames = source.Frames;
    spec.Rules = source.Rules;
    spec.Name = draw.NewDeckName;
    spec.Range = range;
    spec.Shuffle = false;
    AddDeckObject(spec);
}

// Deals the whole deck face up, either onto its frames in turn or in rows from the top left
// corner. Empty text means success.
QString TTableModel::DisplayDeck(TTableObject* deck) {
    if (deck == nullptr || !deck->IsDeck()) return QStringLiteral("You must select a deck");
    ClearSelection();
    const QSize size(deck->GetRight() - deck->GetLeft(), deck->GetBottom() - deck->GetTop());
    // Read once, so that all the rows wrap at the same width while cards are being added.
    const int surfaceWidth = SurfaceSize().width();
    int index = 0;
    QPoint position(0, 0);
    if (!deck->Frames.isEmpty()) position = FramePosition(deck->Frames, position, index, size);
    while (!deck->Cards.isEmpty()) {
        if (ParseWholeNumber(deck->Cards.first())) DealCard(*deck, 0, QRect(position, size), true, QString(), false);
        if (!deck->Frames.isEmpty()) {
            position = FramePosition(deck->Frames, position, ++index, size);
        } else {
            // Moves on a slot even for an entry that laid no card. With cards 100 wide and a
            // surface of 350 the row holds 0, 100 and 200; 300 + 100 exceeds 350, so the next slot
            // starts a new row.
            position.rx() += size.width();
            if (position.x() + size.width() > surfaceWidth) position = QPoint(0, position.y() + size.height());
        }
        // Removed directly rather than through TakeEntry, so the deck's face is not redrawn for
        // each card; it is filled once after the loop.
        deck->Cards.removeFirst();
    }
    // The emptied deck moves to the slot after the last card, so it does not stay among the cards
    // just laid.
    deck->Layer.Location.moveTopLeft(position);
    deck->Fill(0);
    return {};
}

// Frames are placed as the frames of moves are, so that the cards laid out lie on the frames
// they would snap to.
QPoint TTableModel::FramePosition(const QString& expression, QPoint position, int index, QSize size) const {
    // Where no frame can be worked out, the position handed in comes back, so DisplayDeck goes on
    // at the slot it used last.
    if (FDeck == nullptr) return position;
    const QStringList frames = FDeck->ExpandFrameList(expression);
    if (frames.isEmpty()) return position;
    // The frames are used in a circle: with 5 frames, index 7 takes frame 2. The 0 measures the
    // frame on the canvas and not on a card.
    const QPointF center = FrameCenter(frames[index % frames.size()], 0);
    if (center == NoFrameCenter) return position;
    return {static_cast<int>(std::lround(center.x() - size.width() / 2.0)),
            static_cast<int>(std::lround(center.y() - size.height() / 2.0))};
}

// Empty text means that a card may be chosen. The null test has to come before the look at the
// cards.
QString TTableModel::CardChoiceRefusal(const TTableObject* deck) {
    if (deck == nullptr || !deck->IsDeck()) return QStringLiteral("You must select a deck");
    if (deck->Cards.isEmpty()) return QStringLiteral("This deck is empty");
    return {};
}

// Keeps the deck's order and its repeated cards, and leaves out entries that are no number or
// whose card has no picture.
std::vector<int> TTableModel::OfferedCards(const TTableObject& deck) const {
    std::vector<int> offered;
    for (const QString& entry : deck.Cards)
        if (const std::optional<int> card = ParseWholeNumber(entry); card && !CardImage(*card).isNull())
            offered.push_back(*card);
    return offered;
}

void TTableModel::DealChosenCard(TTableObject& deck, const QString& cardText, bool shiftAtPress) {
    ClearSelection();
    // The search compares texts exactly and starts from the end, so of several equal cards the one
    // furthest from the top is dealt. If none matches, the selection has been cleared but the deck
    // stays as it was.
    const int entry = static_cast<int>(deck.Cards.lastIndexOf(cardText));
    if (entry < 0) return;
    DealCard(deck, entry, BesideDeck(deck, true), !shiftAtPress, QString(), false);
    AdvanceSide();
    TakeEntry(deck, entry);
}

// The texts a gathered object gives the new deck.
struct TTableModel::TGathered {
    // Copied from the object because the object is deleted before the sorting.
    double Stacking = 0;
    QString Cards;
};

// Replaces the cards and decks under the point by one face-down discard deck. The objects are
// listed first and deleted in a second loop, since deleting changes FObjects, which the first loop
// walks.
QString TTableModel::GatherDiscardDeck(QPointF point, bool bottomFirst, bool shuffled) {
    ClearSelection();
    std::vector<TTableObject*> under;
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        const QRectF rect(QPointF(object->GetLeft(), object->GetTop()), QPointF(object->GetRight(), object->GetBottom()));
        if (!object->IsToken() && point.x() >= rect.left() && point.x() <= rect.right() && point.y() >= rect.top() &&
            point.y() <= rect.bottom())
            under.push_back(object.get());
    }
    std::vector<TGathered> gathered;
    TDeckObjectSpec spec;
    int count = 0;
    for (TTableObject* object : under) {
        if (IndexOf(object) < 0) continue;  // a deck emptied by the cards gathered before it
        const QString cards = object->IsDeck() ? object->GetCardListText() : QString::number(object->CardNumber);
        // An empty deck adds no cards, yet its settings are still taken and it is removed like the
        // others.
        if (!cards.isEmpty()) gathered.push_back({object->Layer.Stacking, cards});
        count += object->IsDeck() ? CountCommaItems(cards) : 1;
        TakeGatheredSettings(*object, spec);
        const bool card = object->IsCard();
        // Saved before the deletion, because RemoveCardFromDeck needs them once the object is
        // gone.
        const int sourceDeck = object->SourceDeck, cardNumber = object->CardNumber;
        DeleteObject(*object);
        // The card now belongs to the discard deck. Left in its source deck's range, it would come
        // back a second time when that deck is reset.
        if (card) RemoveCardFromDeck(sourceDeck, cardNumber);
    }
    if (count == 0) return QStringLiteral("No cards found");
    // Objects of equal stacking keep their order in FObjects. A deck to be shuffled needs no
    // order.
    if (!shuffled)
        std::stable_sort(gathered.begin(), gathered.end(), [bottomFirst](const TGathered& first, const TGathered& second) {
            return bottomFirst ? first.Stacking < second.Stacking : first.Stacking > second.Stacking;
        });
    QStringList range;
    for (const TGathered& entry : gathered) range.append(entry.Cards);
    spec.DeckId = MaxDeckId() + 1;
    spec.Range = range.join(u',');
    spec.Shuffle = shuffled;
    spec.FaceUp = false;
    spec.Discard = true;
    AddDeckObject(spec);
    return QStringLiteral("Created discard deck with ") + CardCountText(count);
}

// The last object gathered gives the place, colours, name and back; the first card holding each
// of the texts gives it; any object that eliminates itself makes the new deck do so.
void TTableModel::TakeGatheredSettings(const TTableObject& object, TDeckObjectSpec& spec) {
    spec.Place = QRect(object.GetLeft(), object.GetTop(), object.Width, object.Height);
    spec.Color = object.FillColor;
    spec.ChromaColor = object.ChromaColor;
    spec.ChromaMode = object.ChromaMode;
    spec.Name = object.Name;
    spec.BackCard = object.BackCard;
    spec.DeleteWhenEmpty = spec.DeleteWhenEmpty || object.DeleteWhenEmpty;
    // A deck gives only the settings above; the texts below come from cards alone.
    if (!object.IsCard()) return;
    // A text is taken only while the kept one is empty, so a card without it leaves the place open
    // for the next card.
    const auto first = [](QString& kept, const QString& text) {
        if (kept.isEmpty()) kept = text;
    };
    first(spec.BackRange, object.BackRange);
    first(spec.StartFrames, object.StartFrames);
    first(spec.Frames, object.Frames);
    first(spec.Rules, object.Rules);
    first(spec.CardNames, object.CardNames);
    first(spec.Descriptions, object.Descriptions);
}

// Takes the card out of the range the deck is reset from, Text, wherever it occurs there. The
// deck's present Cards are not touched.
void TTableModel::RemoveCardFromDeck(int deckId, int cardNumber) {
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        if (!object->IsDeck() || object->DeckId != deckId) continue;
        QStringList items;
        // An empty Text stands for the whole deck, so the numbers are written out before one can
        // be left out: with 3 cards, removing 2 leaves 1 and 3.
        if (object->Text.isEmpty()) {
            const int cardCount = FDeck != nullptr ? FDeck->Cards().CardCount : 0;
            for (int card = 1; card <= cardCount; ++card) items.append(QString::number(card));
        } else {
            items = RangeToList(object->Text, false);
        }
        QStringList kept;
        for (const QString& item : items) {
            const std::optional<int> number = ParseWholeNumber(item);
            // An item that is no number compares as different from the card, so it is kept word
            // for word.
            if (number != cardNumber) kept.append(number ? ZeroPadInt8(*number) : item);
        }
        object->Text = kept.join(u',');
    }
    // A range that lost its last card has to take the deck with it, because an empty Text would
    // bring back the whole deck at the next reset.
    EraseObjects([deckId](const TTableObject& object) {
        return object.IsDeck() && object.DeckId == deckId && object.Text.isEmpty();
    });
}

QString TTableModel::DuplicateToken() {
    if (FSelected == nullptr || !FSelected->IsToken()) return QStringLiteral("You must select a token");
    // Held by reference, since the selection is cleared below before this token is selected again.
    TTableObject& token = *FSelected;
    TTokenObjectSpec spec;
    spec.Place = token.Layer.Location.toRect();
    spec.Value = token.Value;
    spec.Rotation = token.Rotation;
    spec.Formula = token.Text;
    spec.FontColor = token.Color;
    spec.BackColor = token.BackColor;
    spec.ChromaColor = token.ChromaColor;
    spec.ChromaMode = token.ChromaMode;
    spec.Sequence = token.Sequence;
    spec.Frames = token.Frames;
    spec.Rules = token.Rules;
    spec.InFront = token.InFront;
    spec.Behind = token.Behind;
    spec.WheelLocked = token.WheelLocked;
    spec.DblClickLocked = token.DblClickLocked;
    spec.SixRotation = token.SixRotation;
    AddTokenObject(spec);
    // The original stays selected, so that a drag takes it away and leaves the copy in its place.
    ClearSelection();
    SelectObject(&token);
    return {};
}

// False tells the caller that no token was turned. DblClickLocked does not matter here, as
// WheelLocked does not for a double click.
bool TTableModel::WheelToken(int increment) {
    if (FSelected == nullptr || !FSelected->IsToken() || FSelected->WheelLocked) return false;
    RefreshToken(*FSelected, increment, false);
    return true;
}

// The lists run clockwise from the upper left: upper right is 1, lower right 2, lower left 3. They
// stay empty when tags are switched off or there is no deck.
std::array<QStringList, 4> TTableModel::TagSums(QSize view) const {
    std::array<QStringList, 4> quarters;
    if (!FOptions.ShowTags || FDeck == nullptr) return quarters;
    const double halfWidth = view.width() / 2.0, halfHeight = view.height() / 2.0;
    const TDeckTags& tags = FDeck->Tags();
    for (int tag = 0; tag < tags.GetNameCount(); ++tag) {
        const QString name = tags.GetName(tag);
        std::array<double, 4> sums{};
        for (const std::unique_ptr<TTableObject>& object : FObjects) {
            if (!object->IsCard()) continue;
            const QPointF center = CenterOf(*object);
            // A centre exactly on a dividing line counts as right or lower: in a view of 800 by
            // 600 a card centred at 400, 299 goes to the upper right.
            const bool left = center.x() < halfWidth, upper = center.y() < halfHeight;
            const std::size_t quarter = upper ? (left ? 0 : 1) : (left ? 3 : 2);
            sums[quarter] += tags.GetValue(object->CardNumber, name);
        }
        // Each tag adds a line to all four lists, even with a sum of 0, so the lists stay equally
        // long and in the same order.
        for (std::size_t quarter = 0; quarter < quarters.size(); ++quarter)
            quarters[quarter].append(name + QStringLiteral(": ") +
                                     FloatToPointText(sums[quarter]).replace(u'.', DecimalSeparatorText()));
    }
    return quarters;
}

}  // namespace tavomir
