// Tests of parameter values by kind: character sets, colours and gradients, numeric expressions,
// ON/OFF, alignment keywords, counter names, border types, installed fonts and font styles.
#pragma once

#include <QString>
#include <QStringView>

#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

// The character sets of the tests (upper case; the blank only where written).
inline constexpr QStringView ColorChars = u"1234567890ABCDEFHLIZYXWVG# ";
inline constexpr QStringView GradientChars = u"1234567890ABCDEFHLIZYXWVG# @%$ç!&";
inline constexpr QStringView ColorRuleChars = u"1234567890ABCDEFHLIZYXWVG# @%$ç!&+-=ç><.%";
inline constexpr QStringView FontStyleLetters = u"BIUSTNCRHQEZFVPODGAXYL";

// Digits, ".", blank, operators, counter letters and measure names, plus the run's marker
// characters; the expression tests below take those markers too.
QString ExpressionChars(const TMarkerChars& markers);

bool HasOnlyCharsOf(QStringView text, QStringView characterSet);
bool HasOnlyDigitsAndDots(QStringView text);
bool HasOnlyDigits(QStringView text);
bool ConsistsOfChars(const QString& text, QStringView characterSet, bool allowBar);
bool HasOnlyCharsOrBraces(const QString& text, QStringView characterSet);
bool HasOnlyCharsNonEmptyOrBraces(const QString& text, QStringView characterSet);
bool IsHashTextOfChars(const QString& text, QStringView characterSet);
bool IsHashColorText(const QString& text);

bool HasOnlyColorChars(const QString& text);
bool IsColorSequenceChars(const QString& text);
bool IsGradientChars(const QString& text);
bool IsGradientSequenceChars(const QString& text);
bool IsColorRuleChars(const QString& text);
bool IsColorOrEmpty(const QString& text);
bool IsAmpersandColor(QStringView text);

bool IsNumericExpression(const QString& text, const TMarkerChars& markers);
bool IsExpressionChars(const QString& text, const TMarkerChars& markers);
bool IsExpressionSequenceChars(const QString& text, const TMarkerChars& markers);
bool IsExpressionText(const QString& text, const TMarkerChars& markers);
bool IsExpressionTextOrSequence(const QString& text, const TMarkerChars& markers);
bool IsPercentExpressionText(const QString& text, const TMarkerChars& markers);
bool IsPercentExpressionSequence(const QString& text, const TMarkerChars& markers);
bool IsAnchoredValue(const QString& text, const TMarkerChars& markers);

bool IsOnOff(const QString& text);
bool IsHAlign(const QString& text);
bool IsHAlignJustify(const QString& text);
bool IsVAlign(const QString& text);
bool IsVAlignWrap(const QString& text);
bool IsHAlignList(const QString& text);
bool IsHAlignJustifyList(const QString& text);
bool IsVAlignList(const QString& text);
bool IsVAlignWrapList(const QString& text);

bool IsCounterName(const QString& text, bool allowRealCounters);
bool IsBorderTypeList(const QString& text);
bool IsInstalledFont(const QString& name);
// The installed family a font name draws with: the family itself (any case), else its installed
// metric-compatible stand-in; empty when neither is installed.
QString InstalledFontFamily(const QString& name);
bool AreInstalledFonts(const QString& text);
bool IsFontStyleList(const QString& text);

}  // namespace tavomir
