// The ways a deck's pages leave the program: a PDF or PDF/A file, page bitmaps, and the questions
// the print commands ask first.
#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QSaveFile>

#include "output/TDeckPages.h"
#include "platform/ImageWriters.h"

namespace tavomir {

namespace {

// The resolution the PDF's coordinates are written at; the card pictures keep their own.
constexpr int PdfResolution = 1200;

QString UnableToCreatePdf(const QString& fileName) {
    return QStringLiteral("Unable to create <") + fileName + QStringLiteral(">\nPlease check if the file is already open in your PDF Viewer");
}

}  // namespace

TFileResult WriteDeckPdf(TDeck& deck, const QString& fileName, const TPdfOptions& options) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToCreatePdf(fileName));
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setTitle(options.Title);
        writer.setCreator(QStringLiteral("Tavomir"));
        writer.setPdfVersion(options.PdfA ? QPagedPaintDevice::PdfVersion_A1b : QPagedPaintDevice::PdfVersion_1_4);
        TDeckPages pages(deck);
        if (!pages.PaintAllPages(writer, !options.Jpeg, options.PdfA)) {
            file.cancelWriting();
            return TFileResult::Failed(UnableToCreatePdf(fileName));
        }
    }
    if (!file.commit()) return TFileResult::Failed(UnableToCreatePdf(fileName));
    return {};
}

QImage RenderDeckPage(TDeck& deck, int page, int dotsPerInch) {
    TDeckPages pages(deck);
    return pages.RenderPage(page, dotsPerInch);
}

TFileResult ExportPagesBmp(TDeck& deck, const QString& fileName, int dotsPerInch, QStringList* written) {
    const QFileInfo info(fileName);
    const QString stem = info.dir().filePath(info.completeBaseName());
    TDeckPages pages(deck);
    for (int page = 1; page <= pages.PageCount(); ++page) {
        const QString pageFile = stem + u'_' + QString::number(page) + QStringLiteral(".bmp");
        const TFileResult result = WriteFileReplacing(pageFile, EncodeBmp(pages.RenderPage(page, dotsPerInch), 0));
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

QString PrintRefusal(TDeck& deck) {
    if (!CardFitsPageWidth(deck)) return QStringLiteral("Unable to print: the card width is greater than the page.");
    if (!CardFitsPageHeight(deck)) return QStringLiteral("Unable to print: the card height is greater than the page.");
    return {};
}

}  // namespace tavomir
