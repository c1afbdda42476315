// TTableObject: one deck, card or token lying on the virtual table, with its layer: where it lies
// on the table's surface and the picture it shows.
#pragma once

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <cstdint>

#include "engine/IVirtualTable.h"

namespace tavomir {

// How a layer's picture is painted over what lies below it.
enum class TLayerDrawMode { Opaque, Transparent };

// An object's layer: its place on the surface (left, top, right, bottom in surface pixels, kept
// as floats so that zooming never moves it), its picture, and how the picture is painted.
struct TTableLayer {
    QRectF Location;
    QImage Picture;
    TLayerDrawMode DrawMode = TLayerDrawMode::Opaque;
    QRgb TransparentColor = 0xFFFFFFFF;
    // The stacking order: a larger number lies above a smaller one.
    double Stacking = 0;
};

enum class TTableObjectKind : std::uint8_t { Deck = 0, Card = 1, Token = 2 };

class TTableObject {
public:
    TTableObject();

    int GetLeft() const;
    int GetTop() const;
    int GetRight() const;
    int GetBottom() const;
    int GetWidth() const { return Layer.Picture.width(); }
    int GetHeight() const { return Layer.Picture.height(); }
    int GetCardCount() const { return static_cast<int>(Cards.size()); }
    QString GetCardListText() const { return Cards.join(u','); }
    int NextRotation() const;

    // Cards and tokens hold no card list.
    void SetKind(TTableObjectKind kind);
    TTableObjectKind Kind() const { return FKind; }
    bool IsDeck() const { return FKind == TTableObjectKind::Deck; }
    bool IsCard() const { return FKind == TTableObjectKind::Card; }
    bool IsToken() const { return FKind == TTableObjectKind::Token; }

    void Fill(TColor color);
    // The picture becomes the card image stretched to the object's size, keyed as its chroma
    // mode says and turned by its rotation.
    void LoadCardImage(const QImage& cardImage);
    // The picture becomes the image file (BMP, JPEG, or PNG with its alpha) stretched to the
    // object's size and turned; another kind of file leaves the picture cleared.
    void LoadImageFile(const QString& fileName);
    // Transparent on the chroma colour or on the colour of a corner or the centre; mode 6 opaque.
    void ApplyChromaMode();

    TTableLayer Layer;
    QStringList Cards;  // decks: the card numbers left, 8 digits each, top card first
    TColor FillColor = 0;
    int DeckId = 0;
    int SourceDeck = 0;
    int X = 0;
    int Height = 0;
    int Y = 0;
    int Width = 0;
    QString Text;
    QString Name;
    TColor Color = 0;
    TColor BackColor = TableWhite;
    TColor ChromaColor = TableWhite;
    bool Shuffle = false;
    bool DeckFaceUp = false;
    int BackCard = -1;
    int CardNumber = 0;
    bool FaceUp = false;
    int Rotation = 0;
    QString BackRange;
    QString Sequence;
    QString Frames;
    QString StartFrames;
    QString Rules;
    QString CardNames;
    QString Descriptions;
    bool InFront = false;
    bool Behind = false;
    bool WheelLocked = false;
    bool DblClickLocked = false;
    bool SixRotation = false;
    std::uint8_t ChromaMode = ChromaNone;
    int Value = 1;
    bool Discard = false;
    bool DeleteWhenEmpty = false;

private:
    // A cleared picture of the object's size.
    void ClearPicture();
    void TurnPicture();

    TTableObjectKind FKind = TTableObjectKind::Deck;
};

}  // namespace tavomir
