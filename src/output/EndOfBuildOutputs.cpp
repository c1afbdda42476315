// The outputs a build writes once all cards are drawn.
#include "output/EndOfBuildOutputs.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <vector>

#include "render/ShapePen.h"
#include "render/TBuildRun.h"
#include "render/TBuildSteps.h"
#include "deck/DeckFileLookup.h"
#include "deck/host/WindowRoles.h"
#include "deck/store/StoreFiles.h"
#include "deck/TDMBase.h"
#include "deck/store/TDMData.h"
#include "deck/TDeck.h"
#include "deck/TDisplayData.h"
#include "deck/host/TLog.h"
#include "output/DeckImageFiles.h"
#include "output/DisplayImages.h"
#include "output/GhostscriptConversions.h"
#include "output/SavePagesOutput.h"
#include "output/TCardsWithoutImage.h"
#include "output/TDeckPages.h"
#include "platform/FileNameCleaning.h"
#include "platform/TempFiles.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// A name beginning with "?" is written only when no file has it or the user agrees to replace
// it; without a user an existing file is kept. The "?" is taken out of the name.
bool MayWrite(IUserQuestions* user, QString& fileName) {
    if (!fileName.startsWith(u'?')) return true;
    // The mark goes out of the caller's own string, so both callers use the name after this call,
    // SavePdfOutputs also to log a refusal.
    fileName.remove(0, 1);
    if (!QFileInfo::exists(fileName)) return true;
    const QString question = QStringLiteral("File <%1> already exists, do you want to overwrite it?").arg(fileName);
    return user && user->AskYesNo(question, false);
}

// The cards a DISPLAY entry considers, in order: those of its card list, or first to last.
std::vector<int> DisplayCandidates(TDeck& deck, const TDisplayData& display) {
    std::vector<int> cards;
    if (display.HasCardList()) {
        // Items that are not whole numbers are passed over. Numbers outside the entry's first and
        // last card stay in the list here; ComposeDisplayImages leaves them out.
        for (const QString& item : RangeToList(deck.ExpandCardRange(display.CardList), false))
            if (const std::optional<int> card = ParseInteger(item)) cards.push_back(*card);
        return cards;
    }
    for (int card = display.FirstCard; card <= display.LastCard; ++card) cards.push_back(card);
    return cards;
}

// The part of each stored card that goes into a cell.
QRect DisplaySource(const TDeck& deck, const TDisplayData& display, const QImage& card) {
    if (!display.AreaGiven) return card.rect();
    const TRectLTRB& area = display.AreaPixels;
    const double oversample = deck.Geometry().Oversample;
    // A QRect made of two points includes both corners, while Right and Bottom lie one past the
    // area, hence the -1. Left 10 and Right 110 give a width of 100.
    if (oversample == 1) return QRect(QPoint(area.Left, area.Top), QPoint(area.Right - 1, area.Bottom - 1));
    // Each edge is scaled and rounded by itself, and the 1 is taken off after scaling. With
    // oversample 2, Left 10 and Right 110 become 5 and 55, a source 50 pixels wide.
    const auto scaled = [oversample](int value) { return RoundHalfEvenInt(value / oversample); };
    return QRect(QPoint(scaled(area.Left), scaled(area.Top)), QPoint(scaled(area.Right) - 1, scaled(area.Bottom) - 1));
}

// The grid of one DISPLAY image as it fills, cell by cell.
class TDisplayLayout {
public:
    // The name and flags are copied, but the deck, log and display entry are held by reference and
    // must outlive the layout. The canvas is the same bitmap that ClearCardCanvas fills.
    TDisplayLayout(TLog& log, TDeck& deck, const QString& fileName, const QString& flags,
                   const TDisplayData& display)
        : FLog(log), FDeck(deck), FFileName(fileName), FDisplay(display), FFlags(flags),
          FCanvas(deck.CardState().Work.Bitmap(TARGET_CANVAS)) {}

    // Draws the card into the current cell, moves on to the next cell, row by row, and saves the
    // image once the grid is full or the cards per file are reached. Save puts the position back
    // to the first cell, so the caller just hands over one card after another.
    void Place(const QImage& card) {
        // The canvas is cleared at the first card of an image, not after a save, so an entry that
        // places no card leaves it as it was.
        if (!FPending) ClearCardCanvas(FDeck);
        FPending = true;
        DrawIntoCell(card);
        if (++FColumn == FDisplay.Columns) {
            FColumn = 0;
            ++FRow;
        }
        // The full grid is tested first, so one card cannot save twice. With 3 columns, 2 rows and
        // 4 cards per file, the fourth card ends at row 1, column 1, and FCount reaches 4 there. A
        // CountAfterSlash of 0 is never met, as FCount is at least 1 when compared.
        if (FRow == FDisplay.Rows) {
            Save(FDisplay.Columns * FDisplay.Rows);
        } else if (++FCount == FDisplay.CountAfterSlash) {
            Save(FCount);
        }
    }
    // Has to follow the last Place, or the cards of a partly filled image are never written. After
    // a save that emptied the layout it does nothing.
    void Finish() {
        // The count is worked out from the position: 3 columns with one full row and two cards in
        // the next give 3 * 1 + 2 = 5.
        if (FPending) Save(FDisplay.Columns * FRow + FColumn);
    }
private:
    void DrawIntoCell(const QImage& card) {
        const double oversample = FDeck.Geometry().Oversample;
        const double dpi = FDeck.Geometry().Dpi;
        const double width = FDisplay.GridWidth / 2.54 * dpi;
        const double height = FDisplay.GridHeight / 2.54 * dpi;
        // Both edges of a cell come from its index, not from a rounded cell width, so the right
        // edge of one cell is the left edge of the next and no gap adds up. An extent of 100 in 3
        // parts without oversampling has its edges at 0, 33, 67 and 100.
        const auto edge = [oversample](double extent, int index, int parts) {
            return RoundHalfEvenInt(extent * index / parts * oversample);
        };
        const int left = edge(width, FColumn, FDisplay.Columns);
        const int top = edge(height, FRow, FDisplay.Rows);
        const int right = edge(width, FColumn + 1, FDisplay.Columns);
        const int bottom = edge(height, FRow + 1, FDisplay.Rows);
        // The painter ends with this method, so the canvas is no longer being painted on when Save
        // hands it over.
        QPainter painter(&FCanvas);
        // The source part is stretched to fill the cell; its own proportions are not kept.
        painter.drawImage(QRect(left, top, right - left, bottom - top), card, DisplaySource(FDeck, FDisplay, card));
    }
    // Writes the canvas and makes the layout ready for the next image: the position and card count
    // start over, the image number goes up, and the cleared FPending makes the next Place wipe the
    // canvas.
    void Save(int count) {
        SaveDisplayImage(FLog, FDeck, FCanvas, FFileName, count, FImage, FDisplay, FFlags);
        FColumn = FRow = FCount = 0;
        ++FImage;
        FPending = false;
    }

    TLog& FLog;
    TDeck& FDeck;
    QString FFileName;
    const TDisplayData& FDisplay;
    QString FFlags;
    QImage& FCanvas;
    int FColumn = 0;
    int FRow = 0;
    // Cards placed since the last save, held against CountAfterSlash. A card that fills the grid
    // is not added, since that save resets the count anyway.
    int FCount = 0;
    // The number of the image within this entry, which takes the place of "§" in the name.
    int FImage = 1;
    // True while the canvas holds cards that are not yet written.
    bool FPending = false;
};

void ComposeAllDisplayImages(TLog& log, TDeck& deck, const TWindowRoles& roles) {
    const TDeckOutputTables& tables = deck.OutputTables();
    for (int index = 0; index < tables.GetDisplayCount(); ++index) {
        const TDisplayData* display = tables.GetDisplay(index);
        if (display) ComposeDisplayImages(log, deck, tables.GetDisplayName(index), *display, roles);
    }
}

// The title is the file name without its last extension, so "cards.v2.pdf" gets "cards.v2". The
// author comes from the settings the run carries, the other options from the SAVEPDF entry.
TPdfOutputRequest PdfRequest(const TDeck& deck, const QString& fileName, const TPDFData& entry) {
    TPdfOutputRequest request;
    request.FileName = fileName;
    request.Title = QFileInfo(fileName).completeBaseName();
    request.Author = deck.CardState().Carried.Run.Settings.PdfAuthor;
    request.PdfA = entry.PdfA;
    request.Jpeg = entry.Jpeg;
    request.ScaleDown = entry.ScaleDown;
    request.Compression = entry.Compression;
    return request;
}

// The SAVEPDF name expanded for the deck, cleaned, with ".pdf" and a folder.
QString PdfFileName(TDeck& deck, const QString& written) {
    QString name = ExpandBraces(written, deck.Run().Counters, &deck.Labels(), false, deck.Run());
    // The "?" is set aside while the name is cleaned and resolved, since it is not part of the
    // path, and is put back in front at the end, where MayWrite looks for it. It is looked for
    // after the braces are expanded, so an expanded value may supply it.
    const bool asks = name.startsWith(u'?');
    name = NormalizeFilePath(SanitizeFileName(asks ? name.mid(1) : name, true));
    const qsizetype slash = name.lastIndexOf(u'/');
    QString base = name.mid(slash + 1);
    // Only the last extension goes: "set.v1.png" becomes "set.v1.pdf". A dot in first place is no
    // extension, so ".cards" becomes ".cards.pdf". As the base starts after the last slash, dots
    // in folder names do not count.
    if (const qsizetype dot = base.lastIndexOf(u'.'); dot > 0) base.truncate(dot);
    name = ResolveDeckPath(deck, name.left(slash + 1) + base + QStringLiteral(".pdf"));
    return asks ? u'?' + name : name;
}

}  // namespace

// The function it returns holds no state of its own; each call looks at the card store as it is at
// that moment.
TDeckPdfWriter DeckPdfWriter() {
    return [](TDeck& deck, const TPdfOutputRequest& request) {
        // Cards without an image get an empty place, and the caller names the failed ones; pages
        // with no card at all on them are not written.
        if (const TCardsWithoutImage withoutImage = TCardsWithoutImage::OfStore(deck.CardStore());
            withoutImage.NoneDrawnAndSomeFailed())
            return TFileResult::Failed(UnableToWrite(request.FileName, withoutImage.FailedReason()));
        TPdfOptions options;
        options.Title = request.Title;
        options.Author = request.Author;
        options.Jpeg = request.Jpeg;
        options.PdfA = request.PdfA;
        options.CompressionLevel = request.Compression;
        options.ScaleImages = request.ScaleDown;
        return WriteDeckPdf(deck, request.FileName, options);
    };
}

TPdfOutputRequest SettingsPdfRequest(const TDMBase& settings, const QString& fileName, const QString& title,
                                     bool pdfA) {
    TPdfOutputRequest request;
    request.FileName = fileName;
    request.Title = title;
    request.PdfA = pdfA;
    request.Author = settings.PdfAuthor();
    request.Compression = settings.PdfLevel();
    request.ScaleDown = settings.PdfScaleImages();
    request.Jpeg = settings.PdfJpeg();
    return request;
}

void ClearCardCanvas(TDeck& deck) {
    QImage& canvas = deck.CardState().Work.Bitmap(TARGET_CANVAS);
    if (canvas.isNull()) return;
    const QColor paper = ColorToQColor(deck.Colors().ParseColor(deck.Page().PaperColors));
    const double oversample = deck.Geometry().Oversample;
    // The filled size is worked out from the deck, not from the bitmap: 800 pixels at oversample 2
    // fill 1600.
    const int width = RoundHalfEvenInt(deck.GetCanvasPixelWidth() * oversample);
    const int height = RoundHalfEvenInt(deck.GetCanvasPixelHeight() * oversample);
    QPainter painter(&canvas);
    painter.fillRect(QRect(0, 0, width, height), paper);
}

QString TakeDisplayFlags(QString& fileName) {
    QString flags;
    const struct {
        const char16_t* Marker;
        QChar Letter;
    } turns[] = {{u"(R90)", u'R'}, {u"(R180)", u'T'}, {u"(R270)", u'L'}};
    // Every marker found is removed, but the letter is assigned, not appended, so the order of the
    // table decides and not the order in the name: "a(R270)(R90).png" gives "L".
    for (const auto& turn : turns) {
        const QString marker = QString::fromUtf16(turn.Marker);
        if (!fileName.contains(marker, Qt::CaseInsensitive)) continue;
        fileName.remove(marker, Qt::CaseInsensitive);
        flags = turn.Letter;
    }
    if (fileName.contains(QStringLiteral("(JPGA)"), Qt::CaseInsensitive)) {
        fileName.remove(QStringLiteral("(JPGA)"), Qt::CaseInsensitive);
        // This letter is appended, so it stands beside a turn: "x(r90)(jpga).png" gives "RA" and
        // leaves "x.png".
        flags += u'A';
    }
    return flags;
}

void ComposeDisplayImages(TLog& log, TDeck& deck, const QString& fileName, const TDisplayData& display,
                          const TWindowRoles& roles) {
    // The column and row counts divide the area in DrawIntoCell, so they must be above 0. The test
    // comes before the user is asked about the file.
    if (deck.CardState().Work.Bitmap(TARGET_CANVAS).isNull() || display.Columns <= 0 || display.Rows <= 0) return;
    QString name = fileName;
    // The markers have to go before MayWrite, which then finds a "?" behind them and looks for the
    // file under the name without them.
    const QString flags = TakeDisplayFlags(name);
    if (!MayWrite(roles.User, name)) return;
    TDisplayLayout writing(log, deck, name, flags, display);
    TDMData& store = deck.CardStore();
    IBuildProgress* progress = roles.Progress;
    for (const int card : DisplayCandidates(deck, display)) {
        // GetCardImage takes no card number, so it depends on LocateCard having found the card
        // just before. A card outside the range or not in the store takes no cell; the next one
        // moves up into it.
        if (card >= display.FirstCard && card <= display.LastCard && store.LocateCard(card))
            writing.Place(store.GetCardImage());
        if (progress) {
            // Progress also moves for cards that were passed over, and the maximum is held at 1 or
            // more.
            progress->SetProgress(TProgressBar::Inner, card, std::max(display.LastCard, 1));
            progress->ProcessMessages();
        }
    }
    writing.Finish();
}

int SaveStoreFiles(TDeck& deck, TLog& log) {
    const TDeckOutputTables& tables = deck.OutputTables();
    int unwritten = 0;
    for (int index = 0; index < tables.GetStoreFileCount(); ++index) {
        const QString fileName = ResolveDeckPath(deck, tables.GetStoreFile(index));
        IRunModule* module = deck.Run().Module;
        if (module == nullptr) break;
        // An empty text means the file may be written. Otherwise the text becomes the reason of a
        // failed result, so a refusal is logged and counted like a failed write.
        const QString refused = deck.OutputOverInputRefusal(fileName);
        const TFileResult saved =
            refused.isEmpty() ? SaveStore(deck.CardStore(), *module, fileName, true) : TFileResult::Failed(refused);
        if (saved) continue;
        log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, saved.Reason()));
        ++unwritten;
    }
    return unwritten;
}

int SaveGifAnimationOutput(TDeck& deck, TLog& log, const TWindowRoles& roles) {
    const TDeckOutput& output = deck.Output();
    if (output.GifAnimFile.isEmpty()) return 0;
    log.AddMessage(QStringLiteral("Saving GIFa..."));
    const QString fileName = ResolveDeckPath(deck, output.GifAnimFile);
    // The full path is put back into the deck's output, so later readers of GifAnimFile get the
    // resolved name.
    deck.Output().GifAnimFile = fileName;
    // The result starts as the folder failure and is replaced only when the folder is there, so
    // both kinds of failure take the same branch below.
    TFileResult result = TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("cannot create its folder")));
    if (QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        result = SaveAnimatedGif(deck,
                                 {fileName, output.GifAnimTransColor, output.GifAnimTransparent, output.GifAnimPacked,
                                  output.GifAnimOnePalette, output.GifAnimDelay},
                                 roles.Progress);
    }
    if (!result) {
        log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, result.Reason()));
        return 1;
    }
    if (IBuildProgress* progress = roles.Progress) progress->AddSavedFile(fileName);
    log.AddMessage(QStringLiteral("...<%1> saved.").arg(fileName));
    // The file is there by now, so failed cards add to the count without taking back the saved
    // message.
    return TCardsWithoutImage::OfStore(deck.CardStore()).LogFailedIn(log, fileName) ? 0 : 1;
}

// With C the CMYK copy follows the PDF; Ghostscript is optional, and without it the log says so
// and only the RGB file is there.
int SavePdfOutputs(TDeck& deck, TLog& log, const TDeckPdfWriter& writer, const TWindowRoles& roles) {
    const TDeckOutputTables& tables = deck.OutputTables();
    int unwritten = 0;
    for (int index = 0; index < tables.GetPdfOutputCount(); ++index) {
        log.AddMessage(QStringLiteral("Saving PDF..."));
        QString fileName = PdfFileName(deck, tables.GetPdfOutputName(index));
        if (!MayWrite(roles.User, fileName)) {
            log.AddMessage(QStringLiteral("...<%1> not saved.").arg(fileName));
            continue;
        }
        // As with the GIF, this stands unless the folder can be made and the writer is called.
        TFileResult result = TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("cannot create its folder")));
        if (QDir().mkpath(QFileInfo(fileName).absolutePath()))
            result = writer(deck, PdfRequest(deck, fileName, *tables.GetPdfOutput(index)));
        if (!result) {
            log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, result.Reason()));
            ++unwritten;
            continue;
        }
        if (roles.Progress) roles.Progress->AddSavedFile(fileName);
        log.AddMessage(QStringLiteral("...<%1> saved.").arg(fileName));
        // One entry can add 2 to the count: once for failed cards and once for a CMYK copy that
        // failed.
        if (!TCardsWithoutImage::OfStore(deck.CardStore()).LogFailedIn(log, fileName)) ++unwritten;
        const TPDFData& entry = *tables.GetPdfOutput(index);
        // The copy is made from the PDF just written, so it is tried only after that file was
        // saved. Absent Ghostscript is not counted as a failure; only TCmykCopy::Failed is.
        if (entry.Cmyk && WriteCmykCopy(deck, log, fileName, entry.IccProfile, roles.Progress) == TCmykCopy::Failed)
            ++unwritten;
    }
    return unwritten;
}

void FinishDeckRun(TDeck& deck, TLog& log, const TWindowRoles& roles) {
    deck.Preview().Oversample = deck.Geometry().Oversample;
    // Ends the row making that the PrepareOutputs step below turned on for SAVEPDF.
    KeepPngRowsDuringBuild(deck, false);
    const IScriptCounters* counters = roles.Counters;
    // Without counters no one asks to keep the images, so they are cleared.
    if (!counters || !counters->KeepImageCreate()) deck.ClearImageCreateFiles();
    // A build that kept no pair has nothing to say: an existing file simply stays as it was.
    if (!deck.Run().Settings.StoreAdjust || deck.HtmlPrecomputed().IsEmpty()) return;
    // A failure here is only logged; it does not enter the count of unwritten outputs.
    if (const TFileResult result = deck.SavePrecomputed(); !result) log.AddMessage(result.Reason());
}

void AddEndOfBuildSteps(TBuildSteps& steps, TLog& log, TDeckPdfWriter pdfWriter) {
    // The earlier step is copied into the lambda before the new one is assigned, so the call
    // inside reaches the old step and not itself. The other steps below chain in the same way.
    steps.PrepareOutputs = [earlier = steps.PrepareOutputs](TDeck& deck, TBuildRun& run) {
        if (earlier) earlier(deck, run);
        // The rows are made while cards are stored, so this has to be asked for before the first
        // card. A child copy does not ask for them.
        if (deck.OutputTables().GetPdfOutputCount() > 0 && !run.IsChildCopy) KeepPngRowsDuringBuild(deck);
    };
    steps.SaveDeckOutputs = [&log, earlier = steps.SaveDeckOutputs](TDeck& deck, TBuildRun& run) {
        if (earlier) earlier(deck, run);
        // In a child copy the earlier steps still run, but no DISPLAY image or STORESAVE file is
        // written.
        if (run.IsChildCopy) return;
        // The images are reported to the run's own log and are left out without one, while the
        // other outputs use the log given to this function.
        if (run.Log) ComposeAllDisplayImages(*run.Log, deck, run.Roles);
        run.UnwrittenOutputs += SaveStoreFiles(deck, log);
    };
    // The writer is moved into the step, which then owns it. An empty writer leaves out SAVEPDF
    // alone; the pages and the GIF are still written.
    steps.SaveCompleteDeckOutputs = [&log, writer = std::move(pdfWriter),
                                     earlier = steps.SaveCompleteDeckOutputs](TDeck& deck, TBuildRun& run) {
        if (earlier) earlier(deck, run);
        run.UnwrittenOutputs += SaveDeckPages(deck, log, run.Roles.Progress);
        if (writer) run.UnwrittenOutputs += SavePdfOutputs(deck, log, writer, run.Roles);
        run.UnwrittenOutputs += SaveGifAnimationOutput(deck, log, run.Roles);
    };
    steps.FinishRun = [&log, earlier = steps.FinishRun](TDeck& deck, TBuildRun& run) {
        if (earlier) earlier(deck, run);
        FinishDeckRun(deck, log, run.Roles);
    };
}

}  // namespace tavomir
