// TIFF files through libtiff, kept in memory: reading any TIFF libtiff can turn into RGBA, and
// writing RGB or CMYK pages with LZW and the horizontal predictor, or 4- and 8-bit palette pages.
#include <tiffio.h>

#include <QBuffer>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/CmykInks.h"
#include "platform/ImageReaders.h"
#include "platform/ImageWriters.h"
#include "platform/PalettePictures.h"

namespace tavomir {

namespace {

// The unpacked size aimed at for one strip, counted at three bytes a pixel; CMYK strips come out
// up to a third larger.
constexpr int StripBytes = 262144;

// libtiff's file procedures over a QBuffer, so that TIFF bytes are read and written in memory.
tmsize_t ReadProc(thandle_t handle, void* data, tmsize_t size) {
    return static_cast<tmsize_t>(static_cast<QBuffer*>(handle)->read(static_cast<char*>(data), size));
}
tmsize_t WriteProc(thandle_t handle, void* data, tmsize_t size) {
    return static_cast<tmsize_t>(static_cast<QBuffer*>(handle)->write(static_cast<const char*>(data), size));
}
// Returns the new position from the start of the buffer, or -1 cast to the unsigned offset type on
// failure.
toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
    auto* buffer = static_cast<QBuffer*>(handle);
    // The offset arrives unsigned; as a signed number, a step backwards becomes negative again and
    // can be added to the position.
    qint64 position = qint64(offset);
    if (whence == SEEK_CUR) position += buffer->pos();
    else if (whence == SEEK_END) position += buffer->size();
    if (position < 0) return toff_t(-1);
    // Writers seek past the end to leave room; the gap is filled with zeros.
    if (position > buffer->size() && buffer->openMode() & QIODevice::WriteOnly)
        buffer->buffer().append(QByteArray(position - buffer->size(), '\0'));
    return buffer->seek(position) ? toff_t(position) : toff_t(-1);
}
// The QBuffer belongs to the function that opened it, so closing the TIFF leaves the buffer and
// its bytes in place.
int CloseProc(thandle_t) { return 0; }
toff_t SizeProc(thandle_t handle) { return toff_t(static_cast<QBuffer*>(handle)->size()); }
// Zero declines the mapping, so libtiff fetches the data through ReadProc.
int MapProc(thandle_t, void**, toff_t*) { return 0; }
void UnmapProc(thandle_t, void*, toff_t) {}

// TIFFClose may still use the buffer, so the QBuffer must outlive the TTiff. The functions below
// declare the buffer first for that reason.
struct TTiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TTiff = std::unique_ptr<TIFF, TTiffCloser>;

// "memory" is only the name libtiff uses in its messages. The "m" in the reading mode "rm" turns
// memory mapping off.
TTiff OpenTiff(QBuffer& buffer, const char* mode) {
    return TTiff(TIFFClientOpen("memory", mode, &buffer, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc, MapProc,
                                UnmapProc));
}

// libtiff's warnings and errors would go to the console: the callers report failures themselves.
void Quiet(const char*, const char*, va_list) {}

// The handlers are global to libtiff, so this silences every use of the library through them, not
// just the next file.
void SilenceLibtiff() {
    TIFFSetErrorHandler(Quiet);
    TIFFSetWarningHandler(Quiet);
}

int ResolutionDpi(TIFF* tiff, ttag_t tag) {
    float resolution = 0;
    std::uint16_t unit = RESUNIT_INCH;
    // Written as a negated range so that a NaN, which fails every comparison, is turned away too.
    if (!TIFFGetField(tiff, tag, &resolution) || !(resolution > 0 && resolution < 1e6f)) return 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_CENTIMETER) resolution *= 2.54f;
    else if (unit != RESUNIT_INCH) return 0;
    return static_cast<int>(resolution + 0.5f);
}

// How a page's pixels are stored: 3 samples of RGB, 4 inks, or one palette index of 4 or 8 bits.
struct TTiffPage {
    bool Cmyk = false;
    int PaletteBits = 0;  // 0: no palette
    int Samples() const { return Cmyk ? 4 : PaletteBits > 0 ? 1 : 3; }
    int BitsPerSample() const { return PaletteBits > 0 ? PaletteBits : 8; }
    std::size_t RowBytes(int width) const {
        // Rounded up to whole bytes: 5 pixels of 4 bits are 20 bits, and (20 + 7) / 8 gives 3
        // bytes.
        return (std::size_t(width) * std::size_t(Samples() * BitsPerSample()) + 7) / 8;
    }
};

TTiffPage LayoutOf(const TTiffOptions& options) {
    // CMYK wins over a palette depth, and any depth other than 4 or 8 falls back to RGB.
    const bool palette = !options.Cmyk && (options.BitsPerPixel == 4 || options.BitsPerPixel == 8);
    return {options.Cmyk, palette ? options.BitsPerPixel : 0};
}

// The colour map of a palette page: 2^bits entries a channel, 16 bits each, unused ones black.
void WriteColorMap(TIFF* tiff, const QList<QRgb>& palette, int bits) {
    const std::size_t entries = std::size_t(1) << bits;
    std::vector<std::uint16_t> red(entries, 0), green(entries, 0), blue(entries, 0);
    // Colours beyond the map's size are left out, and a shorter palette leaves the remaining
    // entries at zero.
    for (std::size_t index = 0; index < entries && index < std::size_t(palette.size()); ++index) {
        const QRgb color = palette[qsizetype(index)];
        // Multiplying by 257 repeats the byte in both halves, so the full range is reached: 255
        // becomes 65535 and 128 becomes 32896.
        red[index] = std::uint16_t(qRed(color) * 257);
        green[index] = std::uint16_t(qGreen(color) * 257);
        blue[index] = std::uint16_t(qBlue(color) * 257);
    }
    TIFFSetField(tiff, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
}

// These tags fix how the strips are encoded, so they must be set before the page's first strip is
// written.
void WriteTags(TIFF* tiff, const QImage& picture, const TTiffOptions& options, const TTiffPage& layout) {
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, std::uint32_t(picture.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, std::uint32_t(picture.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, layout.BitsPerSample());
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, layout.Samples());
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // The compression has to come before the predictor: libtiff knows the predictor tag only once
    // the LZW codec is chosen.
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    // Differences of palette indices say nothing about the picture: those rows are kept as they are.
    TIFFSetField(tiff, TIFFTAG_PREDICTOR, layout.PaletteBits > 0 ? PREDICTOR_NONE : PREDICTOR_HORIZONTAL);
    TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(options.Dpi));
    TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(options.Dpi));
    // WritePage cuts its strips with the same function and the same picture size; the two must
    // agree, or the strips would not match the tag.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, std::uint32_t(TiffRowsPerStrip(picture.width(), picture.height())));
    if (layout.Cmyk) {
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_SEPARATED);
        TIFFSetField(tiff, TIFFTAG_INKSET, INKSET_CMYK);
        TIFFSetField(tiff, TIFFTAG_NUMBEROFINKS, 4);
    } else if (layout.PaletteBits > 0) {
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
        WriteColorMap(tiff, picture.colorTable(), layout.PaletteBits);
    } else {
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    }
    // A profile is embedded only when it suits the page's colour components. Palette pages count
    // as three, because their colour map holds RGB.
    if (!options.IccProfile.isEmpty() && ProfileFitsComponents(options.IccProfile, layout.Cmyk ? 4 : 3))
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, std::uint32_t(options.IccProfile.size()), options.IccProfile.constData());
}

// Fills one row of layout.RowBytes(width) bytes at out. The picture must come from PagePicture
// with the same layout, since the scan line is read as index bytes or as QRgb values accordingly.
void PackRow(const QImage& picture, int y, const TTiffPage& layout, const TCmykInks& inks, std::uint8_t* out) {
    if (layout.PaletteBits == 8) {
        // Only the width is copied, because QImage may pad its scan lines beyond it.
        std::memcpy(out, picture.constScanLine(y), std::size_t(picture.width()));
        return;
    }
    if (layout.PaletteBits == 4) {
        const uchar* indices = picture.constScanLine(y);
        // The indices are merged in with OR and the strip buffer is reused, so old bits must be
        // cleared first.
        std::memset(out, 0, layout.RowBytes(picture.width()));
        // The even pixel takes the high half of the byte: the indices 3, 10, 5 become 0x3A, 0x50.
        for (int x = 0; x < picture.width(); ++x) out[x / 2] |= std::uint8_t((indices[x] & 0x0F) << (x % 2 == 0 ? 4 : 0));
        return;
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    if (layout.Cmyk) {
        inks.Convert(pixels, picture.width(), out);
        return;
    }
    for (int x = 0; x < picture.width(); ++x) {
        *out++ = std::uint8_t(qRed(pixels[x]));
        *out++ = std::uint8_t(qGreen(pixels[x]));
        *out++ = std::uint8_t(qBlue(pixels[x]));
    }
}

// Brings any source format to the one PackRow reads: palette indices, or 32-bit pixels for both
// RGB and CMYK.
QImage PagePicture(const QImage& source, const TTiffPage& layout) {
    if (layout.PaletteBits > 0) return PalettePicture(source, layout.PaletteBits);
    return source.convertToFormat(QImage::Format_RGB32);
}

bool WritePage(TIFF* tiff, const QImage& source, const TTiffOptions& options, const TCmykInks& inks) {
    const TTiffPage layout = LayoutOf(options);
    const QImage picture = PagePicture(source, layout);
    WriteTags(tiff, picture, options, layout);
    const int rowsPerStrip = TiffRowsPerStrip(picture.width(), picture.height());
    const std::size_t rowBytes = layout.RowBytes(picture.width());
    std::vector<std::uint8_t> strip(rowBytes * std::size_t(rowsPerStrip));
    for (int first = 0, stripIndex = 0; first < picture.height(); first += rowsPerStrip, ++stripIndex) {
        // The last strip holds just the rows that remain. A 1000 by 200 picture has 262144 / 3000
        // = 87 rows a strip, so its strips hold 87, 87 and 26 rows.
        const int rows = std::min(rowsPerStrip, picture.height() - first);
        for (int row = 0; row < rows; ++row) PackRow(picture, first + row, layout, inks, strip.data() + rowBytes * std::size_t(row));
        if (TIFFWriteEncodedStrip(tiff, std::uint32_t(stripIndex), strip.data(), tmsize_t(rowBytes * std::size_t(rows))) < 0)
            return false;
    }
    return true;
}

}  // namespace

int TiffRowsPerStrip(int width, int height) {
    // A width of 0 would divide by zero, so the whole height is taken instead.
    const int rows = width > 0 ? StripBytes / (width * 3) : height;
    // At least one row even when a single row exceeds the target: a width of 100000 gives 262144 /
    // 300000 = 0, raised to 1. The inner max keeps the upper bound from falling below the lower
    // one when the height is 0.
    return std::clamp(rows, 1, std::max(1, height));
}

// Reads the first page's tags without decoding pixels. Bytes libtiff cannot open give an invalid
// QSize, while a missing tag leaves its side at 0.
QSize ReadTiffSize(const QByteArray& bytes) {
    SilenceLibtiff();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const TTiff tiff = OpenTiff(buffer, "rm");
    if (!tiff) return {};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    // The tags are unsigned 32-bit, so a width of 3000000000 is held at INT_MAX instead of turning
    // negative.
    return QSize(int(std::min<std::uint32_t>(width, INT_MAX)), int(std::min<std::uint32_t>(height, INT_MAX)));
}

// Decodes the first page only. Each early return hands back the result with no picture set.
TLoadedImage DecodeTiff(const QByteArray& bytes) {
    SilenceLibtiff();
    TLoadedImage loaded;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const TTiff tiff = OpenTiff(buffer, "rm");
    if (!tiff) return loaded;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    if (width == 0 || height == 0 || qint64(width) * qint64(height) > MaxImagePixels) return loaded;
    std::vector<std::uint32_t> raster(std::size_t(width) * std::size_t(height));
    // libtiff's raster normally begins with the bottom row; the orientation asked for here puts
    // the top row first, as QImage has it. The final 0 lets decoding carry on past errors where it
    // can.
    if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, raster.data(), ORIENTATION_TOPLEFT, 0)) return loaded;
    QImage picture(int(width), int(height), QImage::Format_ARGB32);
    if (picture.isNull()) return loaded;
    bool hasAlpha = false;
    for (int y = 0; y < int(height); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < int(width); ++x) {
            const std::uint32_t pixel = raster[std::size_t(y) * width + std::size_t(x)];
            // libtiff packs red in the lowest byte and QRgb packs blue there, so the channels are
            // taken apart and put together again: opaque red goes from 0xFF0000FF to 0xFFFF0000.
            row[x] = qRgba(int(TIFFGetR(pixel)), int(TIFFGetG(pixel)), int(TIFFGetB(pixel)), int(TIFFGetA(pixel)));
            // Judged by the pixels, not by the file's tags: an alpha channel that is 255
            // throughout counts as none.
            hasAlpha = hasAlpha || TIFFGetA(pixel) != 255;
        }
    }
    loaded.Picture = picture;
    loaded.HasAlpha = hasAlpha;
    loaded.DpiX = ResolutionDpi(tiff.get(), TIFFTAG_XRESOLUTION);
    loaded.DpiY = ResolutionDpi(tiff.get(), TIFFTAG_YRESOLUTION);
    return loaded;
}

// Asks for the pages one at a time in index order and writes each before asking for the next. If
// any page fails, the result is empty, not the pages written so far.
QByteArray EncodeMultipageTiff(int count, const std::function<QImage(int index)>& page, const TTiffOptions& options) {
    SilenceLibtiff();
    QBuffer buffer;
    // Opened for reading too, because libtiff goes back into the written bytes to link each page's
    // directory to the one before.
    buffer.open(QIODevice::ReadWrite);
    {
        // The inner block closes the TIFF before the buffer's bytes are returned, so whatever
        // libtiff writes on closing is included.
        const TTiff tiff = OpenTiff(buffer, "w");
        if (!tiff) return {};
        // Built once and shared by all pages; the profile is passed on only for CMYK output.
        const TCmykInks inks(options.Cmyk ? options.IccProfile : QByteArray());
        for (int index = 0; index < count; ++index) {
            const QImage picture = page(index);
            if (picture.isNull()) return {};
            if (count > 1) {
                TIFFSetField(tiff.get(), TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
                TIFFSetField(tiff.get(), TIFFTAG_PAGENUMBER, std::uint16_t(index + 1), std::uint16_t(count));
            }
            // TIFFWriteDirectory ends the page and starts an empty directory, which is why
            // WritePage sets every tag again for each page.
            if (!WritePage(tiff.get(), picture, options, inks) || !TIFFWriteDirectory(tiff.get())) return {};
        }
    }
    return buffer.data();
}

QByteArray EncodeTiff(const QImage& picture, const TTiffOptions& options) {
    if (picture.isNull()) return {};
    // With a count of 1, the page number tags are left out.
    return EncodeMultipageTiff(1, [&](int) { return picture; }, options);
}

}  // namespace tavomir
