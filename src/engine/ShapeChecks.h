// The directive checks of the shapes: CIRCLE, ELLIPSE, RECTANGLE, RHOMBUS, ROUNDRECT, PIE, POLY,
// POLYGON, STAR, TRIANGLE and SYMBOL. They test the parameters only; the shapes are drawn, and
// their values worked out, card by card during the build.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckCircle(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckEllipse(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckRectangle(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckRhombus(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckRoundRect(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPie(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPoly(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckPolygon(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckStar(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTriangle(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckSymbol(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
