// The directive checks of fonts and plain text: FONT, FONTALIAS, FONTCHANGE, FONTRANGE, TEXT,
// TEXTFONT and TEXTLIMIT. FONT records the font of PDF form fields and FONTCHANGE a font
// replacement that the font tests of the lines below it apply; every font found missing joins
// the deck's list of fonts to replace.
#pragma once

#include <QString>

namespace tavomir {

class TDirectiveChecker;
class TParameterTests;
struct TCheckedLine;

void CheckFont(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFontAlias(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFontChange(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFontRange(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckText(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTextFont(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTextLimit(TDirectiveChecker& checker, const TCheckedLine& line);

// The font tests the HTML styles share with the text directives; each warns about a failing
// parameter and answers whether it passed.
// A font in braces, or one installed under the name a FONTCHANGE above gave it; a missing font
// joins the fonts to replace.
bool TestFontName(TDirectiveChecker& checker, TParameterTests& tests, int position);
// A size in braces, or an expression with percentages.
bool TestFontSize(TDirectiveChecker& checker, TParameterTests& tests, int position);
using TTextTest = bool (*)(const QString& text);
// A "|" list of alignment words: "Invalid alignment <value>, only " + accepted + " are accepted".
void TestAlignmentList(TParameterTests& tests, int position, TTextTest isAlignmentList, const QString& accepted);

}  // namespace tavomir
