// The card images of an upload to The Game Crafter.
#include "table/TgcCardImages.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/ImageWriters.h"
#include "platform/PngWriter.h"
#include "render/ShapePen.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/ParameterTokens.h"

namespace tavomir {

namespace {

// Turns a border in inches into pixels of the card types below.
constexpr int BorderDotsPerInch = 300;

// A row's place is the number TgcCardTypeOf takes, so reordering rows changes what a given number
// selects. Code becomes part of the file names, and Identity also yields the deck and card keys.
// The pixel sizes can exceed the size in the label: 2.5 inches at 300 dots are 750, while the
// poker row has 825.
constexpr std::array<TTgcCardType, TgcCardTypeCount> CardTypes{{
    {"Poker cards 2.5\" x 3.5\"", "pkr", 825, 1125, "PokerDeck"},
    {"Hex cards 3.75\" x 3.25\"", "hex", 1200, 1050, "HexDeck"},
    {"Square cards 3.5\" x 3.5\"", "sqr", 1125, 1125, "SquareDeck"},
    {"Jumbo cards 3.5\" x 5.5\"", "jum", 1125, 1725, "JumboDeck"},
    {"Tarot cards 2.75\" x 4.75\"", "tar", 900, 1500, "TarotDeck"},
    {"Mini cards 1.75\" x 2.5\"", "min", 600, 825, "MiniDeck"},
    {"Micro cards 1.25\" x 1.75\"", "mic", 450, 600, "MicroDeck"},
    {"Business cards 2\" x 3.5\"", "bus", 675, 1125, "BusinessDeck"},
    {"Bridge cards 2.25\" x 3.5\"", "bri", 750, 1125, "BridgeDeck"},
    {"Circle cards 3.5\"", "cir", 1125, 1125, "CircleDeck"},
    {"Domino cards 1.75\" x 3.5\"", "dom", 600, 1125, "DominoDeck"},
    {"Small square cards 2.5\" x 2.5\"", "ssq", 825, 825, "SmallSquareDeck"},
    {"Euro square cards 70mm x 70mm", "esq", 900, 900, "EuroSquareDeck"},
    {"US game cards 2.2\" x 3.43\"", "usc", 750, 1125, "USGameDeck"},
    {"Mint Tin cards 2.05\" x 3.43\"", "mnt", 750, 1125, "MintTinDeck"},
    {"Euro poker cards 2.48\" x 3.46\"", "eup", 825, 1125, "EuroPokerDeck"},
}};

std::optional<double> BorderInches(const QString& borderText) {
    bool ok = false;
    // The system locale sets the decimal sign, so "0,125" is read where a comma is usual. Empty or
    // other unreadable text gives no value, which IsTgcBorderNumber reports and TgcBorderPixels
    // turns into 0.
    const double inches = QLocale::system().toDouble(borderText.trimmed(), &ok);
    return ok ? std::optional<double>(inches) : std::nullopt;
}

// The border repeats the card's outermost pixels: first left and right of each row, then above
// and below each column, so that the corners take the card's corner colours.
void FillBleed(QImage& image, int border) {
    // Needs 32-bit pixels and a border above 0 and below half of either side, so that the source
    // pixels lie inside the card; ComposeTgcCardImage sees to both.
    const int width = image.width();
    const int height = image.height();
    for (int y = border; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // With width 825 and border 38, columns 0 to 37 repeat column 38, and columns 787 to 824
        // repeat column 786.
        for (int x = 0; x < border; ++x) row[x] = row[border];
        for (int x = width - border; x < width; ++x) row[x] = row[width - border - 1];
    }
    // Both source rows lie inside the card area, outside the rows written below, so they stay
    // intact while being copied. They must be read after the loop above, which has filled their
    // ends.
    const auto* top = reinterpret_cast<const QRgb*>(image.constScanLine(border));
    const auto* bottom = reinterpret_cast<const QRgb*>(image.constScanLine(height - border - 1));
    for (int y = 0; y < border; ++y) std::copy(top, top + width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    for (int y = height - border; y < height; ++y)
        std::copy(bottom, bottom + width, reinterpret_cast<QRgb*>(image.scanLine(y)));
}

}  // namespace

const std::array<TTgcCardType, TgcCardTypeCount>& TgcCardTypes() { return CardTypes; }

// A row outside the table gives the first type instead of reading past the array.
const TTgcCardType& TgcCardTypeOf(int row) { return CardTypes[row >= 0 && row < TgcCardTypeCount ? row : 0]; }

QString TgcDeckKey(const TTgcCardType& type) { return QString::fromLatin1(type.Identity).toLower(); }

// "PokerDeck" gives the deck key "pokerdeck" and from it the card key "pokercard".
QString TgcCardKey(const TTgcCardType& type) { return TgcDeckKey(type).replace(QStringLiteral("deck"), QStringLiteral("card")); }

QString TgcCardFileName(const QString& prefix, const TTgcCardType& type, int card, TTgcImageFormat format) {
    // Prefix "Card", the poker type, card 12 and JPEG give "Cardpkr00000012.jpg". The zeros make
    // names sort in card order. Only the number goes through arg, so a "%1" typed in the prefix
    // stays as it is.
    return prefix.trimmed() + QString::fromLatin1(type.Code) + QStringLiteral("%1").arg(card, 8, 10, QLatin1Char('0')) +
           (format == TTgcImageFormat::Png ? QStringLiteral(".png") : QStringLiteral(".jpg"));
}

bool IsTgcBorderNumber(const QString& borderText) { return BorderInches(borderText).has_value(); }

int TgcBorderPixels(const QString& borderText) {
    // Rounds to the nearest pixel, halves away from zero: 0.125 inch is 37.5 and becomes 38. A
    // negative number stays negative here, and ComposeTgcCardImage then draws no border.
    return int(std::lround(BorderInches(borderText).value_or(0) * BorderDotsPerInch));
}

QColor TgcBorderColor(const QString& colorText) {
    // Text with characters that do not belong in a colour is replaced by white before it is
    // converted.
    return ColorToQColor(HexToColor(HasOnlyColorChars(colorText) ? colorText : QStringLiteral("#FFFFFF")));
}

QColor TgcDeckColorOfCard(const std::vector<TDeckTGC>& decks, int card, const QColor& fallback) {
    QColor color = fallback;
    for (const TDeckTGC& deck : decks) {
        const bool holds = RangeListContains(deck.Range, card) || RangeListContains(deck.BackRange, card) ||
                           deck.BackCard == card;
        // The loop runs on after a match, so the last deck holding the card decides. The fallback
        // remains only when no deck holds it.
        if (holds) color = TgcBorderColor(deck.Color);
    }
    return color;
}

QImage ComposeTgcCardImage(const QImage& card, const TTgcCardType& type, int border, const QColor& color, bool bleed) {
    // The format has one QRgb per pixel, which FillBleed relies on when it casts the scan lines.
    QImage image(type.Width, type.Height, QImage::Format_RGB32);
    image.fill(color);
    // A border that leaves no card is no border the card can be drawn in.
    if (border < 0 || 2 * border >= std::min(type.Width, type.Height)) border = 0;
    {
        // The inner block ends the painter before FillBleed writes to the pixels directly and
        // before the image is returned.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The card is stretched to the inner rectangle whatever its own proportions: 825 by 1125
        // with border 38 leaves 749 by 1049.
        painter.drawImage(QRect(border, border, type.Width - 2 * border, type.Height - 2 * border), card);
    }
    if (bleed && border > 0) FillBleed(image, border);
    return image;
}

TFileResult WriteTgcCardImage(const QString& fileName, const QImage& image, const TTgcFileEncoding& encoding) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    if (encoding.Format == TTgcImageFormat::Jpeg) {
        TJpegOptions options;
        options.Dpi = encoding.Dpi;
        bytes = EncodeJpeg(rgb, options);
    } else {
        TPngOptions options;
        options.DotsPerMeter = DpiToDotsPerMeter(encoding.Dpi);
        // Without a compression setting the defaults of TPngOptions stay in force.
        if (encoding.PngCompressionSet) {
            options.Level = encoding.PngLevel;
            // The number is limited to 0 to 4, the filter types PNG defines, before it is cast to
            // the enum.
            options.Filter = static_cast<TPngFilter>(std::clamp(encoding.PngFilter, 0, 4));
        }
        bytes = EncodePng(rgb, options).File;
    }
    // An empty result means the encoder failed; returning here keeps an empty file from being
    // written under the card's name.
    if (bytes.isEmpty()) return TFileResult::Failed(QStringLiteral("Unable to encode <%1>").arg(fileName));
    return WriteFileReplacing(fileName, bytes);
}

}  // namespace tavomir
