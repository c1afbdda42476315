// The directive checks of the deck's size and geometry: CARDS, CARDSIZE, CANVASSIZE, CANVAS,
// CANVASWORK, DPI, UNIT, ZOOM, OVERSAMPLE, ORIGIN and DEPTH. Besides testing their parameters
// they record the deck-wide values, line by line, so a later line of a directive wins.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckCards(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCardSize(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCanvasSize(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCanvas(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCanvasWork(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckDpi(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckUnit(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckZoom(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckOversample(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckOrigin(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckDepth(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
