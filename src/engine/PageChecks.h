// The directive checks of the printed sheet: PAGE, MARGINS, GAP and BORDER. The build never sees
// these lines; their checks are where the deck's page settings are recorded (lengths in cm), so
// the last line of each directive wins.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckPage(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckMargins(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckGap(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBorder(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
