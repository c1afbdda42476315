// The small text operations of the visual editor on a line's range and data: expression ranges,
// LABELRANGE ranges and the directives whose second parameter is their data.
#pragma once

#include <QString>
#include <QStringView>

namespace tavomir {

// "1-{(" ... ")}": the cards up to a label's item count, which the build works out.
bool IsExpressionRange(const QString& text);

// range + what follows the first ")}" of the text (and a double quote right behind it); the text
// unchanged when it holds no ")}".
QString ReplaceRangeSpan(const QString& text, const QString& range);

// "LABELRANGE(kind,2)" -> "kind,2": the text from its twelfth character without the last one, for a
// text that holds "LABELRANGE(" in any case; empty otherwise.
QString LabelRangeInner(const QString& text);

// The text before "LABELRANGE(" (any case), the range, and what follows the first ")" after it;
// the text unchanged when either is missing.
QString ReplaceLabelRange(const QString& text, const QString& range);

// "LABELRANGE(kind)" + "2" -> "LABELRANGE(kind,2)": "," and the item before the first ")"; the text
// unchanged when it has none.
QString InsertBeforeParen(const QString& text, const QString& item);

// HTMLFILE, HTMLTEXT, ICONS, IMAGE, QRCODE, RTFFILE, RTFTEXT, SYMBOL, TEXT, TEXTFONT and VECTOR:
// their second parameter is the data.
bool IsDataDirective(QStringView name);

}  // namespace tavomir
