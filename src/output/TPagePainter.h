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
};

// The page texts and decorations beside the layout, as the deck holds them.
struct TPageDecorationList {
    std::vector<std::pair<QString, TObjShape>> Shapes;  // flags, shape
    std::vector<std::pair<QString, TObjText>> Texts;    // flags, text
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
    // TPagePainter_Guides.cpp
    void PaintGuides(QPainter& painter, int page) const;
    // TPagePainter_Decorations.cpp
    void PaintShapes(QPainter& painter, int page) const;
    void PaintTexts(QPainter& painter, int page) const;

    const TPageLayout& FLayout;
    const TPageDecorationList& FDecorations;
    int FPageCount = 0;
    TCardPicture FCardPicture;
};

}  // namespace tavomir
