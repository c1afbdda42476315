// The directive checks of the virtual table and the tags: DECK, TOKEN and DRAW, whose lines that
// pass become the table's entries; TABLE, which sets the table's controls; TAG, TAGF and TAGS,
// whose filters and schemas fill the deck's tag lists. While the table is shown, validation hands
// it nothing and TABLE changes nothing.
#pragma once

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckDeck(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckToken(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckDraw(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTable(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTag(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTagFilter(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckTagSchema(TDirectiveChecker& checker, const TCheckedLine& line);

}  // namespace tavomir
