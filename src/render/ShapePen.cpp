// The pen and brush of shapes from the card's EDGE and BRUSH settings.
#include "render/ShapePen.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <numeric>

#include "deck/TCardState.h"

namespace tavomir {

namespace {

bool IsMark(QChar letter) { return letter == u'O' || letter == u'D'; }

// The pattern turned so that it starts with a mark; empty when it holds nothing but spaces.
QString StartingWithMark(QString pattern) {
    if (pattern.isEmpty()) pattern = QStringLiteral("OS");
    const qsizetype first = pattern.indexOf(QRegularExpression(QStringLiteral("[^S]")));
    if (first < 0) return QString();
    return pattern.mid(first) + pattern.left(first);
}

// The dash lengths in units of the pen width, an even count of them (an odd list is run twice so
// marks and gaps keep alternating); none when the lengths hold no mark.
QList<qreal> QtDashPattern(const std::vector<std::uint32_t>& pixels, int width) {
    QList<qreal> lengths;
    for (const std::uint32_t length : pixels) lengths.append(qreal(length) / width);
    if (lengths.size() % 2 != 0) lengths += lengths;
    const qreal total = std::accumulate(lengths.begin(), lengths.end(), qreal(0));
    if (total <= 0) return {};
    return lengths;
}

Qt::PenStyle LineStyle(std::uint8_t edgeType) {
    switch (edgeType) {
        case 1: return Qt::DashLine;
        case 2: return Qt::DotLine;
        case 3: return Qt::DashDotLine;
        case 4: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

Qt::PenCapStyle CapStyle(std::uint8_t tip) {
    if (tip == 1) return Qt::SquareCap;
    if (tip == 2) return Qt::FlatCap;
    return Qt::RoundCap;
}

Qt::PenJoinStyle JoinStyle(std::uint8_t join) {
    if (join == 1) return Qt::BevelJoin;
    if (join == 2) return Qt::MiterJoin;
    return Qt::RoundJoin;
}

Qt::BrushStyle HatchStyle(std::uint8_t brushStyle) {
    switch (brushStyle) {
        case 2: return Qt::HorPattern;
        case 3: return Qt::VerPattern;
        case 4: return Qt::FDiagPattern;   // down to the right
        case 5: return Qt::BDiagPattern;   // up to the right
        case 6: return Qt::CrossPattern;
        case 7: return Qt::DiagCrossPattern;
        default: return Qt::SolidPattern;
    }
}

// Hatch lines repeat every eight pixels. A tile of several repeats, as ready-blended colour,
// lets the painter fill a span a tile row at a time as it fills a picture brush; the hatch styles
// themselves are fetched and blended a pixel at a time.
constexpr int HatchPeriod = 8;
constexpr int HatchRepeatsPerTile = 8;
constexpr int HatchTileSize = HatchRepeatsPerTile * HatchPeriod;

// The hatch in the colour as a tile laid from the painter's brush origin, the lines opaque and the
// rest transparent: the pixels the hatch style itself gives.
QImage HatchTile(const QColor& color, Qt::BrushStyle style) {
    QImage period(HatchPeriod, HatchPeriod, QImage::Format_ARGB32_Premultiplied);
    period.fill(Qt::transparent);
    QPainter(&period).fillRect(period.rect(), QBrush(color, style));
    QImage tile(HatchTileSize, HatchTileSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < HatchTileSize; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(period.constScanLine(y % HatchPeriod));
        auto* to = reinterpret_cast<QRgb*>(tile.scanLine(y));
        for (int x = 0; x < HatchTileSize; ++x) to[x] = from[x % HatchPeriod];
    }
    return tile;
}

}  // namespace

QColor ColorToQColor(TColor color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

// Each letter after the first extends the length before it when it is of the same kind (mark or
// space), else starts a new length; a letter other than O, D and S changes nothing.
std::vector<std::uint32_t> BuildDashPattern(const QString& pattern, int penWidth) {
    const QString letters = StartingWithMark(pattern);
    if (letters.isEmpty()) return {};
    const auto lengthOf = [penWidth](QChar letter) -> std::uint32_t {
        return letter == u'O' ? 1 : static_cast<std::uint32_t>(2 * std::max(0, penWidth));
    };
    std::vector<std::uint32_t> lengths{IsMark(letters[0]) ? lengthOf(letters[0]) : 0};
    for (qsizetype index = 1; index < letters.size(); ++index) {
        const QChar before = letters[index - 1], letter = letters[index];
        const bool markBefore = IsMark(before), spaceBefore = before == u'S';
        if (!markBefore && !spaceBefore) continue;
        if (IsMark(letter)) {
            if (markBefore) lengths.back() += lengthOf(letter);
            else lengths.push_back(lengthOf(letter));
        } else if (letter == u'S') {
            if (spaceBefore) lengths.back() += lengthOf(letter);
            else lengths.push_back(lengthOf(letter));
        }
    }
    return lengths;
}

QPen MakeShapePen(TCardState& state, const QColor& color, int width) {
    const TDeckPen& edge = state.Carried.Pen;
    if (edge.IsDefault()) return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (edge.EdgeNull) return QPen(Qt::NoPen);
    QPen pen(QBrush(color), width, LineStyle(edge.EdgeType), CapStyle(edge.EdgeTip), JoinStyle(edge.EdgeJoin));
    if (edge.EdgeType == 5) {
        state.DashPattern = BuildDashPattern(edge.EdgePattern, width);
        if (const QList<qreal> dashes = QtDashPattern(state.DashPattern, std::max(1, width)); !dashes.isEmpty())
            pen.setDashPattern(dashes);
    }
    return pen;
}

QBrush MakeShapeBrush(const TCardState& state, const QColor& color) {
    const QImage& bitmap = state.Carried.Resources.BrushBitmap();
    if (!bitmap.isNull()) return QBrush(bitmap);
    const Qt::BrushStyle style = HatchStyle(state.Carried.Pen.BrushStyle);
    if (style == Qt::SolidPattern) return QBrush(color);
    // A deck hatches its shapes in few colours: the last tile made on this thread is kept.
    struct TLastTile {
        QRgb Color = 0;
        Qt::BrushStyle Style = Qt::NoBrush;
        QImage Tile;
    };
    thread_local TLastTile last;
    if (last.Tile.isNull() || last.Color != color.rgba() || last.Style != style)
        last = {color.rgba(), style, HatchTile(color, style)};
    return QBrush(last.Tile);
}

}  // namespace tavomir
