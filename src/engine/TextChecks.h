// The directive checks of fonts and plain text: FONT, FONTALIAS, FONTCHANGE, FONTRANGE, TEXT,
// TEXTFONT and TEXTLIMIT. FONT records the font of PDF form fields and FONTCHANGE a font
// replacement that the font tests of the lines below it apply; every font found missing joins
// the deck's list of fonts to replace.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckFont(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFontAlias(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFontChange(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFontRange(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckText(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTextFont(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTextLimit(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
