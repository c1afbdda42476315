// TDeck's properties of FONT, drawing, LIMIT, linked data and output: what every validation puts
// back, the inline style tags, and one setter for each property.
#include "deck/TDeck.h"

namespace tavomir {

// A FONT line of one validation must not leak into the next one; the link separator and the
// other LINK options the constructor sets stay until a LINK line changes them.
void TDeck::ResetDrawingForValidation() {
    FCardState.Font = TDeckFont{};

    FHtmlFit = TDeckHtmlFit{};
    FCardState.HtmlText.HtmlBaseFontSize = TCardHtmlText{}.HtmlBaseFontSize;
    FHtmlLineValues.clear();
    FTextExpressions.HtmlLanguage = TDeckTextExpressions{}.HtmlLanguage;

    const TDeckDrawing drawing;
    FCardState.Drawing.Correction = drawing.Correction;
    FCardState.Drawing.TintColor = drawing.TintColor;
    FCardState.Drawing.BriConSat = drawing.BriConSat;

    const TDeckLayer layer;
    FLayer.LayerOffsetX = layer.LayerOffsetX;
    FLayer.LayerOffsetY = layer.LayerOffsetY;
    FLayer.LayerAngle = layer.LayerAngle;
    FLayer.LayerName = layer.LayerName;
    FLayer.LayerZoomX = layer.LayerZoomX;
    FLayer.LayerZoomY = layer.LayerZoomY;

    FCardState.Bezier.LastBezier = TDeckBezier{}.LastBezier;
    FCardState.Gradient = TDeckGradient{};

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

void TDeck::ResetHtmlStyleTags() { FLink.InlineStyleTags = DefaultHtmlTags(); }

// Font


// Drawing

void TDeck::SetEdgeType(std::uint8_t value) { FPen.EdgeType = value; }
void TDeck::SetEdgeTip(std::uint8_t value) { FPen.EdgeTip = value; }
void TDeck::SetEdgeJoin(std::uint8_t value) { FPen.EdgeJoin = value; }
void TDeck::SetEdgePattern(const QString& value) { FPen.EdgePattern = value; }
void TDeck::SetEdgeNull(bool value) { FPen.EdgeNull = value; }
void TDeck::SetBrushStyle(std::uint8_t value) { FPen.BrushStyle = value; }

// Layer

void TDeck::SetLayerOffsetX(int value) { FLayer.LayerOffsetX = value; }
void TDeck::SetLayerOffsetY(int value) { FLayer.LayerOffsetY = value; }
void TDeck::SetLayerAngle(double value) { FLayer.LayerAngle = value; }
void TDeck::SetLayerName(const QString& value) { FLayer.LayerName = value; }
void TDeck::SetLayerZoomX(double value) { FLayer.LayerZoomX = value; }
void TDeck::SetLayerZoomY(double value) { FLayer.LayerZoomY = value; }
void TDeck::SetLayerDrawn(bool value) { FLayer.LayerDrawn = value; }
void TDeck::SetLayerParams(const TDrawParams& value) { FLayer.LayerParams = value; }

// Bezier


// Gradient


// Limits


// Output


}  // namespace tavomir
