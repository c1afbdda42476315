// The INPUT dialog's rules without the dialog: item values in round brackets and the item a value
// selects, when a typed number moves a slider, Ctrl and the wheel on a number, quoting answers
// with blanks, the picker buttons of the flags, and the parameter file.
#include "ui/InputRowRules.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/TIniFile.h"
#include "ui/TInputParameterFile.h"

namespace tavomir {
namespace {

// Tests the row rules as plain functions, without any widget. Items are split at "|" and matched
// by their bracketed value or their whole text, typed text is turned into a slider position or a
// stepped number, and an empty optional means that the text does not qualify. The last test saves
// and loads answers through TInputParameterFile and checks the result with TIniFile.
TEST(InputRowRules, AnItemMayCarryItsValueInRoundBrackets) {
    EXPECT_EQ(ValueInParentheses("Red (#FF0000)"), "#FF0000");
    EXPECT_EQ(ValueInParentheses("Blue"), "Blue");
    EXPECT_EQ(ValueInParentheses("a (1) b (2)"), "1") << "the first pair";
    EXPECT_EQ(ValueInParentheses("odd ) then ("), "odd ) then (");
    const QStringList items = InputItems("Red (#FF0000)|Green (#00FF00)|Blue");
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(SelectedItemIndex(items, "#00FF00", Qt::CaseSensitive), 1);
    EXPECT_EQ(SelectedItemIndex(items, "Red (#FF0000)", Qt::CaseSensitive), 0) << "the whole item selects too";
    EXPECT_EQ(SelectedItemIndex(items, "#ff0000", Qt::CaseSensitive), -1);
    EXPECT_EQ(SelectedItemIndex(items, "#ff0000", Qt::CaseInsensitive), 0) << "typed in lower case";
    EXPECT_EQ(SelectedItemIndex(InputItems("a|b|a"), "a", Qt::CaseSensitive), 2) << "the last match wins";
    EXPECT_TRUE(InputItems("").isEmpty());
}

TEST(InputRowRules, OnlyAWholeNumberWithinTheLimitsMovesTheSlider) {
    // Numbers outside the limits are refused rather than clamped: 12 gives no position, not 10.
    EXPECT_EQ(SliderPositionForText("7", 1, 10), 7);
    EXPECT_EQ(SliderPositionForText("12", 1, 10), std::nullopt);
    EXPECT_EQ(SliderPositionForText("0", 1, 10), std::nullopt);
    EXPECT_EQ(SliderPositionForText("7.5", 1, 10), std::nullopt);
    EXPECT_EQ(SliderPositionForText("seven", 1, 10), std::nullopt);
    EXPECT_EQ(SliderNumber("x"), std::nullopt) << "a limit that is no number leaves the slider's default";
}

TEST(InputRowRules, CtrlWheelStepsWholeNumbersKeepingThePercentSign) {
    // The percent sign is set aside, the number stepped by one and the sign put back. No limits
    // apply here, so 0 steps down to -1.
    EXPECT_EQ(WheelSteppedText("50%", true), "51%");
    EXPECT_EQ(WheelSteppedText("50%", false), "49%");
    EXPECT_EQ(WheelSteppedText("0", false), "-1");
    EXPECT_EQ(WheelSteppedText("abc", true), std::nullopt);
    EXPECT_EQ(WheelSteppedText("5%%", true), std::nullopt) << "one trailing % only";
    EXPECT_EQ(WheelSteppedText("", true), std::nullopt);
}

TEST(InputRowRules, AnswersWithBlanksAreQuotedOnce) {
    EXPECT_EQ(QuotedWhenBlank("two words"), "\"two words\"");
    EXPECT_EQ(QuotedWhenBlank("\"two words\""), "\"two words\"") << "read back quoted, kept as it is";
    EXPECT_EQ(QuotedWhenBlank("word"), "word");
    EXPECT_EQ(QuotedWhenBlank(""), "");
}

TEST(InputRowRules, PickerButtonsFollowTheFlagLettersOnce) {
    EXPECT_EQ(PickerLetters("CF"), "CF");
    // Letters keep the order of their first appearance and a repeated one is dropped, so FGCRF
    // gives FGCR. Letters without a picker are left out.
    EXPECT_EQ(PickerLetters("FGCRF"), "FGCR");
    EXPECT_EQ(PickerLetters("XZ"), "");
}

TEST(TInputParameterFile, SavesQuotedAnswersAndLoadsThemBack) {
    QTemporaryDir folder;
    const QString name = folder.filePath("deck.ini");
    ASSERT_TRUE(TIniFile(name).WriteValue("Other", "keep", "1"));
    const TInputParameterFile file(name);
    ASSERT_TRUE(file.Save({"NAME", "COLOR"}, {"Big Bad Wolf", "#FF0000"}));
    EXPECT_EQ(TIniFile(name).ReadValue("Parameters", "NAME"), "\"Big Bad Wolf\"");
    EXPECT_EQ(TIniFile(name).ReadValue("Other", "keep"), "1") << "other sections stay";
    // The values come back in the order asked for, with an empty text for a missing key, so each
    // position still belongs to its name.
    EXPECT_EQ(file.Load({"COLOR", "MISSING", "NAME"}), QStringList({"#FF0000", "", "\"Big Bad Wolf\""}));
    EXPECT_EQ(TInputParameterFile::ForScript("/a/deck.tvm"), "/a/deck.ini");
    // A script name without an extension gains .ini, while an empty name stays empty.
    EXPECT_EQ(TInputParameterFile::ForScript("/a/deck"), "/a/deck.ini");
    EXPECT_EQ(TInputParameterFile::ForScript(""), "");
}

}  // namespace
}  // namespace tavomir
