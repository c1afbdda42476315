// The directive checks of the image outputs: SAVE, PNGCOMP and CMYK are tested only (the build
// runs them card by card); SAVEGIFA and SAVEPAGES record the end-of-build outputs; DISPLAY
// records one grid of cards per output image.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckSave(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPngComp(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCmyk(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckSaveGifAnim(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckSavePages(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckDisplay(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
