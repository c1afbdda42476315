// The built cards of a deck written as image files, as an animated GIF, and the canvas.
#include "output/DeckImageFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <utility>
#include <vector>

#include "render/DirectiveExecutors.h"
#include "deck/store/CardImageCodec.h"
#include "deck/host/WindowRoles.h"
#include "deck/store/TCardTable.h"
#include "deck/store/TDMData.h"
#include "deck/TDeck.h"
#include "deck/TReadFiles.h"
#include "deck/host/TLog.h"
#include "deck/store/TPackedCardRows.h"
#include "output/ImageFileWriter.h"
#include "output/SaveDirective.h"
#include "output/TCardsWithoutImage.h"
#include "output/TPreparedCardFiles.h"
#include "platform/GifEncoding.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"
#include "output/DeckStateCalls.h"

namespace tavomir {

namespace {

// Tiff and TiffCmyk share one extension: the difference between them travels in the TiffCmyk flag
// that SettingsFor sets. The return after the switch covers a value that is none of the
// enumerators.
QString KindExtension(TDeckImageKind kind) {
    switch (kind) {
        case TDeckImageKind::Bmp: return QStringLiteral(".bmp");
        case TDeckImageKind::Jpeg: return QStringLiteral(".jpg");
        case TDeckImageKind::Png: return QStringLiteral(".png");
        case TDeckImageKind::Gif: return QStringLiteral(".gif");
        case TDeckImageKind::Tiff:
        case TDeckImageKind::TiffCmyk: return QStringLiteral(".tiff");
    }
    return QStringLiteral(".bmp");
}

// The whole trimmed text has to be an integer: " 7 " gives 7, while "", "7a" and a number too
// large for an int give the fallback.
int IntegerOr(const QString& text, int fallback) {
    bool isNumber = false;
    const int value = text.trimmed().toInt(&isNumber);
    return isNumber ? value : fallback;
}

// The label's value when the name key names a label; empty otherwise.
QString NamePattern(const TDeck& deck, const QString& nameKey) {
    if (nameKey.isEmpty()) return {};
    const QString label = AddMissingBrackets(nameKey);
    // An unknown label gives the same empty text as no key at all, and SaveDeckImages then names
    // the files by separator and number.
    return deck.CardState().Carried.Labels.Has(label) ? deck.CardState().Carried.Labels.ValueOf(label) : QString();
}

// The folder the files go to: the output folder, a folder given as path, or the path's folder.
QString TargetFolder(const TDeckImagesRequest& request) {
    if (!request.OutputFolder.isEmpty()) return request.OutputFolder;
    // The file system decides here: a path to a folder that does not exist yet counts as a file,
    // so "out/cards" puts the files in "out" and BaseName takes "cards" as their name.
    if (QFileInfo(request.Path).isDir()) return request.Path;
    return QFileInfo(request.Path).path();
}

// With a pattern only the folder and "/" are returned, since the expanded pattern is the whole
// name. Otherwise the name comes from the script when a folder was given, or from the path itself.
// The isDir test has to agree with the one in TargetFolder. Only the last extension is cut:
// "out/set.v2.png" gives "out/set.v2".
QString BaseName(const TDeck& deck, const TDeckImagesRequest& request, const QString& folder, bool withPattern) {
    QString base = QDir::cleanPath(folder) + u'/';
    if (withPattern) return base;
    const bool ofScript = !request.OutputFolder.isEmpty() || QFileInfo(request.Path).isDir();
    return base + QFileInfo(ofScript ? deck.Document().FileName : request.Path).completeBaseName();
}

TImageFileSettings SettingsFor(const TDeck& deck, const TDeckImagesRequest& request) {
    TImageFileSettings settings = ImageFileSettingsOf(deck);
    // Applied on top of the deck's own settings, so it has to follow ImageFileSettingsOf.
    if (request.StandardJpeg) UseStandardJpegWriter(settings);
    settings.TiffCmyk = request.Kind == TDeckImageKind::TiffCmyk;
    return settings;
}

// Decoding a card and encoding its file take far longer than reading the card from the store:
// the cards are decoded, encoded and written by Qt's worker threads while the store is walked
// here, a bounded number at a time so that a long deck is never held whole. After a failed write
// no further file starts.
class TCardFileWriters {
public:
    // Opaque cards written as PNG files leave their compressed rows in keptRows when it is given.
    TCardFileWriters(const TTransparency& transparency, const TImageFileSettings& settings,
                     TPackedCardRows* keptRows, TPreparedCardFiles* prepared)
        : FTransparency(transparency), FSettings(settings), FKeptRows(keptRows), FPrepared(prepared),
          FFree(Slots()) {}
    // The jobs hold this object's address, so it may not go while one of them is running. After
    // Finish the wait ends at once.
    ~TCardFileWriters() { WaitForAll(); }
    TCardFileWriters(const TCardFileWriters&) = delete;
    TCardFileWriters& operator=(const TCardFileWriters&) = delete;

    // cardBytes: the card as the store holds it, compressed: decoded by the worker, and the key of
    // its kept rows.
    bool Start(int card, const QByteArray& cardBytes, const QString& fileName) {
        // Blocks the walk over the store while every slot is taken, which is what bounds the cards
        // held in memory. The failure test comes after the wait, so that it sees what the job that
        // gave the slot back has recorded.
        FFree.acquire();
        if (HasFailed()) {
            // The slot goes back although no job was started; otherwise WaitForAll could never
            // collect them all.
            FFree.release();
            return false;
        }
        const int order = FStarted++;
        // The bytes and the name are captured by value because the caller's variables are gone by
        // the time the job runs. The slot is released last: once it is back, a waiting destructor
        // may end this object.
        QThreadPool::globalInstance()->start([this, card, cardBytes, fileName, order] {
            Write(card, cardBytes, fileName, order);
            FFree.release();
        });
        return true;
    }
    // Waits for the files in hand; the written ones in the order they were started.
    void Finish(TDeckImagesResult& result) {
        // No job is left after this, so the two lists are read below without the mutex. Sorting
        // compares the start order first, which is unique to each file; the failures stay in the
        // order in which they happened.
        WaitForAll();
        std::sort(FWritten.begin(), FWritten.end());
        for (const auto& written : FWritten) result.Written.append(written.second);
        result.Failures.append(FFailures);
    }

private:
    // Two slots for each pool thread, so that a card is waiting when a worker ends: 8 threads give
    // 16, and 1 thread gives 2. The number is worked out anew at each call, so the pool's thread
    // count has to stay the same while the writers exist.
    static int Slots() { return std::max(2, 2 * QThreadPool::globalInstance()->maxThreadCount()); }
    void WaitForAll() {
        // All slots can be taken only when no job holds one. They are given back at once because
        // this runs twice, in Finish and again in the destructor.
        FFree.acquire(Slots());
        FFree.release(Slots());
    }
    bool HasFailed() {
        const QMutexLocker lock(&FMutex);
        return !FFailures.isEmpty();
    }
    // A card whose file was written while it was drawn takes that file; a card whose rows were
    // kept (made while the deck was built, or for an earlier file) is only wrapped as a PNG file;
    // others are decoded and encoded here.
    void Write(int card, const QByteArray& cardBytes, const QString& fileName, int order) {
        // Kept rows hold the card as stored, so they cannot serve when transparency is to change
        // its pixels. FKeptRows is null for every kind but PNG.
        const bool plainPng = FKeptRows && FTransparency.IsEmpty();
        if (plainPng && FPrepared &&
            FPrepared->TakeAs(card, FKeptRows->DigestOf(cardBytes), FSettings.Png, PngFileOptions(FSettings, false),
                              fileName)) {
            Record({}, fileName, order);
            return;
        }
        // The lookup goes by the stored bytes and the PNG settings, not by card number, so cards
        // with identical bytes can share one set of rows.
        if (const std::optional<TPdfPackedImage> kept = plainPng ? FKeptRows->Find(cardBytes, FSettings.Png) : std::nullopt) {
            Record(WriteOpaquePngFromRows(*kept, fileName, FSettings), fileName, order);
            return;
        }
        const QImage decoded = DecodeCardImage(cardBytes);
        const QImage picture = FTransparency.IsEmpty() ? decoded : ApplyTransparency(decoded, FTransparency);
        // This asks whether the image format has an alpha channel, not whether a pixel is really
        // transparent.
        const bool keepsRows = plainPng && !picture.hasAlphaChannel();
        QByteArray rows;
        const TFileResult written = WriteImageFile(picture, fileName, FSettings, keepsRows ? &rows : nullptr);
        Record(written, fileName, order);
        // Rows are kept only after a successful write that filled them. It happens before the
        // job's slot is released, so the rows are in place when Finish returns.
        if (written && !rows.isEmpty()) FKeptRows->Add(cardBytes, FSettings.Png, {picture.width(), picture.height(), rows});
    }
    // Called once by each job, from whichever branch of Write handled the card. A failure added
    // here is what makes the next Start refuse.
    void Record(const TFileResult& written, const QString& fileName, int order) {
        const QMutexLocker lock(&FMutex);
        if (written) FWritten.emplace_back(order, fileName);
        else FFailures.append(written.Reason());
    }

    // Both references belong to the caller and have to outlive the writers; SaveDeckImages
    // declares the two objects before the writers, so they are destroyed after them.
    const TTransparency& FTransparency;
    const TImageFileSettings& FSettings;
    TPackedCardRows* FKeptRows;
    TPreparedCardFiles* FPrepared;
    QSemaphore FFree;
    // Guards FWritten and FFailures, which the workers fill. FStarted needs no lock: it is touched
    // only in Start, on the thread that walks the store.
    QMutex FMutex;
    int FStarted = 0;
    std::vector<std::pair<int, QString>> FWritten;
    QStringList FFailures;
};

}  // namespace

QString DeckImageFileName(const QString& base, const QString& pattern, const QString& separator, int number,
                          int digits, TDeckImageKind kind) {
    // Number 7 with 3 digits gives "007"; with 0 digits it stays "7", and a number longer than the
    // width is never cut. A pattern ignores both this padding and the separator.
    const QString numberText = QString::number(number).rightJustified(digits, u'0');
    const QString name = pattern.isEmpty() ? separator + numberText : ExpandSequence({}, pattern, number, true);
    return base + name + KindExtension(kind);
}

TTransparency ParsePngTransparencyList(const QString& text, TDeck& deck) {
    TTransparency transparency;
    if (!text.startsWith(u'#')) return transparency;
    const auto colorOf = [&deck](const QString& digits) {
        const TRgbBytes bytes = ColorToRgbBytes(deck.Colors().ParseColor(u'#' + digits));
        return qRgb(bytes.Red, bytes.Green, bytes.Blue);
    };
    // Dropping the first "#" leaves one piece for each entry. For example "#80FF0000012G" gives
    // the piece "80FF0000012G": alpha 128, colour FF0000, tolerance 12, graded.
    for (const QString& entry : text.mid(1).split(u'#')) {
        const qsizetype length = entry.size();
        if (length == 6) {
            transparency.Colors.push_back({colorOf(entry), 0, 0, false});
        } else if (length == 8 || length == 11 || length == 12) {
            bool ok = false;
            const int alpha = entry.left(2).toInt(&ok, 16);
            // Tolerance is decimal although alpha is hexadecimal. Three characters such as "-05"
            // would read as a negative number, which std::max below turns into 0.
            const int tolerance = length >= 11 ? entry.mid(8, 3).toInt() : 0;
            // Only a capital "G" sets this; another twelfth character leaves the entry valid but
            // not graded.
            const bool graded = length == 12 && entry[11] == u'G';
            transparency.Colors.push_back({colorOf(entry.mid(2, 6)), ok ? alpha : 0, std::max(tolerance, 0), graded});
        }
    }
    return transparency;
}

TCardSpan RangeOfBoxes(const TDeck& deck, const IRangeBoxes* boxes) {
    const int count = deck.Cards().CardCount;
    TCardSpan span{boxes ? IntegerOr(boxes->GetRangeStart(), 1) : 1,
                   boxes ? IntegerOr(boxes->GetRangeEnd(), count) : count};
    // In a deck of 50 cards, "0" and "80" become 1 to 50. The inner std::max keeps the upper bound
    // from falling below 1 in an empty deck, which std::clamp does not allow. Ends in the wrong
    // order are not swapped: 30 to 10 holds no card.
    span.First = std::clamp(span.First, 1, std::max(count, 1));
    span.Last = std::clamp(span.Last, 1, std::max(count, 1));
    return span;
}

TDeckImagesResult SaveDeckImages(TDeck& deck, TLog& log, const TDeckImagesRequest& request,
                                 IBuildProgress* progress) {
    log.AddSeparator();
    log.AddMessage(QStringLiteral("Saving images..."));
    TDeckImagesResult result;
    // A span given by the request is used as it is; only the default goes through the clamping of
    // RangeOfBoxes.
    const TCardSpan span = request.Cards.value_or(RangeOfBoxes(deck, nullptr));
    // The width comes from the whole deck, even when fewer cards are saved: 120 cards give 3
    // digits.
    const int digits = int(QString::number(deck.Cards().CardCount).size());
    const QString pattern = NamePattern(deck, request.NameKey);
    const QString folder = TargetFolder(request);
    const QString base = BaseName(deck, request, folder, !pattern.isEmpty());
    const TImageFileSettings settings = SettingsFor(deck, request);
    const TTransparency transparency = request.Kind == TDeckImageKind::Png
                                           ? ParsePngTransparencyList(request.PngTransparency, deck)
                                           : TTransparency{};
    // A failure here keeps the loop below from starting, but the function still runs to its end,
    // so the reason is logged and the store's cursor reset.
    if (!QDir().mkpath(folder)) result.Failures.append(UnableToWrite(folder, QStringLiteral("cannot create the folder")));
    TDMData& store = deck.CardStore();
    store.WaitForEncodings();  // the PNG rows made during the build are all there
    TCardFileWriters writers(transparency, settings, request.Kind == TDeckImageKind::Png ? &store.KeptRows() : nullptr,
                             request.Prepared);
    TReadFiles keptFiles;
    for (const QString& kept : request.KeptFiles) keptFiles.Add(kept);
    int count = 0;
    TCardsWithoutImage withoutImage;
    for (store.First(); result.IsOk() && !store.IsEof(); store.Next()) {
        if (progress) progress->ProcessMessages();
        const int card = store.GetCardNum();
        if (!span.Holds(card)) continue;
        // A card without an image is skipped and the cards after it are written all the same; only
        // a failed one is named as a file not written.
        const QByteArray cardBytes = store.GetCardBytes();
        if (cardBytes.isEmpty()) {
            withoutImage.AddCurrent(store);
            continue;
        }
        // The count moves only for cards that have an image: if card 2 of 3 has none, cards 1 and
        // 3 become files 1 and 2.
        const int number = request.NumberedByCount ? ++count : card;
        const QString fileName = DeckImageFileName(base, pattern, request.Separator, number,
                                                   request.ZeroPadded ? digits : 0, request.Kind);
        // Both refusals are checked before the job starts, so a protected file is never opened for
        // writing. The first reason found is the one reported.
        QString refused = deck.OutputOverInputRefusal(fileName);
        if (const QString kept = keptFiles.ReadAs(fileName); refused.isEmpty() && !kept.isEmpty())
            refused = ReadFileRefusal(fileName, kept);
        if (!refused.isEmpty()) {
            result.Failures.append(refused);
            // Leaves the loop rather than the function, because the files already started still
            // have to be finished and reported.
            break;
        }
        if (!writers.Start(card, cardBytes, fileName)) break;
    }
    // Failures of the workers reach the result only here, so it has to come before the logging.
    writers.Finish(result);
    withoutImage.LogLeftOut(log);
    if (withoutImage.HasFailed()) result.Failures.append(withoutImage.FailedReason());
    for (const QString& failure : result.Failures) log.AddMessage(QStringLiteral("Image not saved: %1").arg(failure));
    store.First();
    log.AddMessage(QStringLiteral("Saving done"));
    return result;
}

void KeepPngRowsDuringBuild(TDeck& deck, bool keep) {
    if (!keep) {
        deck.CardStore().KeepPngRowsAhead(nullptr);
        return;
    }
    // The function itself is handed over, not one set of options, so that the settings can be
    // asked for card by card.
    deck.CardStore().KeepPngRowsAhead(PngOptionsOf);
}

TFileResult SaveAnimatedGif(TDeck& deck, const TGifAnimationRequest& request, IBuildProgress* progress) {
    if (const QString refused = deck.OutputOverInputRefusal(request.FileName); !refused.isEmpty())
        return TFileResult::Failed(refused);
    TDMData& store = deck.CardStore();
    const TCardSpan span{deck.Cards().FirstCard, deck.Cards().LastCard};
    // A card without a picture has no frame; the caller names the failed ones.
    std::vector<int> cards;
    TCardsWithoutImage withoutImage;
    // This first pass collects only card numbers: the encoder needs the number of frames in
    // advance, and the pictures are fetched one by one later.
    for (store.First(); !store.IsEof(); store.Next()) {
        if (progress) progress->ProcessMessages();
        if (!span.Holds(store.GetCardNum())) continue;
        if (!store.HasCardBytes()) withoutImage.AddCurrent(store);
        else cards.push_back(store.GetCardNum());
    }
    // Returns early so that the reason names the failed cards; a range that is empty for another
    // reason gets the plainer message further down.
    if (cards.empty() && withoutImage.HasFailed()) {
        store.First();
        return TFileResult::Failed(UnableToWrite(request.FileName, withoutImage.FailedReason()));
    }
    TGifAnimation animation;
    // GIF delays are counted in hundredths of a second. The division drops the rest: 1000 ms gives
    // 100 and 125 ms gives 12.
    animation.DelayHundredths = request.DelayMilliseconds / 10;
    animation.Packed = request.Packed;
    animation.SinglePalette = request.SinglePalette;
    if (request.Transparent) {
        const QString text = request.TransparentColorText;
        const TRgbBytes bytes = ColorToRgbBytes(HasOnlyColorChars(text) ? HexToColor(text) : 0xFFFFFF);
        animation.TransparentColor = qRgb(bytes.Red, bytes.Green, bytes.Blue);
    }
    // The encoder asks for each frame by its index. LocateCard moves the store's cursor, which is
    // why the numbers were gathered beforehand and the cursor is reset afterwards.
    const QByteArray bytes = EncodeAnimatedGif(int(cards.size()), [&](int index) {
        return store.LocateCard(cards[std::size_t(index)]) ? store.GetCardImage() : QImage();
    }, animation);
    store.First();
    if (cards.empty()) return TFileResult::Failed(UnableToWrite(request.FileName, QStringLiteral("no card was built")));
    if (bytes.isEmpty()) return TFileResult::Failed(UnableToWrite(request.FileName, QStringLiteral("the GIF encoder failed")));
    return WriteFileReplacing(request.FileName, bytes);
}

bool SaveCanvasImage(TLog& log, TDeck& deck) {
    const QFileInfo script(deck.Document().FileName);
    const QString fileName = script.path() + u'/' + script.completeBaseName() + QStringLiteral("_0.png");
    // Invalid when the file does not exist yet; the last line relies on that.
    const QDateTime before = QFileInfo(fileName).lastModified();
    // A comma separates the parameters of SAVE, so a path that contains one has to be quoted to
    // stay in one piece.
    const QString parameter = fileName.contains(u',') ? u'"' + fileName + u'"' : fileName;
    CallOnDeckState(ExecSave, log, deck, &deck.CardState().Work.Bitmap(TARGET_CANVAS), QStringLiteral("0,") + parameter,
                    0, true);
    const QFileInfo written(fileName);
    // Success is read from the file itself: it has to exist now, and either be new or carry
    // another modification time than before the call.
    return written.exists() && (!before.isValid() || written.lastModified() != before);
}

}  // namespace tavomir
