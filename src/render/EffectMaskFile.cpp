// Reading the mask files of COLORCHANGE.
#include "render/EffectMaskFile.h"

#include "deck/TDeck.h"
#include "platform/FileReads.h"
#include "platform/ImageReaders.h"
#include "platform/PixelBudget.h"

namespace tavomir {

namespace {

// The colour type byte of a PNG's header chunk, and the two types that carry an alpha channel.
constexpr qsizetype PngColorTypeOffset = 25;
constexpr char PngGreyAlpha = 4;
constexpr char PngRgbAlpha = 6;

bool HasAlphaColorType(const QByteArray& bytes) {
    // The size test comes first so that the indexed byte exists. The offset is 8 signature bytes,
    // 4 of length, 4 of chunk type, 8 of width and height and 1 of bit depth. A palette PNG counts
    // as having no alpha, even with transparent entries.
    if (bytes.size() <= PngColorTypeOffset || !bytes.startsWith("\x89PNG")) return false;
    return bytes[PngColorTypeOffset] == PngGreyAlpha || bytes[PngColorTypeOffset] == PngRgbAlpha;
}

TResult<QImage> Unread(const QString& fileName, const QString& reason) {
    return TResult<QImage>::Failed(QStringLiteral("Mask file not read <") + fileName + QStringLiteral(">: ") + reason);
}

}  // namespace

TResult<QImage> ReadEffectMask(const QString& fileName) {
    const TFileBytes read = ReadFileBounded(fileName, MaxImageFileSize);
    if (read.Check == TFileCheck::Missing)
        return TResult<QImage>::Failed(QStringLiteral("Mask file not found <") + fileName + u'>');
    if (read.Check != TFileCheck::Readable) return Unread(fileName, RefusedFileReason(read.Check, MaxImageFileSize));
    // The size is taken from the undecoded bytes, so an oversized picture is turned away before
    // memory is spent on its pixels.
    const QSize claimed = ClaimedImageSize(read.Bytes);
    if (claimed.isEmpty()) return Unread(fileName, QStringLiteral("not a picture"));
    // This result is made with Refused, not Failed; Unread only supplies the text.
    if (!FitsPixelBudget(claimed.width(), claimed.height(), MaxPicturePixels))
        return TResult<QImage>::Refused(
            Unread(fileName, OverPixelBudgetText(claimed.width(), claimed.height(), MaxPicturePixels)).Reason());
    // A success with a null picture. The checks above come first, so even a picture that fades
    // nothing must have a readable size within the budget.
    if (!HasAlphaColorType(read.Bytes)) return QImage();
    const TLoadedImage decoded = DecodePng(read.Bytes);
    if (decoded.Picture.isNull()) return Unread(fileName, QStringLiteral("not a picture"));
    return decoded.Picture.convertToFormat(QImage::Format_ARGB32);
}

TResult<QImage> DeckEffectMask(const TDeck& deck, const QString& fileName) {
    // Keeps this decoding apart from others of the same file in the shared memo.
    const QString variant = QStringLiteral("effect mask");
    // A hit may hold a null picture, which is a valid answer and not a miss.
    if (const std::optional<TDecodedPicture> kept = deck.DecodedPictures().Find(fileName, variant))
        return kept->WithAlpha;
    TResult<QImage> read = ReadEffectMask(fileName);
    // The failure reaches the caller only when the memo answers true; otherwise the caller gets a
    // null mask and carries on.
    if (!read) return deck.DecodedPictures().NoteFailure(fileName, variant) ? read : QImage();
    TDecodedPicture decoded;
    // A null mask is handed to the memo too, so that a file without alpha is remembered like any
    // other.
    decoded.WithAlpha = read.Value();
    deck.DecodedPictures().Keep(fileName, variant, decoded);
    return read;
}

}  // namespace tavomir
