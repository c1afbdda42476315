// The card switches of a new object from its range text.
#include <gtest/gtest.h>

#include <vector>

#include "deck/TDeck.h"
#include "visual/CardFlagsOfRange.h"

namespace tavomir {
namespace {

TEST(CardFlagsOfRange, OneSwitchPerCardOnWhenTheRangeHoldsIt) {
    TDeck deck;
    deck.Run().Counters.Counters[0].Value = 2;  // A
    deck.SetLabel(QStringLiteral("[PICKS]"), QStringLiteral("5|2"));
    struct TCase {
        const char* Range;
        int CardCount;
        const char* Flags;
    };
    const std::vector<TCase> cases = {
        {"", 4, "1111"},  // an empty range holds every card
        {"1-3", 5, "11100"},
        {"2,4", 5, "01010"},
        {"1-10", 3, "111"},  // cards past the count get no switch
        {"2#2", 5, "01100"},
        {"{A}-{A+1}", 5, "01100"},
        {"{[PICKS]?1},{PICKS?2}", 6, "010010"},
        {"{A*3}", 5, "00000"},  // card 6 is past the count
        {"1-3", 0, ""},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Range);
        EXPECT_EQ(CardFlagsOfRange(QString::fromLatin1(testCase.Range), testCase.CardCount, deck),
                  QString::fromLatin1(testCase.Flags));
    }
}

}  // namespace
}  // namespace tavomir
