// PDF pages rendered by Poppler (in the PDF pages module, through a file opened for the one
// page) and by Ghostscript, and counted by Poppler.
#include "platform/PdfPageRendering.h"

#include <QFile>
#include <QFileInfo>

#include "platform/FileReads.h"
#include "platform/ImageReaders.h"
#include "platform/TOpenedPdf.h"
#include "platform/TempFiles.h"

namespace tavomir {

namespace {

QString PageText(const QString& pdfFile, int pageNumber) {
    // The file name is filled in last, so a percent sign and digit within it are not taken for a
    // place to fill.
    return QStringLiteral("page %1 of <%2>").arg(pageNumber).arg(pdfFile);
}

// The same number as first and last page limits the run to that page. Batch mode and no pausing
// let Ghostscript exit without waiting for a key. The absolute path keeps a file name that begins
// with a dash from being read as an option.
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

// An empty result means the file may be read; otherwise it is the whole message for the user.
QString RefusedPdfFile(const QString& pdfFile) {
    const TFileCheck check = CheckFileToRead(pdfFile, MaxPdfFileSize);
    if (check == TFileCheck::Missing) return QStringLiteral("PDF file <%1> not found").arg(pdfFile);
    if (check != TFileCheck::Readable)
        return QStringLiteral("PDF file <%1> refused: %2").arg(pdfFile, RefusedFileReason(check, MaxPdfFileSize));
    // A limit on the largest size says nothing about a file of no bytes, so that case is tested on
    // its own.
    if (QFileInfo(pdfFile).size() == 0) return QStringLiteral("PDF file <%1> refused: empty").arg(pdfFile);
    return {};
}

TResult<QImage> RenderPdfPage(const QString& pdfFile, int pageNumber, int dpi) {
    // The document is opened for this one call and closed when the statement ends.
    return TOpenedPdf(pdfFile).RenderPage(pageNumber, dpi);
}

int PdfPageCount(const QString& pdfFile) { return TOpenedPdf(pdfFile).PageCount(); }

TResult<QImage> RenderPdfPageWithGhostscript(const QString& ghostscriptProgram, const QString& pdfFile,
                                             int pageNumber, int dpi, const TProcessWait& wait) {
    const QString bitmapFile = MakeTempFileName(QStringLiteral("pdf"), QStringLiteral(".bmp"));
    TProcessCommand command;
    command.Program = ghostscriptProgram;
    command.Arguments = GhostscriptArguments(pdfFile, pageNumber, dpi, bitmapFile);
    const TProcessResult ran = RunAndWait(command, wait);
    // A cancelled run may have left part of a bitmap, so the file is removed unread.
    if (ran.Outcome == TProcessOutcome::Cancelled) {
        QFile::remove(bitmapFile);
        return TResult<QImage>::Cancelled();
    }
    // Any other outcome is judged by the bitmap: if it loads, the page counts as rendered. The
    // file is deleted once loaded, before success or failure is decided, so neither path leaves it
    // behind.
    const TLoadedImage loaded = LoadImageFile(bitmapFile);
    QFile::remove(bitmapFile);
    // Ghostscript's own error text is added to the reason only when there is some, so the message
    // never ends in a bare colon.
    if (loaded.Picture.isNull())
        return TResult<QImage>::Failed(QStringLiteral("Ghostscript wrote no picture of ") + PageText(pdfFile, pageNumber) +
                                       (ran.ErrorText.isEmpty() ? QString() : QStringLiteral(": ") + ran.ErrorText));
    return loaded.Picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tavomir
