// Wildcard masks as names are selected with them.
#include "platform/WildcardMask.h"

#include <gtest/gtest.h>

namespace tavomir {
namespace {

// Checks masks against a table of texts: a star takes any run, even an empty one, a question mark
// exactly one character, and brackets one character of a set, which a leading exclamation mark
// reverses. Letter case is ignored, and a star in brackets stands for itself.
TEST(WildcardMask, MatchesTable) {
    const struct {
        const char* Text;
        const char* Mask;
        bool Matches;
    } cases[] = {
        {"A1", "A*", true},      {"B1", "A*", false},     {"", "*", true},          {"", "", true},
        {"A", "", false},        {"ABC", "A?C", true},    {"AC", "A?C", false},     {"abc", "A*C", true},
        {"A5", "A[0-9]", true},  {"AX", "A[0-9]", false}, {"AX", "A[!0-9]", true},  {"A-", "A[-]", true},
        {"CARD12", "CARD*2", true}, {"CARD21", "CARD*2", false}, {"AAB", "*AB", true}, {"ab", "A[A-C]", true},
        {"HEX_3_4", "HEX_?_*", true}, {"X*Y", "X[*]Y", true}, {"XZY", "X[*]Y", false}, {"A", "**A**", true},
    };
    for (const auto& testCase : cases) {
        // All rows share one check, so the trace names the row that failed.
        SCOPED_TRACE(std::string(testCase.Text) + " ~ " + testCase.Mask);
        EXPECT_EQ(MatchesMask(QString::fromUtf8(testCase.Text), QString::fromUtf8(testCase.Mask)), testCase.Matches);
    }
}

TEST(WildcardMask, UnclosedSetIsInvalidAndMatchesNothing) {
    const TWildcardMask mask(u"A[0-9");
    EXPECT_FALSE(mask.IsValid());
    EXPECT_FALSE(mask.Matches(u"A5"));
    // An empty set is closed and therefore valid, yet A alone does not match it: validity and
    // matching are separate answers.
    EXPECT_TRUE(TWildcardMask(u"A[]").IsValid());
    EXPECT_FALSE(MatchesMask(u"A", u"A[]"));
}

}  // namespace
}  // namespace tavomir
