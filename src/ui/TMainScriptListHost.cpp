// TMainScriptListHost: the script list window's view of the main window.
#include "ui/TMainScriptListHost.h"

#include <QFileInfo>
#include <QPrinter>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "output/DeckImageFiles.h"
#include "output/EndOfBuildOutputs.h"
#include "output/TDeckPages.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

QString WithExtension(const QString& fileName, const QString& extension) {
    const QFileInfo file(fileName);
    return file.path() + u'/' + file.completeBaseName() + extension;
}

TDeckImageKind ImageKindOf(TScriptListOutput output) {
    switch (output) {
        case TScriptListOutput::Bmp: return TDeckImageKind::Bmp;
        case TScriptListOutput::Jpeg: return TDeckImageKind::Jpeg;
        case TScriptListOutput::Gif: return TDeckImageKind::Gif;
        case TScriptListOutput::Tiff: return TDeckImageKind::Tiff;
        case TScriptListOutput::TiffCmyk: return TDeckImageKind::TiffCmyk;
        default: return TDeckImageKind::Png;
    }
}

}  // namespace

TResult<QString> TMainScriptListHost::AskListToOpen() { return FMain.Module().OpenScriptListDialog(); }

TResult<QString> TMainScriptListHost::AskListToSave() { return FMain.Module().SaveScriptListDialog(); }

TResult<QStringList> TMainScriptListHost::AskScriptsToAdd() { return FMain.Module().OpenScriptsDialog(); }

TAnswer TMainScriptListHost::AskYesNoCancel(const QString& question) {
    return FMain.User().AskYesNoCancel(question, TAnswer::Cancel);
}

bool TMainScriptListHost::AskYesNo(const QString& question) { return FMain.User().AskYesNo(question, false); }

void TMainScriptListHost::ShowMessage(const QString& text) { FMain.User().ShowMessage(text); }

void TMainScriptListHost::OpenScript(const QString& fileName, bool inNewTab) {
    if (inNewTab) FMain.actTabAddExecute();
    FMain.ScriptFiles().LoadScript(fileName);
}

QStringList TMainScriptListHost::OpenTabFileNames() const {
    QStringList names = FMain.GetTabFileNames().split(u'\n');
    names.removeAll(QString());
    return names;
}

// A deck that does not validate has no output and the list goes on; a build that did not run
// to its end (the user stopped it) ends the list.
TListedScriptRun TMainScriptListHost::RunListedScript(const QString& fileName, TScriptListOutput output,
                                                      bool numberedByCount) {
    FMain.ScriptFiles().LoadScript(fileName);
    FMain.actValidateExecute();
    TDeck& deck = *FMain.CurrentDeck();
    if (!deck.Document().Valid) return TListedScriptRun::Failed;
    if (!deck.Document().Built) FMain.actBuildExecute();
    if (!deck.Document().Built || !FMain.Module().BuildCompleted()) return TListedScriptRun::Stopped;
    return WriteOutput(deck, fileName, output, numberedByCount) ? TListedScriptRun::Done : TListedScriptRun::Failed;
}

bool TMainScriptListHost::WriteOutput(TDeck& deck, const QString& fileName, TScriptListOutput output,
                                      bool numberedByCount) {
    TLog& log = FMain.Log();
    switch (output) {
        case TScriptListOutput::None: return true;
        case TScriptListOutput::Printer: {
            QPrinter printer(QPrinter::HighResolution);
            printer.setDocName(QFileInfo(fileName).completeBaseName());
            return TDeckPages(deck).PaintAllPages(printer, true, false);
        }
        case TScriptListOutput::Pdf:
        case TScriptListOutput::PdfA: {
            const QString pdf = WithExtension(fileName, QStringLiteral(".pdf"));
            const TPdfOutputRequest request = SettingsPdfRequest(FMain.Module(), pdf, QFileInfo(fileName).completeBaseName(),
                                                                 output == TScriptListOutput::PdfA);
            const TFileResult written = DeckPdfWriter()(deck, request);
            log.AddMessage(written ? QStringLiteral("...<%1> saved.").arg(pdf)
                                   : QStringLiteral("...<%1> not saved: %2").arg(pdf, written.Reason()));
            return static_cast<bool>(written);
        }
        default: break;
    }
    TDeckImagesRequest request;
    request.Path = fileName;
    request.Kind = ImageKindOf(output);
    request.NumberedByCount = numberedByCount;
    const TDeckImagesResult result = SaveDeckImages(deck, log, request);
    for (const QString& failure : result.Failures) log.AddMessage(failure);
    return result.IsOk();
}

}  // namespace tavomir
