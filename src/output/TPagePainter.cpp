// The page painter: the order of a page's layers, its paper and edges and its cards.
#include "output/TPagePainter.h"

#include "render/ShapePen.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

constexpr TColor White = 0xFFFFFF;

}  // namespace

TPagePainter::TPagePainter(const TPageLayout& layout, const TPageDecorationList& decorations, int pageCount,
                           TCardPicture cardPicture)
    : FLayout(layout), FDecorations(decorations), FPageCount(pageCount), FCardPicture(std::move(cardPicture)) {}

QColor TPagePainter::ColorForPage(const QString& colors, int page, int pageCount) {
    if (!HasSeveralColors(colors)) return ColorToQColor(HexToColor(colors.trimmed()));
    const QString pages = QStringLiteral("1-") + QString::number(std::max(pageCount, 1));
    return ColorToQColor(HexToColor(ExpandSequence(pages, colors, page, false).trimmed()));
}

// Paper and edges lie under the cards; edges over the guides (PAGE flag U) come last.
void TPagePainter::Paint(QPainter& painter, int page, const std::vector<TPlacedCard>& cards) const {
    painter.save();
    PaintPaper(painter, page);
    if (!FLayout.Setup.EdgesOverGuides) PaintEdges(painter, page);
    PaintBands(painter, page);
    PaintCards(painter, page, cards);
    PaintGuides(painter, page);
    PaintShapes(painter, page);
    PaintWatermark(painter, page);
    PaintTexts(painter, page);
    if (FLayout.Setup.EdgesOverGuides) PaintEdges(painter, page);
    painter.restore();
}

// White paper gets no fill, so that a printer leaves it blank.
void TPagePainter::PaintPaper(QPainter& painter, int page) const {
    const QColor color = ColorForPage(FLayout.Setup.PaperColors, page, FPageCount);
    if (color == ColorToQColor(White)) return;
    painter.fillRect(QRectF(0, 0, FLayout.PaperWidth, FLayout.PaperHeight), color);
}

// Four bands at the paper's edges; a mirrored even page swaps the left and right widths.
void TPagePainter::PaintEdges(QPainter& painter, int page) const {
    const TPageSetup& setup = FLayout.Setup;
    if (!setup.EdgeColored) return;
    const QColor color = ColorForPage(setup.EdgeColors, page, FPageCount);
    const bool swap = page % 2 == 0 && setup.MirrorMargins;
    const double top = setup.EdgeTop * PageUnitsPerCm;
    const double bottom = setup.EdgeBottom * PageUnitsPerCm;
    const double left = (swap ? setup.EdgeRight : setup.EdgeLeft) * PageUnitsPerCm;
    const double right = (swap ? setup.EdgeLeft : setup.EdgeRight) * PageUnitsPerCm;
    const double width = FLayout.PaperWidth;
    const double height = FLayout.PaperHeight;
    const double sideHeight = height - top - bottom;
    if (top != 0) painter.fillRect(QRectF(0, 0, width, top), color);
    if (bottom != 0) painter.fillRect(QRectF(0, height - bottom, width, bottom), color);
    if (left != 0) painter.fillRect(QRectF(0, top, left, sideHeight), color);
    if (right != 0) painter.fillRect(QRectF(width - right, top, right, sideHeight), color);
}

// Each card is stretched over its cell, whatever its pixel size.
void TPagePainter::PaintCards(QPainter& painter, int page, const std::vector<TPlacedCard>& cards) const {
    for (const TPlacedCard& card : cards) {
        const QImage picture = FCardPicture(card);
        if (picture.isNull()) continue;
        const QRectF cell(FLayout.ColumnLeft(page, card.Column), FLayout.RowTop(page, card.Row), FLayout.CardWidth,
                          FLayout.CardHeight);
        painter.drawImage(cell, picture);
        PaintLightBorder(painter, cell, card.Record);
    }
}

// The border a light build left out of the stored cards, drawn as the build would have drawn it.
void TPagePainter::PaintLightBorder(QPainter& painter, const QRectF& cell, int record) const {
    const TPageSetup& setup = FLayout.Setup;
    if (setup.LightBorderType > 2) return;
    if (!setup.NoBorderRange.isEmpty() && RangeListContains(setup.NoBorderRange, record)) return;
    const double width = setup.LightBorderWidth * PageUnitsPerCm;
    painter.save();
    painter.setPen(QPen(ColorToQColor(setup.LightBorderColor), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF outline = cell.adjusted(width / 2, width / 2, -width / 2, -width / 2);
    if (setup.LightBorderType == 0) {
        painter.drawRect(outline);
    } else if (setup.LightBorderType == 1) {
        painter.drawRoundedRect(outline, cell.width() / 10, cell.height() / 10, Qt::AbsoluteSize);
    } else {
        const double mark = setup.LightBorderMark > 0 ? setup.LightBorderMark * PageUnitsPerCm
                                                      : std::min(cell.width(), cell.height()) / 10;
        const QPointF corners[] = {outline.topLeft(), outline.topRight(), outline.bottomRight(), outline.bottomLeft()};
        for (const QPointF& corner : corners) {
            const double towardX = corner.x() < outline.center().x() ? mark : -mark;
            const double towardY = corner.y() < outline.center().y() ? mark : -mark;
            painter.drawPolyline(QPolygonF({corner + QPointF(0, towardY), corner, corner + QPointF(towardX, 0)}));
        }
    }
    painter.restore();
}

}  // namespace tavomir
