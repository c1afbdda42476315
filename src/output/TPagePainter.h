// TPagePainter: draws one laid-out page (paper, edges, cards, cut guides, page shapes, texts,
// watermark, header and footer) with a QPainter, so that the PDF, the page bitmaps, the printer and
// the preview draw the same page.
#pragma once

#include <QImage>
#include <QPainter>

#include <functional>
#include <vector>

#include "output/TPageLayout.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// One stored card on a page: its card number and the cell it takes.
struct TPlacedCard {
    int CardNumber = 0;
    int Column = 0;
    int Row = 0;
    int Record = 0;  // 1-based place in the card store, as filtered for printing
};

// One HEADER or FOOTER text: shown on the pages of its range (every page when empty), in its
// band's width with its alignment, its page tokens replaced on each page.
struct TBandText {
    QString Text;
    QString PageRange;
    QString FontName;
    int FontSize = 10;  // points
    std::uint8_t FontStyle = 0;
    std::uint32_t Color = 0;
    Qt::Alignment Alignment = Qt::AlignHCenter;
};

// The page texts and decorations beside the layout, as the deck holds them.
struct TPageDecorationList {
    std::vector<std::pair<QString, TObjShape>> Shapes;  // flags, shape
    std::vector<std::pair<QString, TObjText>> Texts;    // flags, text
    std::vector<TBandText> HeaderTexts;
    std::vector<TBandText> FooterTexts;
    // The text a band shows on a page (1-based) of so many pages; the text itself without it.
    std::function<QString(const QString& text, int page, int pageCount)> ExpandTokens;
    // The PAGEIMAGE watermark over the whole paper, its keyed colour already transparent; null
    // for none.
    QImage Watermark;
    bool WatermarkProportional = false;
    bool WatermarkSkipEven = false;
    bool WatermarkSkipOdd = false;
};

class TPagePainter {
public:
    // Gives the picture of a placed card; a null picture leaves the cell empty.
    using TCardPicture = std::function<QImage(const TPlacedCard&)>;

    TPagePainter(const TPageLayout& layout, const TPageDecorationList& decorations, int pageCount,
                 TCardPicture cardPicture);

    // Draws the page (1-based) on a painter whose coordinates are report units from the paper's
    // top-left corner.
    void Paint(QPainter& painter, int page, const std::vector<TPlacedCard>& cards) const;

    // The colour of the page's paper or edges: one item for every page, or a "|" sequence whose
    // items take the pages in turn.
    static QColor ColorForPage(const QString& colors, int page, int pageCount);

private:
    void PaintPaper(QPainter& painter, int page) const;
    void PaintEdges(QPainter& painter, int page) const;
    void PaintCards(QPainter& painter, int page, const std::vector<TPlacedCard>& cards) const;
    void PaintLightBorder(QPainter& painter, const QRectF& cell, int record) const;
    // TPagePainter_Guides.cpp
    void PaintGuides(QPainter& painter, int page) const;
    // TPagePainter_Decorations.cpp
    void PaintShapes(QPainter& painter, int page) const;
    void PaintTexts(QPainter& painter, int page) const;
    void PaintWatermark(QPainter& painter, int page) const;
    void PaintBands(QPainter& painter, int page) const;
    void PaintBand(QPainter& painter, const std::vector<TBandText>& texts, const QRectF& band, int page) const;

    const TPageLayout& FLayout;
    const TPageDecorationList& FDecorations;
    int FPageCount = 0;
    TCardPicture FCardPicture;
};

}  // namespace tavomir
