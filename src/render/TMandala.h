// The ornament of MANDALA: random strokes of Bezier segments wandering through an area, each drawn
// turned about the area's centre and mirrored inside it, shaded like a tube.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <array>
#include <functional>
#include <vector>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// What an ornament is made of. A colour step of -1 asks for a random one.
struct TMandalaSettings {
    int Strokes = 0;  // at most 16 are drawn
    int MaxSymmetry = 2;
    int Steps = 0;
    int MinWidth = 0;
    int MaxWidth = 0;
    int MinStep = 0;
    int MaxStep = 0;
    int RedStep = -1;
    int GreenStep = -1;
    int BlueStep = -1;
    // The strokes start from these colours and are then kept within 0..255; without any, each
    // starts from a random colour and may wrap its channels round.
    std::vector<TColor> Colors;
};

// Which copy of a turned segment is drawn: the segment itself or one of its mirror images.
enum class TMandalaMirror { None, Horizontal, Vertical, Central };

// One Bezier segment as it is drawn: start, two handles and end on the bitmap.
struct TMandalaCurve {
    std::array<QPoint, 4> Points;
    QRgb Color = 0;
    int Width = 0;
    int Stroke = 0;  // 0 .. strokes - 1
    int Turn = 0;    // which of the stroke's turned copies, 0 .. symmetry - 1
    TMandalaMirror Mirror = TMandalaMirror::None;
    bool operator==(const TMandalaCurve&) const = default;
};

// Draws into its target, clipped to the area, while it lives: free it before the target is
// painted otherwise.
class TMandala {
public:
    TMandala(QImage& target, int left, int top, int width, int height);

    // Every random number comes from the generator given, in a fixed order, so the same seed
    // draws the same ornament.
    void Draw(const TMandalaSettings& settings, TProgramRandom& random);

    // Told of every segment as it is drawn.
    void SetCurveObserver(std::function<void(const TMandalaCurve&)> observer) { FObserver = std::move(observer); }

    // The area drawing is clipped to; empty when the target cannot be painted.
    QRect ClipArea() const;

    // Glyphs beyond this are not drawn.
    static constexpr int MaxStrokes = 16;

private:

    // One stroke: its current segment (area coordinates), colour and how far both may wander.
    struct TCore {
        int Symmetry = 2;
        int MaxWidth = 0;
        int MirrorKind = 1;  // 1 none, 2 horizontal, 3 vertical, 4 both, 5 both and central
        QPoint P0, C1, P3, C2;
        int Red = 0, Green = 0, Blue = 0;
        int Step = 0, HalfStep = 0;
        int RedStep = 0, GreenStep = 0, BlueStep = 0;
        int RedHalf = 0, GreenHalf = 0, BlueHalf = 0;
        std::vector<double> Sines, Cosines;
        bool BrighterOutside = false;
        bool WrapColors = false;
    };

    TCore InitStroke(const TMandalaSettings& settings, TProgramRandom& random) const;
    void Advance(TCore& core, TProgramRandom& random) const;
    void DrawPasses(const TCore& core, int stroke);
    void DrawRotated(const TCore& core, TMandalaCurve pen);
    void DrawMirrored(const TCore& core, const std::array<QPoint, 4>& points, const TMandalaCurve& pen);
    void DrawCurve(const std::array<QPoint, 4>& points, TMandalaMirror mirror, TMandalaCurve curve);
    QPoint RandomPoint(TProgramRandom& random) const;

    QPainter FPainter;
    int FLeft;
    int FTop;
    int FWidth;
    int FHeight;
    std::function<void(const TMandalaCurve&)> FObserver;
};

}  // namespace tavomir
