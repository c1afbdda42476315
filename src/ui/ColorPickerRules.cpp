// The colour picker's conversions and its search of the named colours.
#include "ui/ColorPickerRules.h"

#include "vocabulary/NamedColors.h"

namespace tavomir {

// Changes one HSV part of a colour by converting it, replacing that part and converting back, and
// searches the table of named colours. The lookups by text and by name walk the table from its
// start and stop at the first match, so its order decides between equal entries.
TRgbBytes WithSaturation(TColor color, int saturationPercent) {
    THsv hsv = RgbToHsv(color);
    hsv.Saturation = saturationPercent;
    return HsvToRgb(hsv);
}

TRgbBytes WithBrightness(TColor color, int valuePercent) {
    THsv hsv = RgbToHsv(color);
    hsv.Value = valuePercent;
    return HsvToRgb(hsv);
}

QString NameOfColorText(const QString& colorText) {
    for (const TDefaultColor& named : DefaultColorTable)
        if (QStringView(named.Color) == colorText) return QString::fromUtf16(named.Name);
    return {};
}

QString ColorTextOfName(const QString& name) {
    for (const TDefaultColor& named : DefaultColorTable)
        if (QStringView(named.Name) == name) return QString::fromUtf16(named.Color);
    return {};
}

QStringList FilteredColorNames(const QString& filter) {
    QStringList names;
    for (const TDefaultColor& named : DefaultColorTable) {
        const QStringView name(named.Name);
        // Every match is kept, so a name listed twice in the table appears twice.
        if (filter.isEmpty() || name.contains(filter, Qt::CaseInsensitive)) names.append(name.toString());
    }
    return names;
}

}  // namespace tavomir
