// The page painter's decorations: the shapes of PAGESHAPE, the texts of PAGETEXT, the PAGEIMAGE
// watermark and the HEADER and FOOTER texts in their bands.
#include "render/ShapePen.h"
#include "output/TPagePainter.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {

namespace {

// The style bits of page fonts.
constexpr std::uint8_t FontBold = 1;
// Each style is its own bit, so they combine: a style of 5 is bold and underlined. PageFont tests
// them one by one.
constexpr std::uint8_t FontItalic = 2;
constexpr std::uint8_t FontUnderline = 4;
constexpr std::uint8_t FontStrikeOut = 8;

// Whether the page-choosing letters of an entry's flags keep it off this page.
bool SkippedByFlags(const QString& flags, int page, int pageCount) {
    const bool odd = page % 2 != 0;
    // E and O drop the even and the odd pages, F keeps just page 1 and Q just the last. One
    // objection is enough to skip, so "FQ" shows only when the job has a single page.
    return (flags.contains(u'E') && !odd) || (flags.contains(u'O') && odd) || (flags.contains(u'F') && page != 1) ||
           (flags.contains(u'Q') && page != pageCount);
}

// Deck lengths in cm become report units: an x of 2.5 gives 25,000.
QRectF BoxOf(double x, double y, double width, double height) {
    return QRectF(x * PageUnitsPerCm, y * PageUnitsPerCm, width * PageUnitsPerCm, height * PageUnitsPerCm);
}

Qt::PenStyle PenStyleOfDigit(QChar digit) {
    switch (digit.unicode()) {
    case u'2': return Qt::DotLine;
    case u'3': return Qt::DashLine;
    case u'4': return Qt::DashDotLine;
    case u'5': return Qt::DashDotDotLine;
    // Digit 1 ends up here, as PaintShape passes on only 1 to 5.
    default: return Qt::SolidLine;
    }
}

// The flags read from left to right: style letters change what the later letters draw.
void PaintShape(QPainter& painter, const QString& flags, const TObjShape& shape) {
    const QRectF box = BoxOf(shape.X, shape.Y, shape.Width, shape.Height);
    const QColor color = ColorToQColor(shape.Color);
    // Filling is on at the start, so a rectangle or ellipse is solid unless an M comes before its
    // letter.
    bool filled = true;
    QPen pen(color);
    // Width 0 is a cosmetic pen, one device pixel wide whatever the painter's scale.
    pen.setWidth(0);
    for (const QChar letter : flags) {
        if (letter >= u'1' && letter <= u'5') pen.setStyle(PenStyleOfDigit(letter));
        // The painter keeps its own copy of the pen, so a style change must be set again before
        // the letter draws.
        painter.setPen(pen);
        painter.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
        // S and M act from the next letter on, because the brush was already set for this one:
        // "AMI" draws a filled rectangle, then an ellipse in outline. Page-choosing letters fall
        // through to the default.
        switch (letter.unicode()) {
        case u'T': painter.drawLine(box.topLeft(), box.topRight()); break;
        case u'B': painter.drawLine(box.bottomLeft(), box.bottomRight()); break;
        case u'L': painter.drawLine(box.topLeft(), box.bottomLeft()); break;
        case u'R': painter.drawLine(box.topRight(), box.bottomRight()); break;
        case u'H': painter.drawLine(QPointF(box.left(), box.center().y()), QPointF(box.right(), box.center().y())); break;
        case u'V': painter.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom())); break;
        case u'D': painter.drawLine(box.topLeft(), box.bottomRight()); break;
        case u'G': painter.drawLine(box.bottomLeft(), box.topRight()); break;
        case u'A': painter.drawRect(box); break;
        case u'I': painter.drawEllipse(box); break;
        case u'S': filled = true; break;
        case u'M': filled = false; break;
        default: break;
        }
    }
}

// Font sizes are points: a point is 25,400 / 72 report units.
QFont PageFont(const QString& name, int points, std::uint8_t style) {
    QFont font(name);
    // A pixel size counts in the painter's units, whereas a point size would depend on the
    // device's resolution. 10 points give 3,528; the floor of 1 is there because Qt rejects a size
    // of zero or less.
    font.setPixelSize(std::max(1, qRound(points * 25400.0 / 72)));
    font.setBold(style & FontBold);
    font.setItalic(style & FontItalic);
    font.setUnderline(style & FontUnderline);
    font.setStrikeOut(style & FontStrikeOut);
    return font;
}

}  // namespace

void TPagePainter::PaintShapes(QPainter& painter, int page) const {
    // PaintShape leaves its pen and brush set; one save around the loop is enough, since each
    // letter sets both afresh.
    painter.save();
    for (const auto& [flags, shape] : FDecorations.Shapes) {
        if (SkippedByFlags(flags, page, FPageCount)) continue;
        if (!shape.PageRange.isEmpty() && !CardInRange(shape.PageRange, page, FPageCount)) continue;
        PaintShape(painter, flags, shape);
    }
    painter.restore();
}

// Each text is centred in its box, turned about the box's middle, shown as written.
void TPagePainter::PaintTexts(QPainter& painter, int page) const {
    for (const auto& [flags, text] : FDecorations.Texts) {
        const bool odd = page % 2 != 0;
        if ((flags.contains(u'E') && !odd) || (flags.contains(u'O') && odd)) continue;
        const QRectF box = BoxOf(text.X, text.Y, text.Width, text.Height);
        // Saved for each text, or the shift and turn would add up from one text to the next.
        painter.save();
        painter.setFont(PageFont(text.FontName, text.FontSize, text.FontStyle));
        painter.setPen(ColorToQColor(text.Color));
        painter.translate(box.center());
        // Qt turns clockwise for positive angles, so the minus makes a positive Angle turn
        // counter-clockwise: 90 reads upwards.
        painter.rotate(-text.Angle);
        // The origin is now the box's middle, so the box runs from minus half to plus half its
        // size.
        painter.drawText(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()), Qt::AlignCenter,
                         text.Text);
        painter.restore();
    }
}

// The watermark covers the paper, centred, stretched or with its proportions kept.
void TPagePainter::PaintWatermark(QPainter& painter, int page) const {
    // Paint calls this after the cards, guides and shapes, so the picture lies over them, while
    // the page texts come on top.
    const QImage& picture = FDecorations.Watermark;
    if (picture.isNull()) return;
    const bool odd = page % 2 != 0;
    if ((odd && FDecorations.WatermarkSkipOdd) || (!odd && FDecorations.WatermarkSkipEven)) return;
    const QRectF paper(0, 0, FLayout.PaperWidth, FLayout.PaperHeight);
    QRectF target = paper;
    if (FDecorations.WatermarkProportional) {
        // The largest size that fits: a square picture on paper of 210,000 by 297,000 becomes
        // 210,000 square, and centring puts its top at 43,500.
        const QSizeF fitted = QSizeF(picture.size()).scaled(paper.size(), Qt::KeepAspectRatio);
        target = QRectF(QPointF(0, 0), fitted);
        target.moveCenter(paper.center());
    }
    painter.drawImage(target, picture);
}

void TPagePainter::PaintBands(QPainter& painter, int page) const {
    if (FLayout.HeaderHeight > 0) PaintBand(painter, FDecorations.HeaderTexts, QRectF(0, 0, FLayout.PaperWidth, FLayout.HeaderHeight), page);
    // The footer is measured up from the paper's lower edge: 15,000 high on paper of 297,000, it
    // starts at 282,000.
    if (FLayout.FooterHeight > 0)
        PaintBand(painter, FDecorations.FooterTexts,
                  QRectF(0, FLayout.PaperHeight - FLayout.FooterHeight, FLayout.PaperWidth, FLayout.FooterHeight), page);
}

// A text outside its page range shows nothing on that page.
void TPagePainter::PaintBand(QPainter& painter, const std::vector<TBandText>& texts, const QRectF& band,
                             int page) const {
    // All texts of a band share its full rectangle, so only their alignment keeps them apart.
    for (const TBandText& text : texts) {
        if (!text.PageRange.isEmpty() && !CardInRange(text.PageRange, page, FPageCount)) continue;
        // Calling an empty std::function throws, hence the test before it.
        const QString shown = FDecorations.ExpandTokens ? FDecorations.ExpandTokens(text.Text, page, FPageCount) : text.Text;
        painter.save();
        painter.setFont(PageFont(text.FontName, text.FontSize, text.FontStyle));
        painter.setPen(ColorToQColor(text.Color));
        // The stored alignment places the text across the band; the vertical centring is added
        // here for every text.
        painter.drawText(band, static_cast<int>(text.Alignment | Qt::AlignVCenter), shown);
        painter.restore();
    }
}

}  // namespace tavomir
