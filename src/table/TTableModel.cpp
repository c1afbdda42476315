// The virtual table's objects: creating decks and cards, their pictures, the back table and the
// lookups the table's commands use.
#include "table/TTableModel.h"

#include <algorithm>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "engine/ParameterTests.h"
#include "render/DrawingSupport.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Both AddBack and FindBack build their key here, so a back is found only when the card text is
// spelled the same both times: "00000007" and "7" are different keys. Decks that share a name
// share these entries.
QString BackKey(const QString& deckName, const QString& cardText) { return deckName + cardText; }

// The item of a "|" sequence for a card number, counted round.
QString CyclicItem(const QString& sequence, int cardNumber) {
    const TStringListD items = SplitSequence(sequence);
    if (items.Count() == 0) return {};
    const int count = items.Count();
    // Adding count before the second remainder keeps the index in range for numbers below 1 as
    // well. With three items, card 4 gives index 0, and card 0 gives -1, then 2, the last item.
    return items[((cardNumber - 1) % count + count) % count];
}

}  // namespace

QSize TTableModel::SurfaceSize() const {
    // Each side stops at 0, so a view smaller than its scroll bars, such as the default one of
    // width 0, gives an empty surface and not a negative size.
    return {std::max(0, FView.Width - FView.VScrollBarWidth), std::max(0, FView.Height - FView.HScrollBarHeight)};
}

QImage TTableModel::CardImage(int cardNumber) const {
    if (FDeck == nullptr) return {};
    TDMData& store = FDeck->CardStore();
    // GetCardImage takes no number and reads the card the store was last placed on, so LocateCard
    // has to succeed first. A null image tells callers that there is no deck or no such card.
    if (!store.LocateCard(cardNumber)) return {};
    return store.GetCardImage();
}

// On false the object's picture is untouched, which lets callers fall back to a plain colour.
bool TTableModel::ShowCard(TTableObject& object, int cardNumber) const {
    const QImage image = CardImage(cardNumber);
    if (image.isNull()) return false;
    object.LoadCardImage(image);
    return true;
}

// The back card when the store holds it, else the colour.
void TTableModel::ShowBack(TTableObject& object, TColor color) const {
    if (object.BackCard != -1 && ShowCard(object, object.BackCard)) return;
    object.Fill(color);
}

TTableObject& TTableModel::Append(std::unique_ptr<TTableObject> object) {
    // A new object goes one above the top counter. The returned reference survives later growth of
    // the list, because the list holds pointers and the objects themselves do not move.
    object->Layer.Stacking = ++FTopStacking;
    FObjects.push_back(std::move(object));
    return *FObjects.back();
}

// Centred on a random frame of the starting frames when there are any, else the place given.
void TTableModel::PlaceObject(TTableObject& object, const QRect& place, const QString& startFrames) {
    if (!startFrames.isEmpty() && FDeck != nullptr) {
        QStringList frames = FDeck->ExpandFrameList(startFrames);
        // The drawn frame stays in the list, so several objects with the same starting frames may
        // land on the same one.
        const QPointF center = RandomFrameCenter(frames, false);
        // The size comes from the picture, so the picture must be set before this is called. A 100
        // by 140 picture centred on (200, 300) gets its top-left corner at (150, 230).
        const QSizeF size = object.Layer.Picture.size();
        object.Layer.Location = QRectF(center.x() - size.width() / 2, center.y() - size.height() / 2, size.width(),
                                       size.height());
        return;
    }
    object.Layer.Location = QRectF(place);
}

TTableObject* TTableModel::AddDeckObject(const TDeckObjectSpec& spec) {
    auto deck = std::make_unique<TTableObject>();
    deck->DeckId = spec.DeckId;
    deck->BackCard = spec.BackCard;
    deck->BackRange = spec.BackRange;
    deck->X = spec.Place.x();
    deck->Y = spec.Place.y();
    deck->Width = spec.Place.width();
    deck->Height = spec.Place.height();
    deck->Text = spec.Range;
    deck->Color = spec.Color;
    deck->ChromaColor = spec.ChromaColor;
    deck->ChromaMode = spec.ChromaMode;
    deck->Name = spec.Name;
    deck->Shuffle = spec.Shuffle;
    deck->DeckFaceUp = spec.FaceUp;
    deck->DeleteWhenEmpty = spec.DeleteWhenEmpty;
    deck->Discard = spec.Discard;
    // At least one pixel a side, since a QImage of zero width or height is null and could not be
    // painted.
    deck->Layer.Picture = QImage(std::max(1, deck->Width), std::max(1, deck->Height), QImage::Format_ARGB32);
    ShowBack(*deck, spec.Color);
    deck->StartFrames = spec.StartFrames;
    deck->Frames = spec.Frames;
    deck->Rules = spec.Rules;
    deck->CardNames = spec.CardNames;
    deck->Descriptions = spec.Descriptions;
    PlaceObject(*deck, spec.Place, spec.StartFrames);
    deck->SetKind(TTableObjectKind::Deck);
    // Filling comes before ShowDeckFace, which reads the first entry and the back recorded for it.
    // An empty deck keeps the picture ShowBack gave it above.
    FillDeckCards(*deck);
    ShowDeckFace(*deck);
    TTableObject& added = Append(std::move(deck));
    // The new deck has just taken the top place, so tokens marked to stay in front have to be
    // lifted over it again.
    ApplyTokenLayering();
    return &added;
}

// The deck's cards from its range (every card of the script for none), shuffled when asked, each
// with its back recorded.
void TTableModel::FillDeckCards(TTableObject& deck) {
    QStringList items;
    if (deck.Text.isEmpty()) {
        const int cardCount = FDeck != nullptr ? FDeck->Cards().CardCount : 0;
        for (int card = 1; card <= cardCount; ++card) items.append(ZeroPadInt8(card));
    } else {
        // Whole numbers are brought to the padded form used for deck entries and back keys; other
        // items stay as written. A card listed twice in the range becomes two entries.
        for (const QString& item : RangeToList(deck.Text, false))
            items.append(ParseWholeNumber(item) ? ZeroPadInt8(*ParseWholeNumber(item)) : item);
    }
    while (!items.isEmpty()) {
        // Shuffling takes a random entry from those still left, so each is used exactly once;
        // index 0 every time keeps the range's order.
        const int taken = deck.Shuffle ? FRandom.Below(static_cast<int>(items.size())) : 0;
        const QString card = items.takeAt(taken);
        deck.Cards.append(card);
        AddBack(card, deck.Name, deck.FillColor, BackCardFor(deck.Text, deck.BackRange, deck.BackCard, card));
    }
}

TTableObject* TTableModel::AddCardObject(const TCardObjectSpec& spec) {
    // The picture is fetched before anything is created, so a card the store lacks leaves the
    // table unchanged.
    const QImage face = CardImage(spec.CardNumber);
    if (face.isNull()) return nullptr;
    auto card = std::make_unique<TTableObject>();
    card->CardNumber = spec.CardNumber;
    card->SourceDeck = spec.SourceDeck;
    card->BackCard = spec.BackCard;
    QPoint position = spec.Place.topLeft();
    const QSize size = spec.Place.size();
    if (FOptions.AlignToGrid) position = AlignedToGrid(position, size);
    card->X = position.x();
    card->Y = position.y();
    card->Width = size.width();
    card->Height = size.height();
    card->FillColor = spec.Color;
    // The random turn, 0 to 3 quarters, replaces the requested one and is not added to it.
    card->Rotation = FOptions.RotateRandom ? FRandom.Below(4) : spec.Rotation;
    card->FaceUp = spec.FaceUp;
    card->DeleteWhenEmpty = spec.DeleteWhenEmpty;
    card->Color = spec.Color;
    card->ChromaColor = spec.ChromaColor;
    card->ChromaMode = spec.ChromaMode;
    card->LoadCardImage(face);
    card->Name = spec.Caption;
    card->StartFrames = spec.StartFrames;
    card->Frames = spec.Frames;
    card->Rules = spec.Rules;
    // A card turned a quarter lies across its place, about the same centre.
    if (FOptions.RotateRandom && (spec.Rotation + card->Rotation) % 2 == 1) {
        // The sum is odd when the rolled turn differs from the requested one by an odd number of
        // quarters; requested 1 and rolled 3 add up to 4 and keep the place. A 100 by 140 place at
        // (200, 300) becomes 140 by 100 at (180, 320), both centred on (250, 370).
        const int w = size.width(), h = size.height();
        card->Layer.Location = QRectF(position.x() + w / 2 - h / 2, position.y() + h / 2 - w / 2, h, w);
    } else {
        card->Layer.Location = QRectF(QRect(position, size));
    }
    card->SetKind(TTableObjectKind::Card);
    if (!card->FaceUp) ShowBack(*card, spec.Color);
    TTableObject& added = Append(std::move(card));
    if (!spec.PlaceFrames.isEmpty()) PlaceInFrames(added, spec.PlaceFrames, spec.PlaceAtRandom);
    if (!added.Frames.isEmpty()) {
        // SnapToFrames changes x and y through references, so they are copied out and written
        // back. Only the corner moves; the size, perhaps already swapped by a quarter turn, is
        // kept.
        int x = added.GetLeft(), y = added.GetTop();
        SnapToFrames(added, x, added.GetHeight(), added.GetWidth(), y);
        added.Layer.Location.moveTopLeft(QPointF(x, y));
    }
    ApplyTokenLayering();
    return &added;
}

void TTableModel::ShowDeckFace(TTableObject& deck) {
    if (deck.Cards.isEmpty()) return;
    const QString& top = deck.Cards.first();
    // An entry that is not a whole number counts as card 0 here.
    const int topCard = ParseWholeNumber(top).value_or(0);
    if (deck.DeckFaceUp) {
        ShowCard(deck, topCard);
        return;
    }
    // Face down, the deck shows the back recorded for its top card, so the picture can change as
    // cards are taken. Without a record the present picture stays.
    const TBackObject* back = FindBack(top, deck.Name);
    if (back == nullptr) return;
    if (back->BackCard != -1 && ShowCard(deck, back->BackCard)) return;
    deck.Fill(back->Color);
}

void TTableModel::RefreshCardImages() {
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        if (object->IsDeck()) ShowBack(*object, object->Color);
        if (!object->IsCard()) continue;
        if (object->FaceUp) ShowCard(*object, object->CardNumber);
        else ShowBack(*object, object->Color);
    }
}

int TTableModel::BackCardFor(const QString& range, const QString& backRange, int backCard, const QString& cardText) {
    if (backRange.isEmpty()) return backCard;
    const std::optional<int> card = ParseWholeNumber(cardText);
    if (!card) return backCard;
    // The padded card text is turned into a plain number to match the expanded range, and a
    // repeated card counts at its first place. With range 5, 6, 7, 8 and backs 101, 102, card 7 is
    // at position 2 and gets 101, card 8 gets 102.
    const qsizetype position = RangeToList(range, false).indexOf(QString::number(*card));
    const QStringList backs = RangeToList(backRange, false);
    // The test for an empty list also guards the remainder below against division by zero.
    if (position < 0 || backs.isEmpty()) return backCard;
    return ParseWholeNumber(backs[position % backs.size()]).value_or(backCard);
}

QString TTableModel::CardCaption(int cardNumber, const QString& cardNames, const QString& descriptions) {
    const QString name = CyclicItem(cardNames, cardNumber);
    const QString description = CyclicItem(descriptions, cardNumber);
    // The dash is added only between two texts that are both present; otherwise joining them gives
    // the one that exists, or nothing.
    const QString caption =
        !name.isEmpty() && !description.isEmpty() ? name + QStringLiteral(" - ") + description : name + description;
    return ReplaceLineBreakTokens(caption, QStringLiteral(" "));
}

QString TTableModel::DescribeObject(const TTableObject& object) {
    if (object.IsCard()) return object.Name;
    if (!object.IsDeck()) return {};
    QString prefix;
    // A discard deck named "Grave" with three cards reads "Grave (discard) - This deck has 3
    // cards".
    if (object.Discard) prefix = object.Name.isEmpty() ? QStringLiteral("Discard deck - ") : object.Name + QStringLiteral(" (discard) - ");
    else if (!object.Name.isEmpty()) prefix = object.Name + QStringLiteral(" - ");
    const int count = object.GetCardCount();
    if (count == 0) return prefix + QStringLiteral("This deck is empty");
    if (count == 1) return prefix + QStringLiteral("This deck has 1 card");
    return prefix + QStringLiteral("This deck has ") + QString::number(count) + QStringLiteral(" cards");
}

void TTableModel::AddBack(const QString& cardText, const QString& deckName, TColor color, int backCard) {
    // try_emplace leaves an existing entry alone, so the first back recorded for a deck name and
    // card stands, and a later call with another colour or back card changes nothing.
    FBacks.try_emplace(BackKey(deckName, cardText), TBackObject{color, backCard});
}

const TBackObject* TTableModel::FindBack(const QString& cardText, const QString& deckName) const {
    const auto found = FBacks.find(BackKey(deckName, cardText));
    // The pointer refers into the map: adding other backs keeps it valid, ClearBacks does not.
    return found == FBacks.end() ? nullptr : &found->second;
}

TTableObject* TTableModel::FindObjectByName(const QString& name, bool acceptDecks, bool acceptTokens,
                                            bool acceptCards) const {
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        const bool accepted = (object->IsDeck() && acceptDecks) || (object->IsToken() && acceptTokens) ||
                              (object->IsCard() && acceptCards);
        // The oldest accepted object wins when several share the name. An empty name matches the
        // first accepted object without one.
        if (accepted && object->Name.compare(name, Qt::CaseInsensitive) == 0) return object.get();
    }
    return nullptr;
}

int TTableModel::MaxDeckId() const {
    int largest = 0;
    for (const std::unique_ptr<TTableObject>& object : FObjects) largest = std::max(largest, object->DeckId);
    return largest;
}

// The two counters only move apart here, so one object can change its place without renumbering
// the others.
void TTableModel::BringToFront(TTableObject& object) { object.Layer.Stacking = ++FTopStacking; }
void TTableModel::SendToBack(TTableObject& object) { object.Layer.Stacking = --FBottomStacking; }

void TTableModel::ApplyTokenLayering() {
    // Tokens are handled in creation order, so of several in front the newest ends on top, and of
    // several behind the newest ends lowest. A token with both marks ends behind, as that step
    // runs last.
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        if (!object->IsToken()) continue;
        if (object->InFront) BringToFront(*object);
        if (object->Behind) SendToBack(*object);
    }
}

std::vector<TTableObject*> TTableModel::StackedFromTop() const {
    std::vector<TTableObject*> stacked;
    for (const std::unique_ptr<TTableObject>& object : FObjects) stacked.push_back(object.get());
    // The stable sort keeps objects with equal stacking in creation order.
    std::stable_sort(stacked.begin(), stacked.end(), [](const TTableObject* upper, const TTableObject* lower) {
        return upper->Layer.Stacking > lower->Layer.Stacking;
    });
    return stacked;
}

void TTableModel::ClearTable() {
    // The selection goes first because it refers to the objects by raw pointer and list index,
    // which mean nothing once the list is emptied. The recorded backs are not cleared here;
    // ClearBacks does that.
    ClearSelection();
    FObjects.clear();
    FTopStacking = 0;
    FBottomStacking = 0;
}

QPoint TTableModel::AlignedToGrid(QPoint position, QSize size) const {
    return {RoundDownToMultiple(position.x(), size.width()), RoundDownToMultiple(position.y(), size.height())};
}

}  // namespace tavomir
