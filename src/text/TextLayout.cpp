// Laying a text out in a rectangle.
#include "text/TextLayout.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "platform/ScreenResolution.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

// Turns a font description into a Qt font, cuts a text into lines, and works out where those lines
// stand and what rectangle they cover. Placing lines and measuring the wrapped extent take their
// lines from the same helper, so both see the same breaks. The bounds start from an estimate made
// on the unwrapped lines and, with word break, are then grown to the wrapped ones. Coordinates are
// pixels with y growing downwards, and a line is as high as the font metrics say. No state is kept
// between calls.
constexpr double PointsPerInch = 72;

// The order matters: replacing single CRs first would turn each CR LF into two line feeds and so
// into an extra empty line.
QString WithLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The paragraph cut into the lines that fit the width, breaking between words only; a word
// wider than the width keeps a line of its own.
QStringList WrapParagraph(const QFont& font, const QString& paragraph, int width) {
    // An empty paragraph still gives one empty line, so a blank line within a wrapped text keeps
    // its height.
    if (paragraph.isEmpty()) return {QString()};
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A box whose right edge lies left of its left edge gives a negative width, which counts
        // as 0 here.
        line.setLineWidth(std::max(width, 0));
        // The piece can include the blanks at which the line was broken. They are cut off so that
        // they neither widen the line nor shift it when it is centred or set to the right.
        QString piece = paragraph.mid(line.textStart(), line.textLength());
        while (piece.endsWith(u' ')) piece.chop(1);
        lines.append(piece);
    }
    layout.endLayout();
    return lines;
}

// A single line takes precedence over word break. A break at the very end counts here, unlike in
// ListLines: "a\n" gives "a" and an empty line.
QStringList LinesOf(const QFont& font, const QString& text, int width, unsigned format) {
    if (format & TEXT_SINGLELINE) return {WithLineFeeds(text).replace(u'\n', u' ')};
    const QStringList paragraphs = WithLineFeeds(text).split(u'\n');
    if (!(format & TEXT_WORDBREAK)) return paragraphs;
    QStringList lines;
    for (const QString& paragraph : paragraphs) lines += WrapParagraph(font, paragraph, width);
    return lines;
}

// The lines of a text as a string list reads them: a break at the very end adds no line, and an
// empty text has none.
QStringList ListLines(const QString& text) {
    // Splitting an empty text gives one empty string, so last() always has an element. Just one
    // empty line is dropped: "a\n\n" still gives "a" and an empty line.
    QStringList lines = WithLineFeeds(text).split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Where the wrapped lines of the text end when they start at the box's top-left corner: the box
// keeps its left and top, its right moves to the widest line and its bottom below the last.
TRectLTRB WrappedExtent(const QFont& font, const QString& text, const TRectLTRB& box, unsigned format) {
    const QFontMetrics metrics(font);
    const QStringList lines = LinesOf(font, text, box.Right - box.Left, format);
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    return {box.Left, box.Top, box.Left + widest, box.Top + static_cast<int>(lines.size()) * metrics.height()};
}

// Centring halves the spare width in whole pixels, so an odd remainder makes the result one pixel
// off the text width: 50 in a box of 101 gives a margin of 25 on both sides and a result 51 wide.
// A code other than 0, 1 and 2 leaves both sides as the caller set them.
void PlaceAcross(TRectLTRB& result, const TRectLTRB& box, int widest, int horizontalCode) {
    const int width = box.Right - box.Left;
    if (horizontalCode == 0) {
        result.Left = box.Left;
        result.Right = box.Left + widest;
    } else if (horizontalCode == 1) {
        result.Left = box.Left + (width - widest) / 2;
        result.Right = box.Right - (width - widest) / 2;
    } else if (horizontalCode == 2) {
        result.Left = box.Right - widest;
        result.Right = box.Right;
    }
}

void PlaceDown(TRectLTRB& result, const TRectLTRB& box, int total, int verticalCode) {
    const int height = box.Bottom - box.Top;
    if (verticalCode == 1) {
        result.Top = box.Top + (height - total) / 2;
        result.Bottom = box.Bottom - (height - total) / 2;
    } else if (verticalCode == 2) {
        result.Top = box.Bottom - total;
        result.Bottom = box.Bottom;
    } else {
        result.Top = box.Top;
        result.Bottom = box.Top + total;
    }
}

}  // namespace

QFont CanvasQFont(const TCanvasFont& description, bool smoothing, int size) {
    QString family = InstalledFontFamily(description.Name);
    QFont font(family.isEmpty() ? description.Name : family);
    const int points = size != 0 ? size : description.Size;
    // At 96 pixels per inch 12 points become 12 * 96 / 72 = 16 pixels. Qt accepts only pixel sizes
    // above 0, hence the lower limit of 1.
    font.setPixelSize(std::max(1, RoundHalfEvenInt(points * ScreenPixelsPerInch / PointsPerInch)));
    font.setBold(description.Bold);
    font.setItalic(description.Italic);
    font.setUnderline(description.Underline);
    font.setStrikeOut(description.StrikeOut);
    font.setStyleStrategy(smoothing ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

QString BalanceTextLines(const QString& text, bool wide, bool html) {
    const int count = static_cast<int>(text.size());
    TFactorPair factors = FactorNearSquare(count);
    const bool oneShort = count >= 4 && factors.Smaller == 1;
    // Seven characters have only the factors 1 and 7, so they are laid out as eight, 2 by 4. Wide
    // gives lines of 3 and 4 characters, otherwise 2, 1, 2 and 2.
    if (oneShort) factors = FactorNearSquare(count + 1);
    const int perLine = wide ? factors.Larger : factors.Smaller;
    const int lineCount = wide ? factors.Smaller : factors.Larger;
    const int shortLine = oneShort ? static_cast<int>(lineCount / 2.0 + 0.5) : -1;
    const QString separator = html ? QStringLiteral("<br>") : QStringLiteral("\r\n");
    QStringList lines;
    int start = 0;
    for (int line = 1; line <= lineCount; ++line) {
        const int length = line == shortLine ? perLine - 1 : perLine;
        lines.append(text.mid(start, length));
        start += length;
    }
    return lines.join(separator);
}

int TextWidthWithOverhang(const QFont& font, const QString& text, int width) {
    if (text.isEmpty()) return width;
    const QFontMetricsF metrics(font);
    const double first = metrics.leftBearing(text.front());
    const double last = metrics.rightBearing(text.back());
    // A negative bearing means that the glyph reaches out of its cell. Bearings of -1.2 and 0.5
    // turn a width of 40 into 42; positive ones never shrink it.
    if (first < 0) width += static_cast<int>(std::ceil(-first));
    if (last < 0) width += static_cast<int>(std::ceil(-last));
    return width;
}

std::vector<TPlacedLine> PlaceTextLines(const QFont& font, const QString& text, const TRectLTRB& box,
                                        unsigned format) {
    const QFontMetrics metrics(font);
    const QStringList lines = LinesOf(font, text, box.Right - box.Left, format);
    const int lineHeight = metrics.height();
    // Vertical placement applies to a single line only; several lines start at the top of the box
    // whatever the format says.
    int top = box.Top;
    if (format & TEXT_SINGLELINE) {
        if (format & TEXT_VCENTER) top = box.Top + (box.Bottom - box.Top - lineHeight) / 2;
        else if (format & TEXT_BOTTOM) top = box.Bottom - lineHeight;
    }
    std::vector<TPlacedLine> placed;
    for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        int left = box.Left;
        // Each line is placed by its own width, and centring wins when both bits are set. A line
        // wider than the box sticks out at both sides when centred, at the left when set to the
        // right.
        if (format & TEXT_CENTER) left = box.Left + (box.Right - box.Left - width) / 2;
        else if (format & TEXT_RIGHT) left = box.Right - width;
        placed.push_back({line, QPointF(left, top)});
        top += lineHeight;
    }
    return placed;
}

TRectLTRB CalcTextBounds(const QFont& font, const QString& text, const TRectLTRB& box, bool widen, unsigned format,
                         int verticalCode, int horizontalCode, bool wide) {
    const QFontMetrics metrics(font);
    const int boxWidth = box.Right - box.Left;
    const bool wordBreak = (format & TEXT_WORDBREAK) != 0;
    int widest = 0, total = 0;
    for (QString line : ListLines(text)) {
        if (line.isEmpty()) line = QStringLiteral(" ");
        const int advance = metrics.horizontalAdvance(line);
        int width = wide ? advance : TextWidthWithOverhang(font, line, advance) + 1;
        if (wordBreak && width > boxWidth) {
            widest = boxWidth;
            if (boxWidth == 0) continue;
            // Estimates the wrapped height: each line uses up the box width and the blank lost at
            // its break. With a width of 250, a box of 100 and a blank of 5 the rest runs 250,
            // 145, 40, which makes three lines.
            for (; width > 0; width -= boxWidth + metrics.horizontalAdvance(u' ')) total += metrics.height();
        } else {
            widest = std::max(widest, width);
            total += metrics.height();
        }
    }
    TRectLTRB result{};
    PlaceAcross(result, box, widest, horizontalCode);
    PlaceDown(result, box, total, verticalCode);
    if (!wordBreak) return result;
    const TRectLTRB wrapped = WrappedExtent(font, text, box, format);
    // The wrapped extent starts at the box's top-left corner, so widening pulls a centred or
    // right-hand result back to that corner.
    if (widen) {
        result.Left = std::min(result.Left, wrapped.Left);
        result.Right = std::max(result.Right, wrapped.Right);
        result.Top = std::min(result.Top, wrapped.Top);
    }
    result.Bottom = std::max(result.Bottom, wrapped.Bottom);
    const int wrappedHeight = wrapped.Bottom - wrapped.Top;
    // The top stays and the bottom gives way. In a box from 0 to 100, a bottom-aligned estimate of
    // 40 covers 60 to 100; a wrapped height of 60 moves its bottom to 120.
    if (result.Bottom - result.Top < wrappedHeight) result.Bottom = result.Top + wrappedHeight;
    return result;
}

}  // namespace tavomir
