// Number texts as scripts write them ("." as decimal point whatever the locale, at most 15
// significant digits), reading them back, number masks, and the conversions between units and cm.
#pragma once

#include "vocabulary/Rounding.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace tavomir {

// Stands for a blank that a mask left unfilled; brace expansion turns it into a blank at its end.
inline constexpr QChar BlankMarker = QChar(7);

// The script's length units.
enum TScriptUnit { UNIT_CM = 0, UNIT_MM = 1, UNIT_INCH = 2 };

// The decimal separator of every number text the evaluator reads and writes.
QString DecimalSeparatorText();

// The general number text: up to 15 significant digits, no trailing zeros, plain notation from
// 0.0001 up to below 1e15, otherwise "1E-5" or "1.5E15" style; "INF", "-INF" and "NAN" for the
// values that are no numbers.
QString FloatToPointText(double value);
// The same, with "0" for magnitudes below 1e-9 (coordinates written by the frame builders).
QString FormatScriptFloat(double value);
// Characters after the decimal point of the general number text; 0 when it has none.
int CountDecimals(double value);
// The number through a mask: "0" places a digit or "0", "#" a digit or a blank marker, any other
// character is copied; integer digits are placed from the right, fraction digits from the left,
// and digits the mask has no place for are dropped.
QString FormatNumberByMask(QStringView mask, double value);

// Reads a number text: optional sign, digits with an optional "." part, optional exponent.
// False for anything else (blanks, letters, "," as decimal point, an empty text).
bool TextToReal(QStringView text, double& value);


double UnitToCm(int unit, double value);
double CmToUnit(int unit, double value);

}  // namespace tavomir
