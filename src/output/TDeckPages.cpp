// The pages of a built deck: the stored cards paged by the layout and PAGEBREAK, painted on any
// device.
#include "output/TDeckPages.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>

#include "render/TBuildSteps.h"
#include "deck/store/TCardTable.h"
#include "deck/TDeck.h"
#include "deck/store/TPackedCardRows.h"
#include "platform/ImageReaders.h"
#include "platform/PixelBudget.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Layout lengths are thousandths of a millimetre, 25400 to the inch, so pixels are units *
// dotsPerInch / 25400: a card 63000 units wide covers about 744 pixels at 300 dpi.
constexpr double UnitsPerInch = 25400;

void AddBandTexts(const TPageLabelList& labels, std::vector<TBandText>& texts) {
    // The three label lists end up in one flat list, left before centre before right, so each text
    // has to carry its own alignment from here on.
    const std::pair<TPageLabelAlignment, Qt::Alignment> sides[] = {{TPageLabelAlignment::Left, Qt::AlignLeft},
                                                                  {TPageLabelAlignment::Center, Qt::AlignHCenter},
                                                                  {TPageLabelAlignment::Right, Qt::AlignRight}};
    for (const auto& [side, alignment] : sides)
        for (const TPageLabel& label : labels.Labels(side))
            texts.push_back({label.Text, label.PageRange, label.Font.Name, label.Font.Size, label.Font.Style,
                             label.Font.Color, alignment});
}

TPageDecorationList DecorationsOf(TDeck& deck) {
    TPageDecorationList list;
    const TPreviewState& preview = deck.Preview();
    AddBandTexts(preview.HeaderLabels, list.HeaderTexts);
    AddBandTexts(preview.FooterLabels, list.FooterTexts);
    // The closure holds the deck by reference and expands the tokens only when a page asks for
    // them, so the deck must outlive the decorations.
    list.ExpandTokens = [&deck](const QString& text, int page, int pageCount) {
        return ExpandPageTokens(deck, text, page, pageCount);
    };
    list.Watermark = WatermarkPicture(preview.PageImage.File);
    list.WatermarkProportional = preview.PageImage.Proportional;
    list.WatermarkSkipEven = preview.PageImage.SkipEven;
    list.WatermarkSkipOdd = preview.PageImage.SkipOdd;
    const auto& shapes = deck.OutputTables().PageShapes();
    for (int index = 0; index < shapes.Count(); ++index)
        if (const TObjShape* shape = shapes.Object(index)) list.Shapes.emplace_back(shapes.Key(index), *shape);
    const auto& texts = deck.OutputTables().PageTexts();
    for (int index = 0; index < texts.Count(); ++index)
        if (const TObjText* text = texts.Object(index)) list.Texts.emplace_back(texts.Key(index), *text);
    return list;
}

// The PAGEBREAK value of a card: a new page starts wherever it changes.
QString BreakValue(const QString& pageBreaks, int cardNumber) {
    // Without PAGEBREAK every card gets the same empty value, so PlanPages starts a new page only
    // when one is full.
    if (pageBreaks.isEmpty()) return {};
    return ExpandSequence(QString(), pageBreaks, cardNumber, true);
}

QImage Flattened(const QImage& picture, const QColor& paper) {
    // An opaque picture shows no paper, so it goes back unchanged and without a copy of its
    // pixels.
    if (!picture.hasAlphaChannel()) return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(paper);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

TPageSetup PageSetupOf(TDeck& deck, TWideCards wideCards) {
    TPageSetup setup = PageSetupFromDeck(deck);
    setup.WideCards = wideCards;
    return setup;
}

}  // namespace

QImage WatermarkPicture(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    QImage picture = LoadImageFile(fileName).Picture;
    if (picture.isNull()) return {};
    // The loop below writes whole QRgb values into the scan lines, which needs 32 bits per pixel
    // and an alpha channel whatever format the file had.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The key is read before the loop because the loop clears this very pixel first. Alpha is
    // masked out here and in the comparison, so only the colour decides.
    const QRgb key = picture.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & RGB_MASK) == key) line[x] = 0;
    }
    return picture;
}

TDeckPages::TDeckPages(TDeck& deck, TWideCards wideCards)
    : FDeck(deck), FLayout(ComputePageLayout(PageSetupOf(deck, wideCards))), FDecorations(DecorationsOf(deck)) {
    // The position is noted before PlanPages walks the store and moves it; the destructor goes
    // back to it.
    FCurrentCardBefore = deck.CardStore().GetCardNum();
    if (FLayout.CardsPerPage() > 0) PlanPages();
}

TDeckPages::~TDeckPages() {
    if (FCurrentCardBefore > 0) FDeck.CardStore().LocateCard(FCurrentCardBefore);
}

// The cards fill each page row by row; a full page or a changed PAGEBREAK value starts the next.
void TDeckPages::PlanPages() {
    TDMData& store = FDeck.CardStore();
    const TCardTable* table = store.DataSourceTable();
    if (!table) return;
    const int perPage = FLayout.CardsPerPage();
    // Starting with a full page makes the first card open page 1, so FPages.back() below has a
    // page to refer to.
    int slot = perPage;
    QString lastBreak;
    for (store.First(); !store.IsEof(); store.Next()) {
        const int cardNumber = store.GetCardNum();
        const QString breakValue = BreakValue(FLayout.Setup.PageBreaks, cardNumber);
        // With 6 places and the break values A, A, B, the third card opens page 2 although page 1
        // still has 4 places free.
        if (slot == perPage || (slot > 0 && breakValue != lastBreak)) StartPage(slot);
        lastBreak = breakValue;
        // Slots count along the rows: with 3 columns, slot 4 is column 1 of row 1, both counted
        // from 0.
        FPages.back().push_back({cardNumber, slot % FLayout.Columns, slot / FLayout.Columns, store.GetRecNo()});
        ++slot;
        // Cards with the same stored bytes share a hash; the count of its uses tells CardPicture
        // whether a picture is worth sharing and when its last use has come.
        const std::size_t hash = qHash(table->CurrentCard());
        FHashOfCard.insert(cardNumber, hash);
        FUsesOfHash[hash] += 1;
    }
}

void TDeckPages::StartPage(int& slot) {
    FPages.emplace_back();
    // The slot is the caller's own counter, so the card that caused the break takes the first
    // place of the new page.
    slot = 0;
}

QImage TDeckPages::CardPicture(const TPlacedCard& card) {
    TDMData& store = FDeck.CardStore();
    if (!store.LocateCard(card.CardNumber)) return {};
    const QByteArray bytes = store.DataSourceTable()->CurrentCard();
    const std::size_t hash = FHashOfCard.value(card.CardNumber);
    // A picture flattened onto paper that changes colour from page to page is not one picture.
    const bool paperVaries = FFlatten && HasSeveralColors(FLayout.Setup.PaperColors);
    // A count of 1 keeps the picture out of the shared ones below, so each page flattens it onto
    // its own paper colour.
    const int uses = paperVaries ? 1 : FUsesOfHash.value(hash);
    auto cached = FSharedPictures.find(hash);
    // Different cards can have the same hash, so the bytes must match too before a picture is
    // shared.
    if (cached != FSharedPictures.end() && cached->Bytes == bytes) {
        // The picture is copied out first because erasing the entry would destroy it.
        const QImage picture = cached->Picture;
        // A picture used by 3 cards is stored with 2 uses left; the second card leaves 1, and the
        // third leaves 0 and drops it.
        if (--cached->UsesLeft <= 0) FSharedPictures.erase(cached);
        return picture;
    }
    QImage picture = KeptRowsMarker(bytes);
    if (picture.isNull()) {
        // The order matters: scaling and flattening need the real pixels, while packing may
        // replace the picture with a marker that only stands for them.
        picture = ScaledToPlace(store.GetCardImage());
        if (FFlatten)
            picture = Flattened(picture, TPagePainter::ColorForPage(FLayout.Setup.PaperColors, FPaintedPage, PageCount()));
        picture = PackedOrAsIs(picture, bytes);
    }
    // The marker of a packed card is shared like any picture, so repeated cards point to one
    // packed entry. When another card with the same hash is already held, that entry stays and
    // this picture is not shared.
    if (uses > 1 && cached == FSharedPictures.end()) FSharedPictures.insert(hash, {bytes, picture, uses - 1});
    return picture;
}

// Rows are kept only for opaque cards written as they are stored, so the card needs no decoding
// when its rows were kept. A flattened picture is no longer the stored card.
QImage TDeckPages::KeptRowsMarker(const QByteArray& cardBytes) {
    // FKeptRows is set together with FPacked in PackCardsInto, so testing FPacked covers both
    // pointers.
    if (!FPacked || FFlatten) return {};
    std::optional<TPdfPackedImageSource> kept = FKeptRows->FindDeferred(cardBytes, FPackOptions);
    if (!kept) return {};
    FPacked->push_back(std::move(*kept));
    // The marker carries the position of its rows in the packed list, so entries must not be
    // removed or reordered once a page has been painted with them.
    return PdfPackedImageMarker(static_cast<int>(FPacked->size()) - 1);
}

// The rows of a card that is drawn as stored are kept, so that the PNG files and any other PDF
// of the same build do not compress it again; the document takes them from the kept rows, which
// may have spilled them, so that a deck compressed here is not held whole until it is written.
QImage TDeckPages::PackedOrAsIs(const QImage& picture, const QByteArray& cardBytes) {
    if (!FPacked || picture.isNull() || picture.hasAlphaChannel()) return picture;
    // Taken before the rows are appended, the size is the index they will have.
    const int index = static_cast<int>(FPacked->size());
    TPngOptions options = FPackOptions;
    options.Alpha = false;
    options.DotsPerMeter = 0;
    TPdfPackedImage rows{picture.width(), picture.height(), EncodePng(picture, options).ImageData};
    std::optional<TPdfPackedImageSource> kept;
    if (!FFlatten) {
        FKeptRows->Add(cardBytes, options, rows);
        kept = FKeptRows->FindDeferred(cardBytes, options);
    }
    // A flattened card, or one the kept rows do not hand back, has no shared source, so the entry
    // owns its rows itself.
    FPacked->push_back(kept ? std::move(*kept) : TPdfPackedImageSource::Holding(std::move(rows)));
    return PdfPackedImageMarker(index);
}

// The picture shrunk to the pixels its place covers at the chosen resolution, on each axis where
// it has more; as it is when it has no more on either.
QImage TDeckPages::ScaledToPlace(const QImage& picture) const {
    if (FScaledPixelsPerInch <= 0 || picture.isNull()) return picture;
    const double scale = FScaledPixelsPerInch / UnitsPerInch;
    // At 96 pixels per inch a place of 63000 by 88000 units is 238 by 333 pixels; at least 1 pixel
    // remains on each axis however small the card is.
    const int width = std::max(1, static_cast<int>(std::lround(FLayout.CardWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(FLayout.CardHeight * scale)));
    if (width >= picture.width() && height >= picture.height()) return picture;
    // Each axis is limited by itself, so the picture is never enlarged: 750 by 200 pixels in a
    // place of 238 by 333 become 238 by 200. The proportions may change here, which is why the
    // aspect ratio is ignored.
    return picture.scaled(std::min(width, picture.width()), std::min(height, picture.height()), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

void TDeckPages::ScaleCardsTo(int pixelsPerInch) {
    // Pictures already shared were made for the former size and must not be drawn again.
    FSharedPictures.clear();
    FScaledPixelsPerInch = pixelsPerInch;
}

void TDeckPages::PackCardsInto(std::vector<TPdfPackedImageSource>& packed, const TPngOptions& options) {
    // Shared pictures may hold plain pixels or markers that count into an earlier list; neither
    // fits the new one.
    FSharedPictures.clear();
    // Only the address is kept, so the caller's list must outlive the painting of the pages.
    FPacked = &packed;
    FPackOptions = options;
    FKeptRows = &FDeck.CardStore().KeptRows();
}

void TDeckPages::PaintPage(QPainter& painter, int page, double dotsPerInch, bool lossless, bool flatten) {
    if (page < 1 || page > PageCount()) return;
    // Shared pictures were made with the former setting: flattened ones have lost their
    // transparency, the others still have it.
    if (flatten != FFlatten) FSharedPictures.clear();
    FFlatten = flatten;
    // CardPicture reads the page from here to choose the paper colour, so it is set before the
    // painter asks for cards.
    FPaintedPage = page;
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering, lossless);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // From here on the painter takes layout units, so the page painter needs no resolution;
    // restore gives the caller its own scale back.
    painter.scale(dotsPerInch / UnitsPerInch, dotsPerInch / UnitsPerInch);
    const TPagePainter pagePainter(FLayout, FDecorations, PageCount(),
                                   [this](const TPlacedCard& card) { return CardPicture(card); });
    pagePainter.Paint(painter, page, CardsOf(page));
    painter.restore();
}

QImage TDeckPages::RenderPage(int page, int dotsPerInch) {
    if (page < 1 || page > PageCount() || dotsPerInch <= 0) return {};
    const double scale = dotsPerInch / UnitsPerInch;
    const double width = std::round(FLayout.PaperWidth * scale);
    const double height = std::round(FLayout.PaperHeight * scale);
    // The size is checked while still a double, before the conversion to int and the allocation.
    // A4 at 300 dpi gives 2480 by 3508 pixels.
    if (!FitsPixelBudget(width, height, MaxBitmapPixels)) return {};
    QImage picture(int(width), int(height), QImage::Format_RGB32);
    if (picture.isNull()) return {};
    // A new QImage has undefined pixels, so the paper has to be filled before anything is painted.
    picture.fill(Qt::white);
    // An inch is 0.0254 m, so 300 dpi is stored as 11811 dots per metre.
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&picture);
    PaintPage(painter, page, dotsPerInch);
    return picture;
}

bool TDeckPages::PaintAllPages(QPagedPaintDevice& device, bool lossless, bool flatten) {
    const QSizeF paperMm(FLayout.PaperWidth / 1000, FLayout.PaperHeight / 1000);
    // Size and margins are set before the painter begins, since beginning opens the first page
    // with them.
    device.setPageSize(QPageSize(paperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double dotsPerInch = device.logicalDpiX();
    // A deck without pages still goes round once: PaintPage refuses page 1 and the device is left
    // with one blank page.
    for (int page = 1; page <= std::max(PageCount(), 1); ++page) {
        if (page > 1) device.newPage();
        PaintPage(painter, page, dotsPerInch, lossless, flatten);
    }
    return painter.end();
}

void SetPaperSize(TDeck& deck, bool portrait, double width, double height) {
    TPreviewState& preview = deck.Preview();
    // Width and height are stored as given; only the orientation, 1 for portrait and 0 for
    // landscape, records a turned page.
    preview.PaperWidth = width;
    preview.PaperHeight = height;
    preview.PaperOrientation = portrait ? 1 : 0;
}

void AddPageLayoutStep(TBuildSteps& steps) {
    steps.LayoutPages = [](TDeck& deck, TBuildRun&) {
        const TDeckPage& page = deck.Page();
        // Any PageOrientation other than 1 counts as landscape.
        SetPaperSize(deck, page.PageOrientation == 1, page.PageWidth, page.PageHeight);
        deck.Preview().Oversample = deck.Geometry().Oversample;
    };
}

}  // namespace tavomir
