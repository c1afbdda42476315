// The visual editor's tool pictures, drawn once: the shapes as small outlines, the other tools as
// a short mark of their name.
#include "ui/VisualToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Paints one square picture per glyph number, from 0 to the highest number in the tools table.
// Glyph tries the outlines of DrawShape first and falls back to the text marks; a number found in
// neither gives a null pixmap, so the index in the list stays equal to the glyph number. The
// outlines are placed against the shared Inner square, the marks against the whole picture.
constexpr int Size = VisualToolGlyphSize;
// Runs from 3.5 to 20.5 both ways, so its centre (12, 12) is the picture's centre and the 1.5 wide
// pen does not reach the edge.
const QRectF Inner(3.5, 3.5, 17, 17);

// Glyph numbers of the drawn shapes.
enum TShapeGlyph {
    GlyphCircle = 2, GlyphEllipse = 3, GlyphRectangle = 4, GlyphRoundRect = 5, GlyphRhombus = 6, GlyphStar = 7,
    GlyphPolygon = 8, GlyphLine = 12, GlyphLineRect = 13, GlyphButton = 14, GlyphGrid = 18, GlyphHexGrid = 19,
    GlyphPie = 20, GlyphQrCode = 21, GlyphTrack = 35,
};

// The marks of the tools that draw no plain shape, by glyph number.
struct TGlyphMark {
    int Glyph;
    // UTF-8, as DrawMark decodes it; not every mark is plain ASCII.
    const char* Mark;
};
constexpr TGlyphMark Marks[] = {
    {9, "F"},   {10, "T"},  {11, "Tf"}, {15, "Br"}, {16, "Ed"}, {17, "Fr"}, {22, "H"},  {23, "Hf"},
    {24, "R"},  {25, "Rf"}, {26, "Hd"}, {27, "Hb"}, {28, "Hk"}, {29, "Hm"}, {30, "I"},  {31, "Is"},
    {32, "Im"}, {33, "Hi"}, {34, "\xE2\x88\x9E"}, {36, "V"}, {37, "L"}, {38, "/L"}, {39, "If"},
};

// Spreads the points evenly on the circle inside Inner. An innerShare above 0 doubles the points
// and pulls each odd one inwards: 5 corners with 0.45 give 10 points, 36 degrees apart, with radii
// 8.5 and 3.825 in turn.
QPolygonF RegularPolygon(int corners, double innerShare) {
    QPolygonF polygon;
    const int points = innerShare > 0 ? corners * 2 : corners;
    for (int point = 0; point < points; ++point) {
        const double radius = (innerShare > 0 && point % 2 == 1 ? innerShare : 1.0) * Inner.width() / 2;
        // Starting a quarter turn back puts the first point at the top, since y grows downwards;
        // the rhombus therefore stands on a corner.
        const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * point / points;
        polygon << Inner.center() + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return polygon;
}

// False means that nothing was painted, so the caller can still put a mark on the same painter.
bool DrawShape(QPainter& painter, int glyph) {
    switch (glyph) {
        case GlyphCircle: painter.drawEllipse(Inner); return true;
        case GlyphEllipse: painter.drawEllipse(Inner.adjusted(0, 4, 0, -4)); return true;
        case GlyphRectangle: painter.drawRect(Inner); return true;
        case GlyphRoundRect: painter.drawRoundedRect(Inner, 5, 5); return true;
        case GlyphRhombus: painter.drawPolygon(RegularPolygon(4, 0)); return true;
        case GlyphStar: painter.drawPolygon(RegularPolygon(5, 0.45)); return true;
        case GlyphPolygon: painter.drawPolygon(RegularPolygon(6, 0)); return true;
        case GlyphLine: painter.drawLine(Inner.topLeft(), Inner.bottomRight()); return true;
        case GlyphLineRect:
            painter.drawRect(Inner);
            painter.drawLine(Inner.topLeft(), Inner.bottomRight());
            return true;
        case GlyphButton:
            // The brush stays set on the painter, which does no harm to other glyphs because each
            // picture has its own painter.
            painter.setBrush(QColor(192, 192, 192));
            painter.drawRoundedRect(Inner.adjusted(0, 3, 0, -3), 3, 3);
            return true;
        case GlyphGrid:
            painter.drawRect(Inner);
            for (int line = 1; line < 3; ++line) {
                // The lines cut the 17 wide square into thirds, about 5.67 and 11.33 from its
                // edge.
                const double step = Inner.width() * line / 3;
                painter.drawLine(QPointF(Inner.left() + step, Inner.top()), QPointF(Inner.left() + step, Inner.bottom()));
                painter.drawLine(QPointF(Inner.left(), Inner.top() + step), QPointF(Inner.right(), Inner.top() + step));
            }
            return true;
        case GlyphHexGrid: {
            // Two small hexagons side by side.
            QTransform half;
            // The steps apply to a point from last to first: Inner's corner goes to the origin,
            // the hexagon shrinks to 0.55, then it moves into place. It is then about 8.1 wide, so
            // the shift of 9 below leaves a narrow gap between the two.
            half.translate(Inner.left() - 1, Inner.top() + 4).scale(0.55, 0.55).translate(-Inner.left(), -Inner.top());
            painter.drawPolygon(half.map(RegularPolygon(6, 0)));
            painter.drawPolygon(half.map(RegularPolygon(6, 0)).translated(9, 0));
            return true;
        }
        // Qt counts angles in sixteenths of a degree, so this is the quarter from three o'clock up
        // to twelve.
        case GlyphPie: painter.drawPie(Inner, 0, 90 * 16); return true;
        case GlyphQrCode:
            painter.setBrush(Qt::black);
            // Cells run row by row in a 4 by 4 field, 4.25 apart to fill the 17 of Inner. The
            // formula only scatters the gaps: cell 0 gives 0 and cell 3 gives 21, both left out,
            // while cell 4 gives 29 and is drawn.
            for (int cell = 0; cell < 16; ++cell)
                if ((cell * 7 + cell / 4) % 3 != 0)
                    painter.drawRect(QRectF(Inner.left() + (cell % 4) * 4.25, Inner.top() + (cell / 4) * 4.25, 4, 4));
            return true;
        case GlyphTrack:
            for (int space = 0; space < 3; ++space) painter.drawRect(QRectF(Inner.left() + space * 6, 9.5, 5, 5));
            return true;
        default: return false;
    }
}

void DrawMark(QPainter& painter, const char* mark) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, QString::fromUtf8(mark));
}

QPixmap Glyph(int glyph) {
    QImage picture(Size, Size, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before anything is painted.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    if (!DrawShape(painter, glyph)) {
        const auto* mark = std::find_if(std::begin(Marks), std::end(Marks), [glyph](const TGlyphMark& entry) { return entry.Glyph == glyph; });
        if (mark == std::end(Marks)) return {};
        DrawMark(painter, mark->Mark);
    }
    // Painting must be finished before the image is converted.
    painter.end();
    return QPixmap::fromImage(picture);
}

}  // namespace

std::vector<QPixmap> VisualToolGlyphs() {
    // Starting at -1 makes an empty table give an empty list.
    int highest = -1;
    for (const TVisualTools& tool : VisualToolsTable) highest = std::max(highest, tool.Tool);
    std::vector<QPixmap> glyphs;
    for (int glyph = 0; glyph <= highest; ++glyph) glyphs.push_back(Glyph(glyph));
    return glyphs;
}

}  // namespace tavomir
