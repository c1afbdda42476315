// The ways a deck's pages leave the program: a PDF or PDF/A file, page bitmaps, and the questions
// the print commands ask first.
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "deck/TDeck.h"
#include "output/ImageFileWriter.h"
#include "output/TDeckPages.h"
#include "platform/FileResult.h"
#include "platform/ImageWriters.h"
#include "platform/PixelBudget.h"
#include "platform/TCheckedSaveFile.h"
#include "platform/TCheckedTemporaryFile.h"

namespace tavomir {

namespace {

// The resolution the PDF's coordinates are written at; the card pictures keep their own.
constexpr int PdfResolution = 1200;
constexpr double PageUnitsPerPoint = 25400.0 / 72;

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

// What the document gets after painting: the paper is kept to whole page units (thousandths of a
// millimetre), which the painter rounds to whole points.
TPdfFinish FinishOf(const TPageLayout& layout, const TPdfOptions& options) {
    TPdfFinish finish;
    finish.Author = options.Author;
    finish.CompressionLevel = options.CompressionLevel;
    finish.PaperPoints = QSizeF(std::round(layout.PaperWidth), std::round(layout.PaperHeight)) / PageUnitsPerPoint;
    return finish;
}

// The pages painted into a temporary file, then finished into the device. False when painting
// or finishing failed; when the temporary file refused a write (a full disk), its reason is in
// refusal.
bool WritePlainPdf(TDeck& deck, QIODevice& device, const TPdfOptions& options, QString& refusal) {
    TCheckedTemporaryFile painted;
    if (!painted.open()) return false;
    TPdfFinish finish;
    {
        TDeckPages pages(deck, options.WideCards);
        if (options.ScaleImages) pages.ScaleCardsTo(ScaledImagePixelsPerInch);
        if (!PaintPdf(painted, pages, options)) return false;
        finish = FinishOf(pages.Layout(), options);
    }
    refusal = painted.FlushChecked();
    if (!refusal.isEmpty()) return false;
    painted.close();
    return WritePdfWithPackedImages(painted.fileName(), {}, device, finish);
}

// The pages with the cards packed, written to the device: the pages are painted with a small
// marker in each card's place into a temporary file, and the cards' rows, kept by the card store,
// go in as each picture is written. False when painting or packing failed.
bool WritePackedPdf(TDeck& deck, QIODevice& device, const TPdfOptions& options) {
    std::vector<TPdfPackedImageSource> packed;
    TCheckedTemporaryFile markers;
    if (!markers.open()) return false;
    TPdfFinish finish;
    {
        TDeckPages pages(deck, options.WideCards);
        pages.PackCardsInto(packed, PackOptionsOf(deck));
        if (!PaintPdf(markers, pages, options)) return false;
        finish = FinishOf(pages.Layout(), options);
    }
    if (!markers.FlushChecked().isEmpty()) return false;
    markers.close();
    return WritePdfWithPackedImages(markers.fileName(), packed, device, finish);
}

// What a packed document began is thrown away before the pages are written the plain way.
bool StartAgain(QFileDevice& file) { return file.seek(0) && file.resize(0); }

QString HeightRefusal() { return QStringLiteral("Unable to print: the card height is greater than the page."); }

}  // namespace

TFileResult WriteDeckPdf(TDeck& deck, const QString& fileName, const TPdfOptions& options) {
    // Pages that hold no card are no print: refuse before any file is made.
    const QString refusal = options.WideCards == TWideCards::CutAtEdge ? DirectPrintRefusal(deck) : PrintRefusal(deck);
    if (!refusal.isEmpty()) return TFileResult::Failed(refusal);
    if (const QString refused = deck.OutputOverInputRefusal(fileName); !refused.isEmpty()) return TFileResult::Failed(refused);
    deck.CardStore().WaitForEncodings();  // the PNG rows made during the build are all there
    TCheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToCreatePdf(fileName));
    // JPEG pictures, scaled pictures and PDF/A documents are the PDF writer's own; a document
    // that cannot be packed is written the plain way, unless the file refused its bytes (a full
    // disk).
    const bool packs = options.PackCards && !options.Jpeg && !options.PdfA && !options.ScaleImages;
    bool written = packs && WritePackedPdf(deck, file, options);
    QString paintRefusal;
    if (!written && file.WriteFailure().isEmpty() && (!packs || StartAgain(file)))
        written = WritePlainPdf(deck, file, options, paintRefusal);
    if (!paintRefusal.isEmpty()) {
        file.cancelWriting();
        return TFileResult::Failed(UnableToWrite(fileName, paintRefusal));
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

QString PageFileName(const QString& fileName, int page) {
    const QFileInfo info(fileName);
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    return info.dir().filePath(info.completeBaseName()) + u'_' + QString::number(page) + extension;
}

QString PageOverBudget(const QString& pageFile, int dotsPerInch) {
    return UnableToWrite(pageFile, QStringLiteral("the page at %1 DPI is over the limit of %2 megapixels")
                                       .arg(dotsPerInch)
                                       .arg(MaxBitmapPixels / 1'000'000));
}

TFileResult ExportPagesBmp(TDeck& deck, const QString& fileName, int dotsPerInch, QStringList* written) {
    if (const QString refusal = PrintRefusal(deck); !refusal.isEmpty()) return TFileResult::Failed(refusal);
    const QFileInfo info(fileName);
    const QString bmpName = info.dir().filePath(info.completeBaseName()) + QStringLiteral(".bmp");
    TDeckPages pages(deck);
    for (int page = 1; page <= pages.PageCount(); ++page) {
        const QString pageFile = PageFileName(bmpName, page);
        if (const QString refused = deck.OutputOverInputRefusal(pageFile); !refused.isEmpty()) return TFileResult::Failed(refused);
        const QImage picture = pages.RenderPage(page, dotsPerInch);
        if (picture.isNull()) return TFileResult::Failed(PageOverBudget(pageFile, dotsPerInch));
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
    if (!CardFitsPageHeight(deck) || layout.Rows == 0) return HeightRefusal();
    return {};
}

QString DirectPrintRefusal(TDeck& deck) {
    const TPageLayout layout = ComputePageLayout(PageSetupFromDeck(deck));
    if (!CardFitsPageHeight(deck) || layout.Rows == 0) return HeightRefusal();
    return {};
}

}  // namespace tavomir
