// TDeckPages: the printed pages of a built deck (the stored cards laid out by the deck's page
// settings, with guides and decorations) and the ways they leave the program: a PDF or PDF/A
// file, page bitmaps, or any paged device such as the printer of the windows.
//
// Batch mode and the windows call the free functions below; all of them read the card store of
// the last build through its print range and put the store's current card back afterwards.
#pragma once

#include <QHash>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>

#include <vector>

#include "output/TPagePainter.h"
#include "platform/PdfPackedImages.h"
#include "platform/PngWriter.h"
#include "platform/FileResult.h"

namespace tavomir {

class TDeck;
class TPackedCardRows;
struct TBuildSteps;

// How a PDF is written.
struct TPdfOptions {
    QString Title;
    // Set on the written document, which Qt's PDF writer cannot do.
    QString Author;
    // Card pictures as JPEG instead of lossless.
    bool Jpeg = false;
    // PDF/A-1b: transparency is flattened onto the paper before the pictures go in.
    bool PdfA = false;
    // Opaque card pictures go in as the compressed rows the PNG writer makes, taken from the card
    // store's kept rows or compressed once and kept there; off, their pixels go to the PDF
    // writer, which compresses them itself.
    bool PackCards = true;
    // 0 none, 1 fastest, 2 default, 3 maximum; another value keeps the default.
    int CompressionLevel = 2;
    // A card wider than the page: no PDF, or pages whose edge cuts the card (a print's document).
    TWideCards WideCards = TWideCards::NoColumn;
    // "Use scaled images": a card picture with more pixels than its place on the page covers at
    // the report's screen resolution goes in at that size, for a smaller file.
    bool ScaleImages = false;
};

// The resolution scaled card pictures are made for: the pixels per inch the report's screen
// measures, against which its bitmap pages are scaled as well.
inline constexpr int ScaledImagePixelsPerInch = 96;

class TDeckPages {
public:
    // Lays out the deck's stored cards as its last build set up the pages.
    explicit TDeckPages(TDeck& deck, TWideCards wideCards = TWideCards::NoColumn);
    ~TDeckPages();
    TDeckPages(const TDeckPages&) = delete;
    TDeckPages& operator=(const TDeckPages&) = delete;

    // 0 when the store holds no card or no card fits between the margins.
    int PageCount() const { return static_cast<int>(FPages.size()); }
    const TPageLayout& Layout() const { return FLayout; }
    // The cards of a page (1-based), in the order they fill it.
    const std::vector<TPlacedCard>& CardsOf(int page) const { return FPages.at(static_cast<std::size_t>(page - 1)); }

    // Draws a page (1-based) on a painter whose device has the given resolution, from the paper's
    // top-left corner. Lossless keeps card pictures out of JPEG on PDF devices; flattening puts
    // transparent card pixels on the page's paper colour.
    void PaintPage(QPainter& painter, int page, double dotsPerInch, bool lossless = true, bool flatten = false);
    // The page as a picture at the resolution; null for a page that does not exist, or one past
    // the bitmap budget at that resolution or that could not be allocated.
    QImage RenderPage(int page, int dotsPerInch);
    // Every page on a paged device, which takes the paper's size and no margins; false when the
    // device could not be painted on.
    bool PaintAllPages(QPagedPaintDevice& device, bool lossless, bool flatten);
    // From now on opaque cards are painted as markers and their packed rows are added to packed:
    // taken from the card store's kept rows when it holds them, else compressed with the options
    // and kept there for the outputs after; transparent cards are painted as they are. packed
    // holds no copy: it shares the rows the store keeps in memory and reads those it spilled only
    // when the document writes them.
    void PackCardsInto(std::vector<TPdfPackedImageSource>& packed, const TPngOptions& options);
    // From now on card pictures larger than their place at the resolution are drawn scaled down
    // to it; their rows are then no longer the stored card's, so this goes without packing.
    void ScaleCardsTo(int pixelsPerInch);

private:
    struct TCachedCard {
        QByteArray Bytes;
        QImage Picture;
        int UsesLeft = 0;
    };
    void PlanPages();
    void StartPage(int& slot);
    QImage CardPicture(const TPlacedCard& card);
    QImage KeptRowsMarker(const QByteArray& cardBytes);
    QImage PackedOrAsIs(const QImage& picture, const QByteArray& cardBytes);
    QImage ScaledToPlace(const QImage& picture) const;

    TDeck& FDeck;
    TPageLayout FLayout;
    TPageDecorationList FDecorations;
    std::vector<std::vector<TPlacedCard>> FPages;
    int FCurrentCardBefore = 0;
    // A picture stored for several cards is decoded once and drawn as one image, which a PDF
    // then holds once; kept until its last card is drawn.
    QHash<int, std::size_t> FHashOfCard;
    QHash<std::size_t, int> FUsesOfHash;
    QHash<std::size_t, TCachedCard> FSharedPictures;
    bool FFlatten = false;
    int FPaintedPage = 0;
    std::vector<TPdfPackedImageSource>* FPacked = nullptr;
    TPngOptions FPackOptions;
    TPackedCardRows* FKeptRows = nullptr;
    int FScaledPixelsPerInch = 0;  // 0: card pictures go in as stored
};

// Writes the deck's pages as a PDF file through a temporary file beside it, so a failed write
// leaves an existing file as it was. The reason names the file when it fails.
TFileResult WriteDeckPdf(TDeck& deck, const QString& fileName, const TPdfOptions& options);

// Page n (1-based) of the deck as a picture at the resolution; null when there is no such page.
QImage RenderDeckPage(TDeck& deck, int page, int dotsPerInch);

// The file of a page (from 1): the name without its extension, "_", the page number and the
// extension, so that cards.png gives cards_1.png.
QString PageFileName(const QString& fileName, int page);
// Why a page could not be rendered at the resolution: it is over the bitmap budget.
QString PageOverBudget(const QString& pageFile, int dotsPerInch);

// One BMP file per page, named after the file without its extension, "_" and the page number
// (page 1 of deck.bmp is deck_1.bmp). The names written go into written when given.
TFileResult ExportPagesBmp(TDeck& deck, const QString& fileName, int dotsPerInch, QStringList* written = nullptr);

// Whether a card fits between the margins of the deck's pages, across and down.
bool CardFitsPageWidth(TDeck& deck);
bool CardFitsPageHeight(TDeck& deck);
// The message with which printing through the print dialog, the PDF and the page bitmaps refuse
// a card that does not fit the page or a layout that places no card; empty when it fits.
QString PrintRefusal(TDeck& deck);
// Printing straight to the printer refuses only a card higher than the page: a wider one is cut
// at the paper's edge.
QString DirectPrintRefusal(TDeck& deck);

// A HEADER or FOOTER text as page (1-based) of so many pages shows it: "{P}", "{N}", "{D}" and
// "{T}" in any letter case become the page number, the page count, today's date and the time,
// then brace blocks are expanded with the deck's labels and counters, the page standing for the
// card number.
QString ExpandPageTokens(TDeck& deck, const QString& text, int page, int pageCount);

// The PAGEIMAGE picture with the colour of its top-left pixel made transparent; null when the
// file is missing or unreadable.
QImage WatermarkPicture(const QString& fileName);

// The paper of the deck's pages: width and height in cm as the script gives them, turned when
// portrait is off.
void SetPaperSize(TDeck& deck, bool portrait, double width, double height);

// The build step that sets the paper from the deck's PAGE settings before the first card.
void AddPageLayoutStep(TBuildSteps& steps);

}  // namespace tavomir
