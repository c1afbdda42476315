// Pictures encoded as single-frame GIF files through giflib.
#include "platform/GifEncoding.h"

#include <gif_lib.h>

#include <QHash>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace tavomir {

namespace {

// Encodes a still picture or a run of frames into the bytes of a GIF file held in memory. Pixels
// are first turned into palette indices, then handed to giflib, which writes through
// AppendToBuffer into the encoder's own byte array. A still picture keeps its exact colours when
// they fit one table and otherwise falls back to a fixed colour cube, while animation frames go to
// the cube with error diffusion. giflib needs its calls in file order: version, screen descriptor,
// extensions, image descriptor, then every row from the top. A failure on the way gives an empty
// array rather than a partial file.
constexpr int MaxPaletteSize = 256;
// The levels of the fallback cube: 6 reds, 7 greens (the eye tells greens apart best), 6 blues.
constexpr int CubeReds = 6;
constexpr int CubeGreens = 7;
constexpr int CubeBlues = 6;

// The indices point into the palette beside them, so whoever reorders or cuts one must change the
// other in the same step.
struct TIndexedPicture {
    std::vector<GifColorType> Palette;
    std::vector<GifByteType> Indices;  // one per pixel, row by row
};

// Rounds a channel of 0 to 255 to the nearest of the evenly spaced levels; the 127 is half the
// divisor. With 6 levels, 127 gives (635 + 127) / 255 = 2 and 128 gives (640 + 127) / 255 = 3.
int CubeLevel(int channel, int levels) { return (channel * (levels - 1) + 127) / 255; }
// The way back from a level to a channel value, with the division rounding down: 6 levels give 0,
// 51, 102, 153, 204, 255, and 7 levels give 0, 42, 85, 127, 170, 212, 255.
GifByteType CubeChannel(int level, int levels) { return static_cast<GifByteType>(level * 255 / (levels - 1)); }

// Red varies slowest and blue fastest. CubeIndex computes positions from this nesting, so changing
// the loop order here without changing the formula there would give wrong colours.
std::vector<GifColorType> CubePalette() {
    std::vector<GifColorType> palette;
    for (int red = 0; red < CubeReds; ++red)
        for (int green = 0; green < CubeGreens; ++green)
            for (int blue = 0; blue < CubeBlues; ++blue)
                palette.push_back({CubeChannel(red, CubeReds), CubeChannel(green, CubeGreens),
                                   CubeChannel(blue, CubeBlues)});
    return palette;
}

// The position of the nearest cube colour in CubePalette, computed without a search. For (255,
// 128, 0) the levels are 5, 3 and 0, which gives (5 * 7 + 3) * 6 + 0 = 228. The largest result is
// 251, so the cast to a byte loses nothing.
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
            // The top byte is forced to opaque so that it cannot make two entries of one colour.
            const QRgb pixel = row[x] | 0xFF000000u;
            auto found = indexOf.constFind(pixel);
            if (found == indexOf.constEnd()) {
                // Tested before the insertion: 256 colours pass and the 257th ends the attempt,
                // which also keeps the new index, the map's size before the insertion, within a
                // byte. The indexed picture is then left half filled and must be dropped.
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

// Maps each pixel on its own, without dithering. The palette holds all 252 cube colours even when
// the picture touches few of them.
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
    // The conversion drops the alpha channel and guarantees four bytes per pixel, which the row
    // casts in IndexExactly and IndexToCube depend on.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    TIndexedPicture indexed;
    if (IndexExactly(rgb, indexed)) return indexed;
    // Starts from a fresh result, because the failed exact attempt has left colours and indices
    // behind in the other one.
    return IndexToCube(rgb);
}

// giflib wants a power of two from 2 to 256 entries.
int PaletteSizeFor(std::size_t colours) {
    // Starting at 2 covers palettes of one colour. 5 colours need 8 entries, and the 252 of the
    // cube need 256.
    int size = 2;
    while (static_cast<std::size_t>(size) < colours) size *= 2;
    return size;
}

// The output callback of giflib. UserData is the byte array given to EGifOpen, which must
// therefore outlive the GIF handle. Returning the full length tells giflib that the write
// succeeded.
int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    return length;
}

// Closes the handle on the early returns, where the result no longer matters. The successful path
// releases the handle first and closes it by hand, so that it can check the error and the handle
// is not closed twice.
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
    // Palette entries have no alpha, so the wanted colour is compared as if opaque. The first
    // match wins.
    for (std::size_t index = 0; index < palette.size(); ++index)
        if (qRgb(palette[index].Red, palette[index].Green, palette[index].Blue) == (color | 0xFF000000u))
            return static_cast<int>(index);
    return -1;
}

// Packs the control values into the four bytes of the extension. It applies to the image that
// follows, so it has to be written before that image's descriptor.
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
    // The padding is black and no pixel refers to it; it serves to bring the table to a size
    // giflib accepts.
    colours.resize(static_cast<std::size_t>(PaletteSizeFor(colours.size())), GifColorType{0, 0, 0});
    const std::unique_ptr<ColorMapObject, TColorMapFree> map(
        GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
    if (!map) return false;
    if (EGifPutScreenDesc(gif, width, height, map->BitsPerPixel, 0, map.get()) == GIF_ERROR) return false;
    if (transparentIndex >= 0 && !PutTransparentIndex(gif, transparentIndex)) return false;
    // No local table is given, so the frame uses the global one from the screen descriptor.
    if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_ERROR) return false;
    for (int y = 0; y < height; ++y) {
        // EGifPutLine takes a pointer to non-const, hence the cast. The offset is widened before
        // the multiplication so that a large picture does not overflow an int.
        auto* row = const_cast<GifByteType*>(indexed.Indices.data() + static_cast<std::size_t>(y) * width);
        if (EGifPutLine(gif, row, width) == GIF_ERROR) return false;
    }
    return true;
}

}  // namespace

QByteArray EncodeGif(const QImage& picture, std::optional<QRgb> transparentColor) {
    if (picture.isNull()) return {};
    const TIndexedPicture indexed = IndexPicture(picture);
    // Looked up in the finished palette; a colour it lacks gives -1, and the file then gets no
    // control block.
    const int transparentIndex = transparentColor ? PaletteIndexOf(indexed.Palette, *transparentColor) : -1;
    QByteArray bytes;
    int error = 0;
    // The byte array is declared before the handle and so destroyed after it: closing on an early
    // return still writes into a live array.
    std::unique_ptr<GifFileType, TGifWriterCloser> gif(EGifOpen(&bytes, &AppendToBuffer, &error));
    if (!gif) return {};
    // A graphic control block needs the GIF89a header.
    if (transparentIndex >= 0) EGifSetGifVersion(gif.get(), true);
    if (!WriteIndexed(gif.get(), indexed, picture.width(), picture.height(), transparentIndex)) return {};
    // Closing writes the trailer; a failure there leaves no usable file.
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) return {};
    return bytes;
}

namespace {

// Burkes error diffusion: the error of a pixel goes 8/32 and 4/32 to the next two on its row,
// and 2, 4, 8, 4, 2 (/32) to the five below it.
struct TDiffusionRows {
    // Two spare cells on each side of the row let Spread write past both edges without a test. For
    // the last pixel, x = width - 1, the farthest cell is width + 3, the last of the width + 4.
    explicit TDiffusionRows(int width) : Current(3 * (width + 4)), Below(3 * (width + 4)) {}
    std::vector<int> Current;  // per pixel (offset by 2) and channel: the error carried so far
    std::vector<int> Below;

    // Hands the error of pixel x to its neighbours, channel by channel. Each share is cut towards
    // zero, so small remainders are lost: an error of 32 is passed on whole, but one of 10 gives 2
    // and 1 on the row and 0, 1, 2, 1, 0 below, 7 in all.
    void Spread(int x, const int error[3]) {
        static constexpr int RowWeights[] = {8, 4};
        static constexpr int BelowWeights[] = {2, 4, 8, 4, 2};
        for (int channel = 0; channel < 3; ++channel) {
            for (int step = 0; step < 2; ++step)
                Current[3 * (x + 3 + step) + channel] += error[channel] * RowWeights[step] / 32;
            // Cell x + 2 is the pixel directly below, so steps 0 to 4 run from two pixels left of
            // it to two pixels right.
            for (int step = 0; step < 5; ++step)
                Below[3 * (x + step) + channel] += error[channel] * BelowWeights[step] / 32;
        }
    }
    // Must follow each finished row. The sums gathered below become the current ones, and the
    // other buffer is cleared for reuse, since old errors left in it would be added again.
    void NextRow() {
        Current.swap(Below);
        std::fill(Below.begin(), Below.end(), 0);
    }
};

// 252, which is also the index of the slot after the cube; it leaves room for the transparent
// colour within a byte index.
constexpr int CubeSize = CubeReds * CubeGreens * CubeBlues;

// The frame's pixels as indices of the cube with error diffusion; the transparent colour, where
// a pixel has it exactly, takes the slot after the cube.
std::vector<GifByteType> DitherToCube(const QImage& frame, std::optional<QRgb> transparentColor) {
    const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
    std::vector<GifByteType> indices;
    indices.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    const std::vector<GifColorType> cube = CubePalette();
    TDiffusionRows rows(rgb.width());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Both colours are compared as opaque. Such a pixel neither takes up the error carried
            // to it nor spreads one, so the error that reached it ends here.
            if (transparentColor && (line[x] | 0xFF000000u) == (*transparentColor | 0xFF000000u)) {
                indices.push_back(static_cast<GifByteType>(CubeSize));
                continue;
            }
            const int* carried = &rows.Current[3 * (x + 2)];
            // Clamping keeps the sum in the range CubeLevel expects, and as the error is measured
            // from the clamped value, the part beyond it is dropped. On a first row of red 130,
            // the first pixel takes 153 with error -23 and passes on -23 * 8 / 32 = -5; the next
            // wants 125 and takes 102.
            const int wanted[3] = {std::clamp(qRed(line[x]) + carried[0], 0, 255),
                                   std::clamp(qGreen(line[x]) + carried[1], 0, 255),
                                   std::clamp(qBlue(line[x]) + carried[2], 0, 255)};
            const GifByteType index = CubeIndex(qRgb(wanted[0], wanted[1], wanted[2]));
            const GifColorType& chosen = cube[index];
            const int error[3] = {wanted[0] - chosen.Red, wanted[1] - chosen.Green, wanted[2] - chosen.Blue};
            rows.Spread(x, error);
            indices.push_back(index);
        }
        rows.NextRow();
    }
    return indices;
}

// The cube and, with a transparent colour, its slot.
std::vector<GifColorType> AnimationPalette(std::optional<QRgb> transparentColor) {
    std::vector<GifColorType> palette = CubePalette();
    // Appended last so that it lands at index CubeSize, the value DitherToCube writes for
    // transparent pixels.
    if (transparentColor)
        palette.push_back({static_cast<GifByteType>(qRed(*transparentColor)),
                           static_cast<GifByteType>(qGreen(*transparentColor)),
                           static_cast<GifByteType>(qBlue(*transparentColor))});
    return palette;
}

// The palette cut to the colours the frame uses, its indices renumbered in step.
TIndexedPicture PackPalette(const std::vector<GifColorType>& palette, std::vector<GifByteType> indices) {
    std::array<int, MaxPaletteSize> newIndex;
    newIndex.fill(-1);
    TIndexedPicture packed;
    // Entries are kept in the order the pixels first use them: indices 228, 0, 228 become 0, 1, 0
    // with a palette of two colours.
    for (GifByteType& index : indices) {
        if (newIndex[index] < 0) {
            newIndex[index] = static_cast<int>(packed.Palette.size());
            packed.Palette.push_back(palette[index]);
        }
        index = static_cast<GifByteType>(newIndex[index]);
    }
    packed.Indices = std::move(indices);
    return packed;
}

using TColorMap = std::unique_ptr<ColorMapObject, TColorMapFree>;

// Taken by value so that the padding does not touch the caller's palette. The result is null when
// giflib cannot make the table.
TColorMap MakeColorMap(std::vector<GifColorType> colours) {
    colours.resize(static_cast<std::size_t>(PaletteSizeFor(colours.size())), GifColorType{0, 0, 0});
    return TColorMap(GifMakeMapObject(static_cast<int>(colours.size()), colours.data()));
}

// The application block that makes viewers loop the animation for ever (count 0).
bool PutEndlessLoop(GifFileType* gif) {
    // The literal's closing zero is not part of the block, hence the length of 11 given below.
    static const GifByteType application[] = "NETSCAPE2.0";
    static const GifByteType loop[] = {1, 0, 0};
    // The leader, both blocks and the trailer form one extension and must be written in this
    // order; the chain stops at the first failure.
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, 11, application) != GIF_ERROR &&
           EGifPutExtensionBlock(gif, 3, loop) != GIF_ERROR && EGifPutExtensionTrailer(gif) != GIF_ERROR;
}

bool PutFrameControl(GifFileType* gif, const TGifAnimation& animation, int transparentIndex) {
    GraphicsControlBlock control{};
    control.DelayTime = animation.DelayHundredths;
    // With transparency, each frame's pixels are taken away again when it ends; otherwise the
    // earlier frame would show through the holes of the next. Without it every frame covers the
    // whole canvas and nothing needs restoring.
    control.DisposalMode = transparentIndex >= 0 ? DISPOSE_PREVIOUS : DISPOSAL_UNSPECIFIED;
    control.TransparentColor = transparentIndex >= 0 ? transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const std::size_t length = EGifGCBToExtension(&control, extension);
    return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_ERROR;
}

// One frame at the animation's size; frames of another size are scaled to it.
struct TAnimationFrame {
    TIndexedPicture Picture;  // its own palette; empty when it uses the global one
    int TransparentIndex = -1;
};

TAnimationFrame PrepareFrame(const QImage& source, QSize size, const TGifAnimation& animation) {
    // Qt's default scaling ignores the aspect ratio and does not blend pixels, so those of the
    // transparent colour still match it exactly afterwards.
    const QImage frame = source.size() == size ? source : source.scaled(size);
    std::vector<GifByteType> indices = DitherToCube(frame, animation.TransparentColor);
    const std::vector<GifColorType> palette = AnimationPalette(animation.TransparentColor);
    TAnimationFrame prepared;
    // SinglePalette wins over Packed. The indices then refer to the full shared palette, and the
    // frame's own stays empty.
    if (animation.SinglePalette) prepared.Picture.Indices = std::move(indices);
    else if (animation.Packed) prepared.Picture = PackPalette(palette, std::move(indices));
    else prepared.Picture = {palette, std::move(indices)};
    if (!animation.TransparentColor) return prepared;
    // Unpacked palettes keep the transparent slot at its fixed place. Packing renumbers the
    // entries, so there the index is looked up by colour and is -1 when the frame's palette lacks
    // it.
    if (animation.SinglePalette || !animation.Packed) prepared.TransparentIndex = CubeSize;
    else prepared.TransparentIndex = PaletteIndexOf(prepared.Picture.Palette, *animation.TransparentColor);
    return prepared;
}

// Writes one frame in the order the format needs: control block, image descriptor with its table,
// rows. The indices must hold size.width() * size.height() entries.
bool PutFrame(GifFileType* gif, const TAnimationFrame& frame, QSize size, const TGifAnimation& animation,
              bool useGlobalMap) {
    if (!PutFrameControl(gif, animation, frame.TransparentIndex)) return false;
    // Stays null with a global table, which tells giflib to write no table for this frame.
    TColorMap local;
    if (!useGlobalMap) {
        local = MakeColorMap(frame.Picture.Palette);
        if (!local) return false;
    }
    if (EGifPutImageDesc(gif, 0, 0, size.width(), size.height(), false, local.get()) == GIF_ERROR) return false;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = const_cast<GifByteType*>(frame.Picture.Indices.data() + static_cast<std::size_t>(y) * size.width());
        if (EGifPutLine(gif, row, size.width()) == GIF_ERROR) return false;
    }
    return true;
}

}  // namespace

QByteArray EncodeAnimatedGif(int frameCount, const std::function<QImage(int index)>& frame,
                             const TGifAnimation& animation) {
    if (frameCount <= 0) return {};
    const QImage first = frame(0);
    if (first.isNull()) return {};
    const QSize size = first.size();
    // Prepared before the file is opened, because the screen descriptor needs the size and, for a
    // lone packed frame, its palette.
    TAnimationFrame prepared = PrepareFrame(first, size, animation);
    // A lone packed frame lends its table to the whole file.
    const bool globalFromFrame = frameCount == 1 && animation.Packed && !animation.SinglePalette;
    TColorMap global;
    if (animation.SinglePalette) global = MakeColorMap(AnimationPalette(animation.TransparentColor));
    else if (globalFromFrame) global = MakeColorMap(prepared.Picture.Palette);
    QByteArray bytes;
    int error = 0;
    std::unique_ptr<GifFileType, TGifWriterCloser> gif(EGifOpen(&bytes, &AppendToBuffer, &error));
    if (!gif) return {};
    EGifSetGifVersion(gif.get(), true);
    // Without a global table the descriptor states 8 bits, enough for any table a frame may bring.
    const int bitsPerPixel = global ? global->BitsPerPixel : 8;
    if (EGifPutScreenDesc(gif.get(), size.width(), size.height(), bitsPerPixel, 0, global.get()) == GIF_ERROR)
        return {};
    if (!PutEndlessLoop(gif.get())) return {};
    for (int index = 0; index < frameCount; ++index) {
        // Frame 0 is already prepared, so the source is asked once for each index, in rising
        // order.
        if (index > 0) {
            const QImage next = frame(index);
            if (next.isNull()) return {};
            prepared = PrepareFrame(next, size, animation);
        }
        if (!PutFrame(gif.get(), prepared, size, animation, global != nullptr)) return {};
    }
    if (EGifCloseFile(gif.release(), &error) == GIF_ERROR) return {};
    return bytes;
}

}  // namespace tavomir
