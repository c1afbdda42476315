// The directive checks of HTML and RTF text: HTMLTEXT, HTMLFILE, RTFTEXT and RTFFILE, the HTML
// styles HTMLFONT, HTMLBORDER and HTMLMARGINS, HTMLIMAGE, HTMLKEY, HTMLFONTSTEP and HTMLLANG.
// The styles, images and keys are defined when the build runs their lines; the checks leave the
// deck's rich-text flag and its hyphenation language.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckHtmlText(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlFile(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckRtfText(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlFont(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlBorder(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlMargins(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlImage(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlKey(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlFontStep(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHtmlLang(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
