// Writes a picture as an image file of the kind its name ends with.
#include "output/ImageFileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

#include "deck/TDeck.h"
#include "platform/FileOperations.h"
#include "platform/FileReads.h"
#include "platform/GifEncoding.h"

namespace tavomir {

namespace {

// ICC profiles are small; a larger file is no profile we embed.
constexpr qint64 MaxProfileSize = qint64(64) << 20;

// The switch in EncodeByKind has one case for each of these, so a new kind needs a case there and
// an ending in KindOfName.
enum class TImageKind { Bmp, Jpeg, Png, Gif, Tiff };

// Bmp is also the answer for an ending not listed, so "card.webp" and "card.bmp" look alike here.
// ImageFileNameToWrite therefore tests for ".bmp" itself.
TImageKind KindOfName(const QString& fileName) {
    const QString extension = LowerFileExt(fileName);
    if (extension == u".jpg" || extension == u".jpeg") return TImageKind::Jpeg;
    if (extension == u".png") return TImageKind::Png;
    if (extension == u".gif") return TImageKind::Gif;
    if (extension == u".tif" || extension == u".tiff") return TImageKind::Tiff;
    return TImageKind::Bmp;
}

// A profile that is not set, is no regular file or cannot be read gives empty bytes, so the
// picture is still encoded, with no profile passed on.
QByteArray ReadProfile(const QString& fileName) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return {};
    return ReadWholeFile(fileName, MaxProfileSize).value_or(QByteArray());
}

bool WritesPalette(const TImageFileSettings& settings) { return settings.BitPlanes == 4 || settings.BitPlanes == 8; }

// The options are filled by position, so the order must follow the fields of TTiffOptions. CMYK is
// a parameter of its own because the multipage export takes it from its rgb argument, not from
// TiffCmyk.
TTiffOptions TiffFileOptions(const TImageFileSettings& settings, bool cmyk) {
    return {cmyk, settings.Dpi, ReadProfile(settings.IccProfileFile), settings.BitPlanes};
}

// An empty result is what WriteImageFile reports as a failed encoding. Only the PNG case touches
// pngRows; for the other kinds the caller's array stays as it was.
QByteArray EncodeByKind(const QImage& picture, TImageKind kind, const TImageFileSettings& settings,
                        QByteArray* pngRows) {
    switch (kind) {
        case TImageKind::Jpeg: {
            TJpegOptions options = settings.Jpeg;
            // The resolution and the profile are kept outside settings.Jpeg, so they are put into
            // a copy here and replace whatever it held.
            options.Dpi = settings.Dpi;
            options.IccProfile = ReadProfile(settings.IccProfileFile);
            return EncodeJpeg(picture, options);
        }
        case TImageKind::Png: {
            TPngOptions options = PngFileOptions(settings, picture.hasAlphaChannel());
            // Only 4 and 8 ask for a palette; with 16 or 24 PaletteBits keeps its default.
            if (WritesPalette(settings)) options.PaletteBits = settings.BitPlanes;
            TPngEncoded encoded = EncodePng(picture, options);
            if (pngRows) *pngRows = std::move(encoded.ImageData);
            return encoded.File;
        }
        case TImageKind::Gif: return EncodeGif(picture, settings.GifTransparent);
        case TImageKind::Tiff: return EncodeTiff(picture, TiffFileOptions(settings, settings.TiffCmyk));
        case TImageKind::Bmp: return EncodeBmp(picture, settings.Dpi, settings.BitPlanes);
    }
    return {};
}

}  // namespace

TPngOptions PngOptionsOf(const TCardImageOutput& output) {
    TPngOptions png;
    png.Level = output.PngCompression;
    // The stored number is capped before the cast, so 9 becomes 4, the last filter.
    png.Filter = static_cast<TPngFilter>(std::min<int>(output.PngFilter, 4));
    return png;
}

// WriteImageFile and WriteOpaquePngFromRows both get their options here, which keeps level, filter
// and resolution the same whether the rows are compressed now or were before.
TPngOptions PngFileOptions(const TImageFileSettings& settings, bool alpha) {
    TPngOptions options = settings.Png;
    options.Alpha = alpha;
    options.DotsPerMeter = DpiToDotsPerMeter(settings.Dpi);
    return options;
}

TImageFileSettings ImageFileSettingsOf(const TDeck& deck) { return ImageFileSettingsOf(deck, deck.CardState()); }

// TiffCmyk, GifTransparent and BitPlanes are not taken from the deck; they keep the defaults of
// the struct until a caller sets them.
TImageFileSettings ImageFileSettingsOf(const TDeck& deck, const TCardState& state) {
    TImageFileSettings settings;
    const TCardImageOutput& output = state.ImageOutput;
    settings.Dpi = deck.Geometry().Dpi;
    settings.Png = PngOptionsOf(output);
    settings.Jpeg.Quality = output.JpegQuality;
    // The CMYK switch wins over a named colour space: with it on, a stored 2 (RGB) is ignored.
    // With it off the number is used, capped at 6.
    settings.Jpeg.Space = output.CmykOn ? TJpegColorSpace::Cmyk
                                         : static_cast<TJpegColorSpace>(std::min<int>(output.CmykColorSpace, 6));
    settings.IccProfileFile = output.CmykProfile;
    return settings;
}

// EncodeByKind reads the profile from the settings and not from the JPEG options, so resetting
// those alone would still embed it. Clearing the name also takes the profile from TIFF files
// written with the same settings.
void UseStandardJpegWriter(TImageFileSettings& settings) {
    settings.Jpeg = TJpegOptions{};
    settings.IccProfileFile.clear();
}

QString ImageFileNameToWrite(const QString& fileName) {
    const QString extension = LowerFileExt(fileName);
    if (extension == u".bmp" || KindOfName(fileName) != TImageKind::Bmp) return fileName;
    // The old ending is cut by its length: "card.webp" loses five characters and becomes
    // "card.bmp". WriteImageFile does not do this itself, so the caller passes it the name
    // returned here.
    return fileName.left(fileName.size() - extension.size()) + QStringLiteral(".bmp");
}

TFileResult WriteImageFile(const QImage& picture, const QString& fileName, const TImageFileSettings& settings,
                           QByteArray* pngRows) {
    if (picture.isNull() || picture.width() == 0 || picture.height() == 0)
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the picture is empty")));
    // The whole file is encoded in memory before the target is touched, so a failed encoding
    // leaves an existing file as it was.
    const QByteArray bytes = EncodeByKind(picture, KindOfName(fileName), settings, pngRows);
    if (bytes.isEmpty()) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("cannot encode the picture")));
    return WriteFileReplacing(fileName, bytes);
}

TFileResult SaveDeckAsMultipageTiff(TDeck& deck, const QString& fileName, bool rgb, int dpi) {
    if (const QString refused = deck.OutputOverInputRefusal(fileName); !refused.isEmpty()) return TFileResult::Failed(refused);
    TDMData& store = deck.CardStore();
    const int firstCard = deck.Cards().FirstCard;
    const int lastCard = deck.Cards().LastCard;
    // With stored card numbers 1, 5, 2, 7 and a build range of 2 to 5, the positions kept are 1
    // and 2, counted from 0.
    std::vector<int> pageRecords;  // the store positions of the pages, counted first
    int position = 0;
    for (store.First(); !store.IsEof(); store.Next(), ++position)
        if (store.GetCardNum() >= firstCard && store.GetCardNum() <= lastCard) pageRecords.push_back(position);
    // The pages are taken one at a time in store order, walking the cursor forward.
    store.First();
    // This counter mirrors the store's position and is only right because the cursor has just gone
    // back to the first record.
    int cursor = 0;
    // The cursor moves forward only, so pages must be asked for in rising order. Asking for the
    // same page again is fine, but an earlier one would return the picture at the current record.
    const auto page = [&](int index) {
        while (cursor < pageRecords[std::size_t(index)]) {
            store.Next();
            ++cursor;
        }
        return store.GetCardImage();
    };
    TImageFileSettings settings = ImageFileSettingsOf(deck);
    settings.Dpi = dpi;
    const QByteArray bytes = EncodeMultipageTiff(int(pageRecords.size()), page, TiffFileOptions(settings, !rgb));
    // The cursor goes back before the result is checked, so it is at the first record after a
    // failed encoding too.
    store.First();
    if (bytes.isEmpty()) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no card to write")));
    return WriteFileReplacing(fileName, bytes);
}

TFileResult WriteOpaquePngFromRows(const TPdfPackedImage& rows, const QString& fileName,
                                   const TImageFileSettings& settings) {
    const QByteArray file = PngFileFromRows({rows.Width, rows.Height}, PngFileOptions(settings, false), rows.Rows);
    return WriteFileReplacing(fileName, file);
}

}  // namespace tavomir
