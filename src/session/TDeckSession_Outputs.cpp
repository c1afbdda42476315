// TDeckSession: the outputs of a built deck, written in the same way whoever asks for them.
#include "session/TDeckSession.h"

#include <QDir>
#include <QFileInfo>

#include "deck/BuildCancelWait.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/store/TDMData.h"
#include "engine/TEngine.h"
#include "output/ChildCardFiles.h"
#include "output/DeckPrinting.h"
#include "output/ImageFileWriter.h"
#include "output/TCardsWithoutImage.h"
#include "output/TDeckPages.h"
#include "platform/FileOperations.h"

namespace tavomir {

namespace {

// Saves, prints and exports a session's deck, and runs one listed script from its text to its
// output. A listed script is validated, built if the validation did not build it, and then passed
// to the same save and print methods that direct callers use. Saved files are named to the
// session's roles, which note them and tell the owner's progress, while the log takes the outcome.
// Cards whose image failed are looked up in the card store after an output, so the store must
// still hold that build.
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

// Drops just the last extension and keeps the folder: "cards/my.deck.txt" with ".pdf" gives
// "cards/my.deck.pdf". A name without a folder comes out under "./".
QString WithExtension(const QString& fileName, const QString& extension) {
    const QFileInfo file(fileName);
    return file.path() + u'/' + file.completeBaseName() + extension;
}

// Written files are named to the progress, and each is logged as saved or with why it was not.
void ReportWritten(TLog& log, IBuildProgress& progress, const QString& fileName, const TFileResult& result) {
    // A failed file is logged with its reason and never reaches the saved files, so a cycle that
    // merges them does not pick it up.
    if (!result) {
        log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, result.Reason()));
        return;
    }
    progress.AddSavedFile(fileName);
    log.AddMessage(QStringLiteral("...<%1> saved.").arg(fileName));
}

}  // namespace

// The current card stays the current one, whatever the save walked through.
TDeckImagesResult TDeckSession::SaveImages(TDeckImagesRequest request) {
    // A request that names no cards takes the tab's own range, read from the boxes while the tab
    // is shown.
    if (!request.Cards) request.Cards = RangeOfBoxes(FDeck, &FRange);
    const int currentCard = FDeck.CardStore().GetCurrentCardNum();
    const TDeckImagesResult result = SaveDeckImages(FDeck, Log(), request, &FRoles);
    // The files listed as written are noted even if the result as a whole is not a success.
    for (const QString& file : result.Written) FRoles.AddSavedFile(file);
    FDeck.CardStore().LocateCard(currentCard);
    return result;
}

// Creates the target folder first, and a folder that cannot be made becomes an ordinary failed
// result, logged like a failed write. The CMYK copy is made from the finished PDF, so it is
// skipped when the PDF failed or no copy was asked for. What becomes of the copy does not change
// the result returned, which speaks of the PDF alone.
TFileResult TDeckSession::SavePdf(const TPdfOutputRequest& request, const std::optional<TCmykCopyRequest>& cmyk) {
    const QString& fileName = request.FileName;
    const QString folder = QFileInfo(fileName).absolutePath();
    // The writer takes the rows the build, or an earlier output, kept in the card store.
    const TFileResult written =
        QDir().mkpath(folder) ? DeckPdfWriter()(FDeck, request)
                              : TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("cannot create its folder")));
    ReportWritten(Log(), FRoles, fileName, written);
    if (written) NameFailedCards(fileName);
    if (!written || !cmyk) return written;
    // Ghostscript runs while the window's Cancel is shown.
    FRoles.SetBuildBusy(true, true);
    // The caller's request is const, so a copy of it is pointed at the PDF just written, whatever
    // file it named before.
    TCmykCopyRequest copy = *cmyk;
    copy.PdfFile = fileName;
    (void)WriteCmykCopy(Log(), copy, BuildCancelWait(FDeck, &FRoles), &FRoles);
    // Ends the busy state set before the copy; without it the window would stay busy after the
    // output.
    FRoles.SetBuildBusy(false, false);
    return written;
}

TFileResult TDeckSession::SaveGifAnimation(const TGifAnimationRequest& request) {
    const TFileResult written = SaveAnimatedGif(FDeck, request, &FRoles);
    ReportWritten(Log(), FRoles, request.FileName, written);
    if (written) NameFailedCards(request.FileName);
    return written;
}

TFileResult TDeckSession::SaveMultipageTiff(const QString& fileName, bool rgb) {
    const TFileResult written = SaveDeckAsMultipageTiff(FDeck, fileName, rgb, FDeck.Geometry().Dpi);
    ReportWritten(Log(), FRoles, fileName, written);
    return written;
}

TFileResult TDeckSession::SavePageBitmaps(const QString& fileName) {
    QStringList pages;
    // The export fills the page list as well as returning a result, so the pages it lists are
    // reported even when the export as a whole failed.
    const TFileResult written = ExportPagesBmp(FDeck, fileName, FDeck.Geometry().Dpi, &pages);
    for (const QString& page : pages) ReportWritten(Log(), FRoles, page, {});
    // The name given stands for the whole set of pages, so it gets a log line of its own just on
    // failure.
    if (!written) Log().AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, written.Reason()));
    else NameFailedCards(fileName);
    return written;
}

TResult<TPrintJob> TDeckSession::PrintDeckDirect(const QString& title) {
    // The namespace must be spelled out: inside the class the member of the same name hides the
    // free function.
    const TResult<TPrintJob> printed = tavomir::PrintDeckDirect(FDeck, title);
    ReportPrinted(title, printed);
    return printed;
}

// Logs the outcome of a print and returns the same line, so a caller can show exactly what the log
// says. A job that was sent also has its failed cards named under the title.
QString TDeckSession::ReportPrinted(const QString& title, const TResult<TPrintJob>& printed) {
    const QString line = printed ? QStringLiteral("...<%1> sent to the printer <%2> as job %3.")
                                       .arg(title, printed.Value().Printer)
                                       .arg(printed.Value().Job)
                                 : QStringLiteral("Deck not printed: %1").arg(printed.Reason());
    Log().AddMessage(line);
    if (printed) NameFailedCards(title);
    return line;
}

bool TDeckSession::HasFailedCards() { return TCardsWithoutImage::OfStore(FDeck.CardStore()).HasFailed(); }

// Logs the cards without an image under the name of the output they are missing from. The result
// is dropped because callers that need a yes or no ask HasFailedCards.
void TDeckSession::NameFailedCards(const QString& output) {
    (void)TCardsWithoutImage::OfStore(FDeck.CardStore()).LogFailedIn(Log(), output);
}

bool TDeckSession::SaveCanvas() { return SaveCanvasImage(Log(), FDeck); }

TTtsExportResult TDeckSession::ExportTabletopSimulator(const TTtsExportRequest& request) {
    // The export needs the whole deck, so a valid deck built in part, or not at all, is built
    // whole first. An invalid deck is not built.
    if (FDeck.Document().Valid && !IsBuiltWhole()) BuildWhole();
    return ExportTtsDecks(FDeck, Log(), FTableRecords.Decks, request);
}

TDeckImagesResult TDeckSession::SaveChildCards(const QString& folder) {
    return tavomir::SaveChildCards(FDeck, Log(), folder, RangeOfBoxes(FDeck, &FRange));
}

// A deck that does not validate has no output and the list goes on; a build that did not run to
// its end (the user stopped it) ends the list.
TListedScriptRun TDeckSession::RunListedScript(const QString& scriptText, const TListedOutput& output) {
    // Validation may already build the deck, in which case it carries a build result. That result
    // decides first, and the document's own state is read when there is none.
    const TSessionValidation validation = Validate(scriptText);
    if (!validation.Valid) return TListedScriptRun::Failed;
    // Called once the script is known to be valid but before the separate build below, if one is
    // needed.
    if (output.AfterValidation) output.AfterValidation();
    const bool builtAlready = validation.Build ? validation.Build->Built : FDeck.Document().Built;
    // The short circuit keeps a deck that the validation built from being built a second time.
    const bool built = builtAlready || Build().Built;
    if (!built) return TListedScriptRun::Stopped;
    const bool written = WriteListedOutput(output);
    // A written output is not enough: with two script lines refused, the file exists but the run
    // still counts as Failed.
    return written && FDeck.Document().LinesRefused == 0 ? TListedScriptRun::Done : TListedScriptRun::Failed;
}

// Whether the output was written; the log tells which file and why not.
bool TDeckSession::WriteListedOutput(const TListedOutput& output) {
    switch (output.Kind) {
        case TScriptListOutput::None: return true;
        case TScriptListOutput::Printer:
            // A job that reached the printer still counts as not written if a card has no image;
            // the PDF case below keeps the same rule.
            return PrintDeckDirect(QFileInfo(output.ScriptFile).completeBaseName()) && !HasFailedCards();
        case TScriptListOutput::Pdf:
        case TScriptListOutput::PdfA: {
            // The listed settings are copied so that file name, title and PDF/A flag can be set
            // for this script, replacing what the settings held.
            TPdfOutputRequest request = output.Pdf;
            request.FileName = WithExtension(output.ScriptFile, QStringLiteral(".pdf"));
            request.Title = QFileInfo(output.ScriptFile).completeBaseName();
            request.PdfA = output.Kind == TScriptListOutput::PdfA;
            return SavePdf(request) && !HasFailedCards();
        }
        default: break;
    }
    // The remaining kinds are image files. No cards are set here, so SaveImages falls back to the
    // tab's range.
    TDeckImagesRequest request;
    request.Path = output.ScriptFile;
    request.Kind = ImageKindOf(output.Kind);
    request.NumberedByCount = output.NumberedByCount;
    return SaveImages(request).IsOk();
}

}  // namespace tavomir
