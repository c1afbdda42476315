// The draw-parameter record with which the picture and text directives place a picture on a card.
#pragma once

namespace tavomir {

// Filled from a directive's alpha parameter, otherwise left at these defaults. The four gradient
// shape values are copied in from the deck's GRADIENTS settings and are not reset by the defaults.
struct TDrawParams {
    int Alpha = 255;          // opacity 0..255, or the first opacity of a transparency gradient
    int Alpha2 = 0;           // the second opacity of a gradient, negative after a leading "-"
    double Gradient = 9999;   // 9999: no transparency gradient
    double CenterX = 0.5;     // centre of the gradient as fractions of the width and height
    double CenterY = 0.5;
    bool FlagBang = false;    // the "!", "$" and "%" marks of the parameter
    bool FlagDollar = false;
    bool FlagPercent = false;
    int Extent = 100;         // the "&" percentage: extent of the gradient
    double Rotation = 0.0;
    double StarFactor = 0.0;
    double Twist = 0.0;
    double Scatter = 0.0;
};

// Back to the defaults, keeping the four gradient shape values.
inline void InitDrawParams(TDrawParams& params) {
    const TDrawParams defaults;
    params.Alpha = defaults.Alpha;
    params.Alpha2 = defaults.Alpha2;
    params.Gradient = defaults.Gradient;
    params.CenterX = defaults.CenterX;
    params.CenterY = defaults.CenterY;
    params.FlagBang = defaults.FlagBang;
    params.FlagDollar = defaults.FlagDollar;
    params.FlagPercent = defaults.FlagPercent;
    params.Extent = defaults.Extent;
}

// The same with alpha 0 and the second alpha as it was, for text that sets both itself.
inline void InitDrawParamsZeroAlpha(TDrawParams& params) {
    const int alpha2 = params.Alpha2;
    InitDrawParams(params);
    params.Alpha = 0;
    params.Alpha2 = alpha2;
}

}  // namespace tavomir
