// The outputs a build writes once all cards are drawn, in their fixed order: DISPLAY images,
// STORESAVE files and the zips of SAVE whether or not the run was cancelled; SAVEPAGES, SAVEPDF,
// SAVEGIFA, MERGEPDF and MODULEPDF after "Deck built".
#pragma once

#include <QString>

#include <functional>

#include "deck/host/WindowRoles.h"
#include "platform/FileResult.h"

namespace tavomir {

class TDMBase;
class TDeck;
class TDisplayData;
class TLog;
struct TBuildRun;
struct TBuildSteps;
struct TPDFData;

// What writes a deck's pages as a PDF file; tests give a writer of their own.
struct TPdfOutputRequest {
    QString FileName;
    QString Title;
    QString Author;
    bool PdfA = false;
    bool Jpeg = false;
    bool ScaleDown = false;
    int Compression = 2;
};
using TDeckPdfWriter = std::function<TFileResult(TDeck& deck, const TPdfOutputRequest& request)>;

// The page layout's PDF writer: a card without an image has an empty place (the caller names the
// failed ones, TCardsWithoutImage); when no card has one and some failed, no file is written and
// the reason names them.
TDeckPdfWriter DeckPdfWriter();
// A PDF of the deck with the author, compression, scaled-image and JPEG settings of the caller's
// settings module.
TPdfOutputRequest SettingsPdfRequest(const TDMBase& settings, const QString& fileName, const QString& title,
                                     bool pdfA);

// The canvas filled with the paper colour of PAGE (the oversampled canvas size).
void ClearCardCanvas(TDeck& deck);

// The letters a DISPLAY file name asks for by its markers, which are taken out of the name:
// "(R90)" R, "(R180)" T, "(R270)" L (the last one found wins), and "(JPGA)" adds A.
QString TakeDisplayFlags(QString& fileName);

// One DISPLAY entry laid out on the canvas, card by card, and saved each time an image is full
// (or holds the entry's cards per file) and once more for the cards left over. The writers below
// ask and report through the build's roles.
void ComposeDisplayImages(TLog& log, TDeck& deck, const QString& fileName, const TDisplayData& display,
                          const TWindowRoles& roles = {});

// Every STORESAVE file written zipped; failures are logged with their reason. Each of these
// output writers gives the number of files it failed to write (a "?" name kept by choice is no
// failure).
int SaveStoreFiles(TDeck& deck, TLog& log);

// The SAVEGIFA animation, when the script asks for one; a name without a folder goes into the
// script's folder. 1 when it was not written, or written without failed cards (named in the log).
int SaveGifAnimationOutput(TDeck& deck, TLog& log, const TWindowRoles& roles = {});

// Every SAVEPDF entry, each through the writer; the number not written, or written without failed
// cards (named in the log).
int SavePdfOutputs(TDeck& deck, TLog& log, const TDeckPdfWriter& writer, const TWindowRoles& roles = {});

// The last step of a run: the preview takes the deck's OVERSAMPLE, the IMAGECREATE images go
// unless the main window keeps them, with "store_adjust" the precomputed values are written, and
// the card store stops making PNG rows (a run asks for them anew).
void FinishDeckRun(TDeck& deck, TLog& log, const TWindowRoles& roles = {});

// Adds the steps to the build; the log must outlive the build. Steps added before run first. A
// deck that writes SAVEPDF has its cards' PNG rows made while they are stored.
void AddEndOfBuildSteps(TBuildSteps& steps, TLog& log, TDeckPdfWriter pdfWriter);

}  // namespace tavomir
