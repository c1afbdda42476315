// TTableModel: what lies on the virtual table without its window: the objects in creation order,
// the backs of the decks' cards, the canvas area, and the layout that turns the records of DECK
// and TOKEN lines into decks and tokens.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/TTableRecords.h"
#include "table/TBackObject.h"
#include "table/TTableObject.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

class TDeck;

// The side of a deck on which cards drawn from it are laid: the items of the "Position" group.
enum class TDealSide { Right = 0, Bottom = 1, Left = 2, Up = 3 };

// The table window's controls that change how objects are laid out, dealt and selected.
struct TTableOptions {
    bool AlignToGrid = false;
    bool RotateRandom = false;
    bool ShowCanvas = false;
    bool Proportional = false;
    bool BringToFront = true;
    bool MoveStacks = false;
    bool ShowTags = false;
    // The cards a double click on a deck draws.
    int DrawCount = 1;
    TDealSide Side = TDealSide::Right;
    // "Rotate": the side turns on after every card laid beside a deck.
    bool RotateSide = false;
    // "Position+-" and its track bar: cards beside a deck are laid a random few pixels off.
    bool PositionRandom = false;
    int PositionSpread = 0;
};

// What a double click (or Ins) on an object did.
struct TDoubleClickResult {
    QString Status;
    // The object is gone: a deck that emptied and eliminates itself.
    bool Deleted = false;
};

// The status texts of a deletion.
QString DeletedStatus(const TTableObject& object);

// The view control the table is shown in: its size and the scroll bars' measures.
struct TTableView {
    int Width = 0;
    int Height = 0;
    int HScrollBarHeight = 17;
    int VScrollBarWidth = 17;
};

struct TDeckObjectSpec {
    int DeckId = 0;
    QRect Place;
    TColor Color = 0x000000FF;
    TColor ChromaColor = TableWhite;
    QString Name;
    QString Range;
    bool Shuffle = true;
    bool FaceUp = false;
    bool DeleteWhenEmpty = false;
    bool Discard = false;
    int BackCard = -1;
    QString BackRange;
    QString StartFrames;
    QString Frames;
    QString Rules;
    QString CardNames;
    QString Descriptions;
    std::uint8_t ChromaMode = ChromaNone;
};

struct TCardObjectSpec {
    int SourceDeck = 0;
    int CardNumber = 0;
    QRect Place;
    TColor Color = 0;
    TColor ChromaColor = TableWhite;
    std::uint8_t ChromaMode = ChromaNone;
    QString Caption;
    int BackCard = -1;
    int Rotation = 0;
    bool FaceUp = false;
    bool DeleteWhenEmpty = false;
    QString Rules;
    QString Frames;
    QString StartFrames;
    // The frames the card is laid on, the least occupied of them; a random one of those when asked.
    QString PlaceFrames;
    bool PlaceAtRandom = false;
};

struct TTokenObjectSpec {
    QRect Place;
    int Value = 0;
    int Rotation = 0;
    QString Formula;
    TColor FontColor = 0;
    TColor BackColor = TableWhite;
    TColor ChromaColor = TableWhite;
    QString Sequence;
    QString StartFrames;
    QString Frames;
    QString Rules;
    std::uint8_t ChromaMode = ChromaNone;
    bool InFront = false;
    bool Behind = false;
    bool WheelLocked = false;
    bool DblClickLocked = false;
    bool SixRotation = false;
};

// The surface position where a frame cannot be placed.
inline const QPointF NoFrameCenter(-1, -1);

class TTableModel {
public:
    TTableModel() = default;
    TTableModel(const TTableModel&) = delete;
    TTableModel& operator=(const TTableModel&) = delete;

    void SetDeck(TDeck* deck) { FDeck = deck; }
    TDeck* Deck() const { return FDeck; }
    void SetView(const TTableView& view) { FView = view; }
    const TTableView& View() const { return FView; }
    // The view's bitmap: the view control less its scroll bars.
    QSize SurfaceSize() const;
    TTableOptions& Options() { return FOptions; }
    const TTableOptions& Options() const { return FOptions; }
    // Random choices (shuffles, starting frames, random turns) all draw from this generator.
    TProgramRandom& Random() { return FRandom; }

    const std::vector<std::unique_ptr<TTableObject>>& Objects() const { return FObjects; }
    const std::map<QString, TBackObject>& Backs() const { return FBacks; }
    const QStringList& TokenFrameExpressions() const { return FTokenFrameExpressions; }

    TTableObject* AddDeckObject(const TDeckObjectSpec& spec);
    // None when the card store does not hold the card.
    TTableObject* AddCardObject(const TCardObjectSpec& spec);
    TTableObject* AddTokenObject(const TTokenObjectSpec& spec);
    void RefreshToken(TTableObject& token, int increment, bool creating);
    void RefreshTokens();
    void ShowDeckFace(TTableObject& deck);
    // After a build: decks and cards take the new card images; tokens stay as they are.
    void RefreshCardImages();

    static int BackCardFor(const QString& range, const QString& backRange, int backCard, const QString& cardText);
    static QString CardCaption(int cardNumber, const QString& cardNames, const QString& descriptions);
    static QString DescribeObject(const TTableObject& object);

    void AddBack(const QString& cardText, const QString& deckName, TColor color, int backCard);
    const TBackObject* FindBack(const QString& cardText, const QString& deckName) const;
    void ClearBacks() { FBacks.clear(); }

    TTableObject* FindObjectByName(const QString& name, bool acceptDecks, bool acceptTokens, bool acceptCards) const;
    int MaxDeckId() const;
    void ApplyTokenLayering();
    void BringToFront(TTableObject& object);
    void SendToBack(TTableObject& object);
    // Objects from the top of the stack down.
    std::vector<TTableObject*> StackedFromTop() const;

    // A frame's centre on the surface: on the canvas for card number 0, else on the card object
    // showing that card; NoFrameCenter when it cannot be placed.
    QPointF FrameCenter(const QString& frameText, int cardNumber) const;
    // The centre of a random frame of the list ((0, 0) for none), taken off the list when asked.
    QPointF RandomFrameCenter(QStringList& frames, bool remove);

    // The part of the surface that stands for the deck's canvas.
    QRectF CanvasArea() const;
    int GetCanvasLeft() const { return qRound(CanvasArea().left()); }
    int GetCanvasTop() const { return qRound(CanvasArea().top()); }
    int GetCanvasWidth() const { return qRound(CanvasArea().width()); }
    int GetCanvasHeight() const { return qRound(CanvasArea().height()); }
    // The largest rectangle of the canvas's proportions centred in the surface.
    void ComputeCanvasArea();
    // The deck's canvas bitmap, when one was built.
    QImage CanvasPicture() const;

    void ClearTable();
    // Every object anew from the records, the DRAW records carried out last; the status text: why
    // a DRAW record was not carried out, else empty.
    QString ResetTable(const TTableRecords& records);
    // The status text: empty, or why nothing was reset.
    QString ResetDeck(TTableObject* selected);
    void ResetAllDecks();
    void ResetDeckObject(TTableObject& deck);

    // The card store's picture of the card; null when the store lacks it.
    QImage CardImage(int cardNumber) const;

    // Selection and moves (TTableModel_Moves.cpp).
    TTableObject* Selected() const { return FSelected; }
    // The object becomes the selected one, brought to the front as the options say, and with
    // "Move stacks" a card takes the cards lying on it along.
    void SelectObject(TTableObject* object);
    void ClearSelection();
    // The indexes, in the object list, of the cards that move with the selected card.
    const std::vector<int>& StackMembers() const { return FStackMembers; }
    // The top-most object whose rectangle holds the point (edges included); none on the bare table.
    TTableObject* ObjectAt(QPointF point) const;
    // The last object, in list order, whose rectangle holds the point: what "Auto select" picks.
    TTableObject* LastObjectAt(QPointF point) const;
    // The selected object goes to the new rectangle; with "Move stacks" (and no Shift) the cards
    // on it move by the same offset.
    void MoveSelection(const QRectF& place, bool shift);
    // The rectangle dragged with Ctrl stays about the old centre, each half at least 2 pixels.
    static QRectF ResizedAboutCenter(const QRectF& old, const QRectF& dragged);
    // Each object snaps to the grid of its own size.
    static QPointF SnappedToGrid(QPointF topLeft, QSizeF size);
    // After a drag: the selected object goes to the frame its rules choose, or back to where the
    // drag started when they refuse it.
    void DropSelection(QPointF start);
    // The right button: the next turn of the selected object.
    void TurnSelection();
    // Ctrl and the wheel: the selected object one layer up or down.
    void RaiseSelection();
    void LowerSelection();
    // The status text; the object goes without a question (the window asks first).
    QString DeleteSelected();
    void DeleteObject(TTableObject& object);

    static bool SamePlace(QPointF first, QPointF second);
    static QPointF CenterOf(const TTableObject& object);
    int CountAt(const TTableObject& moving, QPointF point) const;
    // The centre the object is to go to for a drop at the point; NoFrameCenter for no frame or a
    // refused move. The rules may move or delete the objects already there.
    QPointF ApplyMoveRules(TTableObject& moving, QPointF point);
    // The rectangle moved onto the frame chosen for its centre.
    void SnapToFrames(TTableObject& moving, int& x, int height, int width, int& y);
    // The object centred on the least occupied frame of the expression.
    void PlaceInFrames(TTableObject& object, const QString& expression, bool atRandom);

    // Dealing, drawing and tokens (TTableModel_Deals.cpp).
    TDoubleClickResult DoubleClick(TTableObject& object, bool shiftAtPress);
    // Carries out the DBCLDCK->CN or DBCLCRD->CN rules; whether one ran.
    bool RunCounterRules(const QString& rules, const QString& prefix);
    // The status text: the last DRAW record that found no deck, else empty.
    QString ExecuteDraws(const std::vector<TDrawInfo>& draws);
    // The status text.
    QString DisplayDeck(TTableObject* deck);
    // The top-left of a card of the size centred on frame index (counted round) of the expression;
    // the position given when the expression has no frame that can be read.
    QPoint FramePosition(const QString& expression, QPoint position, int index, QSize size) const;
    // The status text when the deck cannot offer a card, else empty.
    static QString CardChoiceRefusal(const TTableObject* deck);
    // The entries of the deck that the card list offers: whole numbers the store holds.
    std::vector<int> OfferedCards(const TTableObject& deck) const;
    // The chosen card (8 digits) dealt beside the deck.
    void DealChosenCard(TTableObject& deck, const QString& cardText, bool shiftAtPress);
    // The status text.
    QString GatherDiscardDeck(QPointF point, bool bottomFirst, bool shuffled);
    void RemoveCardFromDeck(int deckId, int cardNumber);
    // The status text.
    QString DuplicateToken();
    // The wheel on the selected token: +1 down, -1 up; false when the token does not take it.
    bool WheelToken(int increment);
    // The lines of the tag sums for the quarters top-left, top-right, bottom-right, bottom-left of
    // a view of the size.
    std::array<QStringList, 4> TagSums(QSize view) const;
    // The jitter of "Position+-": a new random offset on every call.
    int PositionJitter();
    void AddTokenFrameExpression(const QString& expression);

private:
    TTableObject& Append(std::unique_ptr<TTableObject> object);
    void PlaceObject(TTableObject& object, const QRect& place, const QString& startFrames);
    bool ShowCard(TTableObject& object, int cardNumber) const;
    void ShowBack(TTableObject& object, TColor color) const;
    void FillDeckCards(TTableObject& deck);
    void DrawTokenText(TTableObject& token, const QString& text) const;
    QSize CardImageSize() const;
    int DeckWidthFor(int height) const;
    void LayOutDecks(const std::vector<TDeckInfo>& decks, int& deckNumber);
    void LayOutTokens(const std::vector<TTokenInfo>& tokens, int& deckNumber);
    void LayOutTokenMap(const TTokenInfo& info, const TTokenObjectSpec& spec);
    QPoint AlignedToGrid(QPoint position, QSize size) const;
    // Aligned when "Align to grid" is on.
    QPoint AlignedOrNot(QPoint position, QSize size) const;
    // Moves (TTableModel_Moves.cpp).
    int LayerIndex(const TTableObject& object) const;
    int IndexOf(const TTableObject* object) const;
    void FindStackMembers(TTableObject& card);
    void CenterOn(TTableObject& object, QPointF center);
    std::vector<TTableObject*> OccupantsOf(const TTableObject& moving, QPointF point) const;
    bool PushOccupants(TTableObject& moving, const QStringList& candidates, int step, QPointF point, int index,
                       int& pushes);
    QPointF JumpToFreeFrame(const TTableObject& moving, const QStringList& candidates, int step, QPointF target,
                            int index) const;
    void MoveOccupants(const TTableObject& moving, QPointF target, bool atRandom, const QString& expression);
    void DeleteOccupants(const TTableObject& moving, QPointF target);
    bool TagsMatch(const TTableObject& moving, const QStringList& candidates, const QString& tagRule,
                   int index) const;
    QPointF LeastOccupiedFrame(const TTableObject& moving, const QString& expression, bool atRandom);
    void EraseObjects(const std::function<bool(const TTableObject&)>& doomed);
    // Deals (TTableModel_Deals.cpp).
    QRect BesideDeck(const TTableObject& deck, bool centring);
    TTableObject* DealCard(TTableObject& deck, int entry, const QRect& place, bool faceUp, const QString& placeFrames,
                           bool placeAtRandom);
    void TakeEntry(TTableObject& deck, int entry);
    // Without starting frames (none given), beside the deck or at the record's position.
    QRect DrawPlace(const TDrawInfo& draw, TTableObject& deck, QStringList* startFrames);
    void DeckOfDrawnCards(const TDrawInfo& draw, TTableObject& source, const QString& range);
    struct TGathered;
    void TakeGatheredSettings(const TTableObject& object, TDeckObjectSpec& spec);
    TDoubleClickResult DrawFromDeck(TTableObject& deck, bool shiftAtPress);
    void FlipCard(TTableObject& card);
    void ShowTokenValue(TTableObject& token);
    QString ValueText(TTableObject& token) const;
    void AdvanceSide();

    TDeck* FDeck = nullptr;
    TTableView FView;
    TTableOptions FOptions;
    TProgramRandom FRandom;
    std::vector<std::unique_ptr<TTableObject>> FObjects;
    std::map<QString, TBackObject> FBacks;
    QStringList FTokenFrameExpressions;
    QRectF FCanvasArea;
    TTableObject* FSelected = nullptr;
    std::vector<int> FStackMembers;
    double FTopStacking = 0;
    double FBottomStacking = 0;
};

}  // namespace tavomir
