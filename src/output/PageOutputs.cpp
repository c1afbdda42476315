// The ways a deck's pages leave the program: a PDF or PDF/A file, page bitmaps, and the questions
// the print commands ask first.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

#include <algorithm>
#include <vector>

#include "deck/TDeck.h"
#include "output/ImageFileWriter.h"
#include "output/TDeckPages.h"
#include "platform/FileResult.h"
#include "platform/ImageWriters.h"
#include "platform/PixelBudget.h"
#include "platform/TCheckedSaveFile.h"

namespace tavomir {

namespace {

// The resolution the PDF's coordinates are written at; the card pictures keep their own.
constexpr int PdfResolution = 1200;

QString UnableToCreatePdf(const QString& fileName) {
    return QStringLiteral("Unable to create <") + fileName + QStringLiteral(">\nPlease check if the file is already open in your PDF Viewer");
}

// The pages painted by Qt's PDF writer on the device; false when it could not paint.
bool PaintPdf(QIODevice& device, TDeckPages& pages, const TPdfOptions& options) {
    QPdfWriter writer(&device);
    writer.setResolution(PdfResolution);
    writer.setTitle(options.Title);
    writer.setCreator(QStringLiteral("Tavomir"));
    writer.setPdfVersion(options.PdfA ? QPagedPaintDevice::PdfVersion_A1b : QPagedPaintDevice::PdfVersion_1_4);
    return pages.PaintAllPages(writer, !options.Jpeg, options.PdfA);
}

// The PNG writer's compression for the packed cards; a deck that stores its PNG files
// uncompressed still gets compressed cards in its PDF.
TPngOptions PackOptionsOf(const TDeck& deck) {
    TPngOptions options = ImageFileSettingsOf(deck).Png;
    options.Level = std::max(options.Level, 1);
    return options;
}

// The pages with the cards packed, written to the device: the pages are painted with a small
// marker in each card's place, and the cards' rows, kept by the card store, go in as each
// picture is written. False when painting or packing failed.
bool WritePackedPdf(TDeck& deck, QIODevice& device, const TPdfOptions& options) {
    std::vector<TPdfPackedImageSource> packed;
    QBuffer markers;
    markers.open(QIODevice::WriteOnly);
    {
        TDeckPages pages(deck);
        pages.PackCardsInto(packed, PackOptionsOf(deck));
        if (!PaintPdf(markers, pages, options)) return false;
    }
    return WritePdfWithPackedImages(markers.data(), packed, device);
}

// What a packed document began is thrown away before the pages are written the plain way.
bool StartAgain(QFileDevice& file) { return file.seek(0) && file.resize(0); }

}  // namespace

TFileResult WriteDeckPdf(TDeck& deck, const QString& fileName, const TPdfOptions& options) {
    // Pages that hold no card are no print: refuse before any file is made.
    if (const QString refusal = PrintRefusal(deck); !refusal.isEmpty()) return TFileResult::Failed(refusal);
    if (const QString refused = deck.OutputOverInputRefusal(fileName); !refused.isEmpty()) return TFileResult::Failed(refused);
    deck.CardStore().WaitForEncodings();  // the PNG rows made during the build are all there
    TCheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToCreatePdf(fileName));
    // JPEG pictures and PDF/A documents are the PDF writer's own; a document that cannot be
    // packed is written the plain way, unless the file refused its bytes (a full disk).
    const bool packs = options.PackCards && !options.Jpeg && !options.PdfA;
    bool written = packs && WritePackedPdf(deck, file, options);
    if (!written && file.WriteFailure().isEmpty() && (!packs || StartAgain(file))) {
        TDeckPages pages(deck);
        written = PaintPdf(file, pages, options);
    }
    if (!written && file.WriteFailure().isEmpty()) {
        file.cancelWriting();
        return TFileResult::Failed(UnableToCreatePdf(fileName));
    }
    // The PDF writer does not say when a write failed: the file does, and the old file stays.
    if (const TFileResult committed = file.CommitChecked(); !committed)
        return TFileResult::Failed(file.WriteFailure().isEmpty() ? UnableToCreatePdf(fileName)
                                                                  : UnableToWrite(fileName, committed.Reason()));
    return {};
}

QImage RenderDeckPage(TDeck& deck, int page, int dotsPerInch) {
    TDeckPages pages(deck);
    return pages.RenderPage(page, dotsPerInch);
}

TFileResult ExportPagesBmp(TDeck& deck, const QString& fileName, int dotsPerInch, QStringList* written) {
    if (const QString refusal = PrintRefusal(deck); !refusal.isEmpty()) return TFileResult::Failed(refusal);
    const QFileInfo info(fileName);
    const QString stem = info.dir().filePath(info.completeBaseName());
    TDeckPages pages(deck);
    for (int page = 1; page <= pages.PageCount(); ++page) {
        const QString pageFile = stem + u'_' + QString::number(page) + QStringLiteral(".bmp");
        if (const QString refused = deck.OutputOverInputRefusal(pageFile); !refused.isEmpty()) return TFileResult::Failed(refused);
        const QImage picture = pages.RenderPage(page, dotsPerInch);
        if (picture.isNull())
            return TFileResult::Failed(UnableToWrite(
                pageFile, QStringLiteral("the page at %1 DPI is over the limit of %2 megapixels")
                              .arg(dotsPerInch)
                              .arg(MaxBitmapPixels / 1'000'000)));
        const TFileResult result = WriteFileReplacing(pageFile, EncodeBmp(picture, 0));
        if (!result) return result;
        if (written) written->append(pageFile);
    }
    return {};
}

// The report's margins as the cards see them: the header and footer bands take the top and
// bottom margins' place.
bool CardFitsPageWidth(TDeck& deck) {
    const TPageLayout layout = ComputePageLayout(PageSetupFromDeck(deck));
    return layout.PaperWidth - layout.Left - layout.Right >= layout.CardWidth;
}

bool CardFitsPageHeight(TDeck& deck) {
    const TPageLayout layout = ComputePageLayout(PageSetupFromDeck(deck));
    const double top = layout.Top - layout.HeaderHeight;
    const double bottom = layout.Bottom - layout.FooterHeight;
    return layout.PaperHeight - top - bottom >= layout.CardHeight + layout.GapY;
}

// A layout without a column or a row places no card, whatever the margins left.
QString PrintRefusal(TDeck& deck) {
    const TPageLayout layout = ComputePageLayout(PageSetupFromDeck(deck));
    if (!CardFitsPageWidth(deck) || layout.Columns == 0) return QStringLiteral("Unable to print: the card width is greater than the page.");
    if (!CardFitsPageHeight(deck) || layout.Rows == 0) return QStringLiteral("Unable to print: the card height is greater than the page.");
    return {};
}

}  // namespace tavomir
