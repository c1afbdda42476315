// The directive checks of the effects on the pixels already drawn and of the generated boards:
// BACKGROUND, BLEED, COLORCHANGE, CONTOUR, COPY, MANDALA and VORONOI. They test the parameters
// only; frames named in BACKGROUND and VORONOI are looked up when the build runs them.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckBackground(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBleed(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckColorChange(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckContour(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCopy(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckMandala(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckVoronoi(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
