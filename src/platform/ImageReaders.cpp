// The dispatch of image files to their readers, and the readers of BMP, PNG, GIF and WebP.
#include "platform/ImageReaders.h"

#define PNG_SKIP_SETJMP_CHECK
#include <gif_lib.h>
#include <png.h>
#include <webp/decode.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/FileReads.h"
#include "platform/ImageResolution.h"
#include "platform/ImageTypes.h"
#include "platform/PathEntries.h"

namespace tavomir {

namespace {

// Recognises the type of an image from its leading bytes and either reports the size its header
// claims or decodes it into a 32-bit picture with its type, alpha and, for some types, resolution.
// Files are read into memory first, and the readers work on those bytes. Each decoder here checks
// the claimed size against the pixel bound before it allocates or decodes the picture. Failure is
// reported by a null picture or an empty size, so callers must test for that.
constexpr qint64 ImageHeadBytes = qint64(1) << 20;

// Refuses zero and negative sizes, such as the -1 of an invalid QSize, as well as large ones. The
// product is taken in 64 bits: 65535 * 65535 would not fit a signed 32-bit int.
bool IsAcceptableSize(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width * height <= MaxImagePixels;
}

// A palette PNG keeps one transparent colour: the last entry with alpha 0. An opaque entry of the
// same colour would turn transparent with it wherever colours are keyed, so that entry's colour
// is moved by one step in each channel until no other entry shares it.
void MakeTransparentEntryUnique(std::vector<png_byte>& colormap, int entries) {
    // Each colormap entry is four bytes: red, green, blue, alpha. The loop has no break, so the
    // last entry with alpha 0 is the one kept.
    int transparent = -1;
    for (int entry = 0; entry < entries; ++entry)
        if (colormap[std::size_t(entry) * 4 + 3] == 0) transparent = entry;
    // Without a fully transparent entry the map stays as it is, partial alpha values included.
    if (transparent < 0) return;
    png_byte* own = &colormap[std::size_t(transparent) * 4];
    // Reads the entry's colour through the pointer, so each call sees the colour as last moved.
    const auto sharedByOther = [&] {
        for (int entry = 0; entry < entries; ++entry) {
            const png_byte* other = &colormap[std::size_t(entry) * 4];
            if (entry != transparent && std::memcmp(other, own, 3) == 0) return true;
        }
        return false;
    };
    // The bytes wrap, so (255, 10, 10) moves to (0, 11, 11). The 256 steps pass through 256
    // different colours, and a palette has at most 255 other entries, so a free colour is found.
    for (int step = 0; step < 256 && sharedByOther(); ++step)
        for (int channel = 0; channel < 3; ++channel) own[channel] = png_byte(own[channel] + 1);
    // From here alpha is all or nothing: other entries with alpha 0 or a partial alpha become
    // opaque.
    for (int entry = 0; entry < entries; ++entry)
        colormap[std::size_t(entry) * 4 + 3] = entry == transparent ? 0 : 255;
}

// Copies the pixels, so the caller still owns the source buffer and may free it afterwards.
// Building each pixel with qRgba makes the result independent of the machine's byte order. A
// picture that cannot be allocated comes back null.
QImage PictureFromRgba(const png_byte* rgba, int width, int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull()) return picture;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const png_byte* source = rgba + std::size_t(y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x, source += 4) row[x] = qRgba(source[0], source[1], source[2], source[3]);
    }
    return picture;
}

// Looks up each index without a range test, so the colormap must have four bytes for every index
// that can occur; DecodePng pads it for this.
QImage PictureFromIndices(const png_byte* indices, const std::vector<png_byte>& colormap, int width,
                          int height) {
    QImage picture(width, height, QImage::Format_ARGB32);
    if (picture.isNull()) return picture;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const png_byte* entry = &colormap[std::size_t(indices[std::size_t(y) * std::size_t(width) + x]) * 4];
            row[x] = qRgba(entry[0], entry[1], entry[2], entry[3]);
        }
    }
    return picture;
}

void SetDpi(TLoadedImage& loaded, TImageDpi dpi) {
    loaded.DpiX = dpi.X;
    loaded.DpiY = dpi.Y;
}

// GIF files are read record by record, so that a frame claiming more pixels than the bound is
// refused before its memory is taken; only the first frame is read.
int ReadGifBytes(GifFileType* gif, GifByteType* out, int length) {
    // At the end of the data this returns fewer bytes than asked for, which giflib treats as a
    // failed read.
    auto* buffer = static_cast<QBuffer*>(gif->UserData);
    return static_cast<int>(buffer->read(reinterpret_cast<char*>(out), length));
}

struct TGifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

// Pixel indices run from 0 to 255, so this value matches none of them.
constexpr int NoTransparentIndex = -1;

// The transparent index of a graphic control extension; the extension's blocks are consumed.
bool ReadGifExtension(GifFileType* gif, int& transparentIndex) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    // The first byte of a block is its length and the data starts at block[1], where the lowest
    // bit says whether block[4] holds a transparent index. Shorter blocks and other extensions
    // leave the caller's index as it was.
    if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 && (block[1] & 1))
        transparentIndex = block[4];
    // All remaining blocks have to be read, even when they are of no interest; otherwise the next
    // record would be looked for in the middle of this one.
    while (block)
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    return true;
}

// The frame's rows in file order: interlaced frames store every 8th row first, then the 4th,
// the 2nd and the rest.
std::vector<int> GifRowOrder(int height, bool interlaced) {
    std::vector<int> order;
    if (!interlaced) {
        for (int row = 0; row < height; ++row) order.push_back(row);
        return order;
    }
    // One start and one step per pass. A frame of 10 rows comes as 0, 8, then 4, then 2, 6, then
    // 1, 3, 5, 7, 9.
    constexpr int starts[] = {0, 4, 2, 1};
    constexpr int steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int row = starts[pass]; row < height; row += steps[pass]) order.push_back(row);
    return order;
}

// Draws the frame at its offset on the picture, which has the size of the GIF's screen and may be
// larger or smaller than the frame. On false the picture may be unfilled or half drawn and must
// not be used.
bool ReadGifFrame(GifFileType* gif, int transparentIndex, QImage& picture) {
    if (DGifGetImageDesc(gif) != GIF_OK) return false;
    const GifImageDesc& desc = gif->Image;
    // The frame has its own size, separate from the screen's, so it is checked again before a row
    // buffer and the row order are made from it.
    if (!IsAcceptableSize(desc.Width, desc.Height)) return false;
    // The frame's own colour table goes before the file's global one.
    const ColorMapObject* colors = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!colors) return false;
    std::vector<GifPixelType> line(std::size_t(desc.Width));
    // The screen is cleared once the frame's first row has come: a small file whose frame data
    // is missing leaves the memory of a large screen untouched.
    bool cleared = false;
    for (int y : GifRowOrder(desc.Height, desc.Interlace)) {
        if (DGifGetLine(gif, line.data(), desc.Width) != GIF_OK) return false;
        if (!std::exchange(cleared, true)) picture.fill(Qt::transparent);
        const int screenY = desc.Top + y;
        // Tested after the row is decoded, not before: the rows form one compressed stream, and
        // skipping the read would shift all the later rows.
        if (screenY < 0 || screenY >= picture.height()) continue;
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(screenY));
        for (int x = 0; x < desc.Width; ++x) {
            const int screenX = desc.Left + x;
            const int index = line[std::size_t(x)];
            // Transparent pixels and indices beyond the colour table leave the cleared pixel in
            // place; pixels outside the screen are dropped.
            if (screenX < 0 || screenX >= picture.width() || index == transparentIndex || index >= colors->ColorCount)
                continue;
            const GifColorType& color = colors->Colors[index];
            row[screenX] = qRgb(color.Red, color.Green, color.Blue);
        }
    }
    if (!cleared) picture.fill(Qt::transparent);
    return true;
}

// Whether any pixel of the screen stayed transparent.
bool HasTransparentPixel(const QImage& picture) {
    // ReadGifFrame leaves alpha at either 0 or 255, so testing for 0 is enough. Screen areas the
    // frame does not cover count as transparent too.
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(row[x]) == 0) return true;
    }
    return false;
}

QString ImageTypeOfBytes(const QByteArray& bytes) {
    // Cut to the shorter of the two lengths, since first() must not be asked for more bytes than
    // the view has.
    return DetectImageTypeOfBytes(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), ImageSignatureBytes)));
}

// Sizes beyond an int are capped instead of wrapping to negative: a width of 3000000000 becomes
// 2147483647 and still counts as a size, a very large one.
QSize SizeOrEmpty(qint64 width, qint64 height) {
    if (width <= 0 || height <= 0) return {};
    return QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)));
}

QSize ReadPngSize(const QByteArray& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), std::size_t(bytes.size()))) return {};
    const QSize size = SizeOrEmpty(image.width, image.height);
    // The read was begun and is not finished, so libpng's state has to be released here.
    png_image_free(&image);
    return size;
}

QSize ReadGifSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    int error = 0;
    // Opening reads the header and the screen descriptor, which is all the size needs; no frame is
    // decoded. The buffer is declared first so that it outlives the handle.
    const std::unique_ptr<GifFileType, TGifCloser> gif(DGifOpen(&buffer, ReadGifBytes, &error));
    return gif ? SizeOrEmpty(gif->SWidth, gif->SHeight) : QSize();
}

QSize ReadWebpSize(const QByteArray& bytes) {
    WebPBitstreamFeatures features{};
    // Parses the header without decoding any pixels.
    if (WebPGetFeatures(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()),
                        &features) != VP8_STATUS_OK)
        return {};
    return SizeOrEmpty(features.width, features.height);
}

QSize ReadBmpSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Asks for the size alone, without reading the pixels; a header Qt cannot read gives an
    // invalid size, which also counts as empty.
    return QImageReader(&buffer, "bmp").size();
}

}  // namespace

TLoadedImage DecodeBmp(const QByteArray& bytes) {
    TLoadedImage loaded;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // The size comes from the header, so a picture over the bound is refused before Qt allocates
    // it.
    const QSize size = reader.size();
    if (!IsAcceptableSize(size.width(), size.height())) return loaded;
    const QImage read = reader.read();
    if (read.isNull()) return loaded;
    loaded.Picture = read.convertToFormat(QImage::Format_ARGB32);
    // Asked of the picture as read: the converted one is ARGB32, which has an alpha channel in
    // every case.
    loaded.HasAlpha = read.hasAlphaChannel();
    SetDpi(loaded, ReadBmpDpi(bytes));
    return loaded;
}

TLoadedImage DecodePng(const QByteArray& bytes) {
    TLoadedImage loaded;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.constData(), std::size_t(bytes.size()))) return loaded;
    if (!IsAcceptableSize(image.width, image.height)) {
        // Nothing else releases libpng's state on this path; on the later ones
        // png_image_finish_read does, whether it succeeds or fails.
        png_image_free(&image);
        return loaded;
    }
    // Both flags describe the file and must be taken before the format is replaced below with the
    // one wanted for the output.
    loaded.HasPalette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    loaded.HasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    const int width = int(image.width);
    const int height = int(image.height);
    if (loaded.HasPalette) {
        image.format = PNG_FORMAT_RGBA_COLORMAP;
        // Left unset: a file cut short fails before most of it is touched.
        const std::unique_ptr<png_byte[]> indices(new png_byte[std::size_t(width) * std::size_t(height)]);
        // The extra 4 * 256 bytes give every possible byte index an entry, so a pixel pointing
        // past the file's palette stays inside the vector and reads as opaque white. Index 255
        // ends at byte 1023.
        std::vector<png_byte> colormap(std::size_t(PNG_IMAGE_COLORMAP_SIZE(image)) + 4 * 256, 255);
        if (!png_image_finish_read(&image, nullptr, indices.get(), 0, colormap.data())) return loaded;
        // Needs the real number of entries from the finished read, as the padding is not part of
        // the palette.
        MakeTransparentEntryUnique(colormap, int(image.colormap_entries));
        loaded.Picture = PictureFromIndices(indices.get(), colormap, width, height);
    } else {
        // Straight into the picture, in the byte order of its 32-bit pixels, so that no second
        // copy of a large picture is made.
        QImage picture(width, height, QImage::Format_ARGB32);
        if (picture.isNull()) return loaded;
        image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
        // The stride is the picture's own, so the rows land where QImage expects them.
        if (!png_image_finish_read(&image, nullptr, picture.bits(), png_int_32(picture.bytesPerLine()), nullptr))
            return loaded;
        loaded.Picture = std::move(picture);
    }
    SetDpi(loaded, ReadPngDpi(bytes));
    return loaded;
}

TLoadedImage DecodeGif(const QByteArray& bytes) {
    TLoadedImage loaded;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    int error = 0;
    std::unique_ptr<GifFileType, TGifCloser> gif(DGifOpen(&buffer, ReadGifBytes, &error));
    // The screen size is checked before the picture is allocated; it may be far larger than the
    // frame.
    if (!gif || !IsAcceptableSize(gif->SWidth, gif->SHeight)) return loaded;
    QImage picture(gif->SWidth, gif->SHeight, QImage::Format_ARGB32);
    if (picture.isNull()) return loaded;
    // Kept outside the loop because the control extension comes as a record of its own before the
    // frame it describes.
    int transparentIndex = NoTransparentIndex;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    // Walks the records up to the first frame and returns there. A file that ends without a frame
    // gives a null picture.
    do {
        if (DGifGetRecordType(gif.get(), &record) != GIF_OK) return loaded;
        if (record == EXTENSION_RECORD_TYPE && !ReadGifExtension(gif.get(), transparentIndex)) return loaded;
        if (record == IMAGE_DESC_RECORD_TYPE) {
            if (!ReadGifFrame(gif.get(), transparentIndex, picture)) return loaded;
            // Set once the whole frame has been read, so a file cut short does not deliver half a
            // picture.
            loaded.Picture = picture;
            loaded.HasAlpha = HasTransparentPixel(picture);
            return loaded;
        }
    } while (record != TERMINATE_RECORD_TYPE);
    return loaded;
}

TLoadedImage DecodeWebp(const QByteArray& bytes) {
    TLoadedImage loaded;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    WebPBitstreamFeatures features{};
    if (WebPGetFeatures(data, std::size_t(bytes.size()), &features) != VP8_STATUS_OK) return loaded;
    if (!IsAcceptableSize(features.width, features.height)) return loaded;
    int width = 0;
    int height = 0;
    // libwebp allocates this buffer. PictureFromRgba copies it, so WebPFree can release it right
    // after, even when the copy came back null.
    std::uint8_t* rgba = WebPDecodeRGBA(data, std::size_t(bytes.size()), &width, &height);
    if (!rgba) return loaded;
    loaded.Picture = PictureFromRgba(rgba, width, height);
    loaded.HasAlpha = features.has_alpha != 0;
    WebPFree(rgba);
    return loaded;
}

// The size as the header states it, not compared with the pixel bound. It also works on the first
// part of a file if the header lies within it; an unknown type gives an empty size.
QSize ClaimedImageSize(const QByteArray& bytes) {
    const QString type = ImageTypeOfBytes(bytes);
    if (type == u".png") return ReadPngSize(bytes);
    if (type == u".jpg") return ReadJpegSize(bytes);
    if (type == u".gif") return ReadGifSize(bytes);
    if (type == u".tif") return ReadTiffSize(bytes);
    if (type == u".webp") return ReadWebpSize(bytes);
    if (type == u".bmp") return ReadBmpSize(bytes);
    return {};
}

// The header is nearly always in the first bytes; a JPEG with large markers before its frame or
// a TIFF with its directory at the end is read whole.
QSize ClaimedImageFileSize(const QString& fileName) {
    if (!IsRegularFile(fileName)) return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(ImageHeadBytes);
    // An empty size is final when the head was already the whole file; otherwise the file is read
    // again from its start, in full.
    if (const QSize size = ClaimedImageSize(head); !size.isEmpty() || file.atEnd()) return size;
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName, MaxImageFileSize);
    return bytes ? ClaimedImageSize(*bytes) : QSize();
}

// The reader is chosen by the content, not by a file name, and jpegSpace matters to JPEG data
// alone.
TLoadedImage DecodeImage(const QByteArray& bytes, TJpegColorSpace jpegSpace) {
    const QString type = ImageTypeOfBytes(bytes);
    TLoadedImage loaded;
    if (type == u".bmp") loaded = DecodeBmp(bytes);
    else if (type == u".png") loaded = DecodePng(bytes);
    else if (type == u".jpg") loaded = DecodeJpeg(bytes, jpegSpace);
    else if (type == u".gif") loaded = DecodeGif(bytes);
    else if (type == u".tif") loaded = DecodeTiff(bytes);
    else if (type == u".webp") loaded = DecodeWebp(bytes);
    // Set after the decoder has run, because its result replaces the whole structure. A known type
    // whose decoding failed thus still has its type, with a null picture.
    loaded.Type = type;
    return loaded;
}

// A path that is not a regular file, or one that cannot be read, gives a default result without a
// type, unlike a file that was read but not decoded.
TLoadedImage LoadImageFile(const QString& fileName, TJpegColorSpace jpegSpace) {
    if (!IsRegularFile(fileName)) return {};
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName, MaxImageFileSize);
    if (!bytes) return {};
    return DecodeImage(*bytes, jpegSpace);
}

}  // namespace tavomir
