// TfrmMain: the output commands that ask through a dialog first: the built cards as image files,
// as an animated GIF and as a multipage TIFF, the pages of a PDF as images, and the CMYK copy of
// the window's PDF.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/store/TDMData.h"
#include "output/DeckImageFiles.h"
#include "output/GhostscriptConversions.h"
#include "output/ImageFileWriter.h"
#include "platform/SettingsFile.h"
#include "session/TDeckSession.h"
#include "ui/TCardPanel.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainHintPanel.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmConvertPDF.h"
#include "ui/TfrmSaveGIF.h"
#include "ui/TfrmSaveImg.h"
#include "ui/TfrmSaveTIFF.h"

namespace tavomir {

namespace {

constexpr int SaveImagesHint = 12;
constexpr int GifHint = 14;

}  // namespace

void TfrmMain::CreateOutputDialogActions() {
    const std::pair<const char*, void (TfrmMain::*)()> commands[] = {
        {"actSaveImg", &TfrmMain::actSaveImgExecute},
        {"actCreateGIF", &TfrmMain::actCreateGIFExecute},
        {"actCreateTIFF", &TfrmMain::actCreateTIFFExecute},
        {"actConvertPDF", &TfrmMain::actConvertPDFExecute},
    };
    for (const auto& [name, command] : commands) {
        QAction* action = FActions.at(QString::fromLatin1(name));
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, command);
    }
}

bool TfrmMain::RefuseWithoutCards() {
    if (!CurrentDeck()->CardStore().IsEmpty()) return false;
    FUser->ShowMessage(QStringLiteral("No cards were created with this script."));
    return true;
}

// Empty for a script that has no name yet.
QString TfrmMain::ScriptFileWithExtension(const QString& extension) const {
    const QString script = CurrentDeck()->Document().FileName;
    if (script.isEmpty()) return {};
    const QFileInfo file(script);
    return file.path() + u'/' + file.completeBaseName() + extension;
}

// The settings module's program key is read by every run as it starts, so it changes at once.
void TfrmMain::SetPdfConvertExe(const QString& program) {
    FSettings.PdfConvertExe = program;
    if (!FModule->NoIniSave()) (void)WriteIniString(QStringLiteral("main"), QStringLiteral("pdf_convert_exe"), program);
}

// The current card stays the current one, whatever the save walked through.
void TfrmMain::actSaveImgExecute() {
    if (RefuseWithoutCards()) return;
    TDeck& deck = *CurrentDeck();
    TDeckImagesRequest request;
    {
        FProgress->SetBuildBusy(true, false);
        TfrmSaveImg dialog(this);
        dialog.SetPath(deck.Document().FileName);
        dialog.exec();
        FProgress->SetBuildBusy(false, false);
        request.Path = dialog.Path();
        request.Kind = static_cast<TDeckImageKind>(dialog.ImageFormat());
        request.NumberedByCount = dialog.UseCount();
    }
    if (request.Path.isEmpty()) return;
    (void)CurrentSession().SaveImages(request);
    if (&deck == CurrentDeck()) FCardPanel->RefreshNavigation(true);
    if (FHints->IsHintPending(SaveImagesHint)) FHints->ShowHintPanel(SaveImagesHint);
}

void TfrmMain::actCreateGIFExecute() {
    if (RefuseWithoutCards()) return;
    TGifAnimationRequest request;
    {
        FProgress->SetBuildBusy(true, false);
        TfrmSaveGIF dialog(*FModule, this);
        dialog.SetFileName(ScriptFileWithExtension(QStringLiteral(".gif")));
        dialog.exec();
        FProgress->SetBuildBusy(false, false);
        request = {dialog.FileName(), dialog.TransparentColor(), dialog.Transparent(), dialog.PackedPalette(),
                   dialog.SinglePalette(), dialog.DelayMilliseconds()};
    }
    if (request.FileName.isEmpty()) return;
    if (!CurrentSession().SaveGifAnimation(request)) return;
    if (FHints->IsHintPending(GifHint)) FHints->ShowHintPanel(GifHint);
}

void TfrmMain::actCreateTIFFExecute() {
    if (RefuseWithoutCards()) return;
    QString fileName;
    bool rgb = true;
    {
        FProgress->SetBuildBusy(true, false);
        TfrmSaveTIFF dialog(*FModule, this);
        dialog.SetFileName(ScriptFileWithExtension(QStringLiteral(".tiff")));
        dialog.exec();
        FProgress->SetBuildBusy(false, false);
        fileName = dialog.FileName();
        rgb = dialog.Rgb();
    }
    if (fileName.isEmpty()) return;
    (void)CurrentSession().SaveMultipageTiff(fileName, rgb);
}

// Ghostscript runs while the window's Cancel is shown; a cancelled conversion is not "complete".
void TfrmMain::actConvertPDFExecute() {
    FProgress->SetBuildBusy(true, false);
    TfrmConvertPDF dialog(*FModule, FUser.get(), CurrentDeck()->Run().Markers.CardNumberChar, this);
    dialog.SetGhostscriptProgram(FSettings.PdfConvertExe);
    dialog.exec();
    FProgress->SetBuildBusy(false, false);
    if (!dialog.IsConfirmed()) return;
    SetPdfConvertExe(dialog.GhostscriptProgram());
    FProgress->SetBuildBusy(true, true);
    const TProcessResult ran =
        ConvertPdfToImages(dialog.GhostscriptProgram(), dialog.PdfFile(), dialog.ImagePattern(), dialog.Dpi(),
                           CurrentDeck()->Run().Markers.CardNumberChar, CancellableWait());
    FProgress->SetBuildBusy(false, false);
    if (ran.Outcome == TProcessOutcome::Cancelled) return;
    FUser->ShowMessage(QStringLiteral("Operation complete"));
}

// The window's Ghostscript settings; the session names the PDF.
TCmykCopyRequest TfrmMain::CmykCopyRequest(const QString& iccProfile) const {
    const QString profile = iccProfile.isEmpty() ? QString() : QFileInfo(iccProfile).absoluteFilePath();
    return {FSettings.PdfConvertExe, FSettings.GhostscriptCommand, QString(), profile};
}

// The window's Cancel is seen only while its messages are processed.
TProcessWait TfrmMain::CancellableWait() {
    TProcessWait wait;
    wait.IsCancelled = [this] {
        QCoreApplication::processEvents();
        return !FModule->Running();
    };
    return wait;
}

}  // namespace tavomir
