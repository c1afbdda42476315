// The card maps of COPYCARD, DUPLEX and FOLD: for each position of the deck (card number - 1) the
// card whose image it takes (0 for none) and whether that image is turned by 180 degrees.
#pragma once

#include <QString>

#include <vector>

namespace tavomir {

// Where the next DUPLEX or FOLD line places its cards; the build carries it from line to line.
struct TSheetPlacement {
    // The next free position; the build sets it to the card total before each line, and the
    // line leaves it at the card total the deck has after it.
    int Position = 0;
    // DUPLEX counts the cards placed on the current page here, FOLD the row in the page half.
    int PageCountOrRow = 0;
    int Column = 0;
};

struct TSheetGrid {
    int Across = 1;
    int Down = 1;
};

struct TFoldSwitches {
    bool Horizontal = true;  // the fold line runs across the page
    bool RotateTop = false;  // the fronts are turned instead of the backs
};

// What a DUPLEX or FOLD line made: its first error, and the cards it wrote as "first-last",
// empty when it wrote none.
struct TSheetMapResult {
    QString Error;
    QString Range;
};

// The integer value of the text; otherwise 0, and the line's first error names the text.
int ParseSlotNumber(const QString& text, int lineNumber, QString& error);

// The card numbers of an expanded range in written order: "a#n" is n cards from a (down from a
// when n is below 1), "a-b" runs from a to b either way, anything else is one number.
std::vector<int> SlotNumbers(const QString& range, int lineNumber, QString& error);

// The k-th destination card takes the source card at k modulo the number of sources, turned
// when rotate is on. The line's first error, empty when all went well.
QString BuildCopyCardMap(int lineNumber, const QString& destinations, const QString& sources, bool rotate,
                         std::vector<bool>& turns, std::vector<int>& cardMap);

// Each front, copies times, at the next free position, and its back at the mirrored column of the
// same row one page later; a page whose fronts are all placed is followed by its page of backs.
TSheetMapResult BuildDuplexMap(int lineNumber, const QString& fronts, const QString& backs,
                               TSheetPlacement& placement, std::vector<int>& cardMap, int copies, TSheetGrid grid);

// Fronts in one half of each page and their backs mirrored in the other half: the lower half of
// the rows for a horizontal fold (turned, or the fronts turned with RotateTop), the right half of
// the columns for a vertical one.
TSheetMapResult BuildFoldMap(TFoldSwitches switches, int lineNumber, TSheetPlacement& placement,
                             std::vector<bool>& turns, std::vector<int>& cardMap, int copies, TSheetGrid grid,
                             const QString& backs, const QString& fronts);

}  // namespace tavomir
