// Fuzzes the readers of image files that scripts name and downloads deliver: the kind told from
// the first bytes, the resolution fields of BMP, PNG and JPEG headers and of EXIF data, the size
// a header claims, and every decoder, a JPEG also forced into each colour space. A picture that
// comes back must have the size its reader allowed.
#include "FuzzInput.h"

#include <cstdlib>

#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageTypes.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    DetectImageTypeOfBytes(bytes);
    ExtensionBySignature(bytes);
    ReadBmpDpi(bytes);
    ReadPngDpi(bytes);
    ReadJpegDpi(bytes);
    ReadExifDpi(bytes);
    ClaimedImageSize(bytes);
    const TLoadedImage loaded = DecodeImage(bytes);
    if (!loaded.Picture.isNull() && qint64(loaded.Picture.width()) * loaded.Picture.height() > MaxImagePixels)
        std::abort();
    if (loaded.Type == u".jpg")
        for (int space = 1; space <= 6; ++space) DecodeJpeg(bytes, static_cast<TJpegColorSpace>(space));
    return 0;
}
