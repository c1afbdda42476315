// The composition of a picture onto a card through a 32-bit working copy, in a fixed order:
// mirror, skew, projection, colour key, opacity or gradient, mask, colour adjustment, then the
// stretched or tiled draw with the blend mode. Pixels are handled row by row through scan lines.
#include "render/DrawGraphicTransformed.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "render/AlphaGradients.h"
#include "render/ColorBalance.h"
#include "render/ColorKeys.h"
#include "render/PictureResampler.h"
#include "render/StretchMemo.h"
#include "geometry/PixelCombine.h"
#include "deck/TDeck.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr double NoGradient = 9999;
constexpr QRgb OpaqueBlack = 0xFF000000u;
constexpr QRgb OpaqueAlpha = 0xFF000000u;

using TRgbTriple = std::array<int, 3>;

QRgb* PixelRow(QImage& picture, int row) { return reinterpret_cast<QRgb*>(picture.scanLine(row)); }

// The three bytes written in hexadecimal in characters 2 to 7, whatever the first character is
// ("#RRGGBB" for a tint, "&RRGGBB" for brightness, contrast and saturation); an empty text is
// neutral (128 each); a text without six hexadecimal digits there is no colour.
std::optional<TRgbTriple> AdjustmentBytes(const QString& text) {
    if (text.isEmpty()) return TRgbTriple{128, 128, 128};
    if (text.size() < 7) return std::nullopt;
    TRgbTriple bytes{};
    for (int index = 0; index < 3; ++index) {
        bool ok = false;
        bytes[std::size_t(index)] = text.mid(1 + 2 * index, 2).toInt(&ok, 16);
        if (!ok) return std::nullopt;
    }
    return bytes;
}

// SourceRect of the picture on opaque black; without keepAlpha every pixel becomes opaque.
QImage WorkingCopy(const QImage& picture, const QRect& sourceRect, bool keepAlpha) {
    QImage work(sourceRect.size(), QImage::Format_ARGB32);
    const bool usable = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32;
    const QImage source = usable ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const QRect inside = sourceRect.intersected(source.rect());
    if (inside != sourceRect) work.fill(OpaqueBlack);
    const QRgb forced = keepAlpha ? 0 : OpaqueAlpha;
    for (int row = inside.top(); row <= inside.bottom(); ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row)) + inside.left();
        QRgb* to = PixelRow(work, row - sourceRect.top()) + (inside.left() - sourceRect.left());
        for (int column = 0; column < inside.width(); ++column) to[column] = from[column] | forced;
    }
    return work;
}

// The picture carried by the transformation into a picture of its own size; what no part of the
// picture reaches is transparent black, what leaves it is cut off.
QImage TransformedCopy(const QImage& work, const QTransform& forward, TStretchFilter filter) {
    QImage result(work.size(), QImage::Format_ARGB32);
    result.fill(0);
    TransformPictureInto(work, forward, result, filter);
    return result;
}

// The projection that carries the picture's corners to the percentages of the four-corner record.
std::optional<QTransform> Projection(const TQuadCorners& corners, int width, int height) {
    auto point = [width, height](int x, int y) {
        return QPointF(float(width * x) / 100.0f, float(height * y) / 100.0f);
    };
    const QPolygonF from({QPointF(0, 0), QPointF(width, 0), QPointF(width, height), QPointF(0, height)});
    const QPolygonF to({point(corners.X0, corners.Y0), point(corners.X1, corners.Y1), point(corners.X2, corners.Y2),
                        point(corners.X3, corners.Y3)});
    QTransform transform;
    if (!QTransform::quadToQuad(from, to, transform)) return std::nullopt;
    return transform;
}

void MakeTransparent(QImage& work, const TPictureDrawing& drawing, const TColorRamp& ramp) {
    if (!drawing.Transparent) return;
    if (ramp.On) AlphaFromColorRamp(work, ColorToPixel32(ramp.Color0), ColorToPixel32(ramp.Color1));
    else if (drawing.KeyMode != NoColorKey) ColorKeyTransparency(work, drawing.KeyMode, drawing.KeyColors, drawing.KeyTolerances);
}

// The master alpha of the draw: the even opacity, or 255 when a gradient set each pixel's alpha.
int ApplyOpacity(QImage& work, const TPictureDrawing& drawing) {
    const bool graduated = drawing.Params.Gradient != NoGradient;
    if (graduated) {
        TProgramRandom fallback(0);
        ApplyAlphaGradient(work, drawing.Params, drawing.Random ? *drawing.Random : fallback);
    }
    if (!drawing.Mask.isNull()) ApplyAlphaMask(work, drawing.Mask, graduated);
    else if (!drawing.MaskFile.isEmpty()) ApplyPngAlphaMask(work, drawing.MaskFile, graduated);
    return graduated ? 255 : std::clamp(drawing.Params.Alpha, 0, 255);
}

// Ordinary alpha blending: the picture's alpha times the master alpha weighs it over the card.
void BlendRow(const QRgb* source, QRgb* destination, int count, int masterAlpha) {
    for (int index = 0; index < count; ++index) {
        const QRgb front = source[index];
        const int weight = (int(front >> 24) * masterAlpha + 127) / 255;
        if (weight == 0) continue;
        if (weight == 255) {
            destination[index] = front | OpaqueAlpha;
            continue;
        }
        const QRgb back = destination[index];
        const auto mix = [weight, front, back](int shift) {
            const int f = int((front >> shift) & 0xFF), b = int((back >> shift) & 0xFF);
            return QRgb((f * weight + b * (255 - weight) + 127) / 255) << shift;
        };
        destination[index] = OpaqueAlpha | mix(0) | mix(8) | mix(16);
    }
}

// Puts stretched rows onto the canvas with the blend mode; the card beneath counts as opaque.
class TRowComposer {
public:
    TRowComposer(QImage& canvas, int blendMode, int masterAlpha)
        : FCanvas(canvas), FCombine(PixelCombineRowHandler(blendMode)), FMasterAlpha(masterAlpha) {}

    // count pixels from the canvas position; the caller keeps them inside the canvas.
    void Compose(int canvasLeft, int canvasRow, const QRgb* pixels, int count) {
        QRgb* destination = PixelRow(FCanvas, canvasRow) + canvasLeft;
        if (!FCombine) {
            BlendRow(pixels, destination, count, FMasterAlpha);
            return;
        }
        for (int index = 0; index < count; ++index) destination[index] |= OpaqueAlpha;
        FCombine(pixels, destination, count);
        for (int index = 0; index < count; ++index) destination[index] |= OpaqueAlpha;
    }

private:
    QImage& FCanvas;
    TRowCombine FCombine;
    int FMasterAlpha;
};

// Stretches the area (0, 0) .. sourceSize of the working copy onto the canvas rectangle, drawing
// only what lies on the canvas.
void DrawStretched(const QImage& work, QSize sourceSize, const QRect& onCanvas, TRowComposer& composer,
                   TStretchFilter filter, bool drawnAgain, QImage& canvas) {
    const QRect visible = onCanvas.intersected(canvas.rect());
    if (visible.isEmpty()) return;
    const QRect window = visible.translated(-onCanvas.topLeft());
    const auto compose = [&](int row, const QRgb* pixels) {
        composer.Compose(visible.left(), onCanvas.top() + row, pixels, visible.width());
    };
    if (drawnAgain)
        StretchRowsRemembered(work, sourceSize, onCanvas.size(), window, filter, compose);
    else
        StretchRows(work, sourceSize, onCanvas.size(), window, filter, compose);
}

// A tile's extent and the source length it draws: a tile cut short by the area's end draws a
// share of the source in proportion, one pixel more.
struct TTileSpan {
    int Start = 0;
    int End = 0;
    int SourceLength = 0;
};

TTileSpan TileSpan(int index, int tileLength, int areaLength, int sourceLength) {
    TTileSpan span{index * tileLength, (index + 1) * tileLength, sourceLength};
    if (span.End > areaLength) {
        span.End = areaLength;
        const int share = RoundHalfEvenInt(double(span.End - span.Start + 1) * sourceLength / tileLength);
        span.SourceLength = std::clamp(share, 1, sourceLength);
    }
    return span;
}

void DrawTiled(const QImage& work, QSize tileSize, const QRect& target, TRowComposer& composer, TStretchFilter filter,
               bool drawnAgain, QImage& canvas) {
    const int columns = (target.width() + tileSize.width() - 1) / tileSize.width();
    const int rows = (target.height() + tileSize.height() - 1) / tileSize.height();
    for (int row = 0; row < rows; ++row) {
        const TTileSpan vertical = TileSpan(row, tileSize.height(), target.height(), work.height());
        for (int column = 0; column < columns; ++column) {
            const TTileSpan horizontal = TileSpan(column, tileSize.width(), target.width(), work.width());
            const QRect onCanvas(target.left() + horizontal.Start, target.top() + vertical.Start,
                                 horizontal.End - horizontal.Start, vertical.End - vertical.Start);
            DrawStretched(work, QSize(horizontal.SourceLength, vertical.SourceLength), onCanvas, composer, filter,
                          drawnAgain, canvas);
        }
    }
}

// Tiles of size 0 take the picture's size times the tile factor, unless the picture already
// covers the area in one direction: then it is stretched.
std::optional<QSize> TileSize(const TPictureDrawing& drawing, QSize source, QSize target) {
    if (!drawing.Tiling) return std::nullopt;
    const bool sized = drawing.TileWidth > 0 && drawing.TileHeight > 0;
    if (sized) return QSize(drawing.TileWidth, drawing.TileHeight);
    if (source.width() >= target.width() || source.height() >= target.height()) return std::nullopt;
    return QSize(std::max(1, RoundHalfEvenInt(source.width() * drawing.TileFactor)),
                 std::max(1, RoundHalfEvenInt(source.height() * drawing.TileFactor)));
}

TComposeResult Compose(QImage& canvas, const QImage& picture, const QRect& sourceRect, const QRect& targetRect,
                       const TPictureDrawing& drawing, const TColorRamp& ramp, bool keepAlpha) {
    if (targetRect.width() < 1 || targetRect.height() < 1 || canvas.isNull()) return {};
    const std::optional<TRgbTriple> tint = AdjustmentBytes(drawing.TintText);
    if (!tint) return TComposeResult::Failed(QStringLiteral("Invalid colour <%1>").arg(drawing.TintText));
    const std::optional<TRgbTriple> briConSat = AdjustmentBytes(drawing.BriConSatText);
    if (!briConSat) return TComposeResult::Failed(QStringLiteral("Invalid colour <%1>").arg(drawing.BriConSatText));
    if (sourceRect.width() < 1 || sourceRect.height() < 1 || picture.isNull()) return {};

    const TStretchFilter filter = StretchFilterFromCode(drawing.StretchFilter);
    QImage work = WorkingCopy(picture, sourceRect, keepAlpha);
    if (drawing.MirrorH || drawing.MirrorV) work = work.mirrored(drawing.MirrorH, drawing.MirrorV);
    if (drawing.SkewX != 0 || drawing.SkewY != 0)
        work = TransformedCopy(work, QTransform(1, drawing.SkewY, drawing.SkewX, 1, 0, 0), filter);
    if (drawing.Project) {
        const std::optional<QTransform> projection = Projection(drawing.Corners, work.width(), work.height());
        work = projection ? TransformedCopy(work, *projection, filter) : QImage(work.size(), QImage::Format_ARGB32);
        if (!projection) work.fill(0);  // corners that collapse the picture leave nothing to draw
    }
    MakeTransparent(work, drawing, ramp);
    const int masterAlpha = ApplyOpacity(work, drawing);
    if (!drawing.TintText.isEmpty() || !drawing.BriConSatText.isEmpty())
        AdjustColorBalance(work, (*tint)[0], (*tint)[1], (*tint)[2], (*briConSat)[0], (*briConSat)[1], (*briConSat)[2]);

    const QImage::Format canvasFormat = canvas.format();
    const bool direct = canvasFormat == QImage::Format_RGB32 || canvasFormat == QImage::Format_ARGB32;
    QImage converted = direct ? QImage() : canvas.convertToFormat(QImage::Format_RGB32);
    QImage& surface = direct ? canvas : converted;
    TRowComposer composer(surface, drawing.BlendMode, masterAlpha);
    if (const std::optional<QSize> tile = TileSize(drawing, work.size(), targetRect.size()))
        DrawTiled(work, *tile, targetRect, composer, filter, drawing.DrawnAgain, surface);
    else
        DrawStretched(work, work.size(), targetRect, composer, filter, drawing.DrawnAgain, surface);
    if (!direct) canvas = converted.convertToFormat(canvasFormat);
    return {};
}

// The IMAGEFILTER mask, decoded once a build: the deck's memo of decoded pictures keeps it while
// its file is unchanged.
QImage DeckAlphaMask(const TDeck& deck, const QString& fileName) {
    const QString variant = QStringLiteral("alpha mask");
    if (const std::optional<TDecodedPicture> kept = deck.DecodedPictures().Find(fileName, variant))
        return kept->WithAlpha;
    TDecodedPicture decoded;
    decoded.WithAlpha = ReadPngAlphaMask(fileName);
    if (!decoded.WithAlpha.isNull()) deck.DecodedPictures().Keep(fileName, variant, decoded);
    return decoded.WithAlpha;
}

}  // namespace

TPictureDrawing DeckPictureDrawing(const TDeck& deck, TCardState& state) {
    TPictureDrawing drawing;
    const TDeckDrawing& settings = state.Drawing;
    drawing.KeyMode = settings.ChromaKeyMode;
    drawing.TintText = settings.TintColor;
    drawing.BriConSatText = settings.BriConSat;
    drawing.StretchFilter = settings.ImageResampler;
    drawing.BlendMode = settings.ImageBlend;
    drawing.MaskFile = settings.ImageMask;
    if (!drawing.MaskFile.isEmpty()) drawing.Mask = DeckAlphaMask(deck, drawing.MaskFile);
    const TDeckResources& resources = state.Carried.Resources;
    drawing.TileFactor = resources.TileFactor();
    drawing.KeyColors = resources.ChromaKeyColors();
    drawing.KeyTolerances = resources.ChromaKeyLevels();
    drawing.Corners = state.TransformQuad;
    drawing.Random = &state.Carried.Run.Random;
    return drawing;
}

TComposeResult DrawGraphicTransformedEx(QImage& canvas, const QImage& picture, const QRect& sourceRect,
                                        const QRect& targetRect, const TPictureDrawing& drawing,
                                        const TColorRamp& ramp) {
    return Compose(canvas, picture, sourceRect, targetRect, drawing, ramp, false);
}

TComposeResult DrawGraphicTransformed(QImage& canvas, const QImage& picture, const QRect& sourceRect,
                                      const QRect& targetRect, const TPictureDrawing& drawing) {
    return Compose(canvas, picture, sourceRect, targetRect, drawing, TColorRamp{}, false);
}

TComposeResult DrawBitmap32Transformed(QImage& canvas, const QImage& picture, const QRect& sourceRect,
                                       const QRect& targetRect, const TPictureDrawing& drawing) {
    return Compose(canvas, picture, sourceRect, targetRect, drawing, TColorRamp{}, true);
}

}  // namespace tavomir
