// CSS texts for the HTML engines: gradient backgrounds, rgba colours, the property names that
// differ between the engines, and the engines' stored codes and size corrections.
#pragma once

#include <QString>

namespace tavomir {

// The HTML engines: the old internal (flag I, the default), the new internal (A), the system
// browser control (E) and the headless Chrome (K).
enum THtmlEngine {
    HTML_ENGINE_OLD_INTERNAL = 0,
    HTML_ENGINE_NEW_INTERNAL = 1,
    HTML_ENGINE_BROWSER = 2,
    HTML_ENGINE_CHROME = 3,
};

// "rgba(r, g, b, a)" of a colour text "#RRGGBB" and an opacity in percent (50 gives 0.5); a bad
// colour text counts as black.
QString FormatCssRgba(const QString& colorText, int opacityPercent);

// gradientText -> colourList ["@" angle ["@" secondAngle]]
// A "background-image" declaration (linear 0..359, circle 360, ellipse 361, conic 364 from the
// second angle), or the first colour alone for any other angle. With rgba each colour is written
// as an rgba colour of the opacity.
QString CssGradientBackground(const QString& gradientText, bool useRgba, int opacityPercent);

QString CssHyphensProperty(int engine);
QString CssTransformProperty(int engine);
QString CssTransformOriginProperty(int engine);
// The declaration that scales images without smoothing.
QString CssCrispRendering(int engine);

// The engine of a stored "html_engine" value (1, 2 and 3 kept, anything else 0) and back.
int HtmlEngineFromCode(int code);
int HtmlEngineToCode(int engine);
// The factor by which the HTML executors correct sizes for the engine.
double HtmlEngineScaleFactor(int engine);

}  // namespace tavomir
