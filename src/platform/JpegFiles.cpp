// JPEG files through libjpeg-turbo: decoding with a forced colour space, CMYK and YCCK files
// (Adobe's inverted inks) included, and encoding with a quality, a colour space, a density and
// an ICC profile.
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/CmykInks.h"
#include "platform/FileReads.h"
#include "platform/ImageReaders.h"
#include "platform/ImageResolution.h"
#include "platform/ImageWriters.h"
#include "platform/PixelBudget.h"

namespace tavomir {

namespace {

// libjpeg reports errors through a callback that must not return: it jumps back to the caller.
struct TJpegError {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
};

void JumpOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<TJpegError*>(info->err)->Jump, 1); }
void IgnoreMessage(j_common_ptr) {}

// Data that ends before the picture or its scan does is an error, not a warning: libjpeg would
// go on making up the missing blocks, which for a small file that claims a huge picture takes
// seconds and the whole picture's memory for nothing. Other damage stays a warning.
void StopAtEndOfData(j_common_ptr info, int level) {
    const int code = info->err->msg_code;
    if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) info->err->error_exit(info);
}

void SetErrorHandler(TJpegError& error) {
    jpeg_std_error(&error.Manager);
    error.Manager.error_exit = JumpOnError;
    error.Manager.output_message = IgnoreMessage;
    error.Manager.emit_message = StopAtEndOfData;
}

J_COLOR_SPACE ForcedSpace(TJpegColorSpace space, J_COLOR_SPACE detected) {
    switch (space) {
        case TJpegColorSpace::Gray: return JCS_GRAYSCALE;
        case TJpegColorSpace::Rgb: return JCS_RGB;
        case TJpegColorSpace::Cmyk: return JCS_CMYK;
        case TJpegColorSpace::YCbCr: return JCS_YCbCr;
        case TJpegColorSpace::YCbCrK:
        case TJpegColorSpace::Ycck: return JCS_YCCK;
        default: return detected;
    }
}

// One decoded row into the picture: grey and RGB as they are, CMYK from its inks (inverted
// when the file carries Adobe's marker, as Adobe writes them).
void StoreRow(const std::uint8_t* samples, int components, bool invertedInks, QRgb* row, int width) {
    for (int x = 0; x < width; ++x, samples += components) {
        if (components == 1) {
            row[x] = qRgb(samples[0], samples[0], samples[0]);
        } else if (components == 3) {
            row[x] = qRgb(samples[0], samples[1], samples[2]);
        } else {
            // The inverse of the inks our writer and the design's colour conversion give: a
            // channel is what the colour's ink and black leave of full light.
            int ink[4];
            for (int channel = 0; channel < 4; ++channel)
                ink[channel] = invertedInks ? 255 - samples[channel] : samples[channel];
            const auto light = [&](int channel) { return std::max(0, 255 - ink[channel] - ink[3]); };
            row[x] = qRgb(light(0), light(1), light(2));
        }
    }
}

// The decompressor with our error handler, reading the bytes. Called right after setjmp.
void StartDecompressor(jpeg_decompress_struct& info, const QByteArray& bytes) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<unsigned long>(bytes.size()));
}

void AttachErrorHandler(jpeg_decompress_struct& info, TJpegError& error) {
    info.err = &error.Manager;
    SetErrorHandler(error);
}

// A progressive file may hold any number of scans, each a pass over the whole picture: encoders
// write about ten, while thousands would keep the decoder busy for minutes.
constexpr int MaxJpegScans = 100;
// The decoder's own memory (a progressive file keeps every coefficient of the picture): enough
// for a picture of the bitmap budget with three full-resolution components, and not more.
constexpr long MaxJpegWorkMemory = long(MaxBitmapPixels) * 3 * long(sizeof(JCOEF)) + (long(64) << 20);

void StopAfterScanLimit(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number > MaxJpegScans) common->err->error_exit(common);
}

struct TDecodeState {
    jpeg_decompress_struct Info{};
    TJpegError Error{};
    jpeg_progress_mgr Progress{};
    QImage Picture;
    std::vector<std::uint8_t> Row;
};

// Set after the decompressor is created, which clears its fields.
void BoundDecoder(TDecodeState& state) {
    state.Progress.progress_monitor = StopAfterScanLimit;
    state.Info.progress = &state.Progress;
    state.Info.mem->max_memory_to_use = MaxJpegWorkMemory;
}

// Kept free of objects with destructors: a decoding error jumps back into it.
bool RunDecoder(TDecodeState& state, const QByteArray& bytes, TJpegColorSpace space) {
    jpeg_decompress_struct& info = state.Info;
    AttachErrorHandler(info, state.Error);
    if (setjmp(state.Error.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    StartDecompressor(info, bytes);
    BoundDecoder(state);
    jpeg_read_header(&info, TRUE);
    info.jpeg_color_space = ForcedSpace(space, info.jpeg_color_space);
    const bool fourInks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = fourInks ? JCS_CMYK : info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
    if (qint64(info.image_width) * qint64(info.image_height) > MaxImagePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    state.Picture = QImage(int(info.output_width), int(info.output_height), QImage::Format_ARGB32);
    if (state.Picture.isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    state.Row.resize(std::size_t(info.output_width) * std::size_t(info.output_components));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = state.Row.data();
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
        StoreRow(state.Row.data(), info.output_components, info.saw_Adobe_marker,
                 reinterpret_cast<QRgb*>(state.Picture.scanLine(y)), int(info.output_width));
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// What the header of a file says: the picture's size, and its ICC profile when asked for.
struct THeaderState {
    jpeg_decompress_struct Info{};
    TJpegError Error{};
    QSize Size;
    JOCTET* Profile = nullptr;  // freed by the caller
    unsigned int ProfileSize = 0;
};

bool RunHeaderReader(THeaderState& state, const QByteArray& bytes, bool withProfile) {
    jpeg_decompress_struct& info = state.Info;
    AttachErrorHandler(info, state.Error);
    if (setjmp(state.Error.Jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    StartDecompressor(info, bytes);
    constexpr int IccMarker = JPEG_APP0 + 2;
    if (withProfile) jpeg_save_markers(&info, IccMarker, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    state.Size = QSize(int(std::min<JDIMENSION>(info.image_width, INT_MAX)),
                       int(std::min<JDIMENSION>(info.image_height, INT_MAX)));
    if (withProfile) jpeg_read_icc_profile(&info, &state.Profile, &state.ProfileSize);
    jpeg_destroy_decompress(&info);
    return true;
}

// The picture's rows as the encoder takes them, one row at a time.
struct TEncodeState {
    jpeg_compress_struct Info{};
    TJpegError Error{};
    unsigned char* Output = nullptr;
    unsigned long OutputSize = 0;
    std::vector<std::uint8_t> Row;
    TCmykInks Inks;  // for files stored in inks
    QByteArray ExifBlock;  // the resolution of a file that can have no JFIF header
};

void FillRow(TEncodeState& state, const QImage& picture, int y, int components) {
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    std::uint8_t* out = state.Row.data();
    if (components == 4) {
        state.Inks.Convert(pixels, picture.width(), out);
        // Adobe stores the inks inverted.
        for (int index = 0; index < picture.width() * 4; ++index) out[index] = std::uint8_t(255 - out[index]);
        return;
    }
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = pixels[x];
        if (components == 1) {
            *out++ = std::uint8_t(qGray(pixel));
        } else {
            *out++ = std::uint8_t(qRed(pixel));
            *out++ = std::uint8_t(qGreen(pixel));
            *out++ = std::uint8_t(qBlue(pixel));
        }
    }
}

bool RunEncoder(TEncodeState& state, const QImage& picture, const TJpegOptions& options) {
    jpeg_compress_struct& info = state.Info;
    info.err = &state.Error.Manager;
    SetErrorHandler(state.Error);
    if (setjmp(state.Error.Jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &state.Output, &state.OutputSize);
    const bool cmyk = options.Space == TJpegColorSpace::Cmyk || options.Space == TJpegColorSpace::Ycck ||
                      options.Space == TJpegColorSpace::YCbCrK;
    const bool gray = options.Space == TJpegColorSpace::Gray;
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = cmyk ? 4 : gray ? 1 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : gray ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    if (options.Space == TJpegColorSpace::Rgb) jpeg_set_colorspace(&info, JCS_RGB);
    if (options.Space == TJpegColorSpace::Ycck || options.Space == TJpegColorSpace::YCbCrK)
        jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, std::clamp(options.Quality, 1, 100), TRUE);
    // JFIF means YCbCr to every reader: a file stored as RGB gets its resolution through EXIF.
    if (options.Dpi > 0 && options.Space != TJpegColorSpace::Rgb) {
        info.write_JFIF_header = TRUE;
        info.density_unit = 1;
        info.X_density = UINT16(std::min(options.Dpi, 65535));
        info.Y_density = info.X_density;
    }
    jpeg_start_compress(&info, TRUE);
    if (!state.ExifBlock.isEmpty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(state.ExifBlock.constData()),
                          unsigned(state.ExifBlock.size()));
    if (!options.IccProfile.isEmpty() && ProfileFitsComponents(options.IccProfile, info.input_components))
        jpeg_write_icc_profile(&info, reinterpret_cast<const JOCTET*>(options.IccProfile.constData()),
                               unsigned(options.IccProfile.size()));
    state.Row.resize(std::size_t(picture.width()) * std::size_t(info.input_components));
    while (info.next_scanline < info.image_height) {
        FillRow(state, picture, int(info.next_scanline), info.input_components);
        JSAMPROW row = state.Row.data();
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

void RgbToCmykInks(QRgb pixel, std::uint8_t inks[4]) {
    const int cyan = 255 - qRed(pixel);
    const int magenta = 255 - qGreen(pixel);
    const int yellow = 255 - qBlue(pixel);
    const int black = std::min({cyan, magenta, yellow});
    inks[0] = std::uint8_t(cyan - black);
    inks[1] = std::uint8_t(magenta - black);
    inks[2] = std::uint8_t(yellow - black);
    inks[3] = std::uint8_t(black);
}

TLoadedImage DecodeJpeg(const QByteArray& bytes, TJpegColorSpace space) {
    TLoadedImage loaded;
    auto state = std::make_unique<TDecodeState>();
    if (!RunDecoder(*state, bytes, space)) return loaded;
    loaded.Picture = state->Picture;
    TImageDpi dpi = ReadJpegDpi(bytes);
    if (dpi.X == 0) dpi = ReadExifDpi(bytes);
    loaded.DpiX = dpi.X;
    loaded.DpiY = dpi.Y;
    return loaded;
}

QSize ReadJpegSize(const QByteArray& bytes) {
    auto state = std::make_unique<THeaderState>();
    return RunHeaderReader(*state, bytes, false) ? state->Size : QSize();
}

QByteArray ReadJpegIccProfile(const QString& fileName) {
    const QByteArray bytes = ReadWholeFile(fileName, qint64(512) << 20).value_or(QByteArray());
    if (bytes.isEmpty()) return {};
    auto state = std::make_unique<THeaderState>();
    QByteArray profile;
    if (RunHeaderReader(*state, bytes, true) && state->Profile)
        profile = QByteArray(reinterpret_cast<const char*>(state->Profile), qsizetype(state->ProfileSize));
    std::free(state->Profile);
    return profile;
}

QByteArray EncodeJpeg(const QImage& picture, const TJpegOptions& options) {
    if (picture.isNull()) return {};
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    auto state = std::make_unique<TEncodeState>();
    if (options.Space == TJpegColorSpace::Cmyk) state->Inks = TCmykInks(options.IccProfile);
    if (options.Space == TJpegColorSpace::Rgb && options.Dpi > 0) state->ExifBlock = ExifResolutionBlock(options.Dpi);
    const bool encoded = RunEncoder(*state, source, options);
    QByteArray bytes;
    if (encoded) bytes = QByteArray(reinterpret_cast<const char*>(state->Output), qsizetype(state->OutputSize));
    std::free(state->Output);
    return bytes;
}

}  // namespace tavomir
