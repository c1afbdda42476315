// TfrmMain: the built deck printed through a print preview, written as a PDF file, and exported
// to Tabletop Simulator.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "output/EndOfBuildOutputs.h"
#include "output/TDeckPages.h"
#include "engine/TEngine.h"
#include "table/TTtsSettings.h"
#include "ui/TfrmModTTS.h"

namespace tavomir {

namespace {

QString WithExtension(const QString& fileName, const QString& extension) {
    const QFileInfo file(fileName);
    return file.path() + u'/' + file.completeBaseName() + extension;
}

}  // namespace

// The print preview of the deck's pages; nothing is printed unless the user prints from it.
void TfrmMain::actPrintExecute() {
    TDeck& deck = *CurrentDeck();
    TDeckPages pages(deck);
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(deck.Document().FileName).completeBaseName());
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&pages](QPrinter* target) { pages.PaintAllPages(*target, true, false); });
    preview.exec();
}

// The PDF of the deck's pages under a name the user chooses, starting from the script's; the
// author, compression and picture settings come from the program's settings.
void TfrmMain::actCreatePDFExecute() {
    TDeck& deck = *CurrentDeck();
    if (deck.CardStore().IsEmpty()) {
        ShowMessage(QStringLiteral("No cards were created with this script."));
        return;
    }
    SetBuildBusy(true, false);
    const QString proposed = deck.Document().FileName.isEmpty() ? QString()
                                                                : WithExtension(deck.Document().FileName, QStringLiteral(".pdf"));
    const TResult<QString> chosen = FModule->SavePdfDialog(proposed);
    SetBuildBusy(false, false);
    if (!chosen) return;
    const QString& fileName = chosen.Value();
    const TPdfOutputRequest request =
        SettingsPdfRequest(*FModule, fileName, QFileInfo(deck.Document().FileName).completeBaseName(), FModule->PdfA());
    // The writer takes the rows the build, or an earlier output, kept in the card store.
    const TFileResult result = DeckPdfWriter()(deck, request);
    if (!result) {
        FLog->AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, result.Reason()));
        return;
    }
    AddSavedFile(fileName);
    FLog->AddMessage(QStringLiteral("...<%1> saved.").arg(fileName));
}

void TfrmMain::actModTTSExecute() {
    TfrmModTTS dialog(*CurrentDeck(), *FLog, FEngine->TableRecords().Decks, *FModule, *this, GetTtsIniFileName(), this);
    dialog.exec();
}

QString TfrmMain::GetTtsIniFileName() const { return tavomir::GetTtsIniFileName(CurrentDeck()->Document().FileName); }

}  // namespace tavomir
