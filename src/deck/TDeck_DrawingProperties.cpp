// TDeck's properties of FONT, drawing, LIMIT, linked data and output: what every validation puts
// back, the colour variables and the inline style tags, and one setter for each property.
#include "deck/TDeck.h"

namespace tavomir {

namespace {

enum TColorVariable { COLOR_Z = 0, COLOR_Y = 1, COLOR_X = 2, COLOR_W = 3, COLOR_V = 4 };

}  // namespace

// A FONT line of one validation must not leak into the next one; the link separator and the
// other LINK options the constructor sets stay until a LINK line changes them.
void TDeck::ResetDrawingForValidation() {
    FFont = TDeckFont{};

    const TDeckTextExpressions text;
    FTextExpressions.HtmlFontStep = text.HtmlFontStep;
    FTextExpressions.HtmlMinLineWidth = text.HtmlMinLineWidth;
    FTextExpressions.HtmlBaseFontSize = text.HtmlBaseFontSize;
    FTextExpressions.HtmlLanguage = text.HtmlLanguage;

    const TDeckDrawing drawing;
    FDrawing.Correction = drawing.Correction;
    FDrawing.TintColor = drawing.TintColor;
    FDrawing.BriConSat = drawing.BriConSat;

    const TDeckLayer layer;
    FLayer.LayerOffsetX = layer.LayerOffsetX;
    FLayer.LayerOffsetY = layer.LayerOffsetY;
    FLayer.LayerAngle = layer.LayerAngle;
    FLayer.LayerName = layer.LayerName;
    FLayer.LayerZoomX = layer.LayerZoomX;
    FLayer.LayerZoomY = layer.LayerZoomY;

    FBezier.LastBezier = TDeckBezier{}.LastBezier;
    FGradient = TDeckGradient{};

    const TDeckLink link;
    FLink.LinkAdo = link.LinkAdo;
    FLink.LinkEncodeChars = link.LinkEncodeChars;
    FLink.LinkEncodeCsvChars = link.LinkEncodeCsvChars;

    const TDeckOutput output;
    FOutput.GifAnimFile = output.GifAnimFile;
    FOutput.GifAnimDelay = output.GifAnimDelay;
    FOutput.GifAnimOnePalette = output.GifAnimOnePalette;
    FOutput.GifAnimPacked = output.GifAnimPacked;
    FOutput.GifAnimTransparent = output.GifAnimTransparent;
    FOutput.GifAnimTransColor = output.GifAnimTransColor;
    FOutput.PdfFontName = output.PdfFontName;
    FOutput.PdfFontSize = output.PdfFontSize;
    FOutput.PdfFontColor = output.PdfFontColor;
    FOutput.PdfFontBackColor = output.PdfFontBackColor;
}

void TDeck::ResetColorVariables() { FColors.Reset(); }

void TDeck::ResetHtmlStyleTags() { FLink.InlineStyleTags = DefaultHtmlTags(); }

// Colors

void TDeck::SetLastColor(const QString& value) { FColors.LastColor = value; }
void TDeck::SetColorVarZ(const QString& value) { FColors.Variables[COLOR_Z] = value; }
void TDeck::SetColorVarY(const QString& value) { FColors.Variables[COLOR_Y] = value; }
void TDeck::SetColorVarX(const QString& value) { FColors.Variables[COLOR_X] = value; }
void TDeck::SetColorVarW(const QString& value) { FColors.Variables[COLOR_W] = value; }
void TDeck::SetColorVarV(const QString& value) { FColors.Variables[COLOR_V] = value; }
void TDeck::SetColorRuleZ(const QString& value) { FColors.Rules[COLOR_Z] = value; }
void TDeck::SetColorRuleY(const QString& value) { FColors.Rules[COLOR_Y] = value; }
void TDeck::SetColorRuleX(const QString& value) { FColors.Rules[COLOR_X] = value; }
void TDeck::SetColorRuleW(const QString& value) { FColors.Rules[COLOR_W] = value; }
void TDeck::SetColorRuleV(const QString& value) { FColors.Rules[COLOR_V] = value; }

// Font

void TDeck::SetFontColor(const QString& value) { FFont.FontColor = value; }
void TDeck::SetFontBackColor(const QString& value) { FFont.FontBackColor = value; }
void TDeck::SetFontTransparent(bool value) { FFont.FontTransparent = value; }
void TDeck::SetFontTextTransparent(bool value) { FFont.FontTextTransparent = value; }
void TDeck::SetFontNoClip(bool value) { FFont.FontNoClip = value; }
void TDeck::SetFontNoClipArea(bool value) { FFont.FontNoClipArea = value; }
void TDeck::SetFontOutlineX(int value) { FFont.FontOutlineX = value; }
void TDeck::SetFontOutlineY(int value) { FFont.FontOutlineY = value; }
void TDeck::SetFontStepX(int value) { FFont.FontStepX = value; }
void TDeck::SetFontStepY(int value) { FFont.FontStepY = value; }
void TDeck::SetFontVertical(bool value) { FFont.FontVertical = value; }
void TDeck::SetFontCircular(bool value) { FFont.FontCircular = value; }
void TDeck::SetFontCircularReversed(bool value) { FFont.FontCircularReversed = value; }
void TDeck::SetFontCirclePart(std::uint8_t value) { FFont.FontCirclePart = value; }
void TDeck::SetFontCircleJustify(bool value) { FFont.FontCircleJustify = value; }
void TDeck::SetFontCharSpace(double value) { FFont.FontCharSpace = value; }
void TDeck::SetFontDiagonalDown(bool value) { FFont.FontDiagonalDown = value; }
void TDeck::SetFontDiagonalUp(bool value) { FFont.FontDiagonalUp = value; }
void TDeck::SetFontOnBezier(bool value) { FFont.FontOnBezier = value; }
void TDeck::SetFontFit(bool value) { FFont.FontFit = value; }
void TDeck::SetFontGradientFromText(bool value) { FFont.FontGradientFromText = value; }
void TDeck::SetFontShrink(bool value) { FFont.FontShrink = value; }
void TDeck::SetFontStretch(bool value) { FFont.FontStretch = value; }
void TDeck::SetFontLowContrast(bool value) { FFont.FontLowContrast = value; }
void TDeck::SetMinHtmlFontSize(int value) { FFont.MinHtmlFontSize = value; }

// Drawing

void TDeck::SetCorrection(bool value) { FDrawing.Correction = value; }
void TDeck::SetEdgeType(std::uint8_t value) { FDrawing.EdgeType = value; }
void TDeck::SetEdgeTip(std::uint8_t value) { FDrawing.EdgeTip = value; }
void TDeck::SetEdgeJoin(std::uint8_t value) { FDrawing.EdgeJoin = value; }
void TDeck::SetEdgePattern(const QString& value) { FDrawing.EdgePattern = value; }
void TDeck::SetEdgeNull(bool value) { FDrawing.EdgeNull = value; }
void TDeck::SetBrushStyle(std::uint8_t value) { FDrawing.BrushStyle = value; }
void TDeck::SetBrushRelative(bool value) { FDrawing.BrushRelative = value; }
void TDeck::SetBrushTransparent(bool value) { FDrawing.BrushTransparent = value; }
void TDeck::SetBrushProportional(bool value) { FDrawing.BrushProportional = value; }
void TDeck::SetImageResampler(std::uint8_t value) { FDrawing.ImageResampler = value; }
void TDeck::SetImageBlend(std::uint8_t value) { FDrawing.ImageBlend = value; }
void TDeck::SetImageMask(const QString& value) { FDrawing.ImageMask = value; }
void TDeck::SetChromaKeyMode(std::uint8_t value) { FDrawing.ChromaKeyMode = value; }
void TDeck::SetTintColor(const QString& value) { FDrawing.TintColor = value; }
void TDeck::SetBriConSat(const QString& value) { FDrawing.BriConSat = value; }

// Layer

void TDeck::SetLayerOffsetX(int value) { FLayer.LayerOffsetX = value; }
void TDeck::SetLayerOffsetY(int value) { FLayer.LayerOffsetY = value; }
void TDeck::SetLayerAngle(double value) { FLayer.LayerAngle = value; }
void TDeck::SetLayerName(const QString& value) { FLayer.LayerName = value; }
void TDeck::SetLayerZoomX(double value) { FLayer.LayerZoomX = value; }
void TDeck::SetLayerZoomY(double value) { FLayer.LayerZoomY = value; }
void TDeck::SetLayerDrawn(bool value) { FLayer.LayerDrawn = value; }
void TDeck::SetLayerTarget(int value) { FLayer.LayerTarget = value; }
void TDeck::SetLayerParams(const TDrawParams& value) { FLayer.LayerParams = value; }

// Bezier

void TDeck::SetBezierRestart(bool value) { FBezier.BezierRestart = value; }
void TDeck::SetBezierLastX(int value) { FBezier.BezierLastX = value; }
void TDeck::SetBezierLastY(int value) { FBezier.BezierLastY = value; }
void TDeck::SetBezierHandleX(int value) { FBezier.BezierHandleX = value; }
void TDeck::SetBezierHandleY(int value) { FBezier.BezierHandleY = value; }
void TDeck::SetLastBezier(const std::array<QPoint, 4>& value) { FBezier.LastBezier = value; }

// Gradient

void TDeck::SetGradientMap(const QString& value) { FGradient.GradientMap = value; }
void TDeck::SetGradientCompression(double value) { FGradient.GradientCompression = value; }
void TDeck::SetGradientFactor(double value) { FGradient.GradientFactor = value; }
void TDeck::SetGradientRotation(double value) { FGradient.GradientRotation = value; }
void TDeck::SetGradientTwist(double value) { FGradient.GradientTwist = value; }
void TDeck::SetGradientScatter(double value) { FGradient.GradientScatter = value; }
void TDeck::SetGradientSectorRule(std::uint8_t value) { FGradient.GradientSectorRule = value; }
void TDeck::SetGradientPoint(const QPoint& value) { FGradient.GradientPoint = value; }
void TDeck::SetGradientPointX(double value) { FGradient.GradientPointX = value; }
void TDeck::SetGradientPointY(double value) { FGradient.GradientPointY = value; }

// Limits

void TDeck::SetLimitOn(bool value) { FLimits.LimitOn = value; }
void TDeck::SetLimitSeqLeft(const QString& value) { FLimits.LimitSeqLeft = value; }
void TDeck::SetLimitSeqRight(const QString& value) { FLimits.LimitSeqRight = value; }
void TDeck::SetLimitSeqTop(const QString& value) { FLimits.LimitSeqTop = value; }
void TDeck::SetLimitSeqBottom(const QString& value) { FLimits.LimitSeqBottom = value; }
void TDeck::SetTextLimitSeqLeft(const QString& value) { FLimits.TextLimitSeqLeft = value; }
void TDeck::SetTextLimitSeqRight(const QString& value) { FLimits.TextLimitSeqRight = value; }
void TDeck::SetTextLimitSeqTop(const QString& value) { FLimits.TextLimitSeqTop = value; }
void TDeck::SetTextLimitSeqBottom(const QString& value) { FLimits.TextLimitSeqBottom = value; }
void TDeck::SetAutoTextLimit(bool value) { FLimits.AutoTextLimit = value; }
void TDeck::SetAutoHtmlTextLimit(bool value) { FLimits.AutoHtmlTextLimit = value; }

// Output

void TDeck::SetPngCompression(int value) { FOutput.PngCompression = value; }
void TDeck::SetPngCompressionSet(bool value) { FOutput.PngCompressionSet = value; }
void TDeck::SetPngFilter(std::uint8_t value) { FOutput.PngFilter = value; }
void TDeck::SetCmykOn(bool value) { FOutput.CmykOn = value; }
void TDeck::SetCmykProfile(const QString& value) { FOutput.CmykProfile = value; }
void TDeck::SetCmykColorSpace(std::uint8_t value) { FOutput.CmykColorSpace = value; }
void TDeck::SetJpegQuality(int value) { FOutput.JpegQuality = value; }

}  // namespace tavomir
