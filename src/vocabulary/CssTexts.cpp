// CSS texts for the HTML engines.
#include "vocabulary/CssTexts.h"

#include <QStringList>

#include <cctype>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

// Builds CSS fragments whose wording depends on the HTML engine, and gradient backgrounds from a
// colour list with angles. A gradient text is split at "@", its colours are cut into
// seven-character items, optionally rewritten as rgba, and the first angle selects the kind of
// gradient. The engine functions choose among four fixed texts through ByEngine, which gives an
// empty text for an unknown engine.
struct TGradientAngles {
    QString Colors;
    int Angle = 0;
    int SecondAngle = 0;
};

// A part that is no integer counts 0.
TGradientAngles SplitGradientText(const QString& gradientText) {
    const QStringList parts = gradientText.split(u'@');
    // Splitting gives at least one part even for an empty text, so the first index is valid;
    // missing angles stay 0.
    TGradientAngles result{parts[0]};
    if (parts.size() >= 2) result.Angle = ParseInteger(parts[1]).value_or(0);
    if (parts.size() >= 3) result.SecondAngle = ParseInteger(parts[2]).value_or(0);
    return result;
}

QStringList SevenCharacterItems(const QString& colors) {
    QStringList items;
    // A remainder shorter than seven characters still becomes an item; FormatCssRgba then writes
    // it as black.
    for (qsizetype start = 0; start < colors.size(); start += ColorTextLength)
        items.append(colors.mid(start, ColorTextLength));
    return items;
}

bool IsValidColorText(const QString& colorText) {
    if (colorText.size() < ColorTextLength || colorText[0] != u'#') return false;
    for (qsizetype index = 1; index < ColorTextLength; ++index)
        if (!isxdigit(colorText[index].toLatin1())) return false;
    return true;
}

// One text per engine kind 0..3; empty for any other kind.
QString ByEngine(int engine, const char* old, const char* newer, const char* browser, const char* chrome) {
    switch (engine) {
        case HTML_ENGINE_OLD_INTERNAL: return QString::fromLatin1(old);
        case HTML_ENGINE_NEW_INTERNAL: return QString::fromLatin1(newer);
        case HTML_ENGINE_BROWSER: return QString::fromLatin1(browser);
        case HTML_ENGINE_CHROME: return QString::fromLatin1(chrome);
        default: return {};
    }
}

}  // namespace

QString FormatCssRgba(const QString& colorText, int opacityPercent) {
    const TRgbBytes rgb = IsValidColorText(colorText) ? ColorToRgbBytes(HexToColor(colorText)) : TRgbBytes{};
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(rgb.Red)
        .arg(rgb.Green)
        .arg(rgb.Blue)
        .arg(FloatToPointStr(opacityPercent / 100.0));
}

QString CssGradientBackground(const QString& gradientText, bool useRgba, int opacityPercent) {
    const TGradientAngles gradient = SplitGradientText(gradientText);
    QStringList items = SevenCharacterItems(gradient.Colors);
    // Taken before the rgba rewriting, so the fallback at the end returns the colour as it was
    // written, even with useRgba.
    const QString firstItem = items.value(0);
    if (useRgba)
        for (QString& item : items) item = FormatCssRgba(item, opacityPercent);
    const QString colors = items.join(QStringLiteral(", "));
    const int angle = gradient.Angle;
    // A text without an angle has 0 and so lands here too. The angle is turned by 90 degrees: 90
    // becomes 0deg, which in CSS points upwards, and 0 becomes -90deg.
    if (angle >= 0 && angle <= 359)
        return QStringLiteral("background-image: linear-gradient(%1deg, %2); ").arg(angle - 90).arg(colors);
    if (angle == 360) return QStringLiteral("background-image: radial-gradient(circle, %1); ").arg(colors);
    if (angle == 361) return QStringLiteral("background-image: radial-gradient(%1); ").arg(colors);
    if (angle == 364)  // the remainder keeps the sign, as the browsers accept negative angles
        return QStringLiteral("background-image: conic-gradient(from %1deg, %2); ")
            .arg((90 - gradient.SecondAngle) % 360)
            .arg(colors);
    // Reached for angles such as 362 or -1; the result is a bare colour, not a declaration, so
    // callers must tell the two apart.
    return firstItem;
}

QString CssHyphensProperty(int engine) {
    return ByEngine(engine, "hyphens", "hyphens", "-ms-hyphens", "-webkit-hyphens");
}

// Two of the texts put a complete display declaration before the property name, so the result can
// only be followed by a colon and a value, not used as a plain name.
QString CssTransformProperty(int engine) {
    return ByEngine(engine, "transform", "display: inline-block; transform", "-ms-transform",
                    "display: inline-block; -webkit-transform");
}

QString CssTransformOriginProperty(int engine) {
    return ByEngine(engine, "transform-origin", "transform-origin", "-ms-transform-origin",
                    "-webkit-transform-origin");
}

QString CssCrispRendering(int engine) {
    return ByEngine(engine, "image-rendering: crisp-edges; ", "image-rendering: crisp-edges; ",
                    "-ms-interpolation-mode: nearest-neighbor; ", "image-rendering: crisp-edges; ");
}

int HtmlEngineFromCode(int code) {
    return code >= HTML_ENGINE_NEW_INTERNAL && code <= HTML_ENGINE_CHROME ? code : HTML_ENGINE_OLD_INTERNAL;
}

// The same mapping serves both directions, so an engine outside 0..3 is stored as 0.
int HtmlEngineToCode(int engine) { return HtmlEngineFromCode(engine); }

double HtmlEngineScaleFactor(int engine) { return engine == HTML_ENGINE_NEW_INTERNAL ? 1.008012 : 1.002; }

}  // namespace tavomir
