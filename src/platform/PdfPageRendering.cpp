// PDF pages rendered by Poppler (in the PDF pages module) and by Ghostscript, and counted by
// Poppler. Before Poppler draws a page, the QPDF module bounds how deep it nests.
#include "platform/PdfPageRendering.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

#include "platform/FileReads.h"
#include "platform/ImageReaders.h"
#include "platform/PdfPagesModuleApi.h"
#include "platform/PixelBudget.h"
#include "platform/QpdfModuleApi.h"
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

// An open document of the module, closed when it goes.
struct TClosePdf {
    void operator()(void* document) const { TPdfPagesModule::Api()->Close(document); }
};
using TOpenPdf = std::unique_ptr<void, TClosePdf>;

TOpenPdf OpenPdf(const QString& pdfFile) { return TOpenPdf(TPdfPagesModule::Api()->Open(pdfFile)); }

}  // namespace

QString RefusedPdfFile(const QString& pdfFile) {
    const TFileCheck check = CheckFileToRead(pdfFile, MaxPdfFileSize);
    if (check == TFileCheck::Missing) return QStringLiteral("PDF file <%1> not found").arg(pdfFile);
    if (check != TFileCheck::Readable)
        return QStringLiteral("PDF file <%1> refused: %2").arg(pdfFile, RefusedFileReason(check, MaxPdfFileSize));
    if (QFileInfo(pdfFile).size() == 0) return QStringLiteral("PDF file <%1> refused: empty").arg(pdfFile);
    return {};
}

TResult<QImage> RenderPdfPage(const QString& pdfFile, int pageNumber, int dpi) {
    if (const QString refused = RefusedPdfFile(pdfFile); !refused.isEmpty()) return TResult<QImage>::Failed(refused);
    const TPdfPagesModuleApi* api = TPdfPagesModule::Api();
    if (!api) return TResult<QImage>::Failed(TPdfPagesModule::Failure());
    const TOpenPdf document = OpenPdf(pdfFile);
    if (!document)
        return TResult<QImage>::Failed(
            QStringLiteral("PDF file <%1> corrupted: not a PDF that opens, or locked by a password").arg(pdfFile));
    const QSizeF points = pageNumber >= 1 && pageNumber <= api->PageCount(document.get())
                              ? api->PageSize(document.get(), pageNumber - 1)
                              : QSizeF();
    if (!points.isValid()) return TResult<QImage>::Failed(QStringLiteral("No ") + PageText(pdfFile, pageNumber));
    const double width = points.width() * dpi / PointsPerInch, height = points.height() * dpi / PointsPerInch;
    if (dpi <= 0 || !FitsPixelBudget(width, height, MaxBitmapPixels))
        return TResult<QImage>::Failed(PictureTooLargeText(pdfFile, width, height, MaxBitmapPixels));
    if (const TQpdfModuleApi* qpdf = TQpdfModule::Api())
        if (const QString problem = qpdf->PdfPageContentProblem(pdfFile, pageNumber - 1); !problem.isEmpty())
            return TResult<QImage>::Failed(QStringLiteral("PDF file <%1> refused: %2").arg(pdfFile, problem));
    const QImage picture = api->Render(document.get(), pageNumber - 1, dpi);
    if (picture.isNull())
        return TResult<QImage>::Failed(QStringLiteral("PDF file <%1> corrupted: page %2 cannot be drawn").arg(pdfFile).arg(pageNumber));
    return picture.convertToFormat(QImage::Format_RGB32);
}

int PdfPageCount(const QString& pdfFile) {
    if (!RefusedPdfFile(pdfFile).isEmpty() || !TPdfPagesModule::Api()) return 0;
    const TOpenPdf document = OpenPdf(pdfFile);
    return document ? TPdfPagesModule::Api()->PageCount(document.get()) : 0;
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
