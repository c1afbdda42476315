// The checked loading of image files.
#include "render/ImageLoading.h"

#include <QFileInfo>

#include <algorithm>

#include "deck/DeckFileLookup.h"
#include "deck/OutputImageServices.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageTypes.h"
#include "platform/InstanceCopies.h"
#include "platform/PathEntries.h"
#include "platform/PixelBudget.h"
#include "platform/TempFiles.h"

namespace tavomir {

namespace {

// The kind the file is read as: what its content shows, else what its name says. ".jpeg" and
// ".tiff" count as ".jpg" and ".tif".
QString ReadingFormat(const TDeck& deck, TLog& log, int lineIndex, const QString& path) {
    // A name such as "Photo.JPEG" becomes ".jpeg" here and ".jpg" below, so the comparisons in
    // LoadOpaque and DecodeChecked need only one lower-case spelling of each kind. A name without
    // a suffix gives a lone ".", which matches none of them and ends at the general reader.
    QString declared = u'.' + QFileInfo(path).suffix().toLower();
    if (declared == u".jpeg") declared = QStringLiteral(".jpg");
    if (declared == u".tiff") declared = QStringLiteral(".tif");
    const QString real = DetectImageType(path);
    // Content that shows no known kind leaves the name to decide, without a warning.
    if (real.isEmpty() || IsSameImageExtension(declared, real)) return declared;
    log.AddLineMessage(QStringLiteral("Warning: image <") + path + QStringLiteral("> is actually in ") + real +
                           QStringLiteral(" format"),
                       deck.GetLineRef(lineIndex));
    return real;
}

// The caller and the settings must both agree; either one alone keeps the deck's image cache out.
bool CachesImages(const TCardState& state, bool mayCache) {
    return mayCache && state.Carried.Run.Settings.CacheImages;
}

// The opaque picture; false only for a WebP file that did not convert.
bool LoadOpaque(const TDeck& deck, const TCardState& state, const QString& file, const QString& format, bool cache,
                bool alternativeJpeg, QImage& picture) {
    const int colorSpace = state.ImageOutput.CmykColorSpace;
    // The order of the tests matters. TIFF comes before the cache test and so bypasses the deck's
    // cache even when caching is on. With caching on, JPEG and WebP go through the cache instead
    // of their own readers, so a WebP that fails there can show itself only as a null picture, not
    // as a false return.
    if (format == u".tif") picture = LoadImageAsBitmap(file, colorSpace);
    else if (cache) picture = deck.LoadCachedBitmap(file, alternativeJpeg ? 1 : 0, colorSpace);
    else if (format == u".jpg") picture = LoadJpegAsBitmap(file, alternativeJpeg ? 1 : 0, colorSpace);
    else if (format == u".webp") {
        bool converted = true;
        picture = LoadWebpAsBitmap(file, converted);
        if (!converted) return false;
    } else picture = LoadImageAsBitmap(file, colorSpace);
    // RGB32 gives the later steps one pixel layout and carries no alpha; transparency travels
    // separately in WithAlpha. A null picture stays null, which is how DecodeChecked recognises a
    // corrupted file.
    if (!picture.isNull()) picture = picture.convertToFormat(QImage::Format_RGB32);
    return true;
}

// Fills WithAlpha and the two flags together, from the cache or from the PNG reader. A failed read
// leaves WithAlpha null and logs nothing, so a caller that wants transparency has to test it apart
// from Opaque.
void LoadWithAlpha(const TDeck& deck, const QString& file, bool cache, TLoadedPicture& loaded) {
    if (cache) loaded.WithAlpha = deck.LoadCachedBitmap32(file, loaded.HasPalette, loaded.HasTransparency);
    else if (!ReadPngFileToBitmap32(loaded.WithAlpha, file, loaded.HasPalette, loaded.HasTransparency))
        loaded.WithAlpha = QImage();
    if (!loaded.WithAlpha.isNull()) loaded.WithAlpha = loaded.WithAlpha.convertToFormat(QImage::Format_ARGB32);
}

// Reads and decodes the file; a null Opaque picture after the error was logged.
TLoadedPicture DecodeChecked(const TDeck& deck, const TCardState& state, TLog& log, int lineIndex, const QString& path,
                             const QString& file, const QString& format, bool mayCache, bool alternativeJpeg) {
    TLoadedPicture loaded;
    const bool cache = CachesImages(state, mayCache);
    const QString reference = deck.GetLineRef(lineIndex);
    if (!LoadOpaque(deck, state, file, format, cache, alternativeJpeg, loaded.Opaque)) {
        log.AddLineMessage(QStringLiteral("Image not loaded <") + path + u'>', reference);
        return loaded;
    }
    // A PNG is read a second time for its alpha, as the opaque copy has lost it. This happens
    // before the null test, so only Opaque tells whether the load succeeded.
    if (format == u".png") LoadWithAlpha(deck, file, cache, loaded);
    if (loaded.Opaque.isNull()) {
        log.AddLineMessage(QStringLiteral("Image corrupted <") + path + u'>', reference);
        return loaded;
    }
    loaded.Dpi = ReadImageDpi(file);
    return loaded;
}

// The first factor of each product is widened to 64 bits before multiplying: a bitmap of 50000 x
// 50000 has 2,500,000,000 pixels, more than a 32-bit int holds. The larger of card and canvas sets
// the budget.
qint64 DeckPictureBudget(const TDeck& deck) {
    const qint64 card = qint64(deck.GetCardPixelWidth()) * deck.GetCardPixelHeight();
    const qint64 canvas = qint64(deck.GetCanvasPixelWidth()) * deck.GetCanvasPixelHeight();
    return PicturePixelBudget(std::max(card, canvas));
}

// Holds what changes the decoded pixels of one and the same file, so that pictures read in
// different ways do not share a memo entry. A JPEG with colour space 1 and the alternative reader
// gives ".jpg|1|alt", and without that reader ".jpg|1". A new option that affects decoding belongs
// here too.
QString MemoVariant(const TCardState& state, const QString& format, bool alternativeJpeg) {
    return format + u'|' + QString::number(state.ImageOutput.CmykColorSpace) +
           (alternativeJpeg ? QStringLiteral("|alt") : QString());
}

}  // namespace

// A picture drawn on many cards is decoded once a build: the memo serves it again while its file
// is unchanged. The warnings and the used-file record come on every call, as before.
TLoadedPicture LoadImageChecked(const TDeck& deck, const TCardState& state, TCardResult& result, TLog& log,
                                int lineIndex, const QString& path, bool mayCache, bool alternativeJpeg,
                                const QString& directive) {
    const QString format = ReadingFormat(deck, log, lineIndex, path);
    // From here on, file is what gets read and what keys the memo, while path, the name the script
    // led to, goes into messages and the used-file record.
    const QString file = CopyToInstanceTemp(path, TempInstanceTag());
    const QString variant = MemoVariant(state, format, alternativeJpeg);
    TLoadedPicture loaded;
    if (const std::optional<TDecodedPicture> kept = deck.DecodedPictures().Find(file, variant)) {
        // Only the decoded part is copied; Ok belongs to the derived type and stays false until
        // the end of the function.
        static_cast<TDecodedPicture&>(loaded) = *kept;
    } else {
        // Only a picture the memo does not hold is measured. This return and the next leave Ok
        // false and record no used file.
        if (!FitsPictureBudget(deck, log, result, deck.GetLineRef(lineIndex), file, path)) return loaded;
        loaded = DecodeChecked(deck, state, log, lineIndex, path, file, format, mayCache, alternativeJpeg);
        if (loaded.Opaque.isNull()) return loaded;
        // Reached only with a decoded picture, so a failed one is not kept here and is tried and
        // logged again at its next use.
        deck.DecodedPictures().Keep(file, variant, loaded);
    }
    result.AddUsedFile(path, directive, lineIndex);
    loaded.Ok = true;
    return loaded;
}

bool FitsPictureBudget(const TDeck& deck, TLog& log, TCardResult& result, const QString& reference,
                       const QString& file, const QString& reported) {
    const QSize claimed = ClaimedImageFileSize(file);
    const qint64 budget = DeckPictureBudget(deck);
    // A refusal both logs the line and marks it in the card's result, so callers need only stop
    // and add no message of their own.
    if (FitsPixelBudget(claimed.width(), claimed.height(), budget)) return true;
    result.RefuseLine(log, PictureTooLargeText(reported, claimed.width(), claimed.height(), budget), reference);
    return false;
}

QString UnfoundPictureMessage(const TDeck& deck, const TCardState& state, const QString& fileName,
                              const QString& reported) {
    // The entry is looked up under the resolved path, but the message shows the name the caller
    // passed as reported.
    const QString kind = HasPathEntry(ResolveDeckPath(deck, state, fileName)) ? QStringLiteral("Image corrupted <")
                                                                              : QStringLiteral("Missing image file <");
    return kind + reported + u'>';
}

}  // namespace tavomir
