// Whether the changes between the last validated script and the current one allow a light build.
#include <gtest/gtest.h>

#include "deck/LightBuild.h"

namespace tavomir {
namespace {

// Compares a validated script with a current one, both as lists of lines, and checks when a light
// build is allowed. These three lines are the baseline: in the cases below, changes to PAGE or
// BORDER keep the light build, changes to CARDS or TEXT rule it out. The helpers that read a
// directive's name and look it up among the deck-level ones are also checked directly.
const QStringList Validated{QStringLiteral("CARDS=3"), QStringLiteral("PAGE=21,29.7,PORTRAIT"),
                            QStringLiteral("TEXT=1-3,\"A\",0,0,6,1")};

TEST(LightBuildTest, OnlyChangesOfDeckLevelDirectivesAllowIt) {
    const struct {
        const char* What;
        QStringList Current;
        bool Light;
    } cases[] = {
        {"no change", Validated, true},
        {"a changed PAGE line", {"CARDS=3", "PAGE=21,29.7,LANDSCAPE", "TEXT=1-3,\"A\",0,0,6,1"}, true},
        {"letter case only", {"cards=3", "page=21,29.7,portrait", "TEXT=1-3,\"A\",0,0,6,1"}, true},
        {"a BORDER line added", Validated + QStringList{"BORDER=RECTANGLE,#000000"}, true},
        {"a PAGE line removed", {"CARDS=3", "TEXT=1-3,\"A\",0,0,6,1"}, true},
        {"a changed TEXT line", {"CARDS=3", "PAGE=21,29.7,PORTRAIT", "TEXT=1-3,\"B\",0,0,6,1"}, false},
        {"a TEXT line added", Validated + QStringList{"TEXT=1,\"C\",0,0,6,1"}, false},
        {"a changed card count", {"CARDS=4", "PAGE=21,29.7,PORTRAIT", "TEXT=1-3,\"A\",0,0,6,1"}, false},
        // "|" splits the change report, so the name read is no directive.
        {"a bar before the equals sign", {"CARDS=3", "PA|GE=21,29.7,LANDSCAPE", "TEXT=1-3,\"A\",0,0,6,1"}, false},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(IsLightBuildPossible(Validated, testCase.Current), testCase.Light) << testCase.What;
}

TEST(LightBuildTest, NeverWithoutAPreviousScript) {
    // Without a previous script the answer is no, even when both lists are empty and therefore
    // equal.
    EXPECT_FALSE(IsLightBuildPossible({}, Validated));
    EXPECT_FALSE(IsLightBuildPossible({}, {}));
}

TEST(LightBuildTest, DirectiveNamesAreReadBeforeTheFirstEqualsSign) {
    // The name is trimmed and put in upper case. Without an equals sign the whole line is the
    // name, and a second equals sign belongs to the value.
    EXPECT_EQ(LightBuildDirectiveName(QStringLiteral("  page = 21,29.7")), "PAGE");
    EXPECT_EQ(LightBuildDirectiveName(QStringLiteral(" Border ")), "BORDER");
    EXPECT_EQ(LightBuildDirectiveName(QStringLiteral("[A]=x=y")), "[A]");
    EXPECT_TRUE(IsDeckLevelDirective(u"savePdf"));
    EXPECT_FALSE(IsDeckLevelDirective(u"TEXT"));
    // Adding or removing a deck-level directive changes this count, so the number has to be
    // updated along with the list.
    EXPECT_EQ(DeckLevelDirectives().size(), 21);
}

}  // namespace
}  // namespace tavomir
