/*
 * Runs a table of version pairs through CompareVersions and IsNewerVersion, each row as a test of
 * its own that compares the pair both ways round.
 */
#include <gtest/gtest.h>

#include "ui/VersionNumbers.h"

namespace tavomir {
namespace {

struct TVersionCase {
    const char* First;
    const char* Second;
    // Exactly 1, 0 or -1, as the result is compared for equality and negated for the swapped pair.
    int Order;
};

class VersionNumbersTest : public ::testing::TestWithParam<TVersionCase> {};

TEST_P(VersionNumbersTest, ComparesDotSeparatedNumbers) {
    const TVersionCase& c = GetParam();
    const QString first = QString::fromUtf8(c.First);
    const QString second = QString::fromUtf8(c.Second);
    EXPECT_EQ(CompareVersions(first, second), c.Order);
    EXPECT_EQ(CompareVersions(second, first), -c.Order);
    // Equal versions are not newer: 1.3 against 1.3.0 has order 0 and must give false.
    EXPECT_EQ(IsNewerVersion(first, second), c.Order > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionNumbersTest,
    ::testing::Values(
        // As numbers, 1.10 comes after 1.3 and after 1.09; characters would order them the other way.
        TVersionCase{"1.10", "1.3", 1}, TVersionCase{"1.10", "1.09", 1}, TVersionCase{"1.9", "1.10", -1},
        TVersionCase{"2.0", "1.99", 1}, TVersionCase{"1.3", "1.3", 0}, TVersionCase{"1.3", "1.3.0", 0},
        TVersionCase{"1.3.1", "1.3", 1}, TVersionCase{"01.3", "1.3", 0}, TVersionCase{" 1.3 ", "1.3", 0},
        TVersionCase{"1.3b", "1.3B", 0}, TVersionCase{"1.3b", "1.3", 1},
        // Numbers longer than any integer still compare.
        TVersionCase{"1.123456789012345678901", "1.123456789012345678900", 1}, TVersionCase{"", "0", 0},
        TVersionCase{"", "0.1", -1}));

}  // namespace
}  // namespace tavomir
