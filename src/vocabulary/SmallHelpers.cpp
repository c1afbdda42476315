// Small routines shared across the program.
#include "vocabulary/SmallHelpers.h"

#include <QDateTime>

#include <cmath>
#include <optional>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Delimiters.h"
#include "vocabulary/LabColor.h"
#include "vocabulary/TProgramRandom.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

struct TFrameNumbers {
    double X, Y, Width, Height;
};

// frame -> x "," y "," width "," height, numbers with "." as decimal point
std::optional<TFrameNumbers> ParseFrameText(const QString& frameText) {
    const QStringList items = SplitCommaText(frameText);
    // All four numbers must parse; one bad item rejects the whole text, so callers never see a
    // half-filled frame.
    if (items.size() != 4) return std::nullopt;
    double values[4];
    for (int index = 0; index < 4; ++index) {
        bool ok = false;
        values[index] = items[index].toDouble(&ok);
        if (!ok) return std::nullopt;
    }
    return TFrameNumbers{values[0], values[1], values[2], values[3]};
}

}  // namespace

int LastPos(QStringView sub, QStringView text) {
    // The result is 1-based: lastIndexOf gives -1 for no match, which becomes 0. An empty sub
    // would be found at the end of the text, so it is answered with 0 beforehand.
    if (sub.isEmpty()) return 0;
    return static_cast<int>(text.lastIndexOf(sub) + 1);
}

QString PadLeft(const QString& text, int width, QChar character) {
    // A text already as wide as asked comes back whole; it is not cut to the width.
    return text.size() >= width ? text : QString(width - text.size(), character) + text;
}

QString PadRight(const QString& text, int width, QChar character) {
    return text.size() >= width ? text : text + QString(width - text.size(), character);
}

// Each ")" outside quotes, in turn, first takes the "(" in front of it into the depth.
int FindClosingParenthesis(QStringView text) {
    // For "a(b(c)d)" the ")" at 6 first takes in the "(" at 2 and 4, making depth 2, and lowers it
    // to 1; the ")" at 8 lowers it to 0, so 8 is returned.
    int depth = 0;
    int open = PosOutsideQuotes(u"(", text);
    for (int close = PosOutsideQuotes(u")", text); close != 0; close = PosOutsideQuotes(u")", text, close + 1)) {
        for (; open != 0 && open < close; open = PosOutsideQuotes(u"(", text, open + 1)) ++depth;
        if (depth == 0) return 0;
        if (--depth == 0) return close;
    }
    return 0;
}

QString ReplaceCharOutsideQuotes(QString text, QChar oldCharacter, QChar newCharacter) {
    bool quoted = false;
    for (QChar& character : text) {
        // The quote test comes first, so a quote character itself is not replaced even if it is
        // the old character. An unclosed quote protects the rest of the text.
        if (character == u'"') quoted = !quoted;
        else if (!quoted && character == oldCharacter) character = newCharacter;
    }
    return text;
}

QChar RandomHexDigit(TProgramRandom& random) {
    static constexpr QStringView Digits = u"1234567890ABCDEF";
    // Below must give an index from 0 to 15. The digits begin with "1", so index 0 gives "1" and
    // index 9 gives "0".
    return Digits[random.Below(16)];
}

QString TimeStampText() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmsszzz")); }

TFactorPair FactorNearSquare(int count) {
    if (count <= 1) return {};
    // Starting at the root and going down, the first divisor found belongs to the pair closest to
    // a square: 12 starts at 3 and gives 4 and 3. A prime such as 7 finds none and falls through
    // to 7 and 1.
    for (int smaller = static_cast<int>(std::sqrt(static_cast<double>(count))); smaller > 1; --smaller)
        if (count % smaller == 0) return {count / smaller, smaller};
    return {count, 1};
}

int PercentToByte(double percent, bool clampNegative, bool capAbove100) {
    if (clampNegative && percent < 0) percent = 0;
    if (capAbove100 && percent > 100) return 255;
    // The fraction is cut off, not rounded: 50 percent is 127.5 and gives 127. Without the flags
    // the result may leave the byte range, so 200 percent gives 510.
    return static_cast<int>(std::trunc(percent * 255 / 100));
}

bool IsNearVerticalAngle(double degrees) {
    // The angle is compared as given, so it has to be within one turn already: 270 counts as near
    // vertical, -90 does not.
    return (degrees >= 45 && degrees <= 134) || (degrees >= 225 && degrees <= 314);
}

QPointF FramesExtent(const QStringList& frameTexts) {
    // Starting from zero keeps the extent from going negative, and gives (0, 0) when no text is a
    // valid frame.
    QPointF extent(0, 0);
    for (const QString& text : frameTexts) {
        const std::optional<TFrameNumbers> frame = ParseFrameText(text);
        if (!frame) continue;
        extent.setX(std::max(extent.x(), frame->X + frame->Width));
        extent.setY(std::max(extent.y(), frame->Y + frame->Height));
    }
    return extent;
}

QRect FrameToPixelRect(QSize target, QSizeF source, const QString& frameText) {
    const std::optional<TFrameNumbers> frame = ParseFrameText(frameText);
    if (!frame) return QRect(0, 0, 0, 0);
    // Both edges are rounded and the size is taken from their difference, so that frames which
    // touch in the source also touch in pixels. With a target width of 10 and a source width of 3,
    // the frames at x 0 and 1 of width 1 get the edges 0, 3 and 7, without gap or overlap. The
    // source sides are divisors and must not be zero.
    const int left = static_cast<int>(RoundHalfEven(target.width() * frame->X / source.width()));
    const int right = static_cast<int>(RoundHalfEven((frame->X + frame->Width) * target.width() / source.width()));
    const int top = static_cast<int>(RoundHalfEven(target.height() * frame->Y / source.height()));
    const int bottom = static_cast<int>(RoundHalfEven((frame->Y + frame->Height) * target.height() / source.height()));
    return QRect(left, top, right - left, bottom - top);
}

double ColorMatchRatio(const QImage& bitmap, const QRect& area, TColor color, int tolerance) {
    const QRect inside = QRect(area.left(), area.top(), area.width(), area.height()).intersected(bitmap.rect());
    if (inside.isEmpty()) return 0;
    // Scan lines of 32-bit pixels: a map of a few colours repeats the same pixel for long runs,
    // so the colour distance is computed again only where the pixel changes.
    const QImage rgb = bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32
                           ? bitmap
                           : bitmap.copy(inside).convertToFormat(QImage::Format_RGB32);
    // A converted copy holds just the inside area and starts at its own origin. If the sizes are
    // equal, either the bitmap itself is scanned or the copy covers all of it, and then the top
    // left corner is (0, 0) anyway.
    const QPoint offset = rgb.size() == bitmap.size() ? inside.topLeft() : QPoint(0, 0);
    const TRgbBytes wanted = ColorToRgbBytes(color);
    const TLabColor wantedLab = RgbToLab(wanted.Red, wanted.Green, wanted.Blue);
    long long matching = 0;
    QRgb lastPixel = 0;
    bool lastMatched = false, haveLast = false;
    for (int row = 0; row < inside.height(); ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(offset.y() + row)) + offset.x();
        for (int column = 0; column < inside.width(); ++column) {
            // The alpha byte is masked off, so pixels that differ only in opacity count as the
            // same colour.
            const QRgb pixel = line[column] & 0xFFFFFF;
            if (!haveLast || pixel != lastPixel) {
                const TLabColor lab = RgbToLab(qRed(pixel), qGreen(pixel), qBlue(pixel));
                lastMatched = LabDistance(lab, wantedLab) <= tolerance;
                lastPixel = pixel;
                haveLast = true;
            }
            matching += lastMatched ? 1 : 0;
        }
    }
    // The divisor is the part of the area inside the bitmap, not the whole area asked for; it was
    // checked above to be non-empty.
    return static_cast<double>(matching) / (static_cast<double>(inside.width()) * inside.height());
}

void ClearHtmlTags(THtmlTags& tags) {
    for (QString& tag : tags) tag.clear();
}

}  // namespace tavomir
