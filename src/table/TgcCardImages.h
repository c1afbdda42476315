// The card images an upload to The Game Crafter sends: the service's card types, one file per
// built card in the exact pixel size of the chosen type, inside an optional border whose colour
// may come from the DECK lines and whose pixels may repeat the card's edge (a bleed).
#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <vector>

#include "platform/FileResult.h"

namespace tavomir {

class TDeck;

// One card type of the service.
struct TTgcCardType {
    const char* Caption;
    const char* Code;
    int Width;  // pixels
    int Height;
    const char* Identity;  // sent to the service when a deck is made
};

inline constexpr int TgcCardTypeCount = 16;
const std::array<TTgcCardType, TgcCardTypeCount>& TgcCardTypes();
// The type of the row, the first type for a row out of the table.
const TTgcCardType& TgcCardTypeOf(int row);
// The identity's lower-case form ("pokerdeck") and the same with "card" for "deck" ("pokercard").
QString TgcDeckKey(const TTgcCardType& type);
QString TgcCardKey(const TTgcCardType& type);

// One deck to upload.
struct TDeckTGC {
    QString Name;
    QString Range;
    QString BackRange;
    int BackCard = -1;  // -1: none
    QString Color;
};

enum class TTgcImageFormat { Png = 0, Jpeg = 1 };

struct TTgcImageSettings {
    QString Prefix = QStringLiteral("Card");
    TTgcImageFormat Format = TTgcImageFormat::Jpeg;
    QString Border = QStringLiteral("0");  // inches, read with the system's decimal separator
    QString BorderColor = QStringLiteral("#FFFFFF");
    bool BorderColorFromDecks = false;
    bool Bleed = false;
};

// The trimmed prefix, the type's code, the card number in 8 digits and the format's extension:
// "Cardpkr00000001.png".
QString TgcCardFileName(const QString& prefix, const TTgcCardType& type, int card, TTgcImageFormat format);
// The border in pixels at 300 dots an inch; 0 when the text is no number.
int TgcBorderPixels(const QString& borderText);
// Whether the border text reads as a number.
bool IsTgcBorderNumber(const QString& borderText);
// The border colour: the text when it is a colour, else white.
QColor TgcBorderColor(const QString& colorText);
// The colour of the last deck whose range or back range holds the card or whose back card it is;
// the fallback when none does.
QColor TgcDeckColorOfCard(const std::vector<TDeckTGC>& decks, int card, const QColor& fallback);

// The card stretched into the type's size less the border, on the colour; with bleed the border
// repeats the card's outermost pixels.
QImage ComposeTgcCardImage(const QImage& card, const TTgcCardType& type, int border, const QColor& color, bool bleed);

struct TTgcFileEncoding {
    TTgcImageFormat Format = TTgcImageFormat::Jpeg;
    int Dpi = 300;
    bool PngCompressionSet = false;
    int PngLevel = 7;
    int PngFilter = 1;
};
// Writes the image whole or not at all: a JPEG with the resolution, or a PNG with the resolution
// in pixels per metre and, when the deck sets one, its compression level and filter.
TFileResult WriteTgcCardImage(const QString& fileName, const QImage& image, const TTgcFileEncoding& encoding);

}  // namespace tavomir
