// The virtual table's layout: frames on the surface, the canvas area, and the resets that lay the
// decks and tokens of the records out.
#include "table/TTableModel.h"

#include <cmath>

#include "deck/TDeck.h"
#include "deck/TDeckProperties.h"
#include "deck/store/TDMData.h"
#include "engine/ParameterTests.h"
#include "geometry/Geometry.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// Stands between decks whose records give no horizontal position.
inline constexpr int DeckGap = 20;
// Serves both as the distance from the view's top left corner and as the gap between tokens.
inline constexpr int TokenMargin = 20;

// Halves go away from zero, so -2.5 becomes -3, unlike Half below, which cuts toward zero.
int RoundToInt(double value) { return static_cast<int>(std::lround(value)); }

// The four coordinate texts of a frame, cut before its tag; none unless there are four.
std::optional<QStringList> FrameItems(const QString& frameText) {
    const qsizetype tag = frameText.indexOf(u'\u00A6');
    TStringListD items;
    items.SetCommaText(tag < 0 ? QStringView(frameText) : QStringView(frameText).left(tag));
    if (items.Count() != 4) return std::nullopt;
    return QStringList{items[0], items[1], items[2], items[3]};
}

// Switches the deck's drawing target for a while, so that percentages refer to it.
class TTargetScope {
public:
    // The old target is saved in the initialiser list, before the body overwrites it.
    TTargetScope(TDeck& deck, int target) : FDeck(deck), FPrevious(deck.CardState().TargetBitmap) {
        deck.CardState().TargetBitmap = target;
    }
    // Puts the old target back on whatever way the block is left, early returns included.
    ~TTargetScope() { FDeck.CardState().TargetBitmap = FPrevious; }
    // A copy would restore the target a second time, possibly after someone else had set it.
    TTargetScope(const TTargetScope&) = delete;
    TTargetScope& operator=(const TTargetScope&) = delete;

private:
    TDeck& FDeck;
    int FPrevious;
};

// A frame's x, y, width and height in cm.
struct TFrameCm {
    double X, Y, Width, Height;
};

// Percentages are parsed against the deck's current target, so a TTargetScope has to be alive
// around this call. The width is parsed as an X coordinate and the height as a Y one.
TFrameCm FrameInCm(TDeck& deck, const QStringList& items) {
    const int unit = deck.Geometry().Unit;
    return {UnitToCm(unit, deck.ParseCoordX(items[0])), UnitToCm(unit, deck.ParseCoordY(items[1])),
            UnitToCm(unit, deck.ParseCoordX(items[2])), UnitToCm(unit, deck.ParseCoordY(items[3]))};
}

// The frame's centre in a rectangle standing for an area of the given size in cm.
QPointF CenterIn(const QRectF& area, const TFrameCm& frame, double areaWidthCm, double areaHeightCm) {
    // Guards the divisions below against a canvas or card without a size.
    if (areaWidthCm <= 0 || areaHeightCm <= 0) return NoFrameCenter;
    // Scales from cm to the area's pixels: in an area 1000 wide standing for 20 cm, a frame at 5
    // cm and 4 cm wide has its centre at 250 + 200 / 2 = 350.
    return {area.left() + area.width() * frame.X / areaWidthCm + (area.width() * frame.Width / areaWidthCm) / 2,
            area.top() + area.height() * frame.Y / areaHeightCm + (area.height() * frame.Height / areaHeightCm) / 2};
}

// Halves of whole pixels rounding toward zero.
int Half(int value) { return value / 2; }

}  // namespace

// Card number 0 measures the frame on the canvas, other numbers on the picture of that card on the
// table. NoFrameCenter comes back for a malformed frame, a missing deck or a card that is not on
// the table, so callers have to test for it where that can happen.
QPointF TTableModel::FrameCenter(const QString& frameText, int cardNumber) const {
    const std::optional<QStringList> items = FrameItems(frameText);
    if (!items || FDeck == nullptr) return NoFrameCenter;
    const TDeckGeometry& geometry = FDeck->Geometry();
    if (cardNumber == 0) {
        const TTargetScope canvas(*FDeck, TARGET_CANVAS);
        return CenterIn(CanvasArea(), FrameInCm(*FDeck, *items), geometry.CanvasWidth, geometry.CanvasHeight);
    }
    const TTargetScope card(*FDeck, TARGET_CARD);
    const TFrameCm frame = FrameInCm(*FDeck, *items);
    QPointF center = NoFrameCenter;
    for (const std::unique_ptr<TTableObject>& object : FObjects) {
        if (!object->IsCard() || object->CardNumber != cardNumber) continue;
        const QRectF picture(object->GetLeft(), object->GetTop(), object->GetWidth(), object->GetHeight());
        // The loop does not stop at a match, so of several objects with the same card the last one
        // in FObjects decides.
        center = CenterIn(picture, frame, geometry.CardWidth, geometry.CardHeight);
    }
    return center;
}

// With remove set, the chosen entry disappears from the caller's list. An empty list gives the
// point 0, 0 and not NoFrameCenter.
QPointF TTableModel::RandomFrameCenter(QStringList& frames, bool remove) {
    if (frames.isEmpty()) return {0, 0};
    const int taken = FRandom.Below(static_cast<int>(frames.size()));
    // Worked out before the removal, which would shift the entries behind the index.
    const QPointF center = FrameCenter(frames[taken], 0);
    if (remove) frames.removeAt(taken);
    return center;
}

// With Proportional set this is the area that ComputeCanvasArea stored, so that method has to run
// again when the surface or canvas size changes. Otherwise the canvas covers the whole surface.
QRectF TTableModel::CanvasArea() const {
    if (FOptions.Proportional) return FCanvasArea;
    return QRectF(QPointF(0, 0), QSizeF(SurfaceSize()));
}

QImage TTableModel::CanvasPicture() const {
    if (FDeck == nullptr) return {};
    return FDeck->CardState().Work.Bitmap(TARGET_CANVAS);
}

void TTableModel::ComputeCanvasArea() {
    // Without a deck the area stored earlier stays as it is.
    if (FDeck == nullptr) return;
    const QSize surface = SurfaceSize();
    const TRectLTRB fitted =
        FitRotatedBounds(TRectLTRB{0, 0, surface.width(), surface.height()},
                         TRectLTRB{0, 0, FDeck->GetCanvasPixelWidth(), FDeck->GetCanvasPixelHeight()}, 0);
    FCanvasArea = QRectF(QPointF(fitted.Left, fitted.Top), QPointF(fitted.Right, fitted.Bottom));
}

// The size of the pictures of the cards: the first card the store holds.
QSize TTableModel::CardImageSize() const {
    if (FDeck == nullptr) return {};
    TDMData& store = FDeck->CardStore();
    if (store.IsEmpty()) return {};
    // GetCardImage takes no card number and reads where the store stands, so the store is moved to
    // its first card beforehand.
    store.First();
    return store.GetCardImage().size();
}

// Keeps the proportions of the card pictures: for a picture of 250 by 350, a height of 210 gives a
// width of 150. Without a picture the deck becomes square, which also avoids dividing by zero.
int TTableModel::DeckWidthFor(int height) const {
    const QSize card = CardImageSize();
    if (card.isEmpty()) return height;
    return RoundToInt(static_cast<double>(card.width()) * height / card.height());
}

// The order matters: the table is cleared before anything is laid out, and the draws come last
// because they look for their decks by name. The returned text is that of the draws.
QString TTableModel::ResetTable(const TTableRecords& records) {
    if (FDeck != nullptr) FDeck->ResetCounters();
    ClearTable();
    int deckNumber = 0;
    LayOutDecks(records.Decks, deckNumber);
    LayOutTokens(records.Tokens, deckNumber);
    return ExecuteDraws(records.Draws);
}

// The decks get ascending numbers from deckNumber, which the caller passes on to the tokens. Given
// positions name a deck's middle, so half its size comes off.
void TTableModel::LayOutDecks(const std::vector<TDeckInfo>& decks, int& deckNumber) {
    const int viewWidth = FView.Width, viewHeight = FView.Height;
    if (decks.empty()) {
        // Without DECK lines the whole deck lies face down in the middle, a third of the view high.
        if (FDeck == nullptr || FDeck->Cards().CardCount < 1 || CardImageSize().isEmpty()) return;
        const int h = viewHeight / 3;
        const int w = DeckWidthFor(h);
        TDeckObjectSpec spec;
        spec.DeckId = ++deckNumber;
        spec.Place = QRect(AlignedOrNot(QPoint(Half(viewWidth - w), Half(viewHeight - h)), QSize(w, h)), QSize(w, h));
        AddDeckObject(spec);
        return;
    }
    const int count = static_cast<int>(decks.size());
    for (int index = 0; index < count; ++index) {
        const TDeckInfo& info = decks[index];
        // Percentages of the height leave out the horizontal scroll bar.
        const int h = info.HeightIsPercent ? RoundToInt((viewHeight - FView.HScrollBarHeight) * info.Height / 100.0)
                                           : info.Height;
        const int w = DeckWidthFor(h);
        int x = 0, y = 0;
        // The row is centred as if it held all the decks, so one with its own position still
        // leaves its slot free. In a view 1000 wide, two decks of 100 start at (1000 - 240) / 2 =
        // 380 and at 500.
        if (info.PosX == TableNotGiven) x = Half(viewWidth - (w + DeckGap) * count) + index * (w + DeckGap);
        else if (info.PosXIsPercent) x = RoundToInt((viewWidth - FView.VScrollBarWidth) * info.PosX / 100 - w / 2.0);
        else x = RoundToInt(info.PosX - w / 2.0);
        if (info.PosY == TableNotGiven) y = Half(viewHeight - h);
        else if (info.PosYIsPercent) y = RoundToInt((viewHeight - FView.HScrollBarHeight) * info.PosY / 100 - h / 2.0);
        else y = RoundToInt(info.PosY - h / 2.0);
        TDeckObjectSpec spec;
        spec.DeckId = ++deckNumber;
        spec.Place = QRect(AlignedOrNot(QPoint(x, y), QSize(w, h)), QSize(w, h));
        spec.Color = info.Color;
        spec.ChromaColor = info.ChromaColor;
        spec.ChromaMode = info.ChromaMode;
        spec.Name = info.Name;
        spec.Range = info.Range;
        spec.Shuffle = info.Shuffle;
        spec.FaceUp = info.FaceUp;
        spec.DeleteWhenEmpty = info.DeleteWhenEmpty;
        spec.BackCard = info.BackCard;
        spec.BackRange = info.BackRange;
        spec.StartFrames = info.StartFrames;
        spec.Frames = info.Frames;
        spec.Rules = info.Rules;
        spec.CardNames = info.CardNames;
        spec.Descriptions = info.Descriptions;
        AddDeckObject(spec);
    }
}

QPoint TTableModel::AlignedOrNot(QPoint position, QSize size) const {
    return FOptions.AlignToGrid ? AlignedToGrid(position, size) : position;
}

// Tokens without a position fill rows from the top left; the cursor holds the next free place and
// rowHeight the tallest token since the row began.
void TTableModel::LayOutTokens(const std::vector<TTokenInfo>& tokens, int& deckNumber) {
    const int viewWidth = FView.Width, viewHeight = FView.Height;
    QPoint cursor(TokenMargin, TokenMargin);
    int rowHeight = 0;
    for (const TTokenInfo& info : tokens) {
        ++deckNumber;
        const int w = info.WidthIsPercent ? RoundToInt(viewWidth * info.Width / 100.0) : info.Width;
        const int h = info.HeightIsPercent ? RoundToInt((viewHeight - FView.HScrollBarHeight) * info.Height / 100.0)
                                           : info.Height;
        rowHeight = std::max(rowHeight, h);
        int x = 0, y = 0;
        if (info.PosX == TableNotGiven) {
            x = cursor.x();
            cursor.rx() += w + TokenMargin;
        } else if (info.PosXIsPercent) {
            x = RoundToInt(viewWidth * info.PosX / 100.0 - w / 2.0);
        } else {
            x = RoundToInt(info.PosX - w / 2.0);
        }
        if (info.PosY == TableNotGiven) {
            y = cursor.y();
            // The cursor has already moved past this token, so the test asks whether another of
            // the same width would fit, and a new row begins with the next token. In a view 300
            // wide, tokens of 100 lie at 20 and 140; then 260 + 100 exceeds 300.
            if (cursor.x() + w > viewWidth) {
                cursor = QPoint(TokenMargin, cursor.y() + rowHeight + TokenMargin);
                rowHeight = 0;
            }
        } else if (info.PosYIsPercent) {
            y = RoundToInt(viewHeight * info.PosY / 100.0 - h / 2.0);
        } else {
            y = RoundToInt(info.PosY - h / 2.0);
        }
        TTokenObjectSpec spec;
        spec.Place = QRect(x, y, w, h);
        spec.Formula = info.Formula;
        spec.FontColor = info.FontColor;
        spec.BackColor = info.BackColor;
        spec.ChromaColor = info.ChromaColor;
        spec.ChromaMode = info.ChromaMode;
        spec.Sequence = info.Sequence;
        spec.StartFrames = info.StartFrames;
        spec.Frames = info.Frames;
        spec.Rules = info.Rules;
        spec.InFront = info.InFront;
        spec.Behind = info.Behind;
        spec.WheelLocked = info.WheelLocked;
        spec.DblClickLocked = info.DblClickLocked;
        spec.SixRotation = info.SixRotation;
        // Copies from one record share the same place; with a map, the whole map is laid out once
        // per copy.
        for (int made = 0; made < info.Count; ++made) {
            if (info.Map.isEmpty()) AddTokenObject(spec);
            else LayOutTokenMap(info, spec);
        }
    }
}

// One token per map item that is a whole number other than 0, on the frame of the same position;
// the items are as wide as the count of the sequence's items has digits.
void TTableModel::LayOutTokenMap(const TTokenInfo& info, const TTokenObjectSpec& spec) {
    if (FDeck == nullptr) return;
    // For a sequence of 12 items the width is 2, so the map "010003" reads as 1, 0 and 3: a token
    // of value 1 on the first frame, none on the second and one of value 3 on the third.
    const int itemWidth = static_cast<int>(QString::number(CountSequenceItems(info.Sequence)).size());
    const QStringList frames = FDeck->ExpandFrameList(info.Frames);
    // The division drops an incomplete item at the end of the map. The width is at least 1, as
    // even the number 0 has one digit.
    const int itemCount = static_cast<int>(info.Map.size()) / itemWidth;
    for (int item = 1; item <= itemCount && item <= frames.size(); ++item) {
        const std::optional<int> value = ParseWholeNumber(info.Map.mid((item - 1) * itemWidth, itemWidth));
        if (!value || *value == 0) continue;
        // The rotation digits repeat in a circle by map position, and skipped items count: "03"
        // gives 0, 3, 0 for the first three items.
        const QChar digit = info.Rotation.isEmpty() ? u'0' : info.Rotation[(item - 1) % info.Rotation.size()];
        const QPointF center = FrameCenter(frames[item - 1], 0);
        TTokenObjectSpec token = spec;
        token.Rotation = digit.isDigit() ? digit.digitValue() : 0;
        token.Value = *value;
        token.Place = QRect(RoundToInt(center.x() - spec.Place.width() / 2.0),
                            RoundToInt(center.y() - spec.Place.height() / 2.0), spec.Place.width(),
                            spec.Place.height());
        AddTokenObject(token);
        AddTokenFrameExpression(info.Frames);
    }
}

// A successful reset destroys the selected object and makes a new one, so the caller must not use
// its pointer afterwards.
QString TTableModel::ResetDeck(TTableObject* selected) {
    if (selected == nullptr || !selected->IsDeck()) return QStringLiteral("You must select a deck");
    ResetDeckObject(*selected);
    return {};
}

void TTableModel::ResetAllDecks() {
    // Listed beforehand, because each reset erases from FObjects and adds to it. The pointers
    // still waiting stay good only as long as the decks have different ids, since a reset erases
    // by id.
    std::vector<TTableObject*> decks;
    for (const std::unique_ptr<TTableObject>& object : FObjects)
        if (object->IsDeck()) decks.push_back(object.get());
    for (TTableObject* deck : decks) ResetDeckObject(*deck);
}

void TTableModel::ResetDeckObject(TTableObject& deck) {
    const QSize size(deck.GetWidth(), deck.GetHeight());
    QPoint position = AlignedOrNot(QPoint(deck.GetLeft(), deck.GetTop()), size);
    // rx and ry hand over references, so that snapping can change the position before it goes into
    // the record.
    if (!deck.Frames.isEmpty()) SnapToFrames(deck, position.rx(), size.height(), size.width(), position.ry());
    TDeckObjectSpec spec;
    spec.DeckId = deck.DeckId;
    spec.Place = QRect(position, size);
    // The range comes from Text and not from the cards still in the deck, so cards dealt earlier
    // return, except those that RemoveCardFromDeck has taken out.
    spec.Range = deck.Text;
    spec.Color = deck.Color;
    spec.ChromaColor = deck.ChromaColor;
    spec.ChromaMode = deck.ChromaMode;
    spec.Name = deck.Name;
    spec.Shuffle = deck.Shuffle;
    spec.FaceUp = deck.DeckFaceUp;
    spec.DeleteWhenEmpty = deck.DeleteWhenEmpty;
    spec.Discard = deck.Discard;
    spec.BackCard = deck.BackCard;
    spec.BackRange = deck.BackRange;
    spec.StartFrames = deck.StartFrames;
    spec.Frames = deck.Frames;
    spec.Rules = deck.Rules;
    spec.CardNames = deck.CardNames;
    spec.Descriptions = deck.Descriptions;
    // The deck and every card dealt from it go, wherever they lie; the deck is made anew.
    const int deckId = deck.DeckId;
    EraseObjects([deckId](const TTableObject& object) { return object.DeckId == deckId || object.SourceDeck == deckId; });
    AddDeckObject(spec);
}

}  // namespace tavomir
