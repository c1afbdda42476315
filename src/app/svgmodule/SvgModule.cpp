// The SVG module: SVG documents through librsvg, painted with cairo onto the scan lines of a
// QImage. Built as a module of its own beside the program, so that only runs that paint an SVG
// load librsvg and the libraries it needs.
// glib's headers name members "signals", which Qt defines as a keyword: they come first.
#include <librsvg/rsvg.h>

#include <QFileInfo>

#include <algorithm>
#include <numbers>

#include "platform/SvgModuleApi.h"

namespace tavomir {

namespace {

QString TakeErrorText(GError* error) {
    if (!error) return QStringLiteral("not an SVG document");
    const QString text = QString::fromUtf8(error->message);
    g_error_free(error);
    return text;
}

void* Parse(const QByteArray& svgText, const QString& baseFile, QString& error) {
    GBytes* bytes = g_bytes_new(svgText.constData(), gsize(svgText.size()));
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    GFile* base = g_file_new_for_path(QFileInfo(baseFile).absoluteFilePath().toUtf8().constData());
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &failure);
    g_object_unref(base);
    g_object_unref(stream);
    g_bytes_unref(bytes);
    if (!handle) {
        error = TakeErrorText(failure);
        return nullptr;
    }
    if (failure) g_error_free(failure);
    return handle;
}

// An absolute length at 96 pixels an inch, as the SVG's own sizes count; 0 for lengths relative
// to something the document alone cannot tell (percentages, font sizes).
double LengthInPixels(const RsvgLength& length) {
    switch (length.unit) {
        case RSVG_UNIT_PX: return length.length;
        case RSVG_UNIT_IN: return length.length * 96.0;
        case RSVG_UNIT_CM: return length.length * 96.0 / 2.54;
        case RSVG_UNIT_MM: return length.length * 96.0 / 25.4;
        case RSVG_UNIT_PT: return length.length * 96.0 / 72.0;
        case RSVG_UNIT_PC: return length.length * 16.0;
        default: return 0;
    }
}

QSizeF Size(const void* document) {
    auto* handle = static_cast<RsvgHandle*>(const_cast<void*>(document));
    gdouble width = 0, height = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) && width > 0 && height > 0)
        return {width, height};
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength lengthX{}, lengthY{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthX, &hasHeight, &lengthY, &hasViewBox, &viewBox);
    width = hasWidth ? LengthInPixels(lengthX) : 0;
    height = hasHeight ? LengthInPixels(lengthY) : 0;
    if (hasViewBox) {
        if (width <= 0) width = viewBox.width;
        if (height <= 0) height = viewBox.height;
    }
    return {width, height};
}

QImage Paint(const void* document, QSize size, double angle, double opacity) {
    auto* handle = static_cast<RsvgHandle*>(const_cast<void*>(document));
    // Cairo's ARGB32 is Qt's premultiplied ARGB32 on every platform Qt and cairo share.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull()) return {};
    picture.fill(Qt::transparent);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(picture.bits(), CAIRO_FORMAT_ARGB32, size.width(),
                                                                   size.height(), int(picture.bytesPerLine()));
    cairo_t* painter = cairo_create(surface);
    cairo_translate(painter, size.width() / 2.0, size.height() / 2.0);
    cairo_rotate(painter, angle / 180.0 * std::numbers::pi);
    cairo_translate(painter, -size.width() / 2.0, -size.height() / 2.0);
    cairo_push_group(painter);
    const RsvgRectangle viewport{0, 0, double(size.width()), double(size.height())};
    GError* error = nullptr;
    const bool painted = rsvg_handle_render_document(handle, painter, &viewport, &error);
    if (error) g_error_free(error);
    cairo_pop_group_to_source(painter);
    cairo_paint_with_alpha(painter, std::clamp(opacity, 0.0, 1.0));
    cairo_destroy(painter);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    if (!painted) return {};
    return picture.convertToFormat(QImage::Format_ARGB32);
}

void Release(void* document) { g_object_unref(static_cast<RsvgHandle*>(document)); }

const TSvgModuleApi Table{SvgModuleVersion, &Parse, &Size, &Paint, &Release};

}  // namespace

}  // namespace tavomir

extern "C" Q_DECL_EXPORT const void* TavomirSvgModule() { return &tavomir::Table; }
