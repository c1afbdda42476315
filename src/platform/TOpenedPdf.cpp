// One PDF file opened for the pages a build renders from it: Poppler renders, and before it draws
// a page, the QPDF module bounds how deep the page nests and how much its drawing inflates to.
#include "platform/TOpenedPdf.h"

#include "platform/PdfPageRendering.h"
#include "platform/PdfPagesModuleApi.h"
#include "platform/PixelBudget.h"
#include "platform/QpdfModuleApi.h"

namespace tavomir {

namespace {

// Opens a PDF at most once, on the first call that needs it, and keeps the document, the page
// checks and their verdicts for later calls. RenderPage takes a page through its tests from cheap
// to costly, and draws only when all have passed. RenderPage and PageCount hold the lock
// throughout; Open and PageProblem take none and rely on their caller holding it.
constexpr double PointsPerInch = 72.0;

}  // namespace

TOpenedPdf::TOpenedPdf(QString pdfFile) : FFile(std::move(pdfFile)) {}

TOpenedPdf::~TOpenedPdf() {
    if (FDocument) TPdfPagesModule::Api()->Close(FDocument);
    if (FChecks) TQpdfModule::Api()->ClosePageChecks(FChecks);
}

void TOpenedPdf::Open() {
    if (FOpened) return;
    // Set before the attempt, so a file that was refused or did not open is not tried again: later
    // calls meet the same outcome.
    FOpened = true;
    FRefused = RefusedPdfFile(FFile);
    if (!FRefused.isEmpty()) return;
    if (const TPdfPagesModuleApi* api = TPdfPagesModule::Api()) FDocument = api->Open(FFile);
}

QString TOpenedPdf::PageProblem(int pageIndex) {
    // An empty verdict is kept too, so a page rendered again, say at another dpi, is not checked
    // twice.
    if (const auto found = FPageProblems.find(pageIndex); found != FPageProblems.end()) return found->second;
    const TQpdfModuleApi* qpdf = TQpdfModule::Api();
    if (!FChecksOpened && qpdf) FChecks = qpdf->OpenPageChecks(FFile);
    FChecksOpened = true;
    const QString problem = FChecks ? qpdf->PageCheckProblem(FChecks, pageIndex) : QString();
    FPageProblems[pageIndex] = problem;
    return problem;
}

TResult<QImage> TOpenedPdf::RenderPage(int pageNumber, int dpi) {
    const std::lock_guard lock(FLock);
    Open();
    if (!FRefused.isEmpty()) return TResult<QImage>::Failed(FRefused);
    const TPdfPagesModuleApi* api = TPdfPagesModule::Api();
    if (!api) return TResult<QImage>::Failed(TPdfPagesModule::Failure());
    if (!FDocument)
        return TResult<QImage>::Failed(
            QStringLiteral("PDF file <%1> corrupted: not a PDF that opens, or locked by a password").arg(FFile));
    // Pages count from 1 here and from 0 in the module. A number out of range gives a default
    // QSizeF, which is invalid and so fails the next test.
    const QSizeF points = pageNumber >= 1 && pageNumber <= api->PageCount(FDocument)
                              ? api->PageSize(FDocument, pageNumber - 1)
                              : QSizeF();
    if (!points.isValid())
        return TResult<QImage>::Failed(QStringLiteral("No page %1 of <%2>").arg(pageNumber).arg(FFile));
    // A page of 595 x 842 points at 144 dpi gives 1190 x 1684 pixels.
    const double width = points.width() * dpi / PointsPerInch, height = points.height() * dpi / PointsPerInch;
    // The pixel budget and the page's bounds are limits of the program, not faults of the file.
    if (dpi <= 0 || !FitsPixelBudget(width, height, MaxBitmapPixels))
        return TResult<QImage>::Refused(PictureTooLargeText(FFile, width, height, MaxBitmapPixels));
    if (const QString problem = PageProblem(pageNumber - 1); !problem.isEmpty())
        return TResult<QImage>::Refused(QStringLiteral("PDF file <%1> refused: %2").arg(FFile, problem));
    const QImage picture = api->Render(FDocument, pageNumber - 1, dpi);
    if (picture.isNull())
        return TResult<QImage>::Failed(
            QStringLiteral("PDF file <%1> corrupted: page %2 cannot be drawn").arg(FFile).arg(pageNumber));
    return picture.convertToFormat(QImage::Format_RGB32);
}

int TOpenedPdf::PageCount() {
    const std::lock_guard lock(FLock);
    Open();
    // A refused or unopened file counts 0 pages; RenderPage gives the cause.
    return FDocument ? TPdfPagesModule::Api()->PageCount(FDocument) : 0;
}

}  // namespace tavomir
