// PDF pages rendered by Poppler and by Ghostscript, and counted by Poppler.
#include "platform/PdfPageRendering.h"

#include <poppler-qt6.h>

#include <QFile>
#include <QFileInfo>

#include "platform/ImageReaders.h"
#include "platform/PixelBudget.h"
#include "platform/TempFiles.h"

namespace tavomir {

namespace {

constexpr double PointsPerInch = 72.0;

QString PageText(const QString& pdfFile, int pageNumber) {
    return QStringLiteral("page %1 of <%2>").arg(pageNumber).arg(pdfFile);
}

QStringList GhostscriptArguments(const QString& pdfFile, int pageNumber, int dpi, const QString& bitmapFile) {
    const QString page = QString::number(pageNumber);
    return {QStringLiteral("-dSAFER"),
            QStringLiteral("-dBATCH"),
            QStringLiteral("-dNOPAUSE"),
            QStringLiteral("-dFirstPage=") + page,
            QStringLiteral("-dLastPage=") + page,
            QStringLiteral("-r") + QString::number(dpi),
            QStringLiteral("-sDEVICE=bmp16m"),
            QStringLiteral("-sOutputFile=") + bitmapFile,
            QFileInfo(pdfFile).absoluteFilePath()};
}

}  // namespace

TResult<QImage> RenderPdfPage(const QString& pdfFile, int pageNumber, int dpi) {
    if (!QFileInfo(pdfFile).isFile()) return TResult<QImage>::Failed(QStringLiteral("Not a file <") + pdfFile + u'>');
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdfFile);
    if (!document || document->isLocked())
        return TResult<QImage>::Failed(QStringLiteral("PDF file not readable <") + pdfFile + u'>');
    if (pageNumber < 1 || pageNumber > document->numPages())
        return TResult<QImage>::Failed(QStringLiteral("No ") + PageText(pdfFile, pageNumber));
    const std::unique_ptr<Poppler::Page> page = document->page(pageNumber - 1);
    if (!page) return TResult<QImage>::Failed(QStringLiteral("No ") + PageText(pdfFile, pageNumber));
    const QSizeF points = page->pageSizeF();
    const double width = points.width() * dpi / PointsPerInch, height = points.height() * dpi / PointsPerInch;
    if (dpi <= 0 || !FitsPixelBudget(width, height, MaxBitmapPixels))
        return TResult<QImage>::Failed(PictureTooLargeText(pdfFile, width, height, MaxBitmapPixels));
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const QImage picture = page->renderToImage(dpi, dpi);
    if (picture.isNull()) return TResult<QImage>::Failed(QStringLiteral("Cannot render ") + PageText(pdfFile, pageNumber));
    return picture.convertToFormat(QImage::Format_RGB32);
}

int PdfPageCount(const QString& pdfFile) {
    if (!QFileInfo(pdfFile).isFile()) return 0;
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdfFile);
    if (!document || document->isLocked()) return 0;
    return document->numPages();
}

TResult<QImage> RenderPdfPageWithGhostscript(const QString& ghostscriptProgram, const QString& pdfFile,
                                             int pageNumber, int dpi, const TProcessWait& wait) {
    const QString bitmapFile = MakeTempFileName(QStringLiteral("pdf"), QStringLiteral(".bmp"));
    TProcessCommand command;
    command.Program = ghostscriptProgram;
    command.Arguments = GhostscriptArguments(pdfFile, pageNumber, dpi, bitmapFile);
    const TProcessResult ran = RunAndWait(command, wait);
    if (ran.Outcome == TProcessOutcome::Cancelled) {
        QFile::remove(bitmapFile);
        return TResult<QImage>::Cancelled();
    }
    const TLoadedImage loaded = LoadImageFile(bitmapFile);
    QFile::remove(bitmapFile);
    if (loaded.Picture.isNull())
        return TResult<QImage>::Failed(QStringLiteral("Ghostscript wrote no picture of ") + PageText(pdfFile, pageNumber) +
                                       (ran.ErrorText.isEmpty() ? QString() : QStringLiteral(": ") + ran.ErrorText));
    return loaded.Picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tavomir
