// TfrmMain: the built deck printed through a print preview, written as a PDF file or page
// bitmaps by the tab's session after the PDF dialog, and the script printed as text.
#include "ui/TfrmMain.h"

#include <Qsci/qsciprinter.h>

#include <QAction>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "output/EndOfBuildOutputs.h"
#include "output/TDeckPages.h"
#include "platform/FormPlacement.h"
#include "platform/Processes.h"
#include "session/TDeckSession.h"
#include "ui/ChosenPrinterJobs.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainSessions.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmSavePDF.h"

namespace tavomir {

namespace {

// The print preview's size when it is not maximised: room for its tool bar and a tall page.
constexpr int PreviewDesignedWidth = 900;
constexpr int PreviewDesignedHeight = 1000;

// Maximised, the page shows large and the tool bar has room for every command: at its own size
// on a small screen, Print went behind the bar's arrow for more. Restored, the window manager
// gives it back the size it had before it was maximised: left to the dialog, a strip too low to
// show the page.
void ShowPreviewMaximized(QPrintPreviewDialog& preview) {
    const TFormPlacement normal = CentredPlacement(PreviewDesignedWidth, PreviewDesignedHeight, TScreenLayout::Current());
    preview.resize(normal.Width, normal.Height);
    preview.move(normal.Left, normal.Top);
    preview.setWindowState(preview.windowState() | Qt::WindowMaximized);
}

}  // namespace

void TfrmMain::actPrintExecute() { PrintCurrentDeck(*CurrentDeck()); }

// The print preview of the deck's pages, which prints them through the print dialog; a card the
// page cannot hold is refused first, as the PDF refuses it. Paper goes to the print service as a
// job of the program's own, so that the log and a message tell when the service refused it.
void TfrmMain::PrintCurrentDeck(TDeck& deck) {
    if (const QString refusal = PrintRefusal(deck); !refusal.isEmpty()) {
        FUser->ShowMessage(refusal);
        return;
    }
    TDeckPages pages(deck);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(deck.Document().FileName).completeBaseName());
    QPrintPreviewDialog preview(&printer, this);
    std::optional<TResult<TPrintJob>> printed;
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&pages, &printed](QPrinter* target) {
        const auto paint = [&pages](QPrinter& device) { return pages.PaintAllPages(device, true, false); };
        // The preview's pictures and a file the dialog chose are painted where they are asked for.
        if (IsPreviewPainting(*target) || target->outputFormat() != QPrinter::NativeFormat) (void)paint(*target);
        else printed = PrintOnChosenPrinter(*target, paint);
    });
    ShowPreviewMaximized(preview);
    preview.exec();
    TDeckSession* session = FSessions->Of(deck);
    if (!printed || session == nullptr) return;
    const QString reported = session->ReportPrinted(printer.docName(), *printed);
    if (!*printed) FUser->ShowMessage(reported);
}

void TfrmMain::actPrintScriptExecute() { PrintScript(*CurrentDeck()); }

// The editor's text, coloured as the editor shows it, on the printer the print dialog chose; the
// job is titled with the script's file name. Paper goes to the print service as a job of the
// program's own, as the deck's pages do, so that a job the service refused is shown and logged.
void TfrmMain::PrintScript(TDeck& deck) {
    auto* editor = static_cast<TScriptEditor*>(deck.Editor());
    if (editor == nullptr) return;
    const QString fileName = QFileInfo(deck.Document().FileName).fileName();
    QsciPrinter printer(QPrinter::HighResolution);
    printer.setDocName(fileName.isEmpty() ? QStringLiteral("(new)") : fileName);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrintScript"));
    if (dialog.exec() != QDialog::Accepted) return;
    // A file the dialog chose is written where it asked.
    if (printer.outputFormat() != QPrinter::NativeFormat) {
        if (!printer.printRange(editor)) FUser->ShowMessage(QStringLiteral("Unable to print the script <%1>").arg(printer.docName()));
        return;
    }
    QsciPrinter pages(QPrinter::HighResolution);
    const TResult<TPrintJob> printed = PrintOnChosenPrinter(printer, pages, [&pages, editor](QPrinter&) { return pages.printRange(editor) != 0; });
    if (printed) return;
    const QString reported = QStringLiteral("Script not printed: %1").arg(printed.Reason());
    FLog->AddMessage(reported);
    FUser->ShowMessage(reported);
}

// The PDF of the deck's pages, or its pages as bitmaps, under a name the user chooses in the PDF
// dialog, starting from the script's; the dialog shows the settings module's PDF options, which
// the PDF takes and keeps, and offers the CMYK copy.
void TfrmMain::actCreatePDFExecute() {
    if (RefuseWithoutCards()) return;
    TDeck& deck = *CurrentDeck();
    FProgress->SetBuildBusy(true, false);
    TfrmSavePDF dialog(*FModule, FUser.get(), this);
    dialog.SetFileName(ScriptFileWithExtension(QStringLiteral(".pdf")));
    dialog.SetOptions({FModule->PdfAuthor(), FModule->PdfA(), FModule->PdfJpeg(), FModule->PdfScaleImages(), FModule->PdfLevel()});
    dialog.SetGhostscriptProgram(FSettings.PdfConvertExe);
    dialog.exec();
    FProgress->SetBuildBusy(false, false);
    const QString fileName = dialog.FileName();
    if (fileName.isEmpty()) return;
    SetPdfConvertExe(dialog.GhostscriptProgram());
    if (dialog.SaveAsBmp()) {
        SavePagesAsBitmaps(fileName);
        return;
    }
    const TPdfDialogOptions options = dialog.Options();
    FModule->SetPdfAuthor(options.Author);
    FModule->SetPdfA(options.PdfA);
    FModule->SetPdfJpeg(options.Jpeg);
    FModule->SetPdfScaleImages(options.ScaledImages);
    FModule->SetPdfLevel(options.Level);
    const TPdfOutputRequest request =
        SettingsPdfRequest(*FModule, fileName, QFileInfo(deck.Document().FileName).completeBaseName(), options.PdfA);
    std::optional<TCmykCopyRequest> cmyk;
    if (dialog.ConvertToCmyk()) cmyk = CmykCopyRequest(dialog.IccProfile());
    if (!CurrentSession().SavePdf(request, cmyk)) return;
    if (FModule->PdfOpen()) ShellOpen(fileName);
}

// Page n goes to the name without its extension, "_n" and ".bmp", at the deck's resolution.
void TfrmMain::SavePagesAsBitmaps(const QString& fileName) { (void)CurrentSession().SavePageBitmaps(fileName); }

}  // namespace tavomir
