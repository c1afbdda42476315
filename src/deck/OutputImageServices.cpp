// The image loaders the deck and the frame functions use, on the platform's readers: every file
// is read in the format its content shows, whatever its name says.
#include "deck/OutputImageServices.h"

#include "platform/ImageReaders.h"
#include "platform/PathEntries.h"

namespace tavomir {

namespace {

// Only a regular file is read: a FIFO named as a picture would block the run for ever.
TLoadedImage LoadRegularFile(const QString& fileName, int colorSpaceCode = 0) {
    if (!IsRegularFile(fileName)) return {};
    const int code = colorSpaceCode >= 0 && colorSpaceCode <= 6 ? colorSpaceCode : 0;
    return LoadImageFile(fileName, static_cast<TJpegColorSpace>(code));
}

}  // namespace

QImage LoadImageAsBitmap(const QString& fileName, int colorSpaceCode) {
    TLoadedImage loaded = LoadRegularFile(fileName, colorSpaceCode);
    if (loaded.Picture.isNull()) return {};
    if (loaded.HasAlpha) return loaded.Picture.convertToFormat(QImage::Format_RGB32);
    // Without transparency every alpha is 255 already, so the pixels are those of RGB32: a
    // picture of a hundred megapixels is not copied to say so.
    loaded.Picture.reinterpretAsFormat(QImage::Format_RGB32);
    return std::move(loaded.Picture);
}

int JpegReadingColorSpace(int option, int colorSpaceCode) { return option != 0 ? 0 : colorSpaceCode; }

QImage LoadJpegAsBitmap(const QString& fileName, int option, int colorSpaceCode) {
    return LoadImageAsBitmap(fileName, JpegReadingColorSpace(option, colorSpaceCode));
}

QImage LoadWebpAsBitmap(const QString& fileName, bool& converted) {
    const TLoadedImage loaded = LoadRegularFile(fileName);
    converted = !loaded.Picture.isNull();
    return loaded.Picture;
}

bool ReadPngFileToBitmap32(QImage& picture, const QString& fileName, bool& hasPalette, bool& hasTransparency) {
    const TLoadedImage loaded = LoadRegularFile(fileName);
    hasPalette = loaded.HasPalette;
    hasTransparency = loaded.HasAlpha;
    picture = loaded.Picture;
    return !picture.isNull();
}

}  // namespace tavomir
