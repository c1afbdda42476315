// The directive checks of counters, loops, variables and switches (COUNTER, DICE, FOR, COLORS,
// LIMIT, LOG, SET, FLAGS, STORE), of the values stored at once (EXPRESSION, FACTORS, SPECIAL,
// FOLDER) and of the lines that place editor bookmarks (BOOKMARK, LINK, VISUAL).
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckCounter(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckDice(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFor(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckColors(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckLimit(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckStore(TDirectiveChecker& checker, const TCheckedLine& line);
// LOG, SET and FLAGS: the card range alone.
void CheckRangeOnly(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckExpression(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFactors(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckSpecial(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckFolder(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBookmark(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckLink(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckVisual(TDirectiveChecker& checker, const TCheckedLine& line);

// Puts the bookmark on the line's editor line plus the offset, unless the bookmark is set
// already; nothing without an editor or for a line the editor did not number.
void MarkLineOnce(TDirectiveChecker& checker, const TCheckedLine& line, int bookmark, int lineOffset, int column);

}  // namespace tavomir
