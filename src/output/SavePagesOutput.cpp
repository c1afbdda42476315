// SAVEPAGES: the deck's printed pages as image files.
#include "output/SavePagesOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/TDeckOutputTables.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "output/DisplayImages.h"
#include "output/ImageFileWriter.h"
#include "output/SaveDirective.h"
#include "output/TCardsWithoutImage.h"
#include "output/TDeckPages.h"
#include "platform/FileOperations.h"
#include "platform/FileResult.h"
#include "output/DeckStateCalls.h"

namespace tavomir {

namespace {

// Png pages go through the SAVE directive, while Bmp and Jpeg pages are handed straight to
// WriteImageFile.
enum class TPagesKind { Bmp, Jpeg, Png };

TPagesKind KindOf(const QString& extension) {
    if (extension == u".jpg" || extension == u".jpeg") return TPagesKind::Jpeg;
    if (extension == u".png") return TPagesKind::Png;
    return TPagesKind::Bmp;
}

// A name of any other kind is written as BMP pages under the name with ".bmp".
QString NameOfKind(const QString& fileName, TPagesKind kind) {
    // The extension counts its dot, so cutting its length leaves the bare name: "deck.tif" has 8
    // characters, loses 4 and becomes "deck.bmp". A name without an extension loses nothing and
    // just gains ".bmp".
    const QString extension = LowerFileExt(fileName);
    if (kind != TPagesKind::Bmp || extension == u".bmp") return fileName;
    return fileName.left(fileName.size() - extension.size()) + QStringLiteral(".bmp");
}

// BMP and JPEG pages carry the deck's resolution; a JPEG is CMYK when the job says ON, with the
// job's profile when that file exists.
TImageFileSettings PageFileSettings(const TDeck& deck, const TSavePagesJob& job) {
    TImageFileSettings settings;
    settings.Dpi = deck.Geometry().Dpi;
    // The comparison is case-sensitive: anything but exactly "ON" leaves the colour space at Auto.
    settings.Jpeg.Space = job.ColorSwitch == u"ON" ? TJpegColorSpace::Cmyk : TJpegColorSpace::Auto;
    if (!job.ColorProfile.trimmed().isEmpty()) settings.IccProfileFile = ResolveDeckPath(deck, job.ColorProfile.trimmed());
    return settings;
}

// SAVE measures in pixels of the card without OVERSAMPLE; the page has no oversampled pixels.
void SavePngPage(TDeck& deck, TLog& log, QImage& page, const QString& pageFile, const TSavePagesJob& job) {
    // Puts the deck's own OVERSAMPLE back however the function is left, even by an exception. It
    // must be built before the value is set to 1 below, or it would keep the 1 and later work on
    // the deck would lose its oversampling.
    struct TOversampleScope {
        TDeck& Deck;
        double Kept;
        ~TOversampleScope() { Deck.Geometry().Oversample = Kept; }
    } oversample{deck, deck.Geometry().Oversample};
    deck.Geometry().Oversample = 1;
    CallOnDeckState(ExecSave, log, deck, &page, PagePngSaveLine(deck, pageFile, job), 0, true);
}

TFileResult WritePage(TDeck& deck, TLog& log, QImage& page, const QString& pageFile, TPagesKind kind,
                      const TSavePagesJob& job) {
    // Asked before the kinds part ways, so that the refusal holds for PNG pages as well as for
    // those written directly.
    if (const QString refused = deck.OutputOverInputRefusal(pageFile); !refused.isEmpty())
        return TFileResult::Failed(refused);
    if (kind == TPagesKind::Png) {
        SavePngPage(deck, log, page, pageFile, job);
        return {};
    }
    return WriteImageFile(page, pageFile, PageFileSettings(deck, job));
}

void ShowPageProgress(IBuildProgress* progress, int page, int pageCount) {
    if (!progress) return;
    progress->SetProgress(TProgressBar::Inner, page, pageCount);
    progress->ProcessMessages();
}

TFileResult WritePages(TDeck& deck, TLog& log, const QString& fileName, const TSavePagesJob& job,
                       IBuildProgress* progress) {
    // A deck that may not be printed is refused here, before a page is rendered or a file touched.
    if (const QString refusal = PrintRefusal(deck); !refusal.isEmpty()) return TFileResult::Failed(refusal);
    const TPagesKind kind = KindOf(LowerFileExt(fileName));
    const QString target = NameOfKind(fileName, kind);
    const int dpi = deck.Geometry().Dpi;
    TDeckPages pages(deck);
    // Pages count from 1, and each gets its own file name, made from the target's name and the
    // page number.
    for (int page = 1; page <= pages.PageCount(); ++page) {
        const QString pageFile = PageFileName(target, page);
        QImage picture = pages.RenderPage(page, dpi);
        // A null picture or a failed write ends the job at that page. Pages written before it stay
        // on disk, and the caller logs the reason once for the whole job.
        if (picture.isNull()) return TFileResult::Failed(PageOverBudget(pageFile, dpi));
        if (const TFileResult written = WritePage(deck, log, picture, pageFile, kind, job); !written) return written;
        ShowPageProgress(progress, page, pages.PageCount());
    }
    return {};
}

}  // namespace

QString PagePngSaveLine(const TDeck& deck, const QString& pageFile, const TSavePagesJob& job) {
    // The paper's sides are stored upright and swap for orientation 0: a PageWidth of 210 and a
    // PageHeight of 297 give a page 297 wide and 210 high.
    const TDeckPage& paper = deck.Page();
    const bool landscape = paper.PageOrientation == 0;
    const double width = landscape ? paper.PageHeight : paper.PageWidth;
    const double height = landscape ? paper.PageWidth : paper.PageHeight;
    QStringList items{QStringLiteral("0"), pageFile, QStringLiteral("0"), QStringLiteral("0"),
                      ZoomedSizeText(deck, width, deck.Geometry().ZoomX),
                      ZoomedSizeText(deck, height, deck.Geometry().ZoomY)};
    // SAVE reads its items by position, so the colour's place is filled even when empty if a mask
    // follows. With a mask alone the line ends "height,,,mask": item 7 is the empty colour, item 8
    // is unused and item 9 is the mask.
    if (!job.TransparentColor.isEmpty() || !job.MaskFile.isEmpty()) items.append(job.TransparentColor);
    if (!job.MaskFile.isEmpty()) items << QString() << job.MaskFile;
    return items.join(u',');
}

int SaveDeckPages(TDeck& deck, TLog& log, IBuildProgress* progress) {
    int unwritten = 0;
    for (const TSavePagesJob& job : deck.OutputTables().SavePages()) {
        const QString fileName = ResolveDeckPath(deck, job.FileName);
        if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) continue;
        // A job adds at most one to the count: either its pages failed, or they were written and
        // the store is then searched for failed cards. Later jobs still run after a failure.
        if (const TFileResult written = WritePages(deck, log, fileName, job, progress); !written) {
            log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, written.Reason()));
            ++unwritten;
        } else if (!TCardsWithoutImage::OfStore(deck.CardStore()).LogFailedIn(log, fileName)) {
            ++unwritten;
        }
    }
    return unwritten;
}

}  // namespace tavomir
