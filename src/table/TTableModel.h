// TTableModel: what lies on the virtual table without its window: the objects in creation order,
// the backs of the decks' cards, the canvas area, and the layout that turns the records of DECK
// and TOKEN lines into decks and tokens.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

#include "engine/TTableRecords.h"
#include "table/TBackObject.h"
#include "table/TTableObject.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

class TDeck;

// The table window's check boxes that change how objects are laid out.
struct TTableOptions {
    bool AlignToGrid = false;
    bool RotateRandom = false;
    bool ShowCanvas = false;
    bool Proportional = false;
};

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
    // Every object anew from the records.
    void ResetTable(const TTableRecords& records);
    // The status text: empty, or why nothing was reset.
    QString ResetDeck(TTableObject* selected);
    void ResetAllDecks();
    void ResetDeckObject(TTableObject& deck);

    // The card store's picture of the card; null when the store lacks it.
    QImage CardImage(int cardNumber) const;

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

    TDeck* FDeck = nullptr;
    TTableView FView;
    TTableOptions FOptions;
    TProgramRandom FRandom;
    std::vector<std::unique_ptr<TTableObject>> FObjects;
    std::map<QString, TBackObject> FBacks;
    QStringList FTokenFrameExpressions;
    QRectF FCanvasArea;
    double FTopStacking = 0;
    double FBottomStacking = 0;
};

}  // namespace tavomir
