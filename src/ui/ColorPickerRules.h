// The rules of the colour picker that need no window: a colour with another HSV saturation or
// brightness, the named colours found by colour text or by name, and the names a filter lets
// through.
#pragma once

#include <QString>
#include <QStringList>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// The colour with its HSV saturation (or value) replaced by the percentage; hue and the other
// part stay.
TRgbBytes WithSaturation(TColor color, int saturationPercent);
TRgbBytes WithBrightness(TColor color, int valuePercent);

// The name of the first named colour whose colour text is the one given; empty when none is.
QString NameOfColorText(const QString& colorText);
// The colour text of the first named colour of exactly that name; empty when none has it.
QString ColorTextOfName(const QString& name);

// The names of the named colours in table order: all of them for an empty filter, otherwise those
// that contain the filter in any letter case.
QStringList FilteredColorNames(const QString& filter);

}  // namespace tavomir
