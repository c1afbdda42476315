// QRCODE.
#include "render/QrCodeExecutor.h"

#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "render/ColorKeys.h"
#include "render/DrawGraphicTransformed.h"
#include "render/GradientFill.h"
#include "render/PictureResampler.h"
#include "render/QrBitmap.h"
#include "render/TExecutorParameters.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

constexpr int TextIndex = 1;
constexpr int AreaIndex = 2;
constexpr int ForegroundIndex = 6;
constexpr int BackgroundIndex = 7;

// The text's braces may give a sequence of their own, of which the card takes its element too.
QString ReadText(const TExecutorCall& call, const TExecutorParameters& parameters) {
    return ExpandSequence(parameters.Range(), parameters.ForCard(TextIndex), call.Card, parameters.ByCardNumber());
}

// The left and top as positions, the right and bottom as the position plus the size, in pixels.
TRectLTRB ReadArea(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const double x = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(AreaIndex));
    const double y = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(AreaIndex + 1));
    const double width = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(AreaIndex + 2));
    const double height = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(AreaIndex + 3));
    return {UnitToPixelX(deck.Geometry(), call.State, canvas, x), UnitToPixelY(deck.Geometry(), call.State, canvas, y),
            UnitToPixelX(deck.Geometry(), call.State, canvas, x + width),
            UnitToPixelY(deck.Geometry(), call.State, canvas, y + height)};
}

QString ColorTextOr(const TExecutorParameters& parameters, int index, const QString& fallback) {
    const QString text = parameters.ForCard(index).trimmed();
    return text.isEmpty() ? fallback : text;
}

// A colour text of several colours is a gradient: the symbol is drawn in the mask colour, whose
// pixels the gradient replaces afterwards.
TFill QrFill(const QString& colorText, const QString& maskColor) {
    if (HasSeveralColors(colorText)) return {true, true, maskColor, colorText};
    return {true, false, colorText, QString()};
}

// The modules' fill first; a gradient background's mask must differ from the colour the
// modules are drawn in, or the background's gradient would take the modules too.
TShapeFills ReadFills(TDeckColors& colors, const TExecutorParameters& parameters) {
    TShapeFills fills;
    const QString foreground = ColorTextOr(parameters, ForegroundIndex, QStringLiteral("#000000"));
    fills.Border = QrFill(foreground, HasSeveralColors(foreground) ? colors.GradientMaskColor(QString(), QString())
                                                                   : QString());
    const QString background = ColorTextOr(parameters, BackgroundIndex, QStringLiteral("#FFFFFF"));
    if (HasSeveralColors(background)) {
        QString mask = colors.GradientMaskColor(background, fills.Border.ColorText);
        if (mask.compare(fills.Border.ColorText, Qt::CaseInsensitive) == 0) mask = colors.GradientMaskColor(mask, mask);
        fills.Inside = QrFill(background, mask);
    } else {
        fills.Inside = QrFill(background, QString());
    }
    return fills;
}

// One module a pixel, stretched without any smoothing so that the modules keep sharp edges.
void DrawSymbol(QImage& target, const QImage& symbol, const QRect& place) {
    TPictureDrawing drawing;
    drawing.StretchFilter = static_cast<std::uint8_t>(TStretchFilter::Nearest);
    (void)DrawGraphicTransformed(target, symbol, symbol.rect(), place, drawing);
}

// The gradients cover the area as given, whatever part of it the square symbol takes.
TRectLTRB GradientBox(const TExecutorCall& call, const TExecutorParameters& parameters, const TRectLTRB& area) {
    const bool canvas = call.Card == 0;
    const int width = ParseWidth(call.Deck.Geometry(), call.State, parameters.ForCard(AreaIndex + 2), canvas);
    const int height = ParseHeight(call.Deck.Geometry(), call.State, parameters.ForCard(AreaIndex + 3), canvas);
    return {area.Left, area.Top, area.Left + width, area.Top + height};
}

}  // namespace

QRect QrSymbolPlace(const TRectLTRB& area, QSize symbolSize, bool correction) {
    if (symbolSize.isEmpty()) return {};
    const int extra = correction ? 1 : 0;
    const int width = area.Right - area.Left + extra;
    const int height = area.Bottom - area.Top + extra;
    double scale = 0;
    int offsetX = 0, offsetY = 0;
    if (width < height) {
        scale = double(width) / symbolSize.width();
        offsetY = RoundHalfEvenInt((height - symbolSize.height() * scale) / 2);
    } else {
        scale = double(height) / symbolSize.height();
        offsetX = RoundHalfEvenInt((width - symbolSize.width() * scale) / 2);
    }
    return QRect(area.Left + offsetX, area.Top + offsetY, RoundHalfEvenInt(symbolSize.width() * scale),
                 RoundHalfEvenInt(symbolSize.height() * scale));
}

bool ExecQrCode(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    call.State.Carried.Layer.LayerDrawn = true;
    const QString text = ReadText(call, parameters);
    const TShapeFills fills = ReadFills(call.State.Carried.Colors, parameters);
    const TRectLTRB area = ReadArea(call, parameters);
    const TColor moduleColor = call.State.Carried.Colors.ParseColor(fills.Border.ColorText);
    const TColor backgroundColor = call.State.Carried.Colors.ParseColor(fills.Inside.ColorText);
    const QImage symbol = MakeQrBitmap(text, 0, ColorToPixel32(moduleColor), ColorToPixel32(backgroundColor));
    if (symbol.isNull() && !QrLatin1Bytes(text).isEmpty())
        call.Log.AddLineMessage(QStringLiteral("Text too long for a QR code <%1 characters>").arg(text.size()),
                                deck.GetLineRef(call.LineIndex));
    if (call.Target && !symbol.isNull()) {
        DrawSymbol(*call.Target, symbol, QrSymbolPlace(area, symbol.size(), call.State.Drawing.Correction));
        if (fills.Border.IsGradient || fills.Inside.IsGradient)
            PaintFillGradients(call.State, *call.Target, fills, GradientBox(call, parameters, area));
    }
    RecordObjectRect(deck.Geometry(), call.State, area.Left, area.Top, area.Right, area.Bottom);
    return true;
}

void RegisterQrCodeExecutor(TDirectiveExecutors& executors) { executors.Register(u"QRCODE", ExecQrCode); }

}  // namespace tavomir
