// One card (or the canvas) drawn on a deck: the cleared bitmap, the stored picture of a loaded
// card store, the fresh card state, the canvas tile, the script lines and the card border; and
// the card's image as the store keeps it. The build draws with it on the deck itself, and on
// the deck's drawing copies when cards are drawn side by side.
#pragma once

#include <QImage>
#include <QSize>

namespace tavomir {

class TDeck;
class TLineRunner;
struct TBuildRun;
struct TCardResult;
struct TCardState;

class TCardDrawing {
public:
    // The run's fresh card state and log are read at each card, so a worker may point the log
    // at the card's own. autoCounters is the main window's switch for the automatic increments.
    TCardDrawing(TDeck& deck, TBuildRun& run, TLineRunner& lines, bool autoCounters);

    // Draws the card (0 the canvas); what the card's lines give the deck's lists and the windows
    // goes into the result. True when the drawn card goes into the card store.
    bool Draw(int loopCard, int card, TCardResult& result);
    // The card bitmap as the store keeps it: OVERSAMPLE drawn larger than stored, DEPTH fewer bits
    // a pixel.
    QImage StoredImage();

private:
    QImage& Target();
    void ClearTarget(int card);
    void DrawStoredCard(int card);
    void CopyCanvasTile(int card);
    void DrawCardBorder(int card, TCardState& state);
    void DrawWholePicture(QImage& canvas, const QImage& picture, QSize canvasSize);

    TDeck& FDeck;
    TBuildRun& FRun;
    TLineRunner& FLines;
    bool FAutoCounters;
};

}  // namespace tavomir
