// The browser emulation level kept in the settings file.
#include <gtest/gtest.h>

#include <QFile>

#include "deck/BrowserEmulation.h"
#include "platform/SettingsFile.h"

namespace tavomir {
namespace {

// Checks both directions of the mapping against the settings file itself: one test stores raw
// values and reads them as levels, the other sets levels and reads the raw values. The tests share
// that file, so it is removed before and after each one.
class BrowserEmulationTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
};

TEST_F(BrowserEmulationTest, StoredValuesReadAsTheirLevels) {
    // The ends of the ranges matter: 10001 gives 4 but 10000 gives 0, while 11000, 11001 and 11999
    // all give 5 and 12000 gives 0.
    const std::pair<int, int> cases[] = {{7000, 1},  {8888, 2},  {9999, 3},  {10001, 4}, {11001, 5}, {11000, 5},
                                         {11999, 5}, {10000, 0}, {6999, 0},  {12000, 0}, {0, 0},     {-11001, 0}};
    for (const auto& [value, level] : cases) {
        ASSERT_TRUE(WriteIniInteger(QStringLiteral("FEATURE_BROWSER_EMULATION"), QStringLiteral("prog"), value));
        EXPECT_EQ(GetBrowserEmulation(QStringLiteral("prog")), level) << value;
    }
    EXPECT_EQ(GetBrowserEmulation(QStringLiteral("other")), 0);
}

TEST_F(BrowserEmulationTest, LevelsWriteTheirValues) {
    // Level 0 is refused and must leave no entry, so the default comes back.
    EXPECT_FALSE(SetBrowserEmulation(0, QStringLiteral("prog")));
    EXPECT_EQ(ReadIniString(QStringLiteral("FEATURE_BROWSER_EMULATION"), QStringLiteral("prog"), QStringLiteral("none")),
              QStringLiteral("none"));
    // Level 9 lies past the highest level and is stored like 5.
    const std::pair<int, int> cases[] = {{1, 7000}, {2, 8888}, {3, 9999}, {4, 10001}, {5, 11001}, {9, 11001}};
    for (const auto& [level, value] : cases) {
        ASSERT_TRUE(SetBrowserEmulation(level, QStringLiteral("prog")));
        EXPECT_EQ(ReadIniInteger(QStringLiteral("FEATURE_BROWSER_EMULATION"), QStringLiteral("prog"), 0), value) << level;
    }
    // The last case left 11001 under "prog".
    EXPECT_FALSE(IsIE11EmulationOn()) << "another program's value is not this one's";
}

}  // namespace
}  // namespace tavomir
