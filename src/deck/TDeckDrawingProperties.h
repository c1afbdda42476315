// The deck's scalar settings of FONT, drawing, LIMIT, linked data and output, grouped by theme;
// each field starts at the value a new deck has.
#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TDrawParams.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

// FONT, FONTRANGE and TEXTFONT: how the text directives paint their text.
struct TDeckFont {
    QString FontColor = QStringLiteral("#000000");
    QString FontBackColor = QStringLiteral("#FFFFFF");
    bool FontTransparent = false;      // T
    bool FontTextTransparent = false;  // O: the text colour is not painted; T is then ignored
    bool FontNoClip = false;           // N
    bool FontNoClipArea = false;       // P
    int FontOutlineX = 0;  // pixels: the outline text is repeated from -x to +x
    int FontOutlineY = 0;
    int FontStepX = 3;  // how many times the outline text is drawn in each direction
    int FontStepY = 3;
    bool FontVertical = false;          // V
    bool FontCircular = false;          // C
    bool FontCircularReversed = false;  // R
    std::uint8_t FontCirclePart = 0;    // 0 whole, 1 three quarters (E), 2 half (H), 3 quarter (Q)
    bool FontCircleJustify = true;      // off when a character space is given
    double FontCharSpace = 0;           // pixels between the characters of circular text
    bool FontDiagonalDown = false;      // D
    bool FontDiagonalUp = false;        // G
    bool FontOnBezier = false;          // Z: along the last BEZIER
    bool FontFit = false;               // F
    bool FontGradientFromText = false;  // A
    bool FontShrink = false;            // X
    bool FontStretch = false;           // Y
    bool FontLowContrast = false;       // L
    int MinHtmlFontSize = 2147483647;   // pixels: the smallest HTMLFONT size seen so far
};

// EDGE and the BRUSH style: the pen and hatch of shapes, which carry over from card to card.
struct TDeckPen {
    std::uint8_t EdgeType = 0;       // 0 SOLID, 1 DASH, 2 DOT, 3 DASHDOT, 4 DASHDOTDOT, 5 CUSTOM, 6 INSIDE
    std::uint8_t EdgeTip = 0;        // 0 ROUND, 1 SQUARE, 2 FLAT
    std::uint8_t EdgeJoin = 0;       // 0 ROUND, 1 BEVEL, 2 MITER
    QString EdgePattern;             // the CUSTOM dash pattern
    bool EdgeNull = false;           // borders are not drawn
    std::uint8_t BrushStyle = 0;     // 0 SOLID, 2 HORIZONTAL, 3 VERTICAL, 4 DIAGRIGHT, 5 DIAGLEFT, 6 SQUARE, 7 CROSS

    // The type, tip and join a new deck has: the card border keeps its own square pen then.
    bool IsDefault() const { return EdgeType == 0 && EdgeTip == 0 && EdgeJoin == 0; }
};

// The flags of a BRUSH picture, CORRECTION, IMAGEFILTER, CHROMAKEY and COLOR.
struct TDeckDrawing {
    bool Correction = true;          // one pixel more for ellipses, rectangles and rhombi
    bool BrushRelative = false;      // the brush bitmap is placed relative to the shape
    bool BrushTransparent = false;
    bool BrushProportional = false;
    std::uint8_t ImageResampler = 2;  // 0 NEAREST, 1 DRAFT, 2 LINEAR, 3 COSINE, 4 SPLINE, 5 LANCZOS, 6 MITCHELL
    std::uint8_t ImageBlend = 0;      // 0 to 15
    QString ImageMask;
    std::uint8_t ChromaKeyMode = 1;  // 0 the given colour, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right pixel
    QString TintColor;
    QString BriConSat;  // brightness, contrast and saturation
};

// LAYER ... ENDLAYER.
struct TDeckLayer {
    int LayerOffsetX = 0;  // pixels
    int LayerOffsetY = 0;
    double LayerAngle = 0;  // degrees
    QString LayerName;      // upper case; empty: drawn at ENDLAYER
    double LayerZoomX = 100;  // %
    double LayerZoomY = 100;
    bool LayerDrawn = false;  // something was drawn since LAYER
    TDrawParams LayerParams;  // the alpha of LAYER, with which ENDLAYER puts the layer on
};

// BEZIER and BEZIERS: what the next curve and FONT flag Z continue from, in pixels.
struct TDeckBezier {
    bool BezierRestart = true;  // the next BEZIERS only sets its starting point
    int BezierLastX = 0;
    int BezierLastY = 0;
    int BezierHandleX = 0;
    int BezierHandleY = 0;
    std::array<QPoint, 4> LastBezier{};  // start, handle 1, handle 2, end
};

// GRADIENTS.
struct TDeckGradient {
    QString GradientMap;
    double GradientCompression = 1;
    double GradientFactor = 1;
    double GradientRotation = 0;
    double GradientTwist = 0;
    double GradientScatter = 0;
    std::uint8_t GradientSectorRule = 0;
    QPoint GradientPoint;  // pixels
    double GradientPointX = 0.5;  // fractions of the card or canvas
    double GradientPointY = 0.5;
};

// LIMIT and TEXTLIMIT: where the bounds of drawn objects and texts go.
struct TDeckLimits {
    bool LimitOn = false;  // each drawn object's bounds become PL, PR, PT and PB
    QString LimitSeqLeft;  // label names; empty for none
    QString LimitSeqRight;
    QString LimitSeqTop;
    QString LimitSeqBottom;
    QString TextLimitSeqLeft;
    QString TextLimitSeqRight;
    QString TextLimitSeqTop;
    QString TextLimitSeqBottom;
    bool AutoTextLimit = false;      // every TEXT fills the text-limit sequences
    bool AutoHtmlTextLimit = false;  // every HTMLTEXT does
};

// The LINK options, read by the link pass.
struct TDeckLink {
    int LinkSeparator = 44;  // character code of the CSV field separator: a comma
    QString LinkNewLine = QStringLiteral("#LINE#BREAK#");
    QString LinkTab;
    QString LinkTrueText = QStringLiteral("True");
    QString LinkFalseText = QStringLiteral("False");
    bool LinkUnicode = true;  // foreign characters become HTML codes
    bool LinkFont = false;    // tags around runs of another font
    bool LinkFill = false;
    int LinkFillColumns = 0;
    bool LinkTrim = true;       // empty rows at the end are dropped
    bool LinkMulCopy = true;    // copies reuse the first card's image
    bool LinkMultiUsed = true;  // the LINKMULTI fields were found
    bool LinkRandom = false;    // rows are shuffled
    bool LinkAdo = false;
    QString LinkEncodeChars = QStringLiteral("\",;[]{}");
    QString LinkEncodeCsvChars;
    std::uint8_t CsvEncoding = 0;  // 0 ANSI, 1 UTF7, 2 UTF8, 3 UTF16, 4 UTF16BE
    THtmlTags InlineStyleTags = DefaultHtmlTags();  // bold, italic, underline, strike-out, sup, sub
};

// SAVEGIFA and the font of PDF form fields.
struct TDeckOutput {
    QString GifAnimFile;
    int GifAnimDelay = 1000;  // ms between frames
    bool GifAnimOnePalette = false;   // O
    bool GifAnimPacked = false;       // P
    bool GifAnimTransparent = false;  // T
    QString GifAnimTransColor = QStringLiteral("#FFFFFF");
    QString PdfFontName = QStringLiteral("Arial");
    int PdfFontSize = 10;
    TColor PdfFontColor = 0x000000;
    TColor PdfFontBackColor = 0xFFFFFF;

    // A form field takes the font, size and colours the deck's PDF font lines set last.
    void ApplyPdfFont(TModulePDF& field) const {
        field.FontName = PdfFontName;
        field.FontSize = PdfFontSize;
        field.FontColor = PdfFontColor;
        field.BackgroundColor = PdfFontBackColor;
    }
};

// One record of the vertex-style table that styled polygon sides draw with: a random line
// (kind 0) or a regular fractal (kind 1) down to the depth.
struct TVertexStyle {
    int Kind = 0;
    int Depth = 0;
    double Amount = 0;  // roughness of a random line, or the bend angle in degrees of a fractal
    int Turn = 0;       // 0..3: the sides of the fractal's two bends
    int ColorStep = 0;  // added to the pen colour per drawn piece
};

inline constexpr int VertexStyleCount = 52;

}  // namespace tavomir
