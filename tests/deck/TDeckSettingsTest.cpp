// The deck's properties that start from the program's settings.
#include <gtest/gtest.h>

#include <memory>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "support/SettingsHome.h"

namespace tavomir {
namespace {

// Checks which deck properties start from the program's settings and when they are taken over.
// Settings reach a deck as a TRunSettings snapshot made from a TDMBase, given either to the
// constructor or to StartRun. Some switches apply as soon as the deck is constructed, while the
// expression delimiters are checked after ResetDeckSettings, so a new snapshot is followed by a
// reset before anything is read. The fixture supplies the module and, through its base class, the
// settings file.
class TDeckSettingsTest : public SettingsHomeTest {
protected:
    // A settings module over the test's own settings file, which it leaves unwritten.
    std::unique_ptr<TDMBase> MakeSettingsModule() {
        auto base = std::make_unique<TDMBase>();
        base->SetNoIniSave(true);
        return base;
    }
};

TEST_F(TDeckSettingsTest, WithoutSettingsTheDefaultsApply) {
    // Built without a snapshot, so these values are the deck's own defaults.
    TDeck deck;
    EXPECT_FALSE(deck.Flow().UseTemp);
    EXPECT_FALSE(deck.Geometry().DpiLow);
    EXPECT_EQ(deck.CardState().BaseRangeMode, 1);
    EXPECT_EQ(deck.Flow().FrameRecursion, 2);
    deck.ResetDeckSettings();
    EXPECT_EQ(deck.TextExpressions().HtmlExprStart, QStringLiteral("{"));
    EXPECT_EQ(deck.TextExpressions().HtmlExprEnd, QStringLiteral("}"));
}

TEST_F(TDeckSettingsTest, NewDeckTakesItsSwitchesFromTheSettings) {
    // Written before the module is made, so that the module finds the file in place. Each value
    // differs from the default checked in the test above.
    WriteSettings("[main]\r\nusetemp=1\r\ndpi_low=1\r\nbaserange_on=0\r\nframe_inception=4\r\n");
    const auto base = MakeSettingsModule();
    TDeck deck(TRunSettings::FromModule(base.get()));
    EXPECT_TRUE(deck.Flow().UseTemp);
    EXPECT_TRUE(deck.Geometry().DpiLow);
    EXPECT_EQ(deck.CardState().BaseRangeMode, 0) << "off leaves the mode to be decided per line";
    EXPECT_EQ(deck.Flow().FrameRecursion, 4);
}

TEST_F(TDeckSettingsTest, HtmlExpressionDelimitersFollowTheSetting) {
    const auto base = MakeSettingsModule();
    TDeck deck;
    base->SetHtmlExpSingle(false);
    // StartRun brings in the new snapshot and the reset then sets the delimiters from it; in the
    // other order the reset would still work from the previous one.
    deck.StartRun(TRunSettings::FromModule(base.get()));
    deck.ResetDeckSettings();
    EXPECT_EQ(deck.TextExpressions().HtmlExprStart, QStringLiteral("{{"));
    EXPECT_EQ(deck.TextExpressions().HtmlExprEnd, QStringLiteral("}}"));
    // The RTF delimiters are doubled under both values of the setting; only the HTML ones follow
    // it.
    EXPECT_EQ(deck.TextExpressions().RtfExprStart, QStringLiteral("{{"));
    base->SetHtmlExpSingle(true);
    deck.StartRun(TRunSettings::FromModule(base.get()));
    deck.ResetDeckSettings();
    EXPECT_EQ(deck.TextExpressions().HtmlExprStart, QStringLiteral("{"));
    EXPECT_EQ(deck.TextExpressions().HtmlExprEnd, QStringLiteral("}"));
    EXPECT_EQ(deck.TextExpressions().RtfExprEnd, QStringLiteral("}}"));
}

// A validation takes the switches again (a new run's snapshot, then the reset), so a changed
// setting reaches an open tab.
TEST_F(TDeckSettingsTest, ValidationStartReadsTheSettingsAgain) {
    const auto base = MakeSettingsModule();
    TDeck deck;
    // Starting values that differ from the expected ones, so the checks pass only if the
    // validation really replaces them.
    deck.CardState().BaseRangeMode = 2;
    deck.Flow().FrameRecursion = 9;
    deck.Flow().UseTemp = false;
    // Written after the module was made, yet both switches arrive below, so they are not fixed
    // when the module is created. The other two settings are changed on the module itself.
    WriteSettings("[main]\r\nusetemp=1\r\ndpi_low=1\r\n");
    base->SetFrameInception(3);
    base->SetBaseRangeOn(true);
    deck.StartRun(TRunSettings::FromModule(base.get()));
    deck.ResetForValidation();
    EXPECT_EQ(deck.CardState().BaseRangeMode, 1);
    EXPECT_EQ(deck.Flow().FrameRecursion, 3);
    EXPECT_TRUE(deck.Flow().UseTemp);
    EXPECT_TRUE(deck.Geometry().DpiLow);
}

}  // namespace
}  // namespace tavomir
