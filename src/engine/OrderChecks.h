// The directive checks of the card order and ranges: COPYCARD, DUPLEX, FOLD, RANGE, RENDER,
// BASERANGE and SEEDRANGE. DUPLEX counts its copies and FOLD collects its ranges for the card
// total after the last line; RANGE moves every later range; RENDER fixes the cards to build.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckCopyCard(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckDuplex(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFold(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckRange(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckRender(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBaseRange(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckSeedRange(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
