// Fuzzes the card-range operations with the range texts of directive lines and label functions.
//
// Input lines: a range ("1-10,15", "1-6$ABC>CBA"), then a second range for merging.
#include "FuzzInput.h"

#include "vocabulary/CardRanges.h"

using namespace tavomir;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList fields = fuzz::FuzzFields(fuzz::FuzzText(data, size), 2);
    const QString& range = fields[0];
    // Each operation expands the range anew (up to MaxExpandedItems cards), so each is called once.
    ListToCommaText(RangeToList(range, true));
    CountRangeItems(range);
    RangeListContains(range, 7);
    CardInRange(range, 5, 10);
    CardInRange(range, -2147483647 - 1, 2147483647);
    IsValidRangeSyntax(range);
    ExpandDollarRangeText(range);
    MergeRanges(range, fields[1]);
    CompactRange(range);
    FlagsToRange(range);
    RangeSlice(range, -5, 3);
    RangeShift(range, -2147483647);
    RangePosition(range, 3);
    ZeroPadText8(range);
    HasLabelRange(range);
    HasAutoRange(range);
    return 0;
}
