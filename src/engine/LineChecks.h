// The directive checks of lines, curves, grids, tracks, fills and pens: LINE, LINERECT, BEZIER,
// BEZIERS, GRID, HEXGRID, TRACK, TRACKRECT, FILL, GRADIENTS, BUTTON, EDGE, BRUSH and CORRECTION.
// They test the parameters only; the pen, the brush and the one-pixel correction are set when the
// build runs their lines.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckLine(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckLineRect(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBezier(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBeziers(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckGrid(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckHexGrid(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTrack(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFill(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckGradients(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckButton(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckEdge(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBrush(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCorrection(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
