// One card (or the canvas) drawn on a deck: the cleared bitmap, the stored picture of a loaded
// card store, the fresh card state, the canvas tile, the script lines and the card border; and
// the card's image as the store keeps it. The deck is only read: the build's own thread and the
// card workers each draw from a card state of their own.
#pragma once

#include <QImage>
#include <QSize>

namespace tavomir {

class TDeck;
class TDeckBuild;
class TLineRunner;
struct TBuildRun;
struct TCardResult;
struct TCardState;

class TCardDrawing {
public:
    // The run's fresh card state and log are read at each card, so a worker may point the log
    // at the card's own. Every pass starts from the home state and gives it back what it left.
    // build is the build's own hold on the deck, null on a card worker. autoCounters is the main
    // window's switch for the automatic increments.
    TCardDrawing(const TDeck& deck, TCardState& home, TDeckBuild* build, TBuildRun& run, TLineRunner& lines,
                 bool autoCounters);

    // What becomes of a drawn card in the card store.
    enum class TStoring {
        Stored,       // its image goes in
        KeptOut,      // STORE switched the store off: no image, by the script's own choice
        NoCardImage,  // the canvas, or a card whose lines left a layer as the drawing target
    };

    // Draws the card (0 the canvas); what the card's lines give the deck's lists and the windows
    // goes into the result.
    TStoring Draw(int loopCard, int card, TCardResult& result);
    // Runs the card's lines without clearing or bordering the card: with only the executors that
    // set values, the carried state the card leaves, cheaply.
    void RunLines(int card, TCardResult& result);
    // The card bitmap as the store keeps it: OVERSAMPLE drawn larger than stored, DEPTH fewer bits
    // a pixel.
    QImage StoredImage();

private:
    enum class TCardPassKind { Drawn, LinesOnly };
    TStoring RunPass(TCardPassKind kind, int loopCard, int card, TCardResult& result);
    void ClearTarget(int card);
    void DrawStoredCard(int card);
    void CopyCanvasTile(TCardState& state, int card);
    void DrawCardBorder(int card, TCardState& state);
    static void ForgetBrushPicture(TCardState& state);
    void DrawWholePicture(TCardState& state, QImage& canvas, const QImage& picture, QSize canvasSize);

    const TDeck& FDeck;
    TCardState& FHome;
    TDeckBuild* FBuild;
    TBuildRun& FRun;
    TLineRunner& FLines;
    bool FAutoCounters;
};

}  // namespace tavomir
