// TDeck's properties of FONT, drawing, LIMIT, linked data and output: what every validation puts
// back, the inline style tags, and one setter for each property.
#include "deck/TDeck.h"

namespace tavomir {

// A FONT line of one validation must not leak into the next one; the link separator and the
// other LINK options the constructor sets stay until a LINK line changes them.
void TDeck::ResetDrawingForValidation() {
    FCardState.Font = TDeckFont{};

    HtmlFit() = TDeckHtmlFit{};
    FCardState.HtmlText.HtmlBaseFontSize = TCardHtmlText{}.HtmlBaseFontSize;
    CardState().Carried.HtmlLineValues.clear();
    FTextExpressions.HtmlLanguage = TDeckTextExpressions{}.HtmlLanguage;

    const TDeckDrawing drawing;
    FCardState.Drawing.Correction = drawing.Correction;
    FCardState.Drawing.TintColor = drawing.TintColor;
    FCardState.Drawing.BriConSat = drawing.BriConSat;

    const TDeckLayer layer;
    CardState().Carried.Layer.LayerOffsetX = layer.LayerOffsetX;
    CardState().Carried.Layer.LayerOffsetY = layer.LayerOffsetY;
    CardState().Carried.Layer.LayerAngle = layer.LayerAngle;
    CardState().Carried.Layer.LayerName = layer.LayerName;
    CardState().Carried.Layer.LayerZoomX = layer.LayerZoomX;
    CardState().Carried.Layer.LayerZoomY = layer.LayerZoomY;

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

void TDeck::SetEdgeType(std::uint8_t value) { CardState().Carried.Pen.EdgeType = value; }
void TDeck::SetEdgeTip(std::uint8_t value) { CardState().Carried.Pen.EdgeTip = value; }
void TDeck::SetEdgeJoin(std::uint8_t value) { CardState().Carried.Pen.EdgeJoin = value; }
void TDeck::SetEdgePattern(const QString& value) { CardState().Carried.Pen.EdgePattern = value; }
void TDeck::SetEdgeNull(bool value) { CardState().Carried.Pen.EdgeNull = value; }
void TDeck::SetBrushStyle(std::uint8_t value) { CardState().Carried.Pen.BrushStyle = value; }

// Layer

void TDeck::SetLayerOffsetX(int value) { CardState().Carried.Layer.LayerOffsetX = value; }
void TDeck::SetLayerOffsetY(int value) { CardState().Carried.Layer.LayerOffsetY = value; }
void TDeck::SetLayerAngle(double value) { CardState().Carried.Layer.LayerAngle = value; }
void TDeck::SetLayerName(const QString& value) { CardState().Carried.Layer.LayerName = value; }
void TDeck::SetLayerZoomX(double value) { CardState().Carried.Layer.LayerZoomX = value; }
void TDeck::SetLayerZoomY(double value) { CardState().Carried.Layer.LayerZoomY = value; }
void TDeck::SetLayerDrawn(bool value) { CardState().Carried.Layer.LayerDrawn = value; }
void TDeck::SetLayerParams(const TDrawParams& value) { CardState().Carried.Layer.LayerParams = value; }

// Bezier


// Gradient


// Limits


// Output


}  // namespace tavomir
