// Pictures encoded as single-frame GIF files through giflib.
#include "platform/GifEncoding.h"

#include <gif_lib.h>

#include <QHash>

#include <array>
#include <memory>
#include <vector>

namespace tavomir {

namespace {

constexpr int MaxPaletteSize = 256;
// The levels of the fallback cube: 6 reds, 7 greens (the eye tells greens apart best), 6 blues.
constexpr int CubeReds = 6;
constexpr int CubeGreens = 7;
constexpr int CubeBlues = 6;

struct TIndexedPicture {
    std::vector<GifColorType> Palette;
    std::vector<GifByteType> Indices;  // one per pixel, row by row
};

int CubeLevel(int channel, int levels) { return (channel * (levels - 1) + 127) / 255; }
GifByteType CubeChannel(int level, int levels) { return static_cast<GifByteType>(level * 255 / (levels - 1)); }

std::vector<GifColorType> CubePalette() {
    std::vector<GifColorType> palette;
    for (int red = 0; red < CubeReds; ++red)
        for (int green = 0; green < CubeGreens; ++green)
            for (int blue = 0; blue < CubeBlues; ++blue)
                palette.push_back({CubeChannel(red, CubeReds), CubeChannel(green, CubeGreens),
                                   CubeChannel(blue, CubeBlues)});
    return palette;
}

GifByteType CubeIndex(QRgb pixel) {
    const int red = CubeLevel(qRed(pixel), CubeReds);
    const int green = CubeLevel(qGreen(pixel), CubeGreens);
    const int blue = CubeLevel(qBlue(pixel), CubeBlues);
    return static_cast<GifByteType>((red * CubeGreens + green) * CubeBlues + blue);
}

// The exact colours when there are few enough; false as soon as there are too many.
bool IndexExactly(const QImage& rgb, TIndexedPicture& indexed) {
    QHash<QRgb, GifByteType> indexOf;
    indexed.Indices.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = row[x] | 0xFF000000u;
            auto found = indexOf.constFind(pixel);
            if (found == indexOf.constEnd()) {
                if (indexOf.size() == MaxPaletteSize) return false;
                found = indexOf.insert(pixel, static_cast<GifByteType>(indexOf.size()));
                indexed.Palette.push_back({static_cast<GifByteType>(qRed(pixel)),
                                           static_cast<GifByteType>(qGreen(pixel)),
                                           static_cast<GifByteType>(qBlue(pixel))});
            }
            indexed.Indices.push_back(found.value());
        }
    }
    return true;
}

TIndexedPicture IndexToCube(const QImage& rgb) {
    TIndexedPicture indexed{CubePalette(), {}};
    indexed.Indices.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) indexed.Indices.push_back(CubeIndex(row[x]));
    }
    return indexed;
}

TIndexedPicture IndexPicture(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    TIndexedPicture indexed;
    if (IndexExactly(rgb, indexed)) return indexed;
    return IndexToCube(rgb);
}

// giflib wants a power of two from 2 to 256 entries.
int PaletteSizeFor(std::size_t colours) {
    int size = 2;
    while (static_cast<std::size_t>(size) < colours) size *= 2;
    return size;
}

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

struct TGifWriterCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        EGifCloseFile(gif, &error);
    }
};
struct TColorMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The palette index of the colour, or -1 when the palette lacks it.
int PaletteIndexOf(const std::vector<GifColorType>& palette, QRgb color) {
    for (std::size_t index = 0; index < palette.size(); ++index)
        if (qRgb(palette[index].Red, palette[index].Green, palette[index].Blue) == (color | 0xFF000000u))
            return static_cast<int>(index);
    return -1;
}

bool PutTransparentIndex(GifFileType* gif, int index) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = index;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_ERROR;
}

bool WriteIndexed(GifFileType* gif, const TIndexedPicture& indexed, int width, int height, int transparentIndex) {
    std::vector<GifColorType> colours = indexed.Palette;
    colours.resize(static_cast<std::size_t>(PaletteSizeFor(colours.size())), GifColorType{0, 0, 0});
    const std::unique_ptr<ColorMapObject, TColorMapFree> map(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
    if (!map) return false;
    if (EGifPutScreenDesc(gif, width, height, map->BitsPerPixel, 0, map.get()) == GIF_ERROR) return false;
    if (transparentIndex >= 0 && !PutTransparentIndex(gif, transparentIndex)) return false;
    if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR) return false;
    for (int y = 0; y < height; ++y) {
        auto* row = const_cast<GifByteType*>(indexed.Indices.data() + static_cast<std::size_t>(y) * width);
        if (EGifPutLine(gif, row, width) == GIF_ERROR) return false;
    }
    return true;
}

}  // namespace

QByteArray EncodeGif(const QImage& picture, std::optional<QRgb> transparentColor) {
    if (picture.isNull()) return {};
    const TIndexedPicture indexed = IndexPicture(picture);
    const int transparentIndex = transparentColor ? PaletteIndexOf(indexed.Palette, *transparentColor) : -1;
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, TGifWriterCloser> gif(EGifOpen(&bytes, &AppendToBuffer, &error));
    if (!gif) return {};
    // A graphic control block needs the GIF89a header.
    if (transparentIndex >= 0) EGifSetGifVersion(gif.get(), true);
    if (!WriteIndexed(gif.get(), indexed, picture.width(), picture.height(), transparentIndex)) return {};
    // Closing writes the trailer; a failure there leaves no usable file.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) return {};
    return bytes;
}

}  // namespace tavomir
