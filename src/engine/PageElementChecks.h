// The directive checks of what goes on the printed pages beside the cards (PAGEFONT, HEADER,
// FOOTER, PAGETEXT, PAGESHAPE, PAGEIMAGE, PAGEBREAK) and of PRINT, which chooses the cards
// printed. The build never runs these lines: their checks record the entries and settings the
// page layout reads.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckPageFont(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHeader(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFooter(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPageText(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPageShape(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPageImage(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPageBreak(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPrint(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
