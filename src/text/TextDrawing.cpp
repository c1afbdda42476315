// Drawing the text of one TEXT line into a box.
#include "text/TextDrawing.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <cmath>
#include <vector>

#include "render/ColorKeys.h"
#include "render/PathTexture.h"
#include "deck/TCardState.h"
#include "text/TextLayout.h"
#include "text/TextOnCurves.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Used in place of the job's CircleOffset when a text on the ellipse is drawn without an outline
// width, since DrawCurvedText reads the job's value only for outlined text.
constexpr int DefaultCircleOffset = 25;

// A placed line carries its top left corner, while QPainterPath::addText expects the baseline, so
// each line is lowered by the font's ascent.
QPainterPath GlyphOutlines(const QFont& font, const std::vector<TPlacedLine>& lines) {
    const double ascent = QFontMetrics(font).ascent();
    QPainterPath path;
    for (const TPlacedLine& line : lines) path.addText(line.TopLeft + QPointF(0, ascent), font, line.Text);
    return path;
}

// Unless the format lets it leave the box, the drawing is cut at the box.
void ClipUnlessNoClip(QPainter& painter, const TRectLTRB& box, unsigned format) {
    if (format & TEXT_NOCLIP) return;
    // Intersecting keeps a clip the painter already has. The callers put this between save and
    // restore, so the cut ends with their own drawing.
    painter.setClipRect(QRect(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top), Qt::IntersectClip);
}

void DrawPlainText(QPainter& painter, TCardState& state, const TTextJob& job, const TRectLTRB& box) {
    // Glyph outlines are needed only to tile a texture through them. Without a brush bitmap
    // DrawBoxedText does the placing and clipping itself.
    if (state.Carried.Resources.BrushBitmap().isNull()) return DrawBoxedText(painter, job.Text, box, job.Format);
    const std::vector<TPlacedLine> lines = PlaceTextLines(painter.font(), job.Text, box, job.Format);
    painter.save();
    ClipUnlessNoClip(painter, box, job.Format);
    const QRect area(box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top);
    TileGraphicInPath(painter, state.Carried.Resources.BrushBitmap(), area, GlyphOutlines(painter.font(), lines));
    painter.restore();
}

void DrawStrokedText(QPainter& painter, const TTextJob& job, const TRectLTRB& box) {
    painter.save();
    ClipUnlessNoClip(painter, box, job.Format);
    // The stroke keeps the pen's colour and takes only its width from the job. With no brush the
    // inside of the glyphs stays open, and restore gives the caller its pen back.
    painter.setPen(QPen(painter.pen().color(), job.OutlineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(GlyphOutlines(painter.font(), PlaceTextLines(painter.font(), job.Text, box, job.Format)));
    painter.restore();
}

// Text along the ellipse in the box or along the last BEZIER; false when the job is no curve.
bool DrawCurvedText(QPainter& painter, TCardState& state, const TTextJob& job, const TRectLTRB& box, bool outlined,
                    double& fit) {
    if (!job.OnCurve()) return false;
    TCurveText curve;
    curve.Alignment = job.CurveAlignment;
    curve.CharSpace = job.Settings.FontCharSpace;
    curve.Justify = job.Settings.FontCircleJustify;
    // A letter angle counts only together with an outline width; without one the characters get no
    // extra turn.
    curve.LetterAngle = outlined ? job.CircleAngle : 0;
    curve.OutlineWidth = outlined ? job.OutlineWidth : 0;
    // The ellipse is tested before the Bezier curve and wins when both are set. The last argument
    // is true for FontCircular, so that flag also wins over FontCircularReversed.
    if (job.Settings.FontCircular || job.Settings.FontCircularReversed) {
        fit = DrawTextOnCurve(painter, job.Text, box, curve, outlined ? job.CircleOffset : DefaultCircleOffset,
                              job.Settings.FontCirclePart, job.Settings.FontCircular);
    } else {
        const auto& bezier = state.Bezier.LastBezier;
        fit = DrawTextOnBezier(painter, std::vector<QPoint>(bezier.begin(), bezier.end()), curve, false, job.Text);
    }
    return true;
}

// The curve is tried first because it takes the outline width along with it; only text off a curve
// chooses between stroked and plain drawing, and that reports 0.
double DrawOnce(QPainter& painter, TCardState& state, const TTextJob& job, const TRectLTRB& box) {
    double fit = 0;
    if (DrawCurvedText(painter, state, job, box, job.OutlineGiven, fit)) return fit;
    if (job.OutlineGiven) DrawStrokedText(painter, job, box);
    else DrawPlainText(painter, state, job, box);
    return 0;
}

}  // namespace

void DrawBoxedText(QPainter& painter, const QString& text, const TRectLTRB& box, unsigned format) {
    const std::vector<TPlacedLine> lines = PlaceTextLines(painter.font(), text, box, format);
    painter.save();
    ClipUnlessNoClip(painter, box, format);
    const double ascent = QFontMetrics(painter.font()).ascent();
    for (const TPlacedLine& line : lines) painter.drawText(line.TopLeft + QPointF(0, ascent), line.Text);
    painter.restore();
}

TRectLTRB TextBox(const QFont& font, const TTextJob& job, const TRectLTRB& rectangle, bool widen) {
    if (job.OnCurve()) return rectangle;
    if (job.Text.isEmpty()) return {job.X, job.Y, job.X, job.Y};
    return CalcTextBounds(font, job.Text, rectangle, widen, job.Format, job.VerticalCode, job.HorizontalCode, job.Wide);
}

double DrawJobText(QPainter& painter, TCardState& state, const TTextJob& job, const TRectLTRB& box) {
    const int outlineX = job.Settings.FontOutlineX, outlineY = job.Settings.FontOutlineY;
    if (outlineX == 0 && outlineY == 0) return DrawOnce(painter, state, job, box);
    // The offset copies form the outline here, so the outline width is switched off in a copy of
    // the job and the caller's job stays as it was.
    TTextJob copy = job;
    copy.OutlineGiven = false;
    const int stepsX = job.Settings.FontStepX, stepsY = job.Settings.FontStepY;
    double fit = 0;
    for (int across = 0; across < stepsX; ++across) {
        for (int down = 0; down < stepsY; ++down) {
            // Spreads the copies evenly from -outlineX to +outlineX. With outlineX 2 and stepsX 3,
            // across 0, 1 and 2 give 0, 2 and 4, so dx is -2, 0 and 2.
            const int dx = RoundHalfEvenInt(across * 2.0 * outlineX / (stepsX - 1)) - outlineX;
            const int dy = RoundHalfEvenInt(down * 2.0 * outlineY / (stepsY - 1)) - outlineY;
            fit = DrawOnce(painter, state, copy, {box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy});
        }
    }
    // Each copy overwrites fit, so the caller gets the value of the last one drawn.
    return fit;
}

QColor FillColor(TDeckColors& colors, const TFill& fill) { return QColor::fromRgb(ColorToPixel32(colors.ParseColor(fill.ColorText))); }

}  // namespace tavomir
