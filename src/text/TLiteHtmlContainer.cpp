// TLiteHtmlContainer: the HTML layout library's host calls answered with QFont, QFontMetricsF
// and QPainter.
#include "text/TLiteHtmlContainer.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QUrl>

#include <cmath>
#include <utility>

#include "platform/FileReads.h"
#include "platform/FontFiles.h"
#include "platform/ImageReaders.h"

namespace tavomir {

namespace {

// What a page gets without any font size or family of its own, as a browser gives it.
constexpr int DefaultFontSize = 16;
// This name goes through SetFamilies like one from the page, so it also sets the serif style hint.
// A string literal lasts as long as the program, so get_default_font_name can hand out the bare
// pointer.
constexpr const char* DefaultFontName = "serif";
// CSS pixels per inch and points per inch.
constexpr double CssPixelsPerInch = 96;
// Both constants are doubles, so the conversion in pt_to_px keeps its fraction until it rounds.
constexpr double PointsPerInch = 72;

// A null pointer gives a null QString, which is how MadeFont copes with a missing face name.
QString FromUtf8(const litehtml::tchar_t* text) { return QString::fromUtf8(text); }

QColor ToQColor(const litehtml::web_color& color) { return QColor(color.red, color.green, color.blue, color.alpha); }

// "Arial, 'Liberation Sans', sans-serif" as the list of families, generic names mapped to
// the style hint they stand for.
void SetFamilies(QFont& font, const QString& faceNames) {
    // SkipEmptyParts drops what stands between two adjacent commas. An entry of spaces alone
    // survives the split and falls out after trimming.
    QStringList families;
    for (QString name : faceNames.split(u',', Qt::SkipEmptyParts)) {
        name = name.trimmed();
        // The length test keeps a lone quote mark from counting as both the opening and the
        // closing one. 'Liberation Sans' is 17 characters with its quotes, and the 15 between them
        // remain.
        if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'\'') && name.back() == name.front())
            name = name.mid(1, name.size() - 2);
        // Only the comparison is in lower case; the list keeps the name as it was written. Each
        // match overwrites the hint, so the last generic name decides it.
        const QString lower = name.toLower();
        if (lower == u"serif") font.setStyleHint(QFont::Serif);
        else if (lower == u"sans-serif") font.setStyleHint(QFont::SansSerif);
        else if (lower == u"monospace") font.setStyleHint(QFont::Monospace);
        else if (lower == u"cursive") font.setStyleHint(QFont::Cursive);
        else if (lower == u"fantasy") font.setStyleHint(QFont::Fantasy);
        // A generic name stays in the list too, besides setting the hint.
        if (!name.isEmpty()) families.append(name);
    }
    // With no usable name the font keeps the family a default QFont has.
    if (!families.isEmpty()) font.setFamilies(families);
}

using TFontMeasures = TLiteHtmlContainer::TFontMeasures;

// A thread's fonts, at most this many, and the words measured in one of them, at most this many:
// past either bound the memory starts afresh.
constexpr std::size_t MaxRememberedFonts = 64;
// The bound holds for each font's own Widths map, so one thread's memory refers to at most 64 ×
// 8192 = 524288 widths.
constexpr std::size_t MaxRememberedWidths = 8192;

// The result depends on these five arguments and the fonts Qt knows. RememberedMeasures builds its
// key on that, so a further argument here must also enter the key, or two different fonts would
// share measures.
QFont MadeFont(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
               unsigned int decoration) {
    QFont font;
    SetFamilies(font, FromUtf8(faceName));
    // Qt accepts only pixel sizes above zero, so a size of 0 becomes 1.
    font.setPixelSize(std::max(1, size));
    // QFont takes weights from 1 to 1000: 0 becomes 1, 1200 becomes 1000, and 400 passes
    // unchanged.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
    font.setItalic(italic == litehtml::fontStyleItalic);
    // The decorations are bits of one number, so a text can carry several at once and each is
    // tested by itself.
    font.setUnderline((decoration & litehtml::font_decoration_underline) != 0);
    font.setStrikeOut((decoration & litehtml::font_decoration_linethrough) != 0);
    font.setOverline((decoration & litehtml::font_decoration_overline) != 0);
    // Unhinted outlines measure the same at every zoom, so the page keeps its line breaks.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Ascent and descent round up so that the line box never falls short of the glyphs: 14.2 becomes
// 15. The x-height rounds to the nearest, 7.4 to 7. Widths starts empty and is filled by
// text_width.
std::shared_ptr<TFontMeasures> MeasuredFont(const QFont& font) {
    auto measures = std::make_shared<TFontMeasures>();
    const QFontMetricsF metrics(font);
    measures->Ascent = static_cast<int>(std::ceil(metrics.ascent()));
    measures->Descent = static_cast<int>(std::ceil(metrics.descent()));
    measures->XHeight = static_cast<int>(std::lround(metrics.xHeight()));
    return measures;
}

// The measures of the font made from these values, taken on this thread before or now. The key
// holds every value the font is made from, and the memory holds the font table it was resolved
// in: a font file loaded since may give a family name another font. Only numbers and words are
// kept, no font, so nothing of Qt's outlives the program's end.
std::shared_ptr<TFontMeasures> RememberedMeasures(const QFont& font, const litehtml::tchar_t* faceName, int size,
                                                  int weight, litehtml::font_style italic, unsigned int decoration) {
    struct TFontMemory {
        unsigned Generation = 0;
        std::unordered_map<std::string, std::shared_ptr<TFontMeasures>> Fonts;
    };
    // Each thread has its own memory, so no lock is needed. The measures are shared by the
    // containers that made their fonts on this thread, and text_width writes to them, so those
    // containers must not measure on different threads at once.
    thread_local TFontMemory memory;
    const unsigned generation = FontTableGeneration();
    // Testing the size before the lookup keeps the map at 64 entries or fewer. Clearing drops only
    // the map's own references; containers that hold measures keep them alive through their shared
    // pointers.
    if (memory.Generation != generation || memory.Fonts.size() >= MaxRememberedFonts) {
        memory.Fonts.clear();
        memory.Generation = generation;
    }
    // A std::string must not be built from a null pointer, so a missing name becomes an empty one.
    std::string key = faceName != nullptr ? faceName : "";
    // The line breaks keep neighbouring numbers apart, so that 1 and 12 cannot give the same key
    // as 11 and 2. Upright, undecorated Arial at 16 pixels and weight 400 has the name and then
    // 16, 400, 0 and 0, each on its own line.
    for (const int value : {size, weight, static_cast<int>(italic), static_cast<int>(decoration)})
        key += '\n' + std::to_string(value);
    // For a new key operator[] puts a null pointer in the map, and the reference lets the next
    // line fill that place without a second lookup.
    std::shared_ptr<TFontMeasures>& measures = memory.Fonts[key];
    if (measures == nullptr) measures = MeasuredFont(font);
    return measures;
}

// QRect::right() and bottom() name the last pixel inside: x 10 and width 100 give 109. The same
// box as a QRectF ends at 110. The tiling loops rely on the first, the outlines on the second.
QRect ToQRect(const litehtml::position& position) {
    return QRect(position.x, position.y, position.width, position.height);
}

// The rounded outline of a box, for backgrounds and clips with rounded corners.
QPainterPath RoundedBox(const litehtml::position& box, const litehtml::border_radiuses& radius) {
    // The path runs clockwise from the top edge. Each corner is a quadratic curve whose control
    // point is the sharp corner itself; with a radius of zero the curve shrinks to that point and
    // the corner stays square.
    QPainterPath path;
    const QRectF r = ToQRect(box);
    path.moveTo(r.left() + radius.top_left_x, r.top());
    path.lineTo(r.right() - radius.top_right_x, r.top());
    path.quadTo(r.right(), r.top(), r.right(), r.top() + radius.top_right_y);
    path.lineTo(r.right(), r.bottom() - radius.bottom_right_y);
    path.quadTo(r.right(), r.bottom(), r.right() - radius.bottom_right_x, r.bottom());
    path.lineTo(r.left() + radius.bottom_left_x, r.bottom());
    path.quadTo(r.left(), r.bottom(), r.left(), r.bottom() - radius.bottom_left_y);
    path.lineTo(r.left(), r.top() + radius.top_left_y);
    path.quadTo(r.left(), r.top(), r.left() + radius.top_left_x, r.top());
    path.closeSubpath();
    return path;
}

// One non-zero value is enough, since the horizontal and vertical radii of a corner may differ.
bool HasRadius(const litehtml::border_radiuses& radius) {
    return radius.top_left_x || radius.top_left_y || radius.top_right_x || radius.top_right_y ||
           radius.bottom_right_x || radius.bottom_right_y || radius.bottom_left_x || radius.bottom_left_y;
}

// The same test decides whether a side is painted and whether its width counts towards the inner
// edge in draw_borders, so the two cannot disagree.
bool IsDrawn(const litehtml::border& side) {
    return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden;
}

// One side of a border as the trapezium between the outer and the inner edge, so that corners
// of two colours meet on the diagonal.
void FillSide(QPainter& painter, const litehtml::border& side, const QPolygonF& shape) {
    if (!IsDrawn(side)) return;
    QColor color = ToQColor(side.color);
    // A factor of 130 divides the colour's brightness by 1.3, so a grey of 130 becomes about 100.
    if (side.style == litehtml::border_style_inset || side.style == litehtml::border_style_groove) color = color.darker(130);
    // A pen would draw an outline around the shape and spill over its edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(shape);
}

}  // namespace

// Relative addresses are resolved against this folder until set_base_url replaces it.
TLiteHtmlContainer::TLiteHtmlContainer(QString baseFolder) : FBaseFolder(std::move(baseFolder)) {}

// Both sizes are zero until this is called, and layout reads them through get_client_rect and
// get_media_features, so call it before the page is laid out.
void TLiteHtmlContainer::SetViewport(int width, int height) {
    FViewportWidth = width;
    FViewportHeight = height;
}

// The painter is borrowed, not owned. Emptying the stack keeps clips of an earlier drawing out of
// this one. The draw methods paint through their hdc argument and only ApplyClip uses FPainter, so
// both must be the same painter for clips to reach the drawing.
void TLiteHtmlContainer::SetPainter(QPainter* painter) {
    FPainter = painter;
    FClips.clear();
}

litehtml::uint_ptr TLiteHtmlContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                   litehtml::font_style italic, unsigned int decoration,
                                                   litehtml::font_metrics* fm) {
    // Each call adds an entry, even for a font asked for before; only the measures are shared
    // between equal fonts.
    auto entry = std::make_unique<TFontEntry>();
    entry->Font = MadeFont(faceName, size, weight, italic, decoration);
    entry->Measures = RememberedMeasures(entry->Font, faceName, size, weight, italic, decoration);
    if (fm != nullptr) {
        const QFont& font = entry->Font;
        fm->ascent = entry->Measures->Ascent;
        fm->descent = entry->Measures->Descent;
        // The space Qt recommends between lines is left out: ascent 15 and descent 4 give a height
        // of 19.
        fm->height = fm->ascent + fm->descent;
        fm->x_height = entry->Measures->XHeight;
        // Spaces have to be drawn when a line runs along the text, or the line would break between
        // words.
        fm->draw_spaces = font.underline() || font.strikeOut() || font.overline();
    }
    FFonts.push_back(std::move(entry));
    // The size after the push is the new entry's index plus one, so the first font gets 1 and 0
    // can stand for no font.
    return static_cast<litehtml::uint_ptr>(FFonts.size());
}

// Handles are positions in FFonts, so erasing an entry would also make the later handles point at
// the wrong fonts.
void TLiteHtmlContainer::delete_font(litehtml::uint_ptr) {
    // The fonts live as long as the page: the library may still measure with a handle it gave up.
}

const TLiteHtmlContainer::TFontEntry* TLiteHtmlContainer::FontOf(litehtml::uint_ptr handle) const {
    // Zero and numbers past the list give null, and draw_text then paints nothing.
    if (handle == 0 || handle > FFonts.size()) return nullptr;
    return FFonts[handle - 1].get();
}

int TLiteHtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
    if (hFont == 0 || hFont > FFonts.size()) return 0;
    TFontEntry& entry = *FFonts[hFont - 1];
    std::unordered_map<std::string, int>& widths = entry.Measures->Widths;
    // A full map is cleared only for a word it lacks; known words are still answered from it.
    if (widths.size() >= MaxRememberedWidths && widths.find(text) == widths.end()) widths.clear();
    // One lookup either finds the word or reserves its place with 0, and added tells which. Font
    // metrics are therefore built only for a word not yet measured.
    const auto [place, added] = widths.try_emplace(text, 0);
    // Rounding up keeps the box at least as wide as the word: 31.2 becomes 32.
    if (added) place->second = static_cast<int>(std::ceil(QFontMetricsF(entry.Font).horizontalAdvance(FromUtf8(text))));
    return place->second;
}

void TLiteHtmlContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                                   litehtml::web_color color, const litehtml::position& pos) {
    // The library passes hdc through untouched: it is the QPainter pointer as an integer.
    auto* painter = reinterpret_cast<QPainter*>(hdc);
    const TFontEntry* entry = FontOf(hFont);
    if (painter == nullptr || entry == nullptr) return;
    painter->setFont(entry->Font);
    painter->setPen(ToQColor(color));
    // Qt places text by its baseline while pos.y is the top of the box, so top 100 and ascent 15
    // give 115. The rounded ascent is the one create_font reported, which keeps drawing in step
    // with layout.
    painter->drawText(QPointF(pos.x, pos.y + entry->Measures->Ascent), FromUtf8(text));
}

int TLiteHtmlContainer::pt_to_px(int pt) const {
    // 12 points are 16 pixels; 10 points are 13.33 and round to 13.
    return static_cast<int>(std::lround(pt * CssPixelsPerInch / PointsPerInch));
}

int TLiteHtmlContainer::get_default_font_size() const { return DefaultFontSize; }

const litehtml::tchar_t* TLiteHtmlContainer::get_default_font_name() const { return DefaultFontName; }

void TLiteHtmlContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
    auto* painter = reinterpret_cast<QPainter*>(hdc);
    if (painter == nullptr) return;
    const QRect box = ToQRect(marker.pos);
    if (!marker.image.empty()) {
        // The picture is only looked up here, so it must have gone through load_image before.
        if (const QImage* image = ImageOf(marker.image.c_str(), marker.baseurl)) painter->drawImage(box, *image);
        return;
    }
    const QColor color = ToQColor(marker.color);
    switch (marker.marker_type) {
        case litehtml::list_style_type_circle:
            // The ring is an eighth of the box wide but never under one pixel: a box of 16 gets 2,
            // one of 5 gets 1.
            painter->setPen(QPen(color, std::max(1.0, box.width() / 8.0)));
            painter->setBrush(Qt::NoBrush);
            // A pen is centred on its path, so moving the path in by half a pixel keeps a
            // one-pixel ring inside the box.
            painter->drawEllipse(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
            return;
        case litehtml::list_style_type_disc:
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            painter->drawEllipse(box);
            return;
        case litehtml::list_style_type_square:
            painter->fillRect(box, color);
            return;
        default:
            return;  // the library writes the numbers and letters of ordered lists itself
    }
}

// The result is both the file to read and the key in FImages, so loading and looking up must come
// through here. An empty result means the address is not a local file.
QString TLiteHtmlContainer::ResolvedPath(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const {
    QString address = FromUtf8(src).trimmed();
    // A Windows path such as C:/a.png parses as a URL with the scheme c. That is why only schemes
    // longer than one letter count as addresses on the net.
    const QUrl url(address);
    if (url.isLocalFile()) address = url.toLocalFile();
    else if (!url.scheme().isEmpty() && url.scheme().size() > 1) return QString();  // no fetching from the net
    // Cleaning makes different spellings of a path equal, so /a/../b.png and /b.png share one
    // picture.
    if (QFileInfo(address).isAbsolute()) return QDir::cleanPath(address);
    // A base address names a file, and path() keeps its folder: /deck/css/site.css gives
    // /deck/css.
    const QString base = baseurl != nullptr && *baseurl != 0 ? QFileInfo(FromUtf8(baseurl)).path() : FBaseFolder;
    return QDir::cleanPath(QDir(base.isEmpty() ? FBaseFolder : base).filePath(address));
}

void TLiteHtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    const QString path = ResolvedPath(src, baseurl);
    // A path already in the table is not read again, even if reading it failed the first time.
    if (path.isEmpty() || FImages.contains(path)) return;
    const TLoadedImage loaded = LoadImageFile(path);
    FImages.insert(path, loaded.Picture);
}

// The pointer leads into FImages, and a later load_image may move the entries, so use it at once
// and do not store it.
const QImage* TLiteHtmlContainer::ImageOf(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl) const {
    const auto found = FImages.constFind(ResolvedPath(src, baseurl));
    if (found == FImages.constEnd() || found->isNull()) return nullptr;
    return &*found;
}

void TLiteHtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                        litehtml::size& sz) {
    const QImage* image = ImageOf(src, baseurl);
    // A picture that is unknown or could not be read has size 0 by 0.
    sz.width = image ? image->width() : 0;
    sz.height = image ? image->height() : 0;
}

void TLiteHtmlContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
    auto* painter = reinterpret_cast<QPainter*>(hdc);
    if (painter == nullptr) return;
    painter->save();
    const bool rounded = HasRadius(bg.border_radius);
    // Intersecting adds to the clip that set_clip put on the painter; replacing it would let the
    // background paint outside its parent. The restore at the end brings the earlier clip back.
    if (rounded) painter->setClipPath(RoundedBox(bg.border_box, bg.border_radius), Qt::IntersectClip);
    painter->setClipRect(ToQRect(bg.clip_box), Qt::IntersectClip);
    const QColor color = ToQColor(bg.color);
    // FLeftOutFill is optional, and an empty optional differs from every colour, so then nothing
    // is left out. The comparison includes alpha.
    if (bg.color.alpha > 0 && color != FLeftOutFill) painter->fillRect(ToQRect(bg.clip_box), color);
    const QImage* image = bg.image.empty() ? nullptr : ImageOf(bg.image.c_str(), bg.baseurl.c_str());
    // The sizes must be above zero because they are the steps of the tiling loops, which would
    // otherwise never end.
    if (image != nullptr && bg.image_size.width > 0 && bg.image_size.height > 0) {
        const QSize tile(bg.image_size.width, bg.image_size.height);
        const QRect clip = ToQRect(bg.clip_box);
        const bool repeatX = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
        const bool repeatY = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
        int startX = bg.position_x, startY = bg.position_y;
        // Walks back to the first tile that covers the left edge. With position 30, tile width 20
        // and the clip at 0, the start goes 30, 10, -10.
        if (repeatX) while (startX > clip.left()) startX -= tile.width();
        if (repeatY) while (startY > clip.top()) startY -= tile.height();
        // The bounds are inclusive because bottom() and right() are the last pixels of the clip. A
        // direction that does not repeat leaves its loop after one tile.
        for (int y = startY; y <= clip.bottom(); y += tile.height()) {
            for (int x = startX; x <= clip.right(); x += tile.width()) {
                painter->drawImage(QRect(QPoint(x, y), tile), *image);
                if (!repeatX) break;
            }
            if (!repeatY) break;
        }
    }
    painter->restore();
}

void TLiteHtmlContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                      const litehtml::position& draw_pos, bool) {
    auto* painter = reinterpret_cast<QPainter*>(hdc);
    if (painter == nullptr) return;
    const QRectF outer = ToQRect(draw_pos);
    // A side that is not drawn takes no room, so the inner edge lies on the outer one there.
    const double left = IsDrawn(borders.left) ? borders.left.width : 0;
    const double top = IsDrawn(borders.top) ? borders.top.width : 0;
    const double right = IsDrawn(borders.right) ? borders.right.width : 0;
    const double bottom = IsDrawn(borders.bottom) ? borders.bottom.width : 0;
    const QRectF inner = outer.adjusted(left, top, -right, -bottom);
    painter->save();
    if (HasRadius(borders.radius)) {
        // Rounded corners: the ring between the rounded outline and the inner box, in the top
        // side's colour.
        QPainterPath ring = RoundedBox(draw_pos, borders.radius);
        // The inner curve is the outer one less the side's width: radius 8 with a 3-pixel border
        // leaves 5, and radius 2 leaves 0, a square inner corner.
        litehtml::border_radiuses innerRadius = borders.radius;
        innerRadius.top_left_x = std::max(0, innerRadius.top_left_x - static_cast<int>(left));
        innerRadius.top_left_y = std::max(0, innerRadius.top_left_y - static_cast<int>(top));
        innerRadius.top_right_x = std::max(0, innerRadius.top_right_x - static_cast<int>(right));
        innerRadius.top_right_y = std::max(0, innerRadius.top_right_y - static_cast<int>(top));
        innerRadius.bottom_right_x = std::max(0, innerRadius.bottom_right_x - static_cast<int>(right));
        innerRadius.bottom_right_y = std::max(0, innerRadius.bottom_right_y - static_cast<int>(bottom));
        innerRadius.bottom_left_x = std::max(0, innerRadius.bottom_left_x - static_cast<int>(left));
        innerRadius.bottom_left_y = std::max(0, innerRadius.bottom_left_y - static_cast<int>(bottom));
        // The box and the widths are whole numbers, so these casts lose nothing.
        const litehtml::position innerBox(static_cast<int>(inner.x()), static_cast<int>(inner.y()),
                                          static_cast<int>(inner.width()), static_cast<int>(inner.height()));
        ring = ring.subtracted(RoundedBox(innerBox, innerRadius));
        // When the top side is not drawn, the left side gives the colour.
        const litehtml::border& side = IsDrawn(borders.top) ? borders.top : borders.left;
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->fillPath(ring, ToQColor(side.color));
        painter->restore();
        return;
    }
    // Straight sides fill whole pixels; smoothing would leave a seam on the corner diagonals.
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The points follow the outer edge and then return along the inner one, so the outline does
    // not cross itself. Two-pixel sides around 100 by 50 leave an inner box of 96 by 46.
    FillSide(*painter, borders.top, QPolygonF({outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft()}));
    FillSide(*painter, borders.bottom,
             QPolygonF({outer.bottomLeft(), outer.bottomRight(), inner.bottomRight(), inner.bottomLeft()}));
    FillSide(*painter, borders.left, QPolygonF({outer.topLeft(), inner.topLeft(), inner.bottomLeft(), outer.bottomLeft()}));
    FillSide(*painter, borders.right,
             QPolygonF({outer.topRight(), inner.topRight(), inner.bottomRight(), outer.bottomRight()}));
    painter->restore();
}

// The library declares this and the other host calls as pure virtual, so even those with nothing
// to do need a body.
void TLiteHtmlContainer::set_caption(const litehtml::tchar_t*) {}

void TLiteHtmlContainer::set_base_url(const litehtml::tchar_t* base_url) {
    if (base_url == nullptr || *base_url == 0) return;
    // The path is taken whole as the folder: img/ under /deck gives /deck/img. It also changes the
    // FImages keys of relative addresses that bring no base of their own, so it has to be set
    // before those images load. An address on the net leaves the folder as it was.
    const QString path = ResolvedPath(base_url, nullptr);
    if (!path.isEmpty()) FBaseFolder = path;
}

void TLiteHtmlContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void TLiteHtmlContainer::on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) {}

void TLiteHtmlContainer::set_cursor(const litehtml::tchar_t*) {}

void TLiteHtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    // The work is done on a QString because the text is UTF-8: changing case byte by byte would
    // miss letters outside ASCII, and a changed letter may need another number of bytes.
    QString value = QString::fromStdString(text);
    switch (tt) {
        case litehtml::text_transform_uppercase:
            value = value.toUpper();
            break;
        case litehtml::text_transform_lowercase:
            value = value.toLower();
            break;
        case litehtml::text_transform_capitalize:
            // An empty string has no first character to index.
            if (!value.isEmpty()) value[0] = value[0].toUpper();
            break;
        default:
            return;
    }
    text = value.toStdString();
}

// A linked style sheet is read from the page's folder; addresses on the net are not fetched.
void TLiteHtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring&) {
    const QString path = ResolvedPath(url.c_str(), nullptr);
    if (path.isEmpty()) return;
    // If the file cannot be read, text keeps what the caller had in it.
    if (const std::optional<QByteArray> bytes = ReadWholeFile(path)) text = bytes->toStdString();
}

void TLiteHtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x,
                                  bool valid_y) {
    QRect clip = ToQRect(pos);
    // An axis that is not valid must not clip, so it is stretched far beyond the page.
    if (!valid_x) clip.setLeft(-1000000), clip.setRight(1000000);
    if (!valid_y) clip.setTop(-1000000), clip.setBottom(1000000);
    // Each entry is already the intersection of all clips open at that point, so del_clip only has
    // to remove the last one to get the outer clip back.
    if (!FClips.empty()) clip &= FClips.back();
    FClips.push_back(clip);
    ApplyClip();
}

void TLiteHtmlContainer::del_clip() {
    // A call without a matching set_clip finds the stack empty and removes nothing.
    if (!FClips.empty()) FClips.pop_back();
    ApplyClip();
}

void TLiteHtmlContainer::ApplyClip() const {
    // Outside a drawing the stack is still kept, but there is no painter to apply it to.
    if (FPainter == nullptr) return;
    if (FClips.empty()) FPainter->setClipping(false);
    else FPainter->setClipRect(FClips.back());
}

void TLiteHtmlContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, FViewportWidth, FViewportHeight);
}

std::shared_ptr<litehtml::element> TLiteHtmlContainer::create_element(const litehtml::tchar_t*,
                                                                      const litehtml::string_map&,
                                                                      const std::shared_ptr<litehtml::document>&) {
    // A null result tells the library to make its own element for the tag.
    return nullptr;
}

void TLiteHtmlContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The device size equals the viewport, so queries on width and device-width give the same
    // answer.
    media.width = media.device_width = FViewportWidth;
    media.height = media.device_height = FViewportHeight;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = static_cast<int>(CssPixelsPerInch);
}

void TLiteHtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

}  // namespace tavomir
