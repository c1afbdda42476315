// The colour dialog on the offscreen platform: presets, channels, the named colours, the linked
// editor, the screen picker's switch and the shared colour question that opens it.
#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <Qsci/qsciscintilla.h>

#include "deck/TDeck.h"
#include "platform/SettingsFile.h"
#include "ui/ColorPickerRules.h"
#include "ui/ModalAnswer.h"
#include "ui/TWindowDialogs.h"
#include "ui/TfrmColor.h"
#include "vocabulary/NamedColors.h"

namespace tavomir {
namespace {

// Drives a TfrmColor through its child widgets and reads the result back with GetColorText. The
// fixture gives each of its tests a fresh dialog that starts at black, and a change made through a
// preset, bar, text field, list line or swatch click must reach the other controls. With a linked
// editor the change also replaces the selected text there. The two tests outside the fixture build
// their own dialogs, because they check what happens when one is destroyed or answered as a modal
// question.
class ColorDialogTest : public ::testing::Test {
protected:
    template <typename TWidget>
    TWidget* Child(const char* name) {
        // The lookup goes by object name, so the name and the widget type must both fit an
        // existing child; findChild gives null otherwise, and the callers use the pointer at once.
        return Dialog.findChild<TWidget*>(QString::fromLatin1(name));
    }
    int Bar(const char* name) { return Child<QSlider>(name)->value(); }
    QString SelectedName() {
        // A list can keep a current line that is no longer selected, so both are checked; an empty
        // text means that no name is selected.
        const QListWidgetItem* line = Child<QListWidget>("lboColor")->currentItem();
        return line != nullptr && line->isSelected() ? line->text() : QString();
    }

    TfrmColor Dialog;
};

TEST_F(ColorDialogTest, APresetShowsItsChannelsSwatchAndText) {
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Choose a color"));
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#000000"));
    Dialog.SetColorText(QStringLiteral("#FF8000"));
    EXPECT_EQ(Bar("trbRed"), 255);
    EXPECT_EQ(Bar("trbGreen"), 128);
    EXPECT_EQ(Bar("trbBlue"), 0);
    EXPECT_EQ(Child<QLineEdit>("edtGreen")->text(), QStringLiteral("128"));
    EXPECT_EQ(Child<QLabel>("shaColor")->palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_EQ(Child<QLabel>("labColor")->text(), QStringLiteral("#FF8000"));
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#FF8000"));
    // The highest channel, 255, gives full brightness, and the lowest, 0, gives full saturation.
    EXPECT_EQ(Bar("trbSaturation"), 100);
    EXPECT_EQ(Bar("trbBrightness"), 100);

    // An incomplete colour text gives black instead of leaving the orange from before in place.
    Dialog.SetColorText(QStringLiteral("#F0"));
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#000000"));
}

TEST_F(ColorDialogTest, ANamedColourSelectsItsNameAndAnotherNone) {
    Dialog.SetColorText(QStringLiteral("#0000FF"));
    EXPECT_EQ(SelectedName(), QStringLiteral("Blue"));
    Dialog.SetColorText(QStringLiteral("#123457"));
    EXPECT_EQ(SelectedName(), QString());

    auto* list = Child<QListWidget>("lboColor");
    const QList<QListWidgetItem*> red = list->findItems(QStringLiteral("Red"), Qt::MatchExactly);
    ASSERT_EQ(red.size(), 1);
    // Now the other direction: choosing a line sets the colour, by code or by key. The expected
    // colour after Key_Down is looked up from the following row, so the test does not depend on
    // the table's order, only on Red not being the last name.
    list->setCurrentItem(red.first());
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#FF0000"));
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(Dialog.GetColorText(), ColorTextOfName(list->item(list->row(red.first()) + 1)->text()));
}

TEST_F(ColorDialogTest, TheFilterListsOnlyMatchingNamesAndClearingItListsAll) {
    auto* list = Child<QListWidget>("lboColor");
    EXPECT_EQ(list->count(), DefaultColorCount);
    QTest::keyClicks(Child<QLineEdit>("edtFilter"), QStringLiteral("blue"));
    // Stops here on an empty list, since the loop below would then pass without checking a name.
    ASSERT_GT(list->count(), 0);
    EXPECT_LT(list->count(), DefaultColorCount);
    for (int row = 0; row < list->count(); ++row)
        EXPECT_TRUE(list->item(row)->text().contains(QStringLiteral("blue"), Qt::CaseInsensitive));
    // A colour whose name the filter hides selects no line.
    Dialog.SetColorText(QStringLiteral("#FF0000"));
    EXPECT_EQ(SelectedName(), QString());
    Child<QLineEdit>("edtFilter")->clear();
    EXPECT_EQ(list->count(), DefaultColorCount);
}

TEST_F(ColorDialogTest, TypedChannelsAreHeldWithinTheBarButShownAsTyped) {
    auto* red = Child<QLineEdit>("edtRed");
    // Emptied first, so that the field holds just the typed digits and not the old value in front
    // of them.
    red->clear();
    QTest::keyClicks(red, QStringLiteral("300"));
    EXPECT_EQ(Bar("trbRed"), 255);
    EXPECT_EQ(red->text(), QStringLiteral("300"));
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#FF0000"));
    // A text that is not a number changes nothing.
    red->clear();
    // The emptied field is already such a text: if it counted as 0, the colour would have dropped
    // to #000000.
    QTest::keyClicks(red, QStringLiteral("x"));
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#FF0000"));
}

TEST_F(ColorDialogTest, SaturationAndBrightnessChangeTheChannels) {
    Dialog.SetColorText(QStringLiteral("#FF0000"));
    Child<QSlider>("trbSaturation")->setValue(0);
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#FFFFFF"));
    // Starts from red again, because the step before left white, which has no saturation.
    Dialog.SetColorText(QStringLiteral("#FF0000"));
    Child<QSlider>("trbBrightness")->setValue(0);
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#000000"));
    EXPECT_EQ(Bar("trbBrightness"), 0);
}

TEST_F(ColorDialogTest, AClickOnTheSwatchMakesARandomColour) {
    QStringList seen;
    // Two clicks may happen to give the same colour, so the test asks only for more than one
    // distinct colour among five. The blue field and its bar must agree after each click.
    for (int click = 0; click < 5; ++click) {
        QTest::mouseClick(Child<QLabel>("shaColor"), Qt::LeftButton);
        seen.append(Dialog.GetColorText());
        EXPECT_EQ(Child<QLineEdit>("edtBlue")->text().toInt(), Bar("trbBlue"));
    }
    seen.removeDuplicates();
    EXPECT_GT(seen.size(), 1);
}

// The script shows the colour at once and the colour stays selected, so that the next change
// replaces it again; a selection of another length is replaced whole as well.
TEST_F(ColorDialogTest, TheLinkedEditorsSelectionFollowsEveryChange) {
    QsciScintilla editor;
    editor.setText(QStringLiteral("RECTANGLE=1,0,0,2,2,red\n"));
    // The 20 characters before the colour end with a comma, so columns 20 to 23 cover exactly red.
    editor.setSelection(0, 20, 0, 23);
    ASSERT_EQ(editor.selectedText(), QStringLiteral("red"));
    Dialog.SetLinkedEditor(&editor);
    // The dialog still stands at black, so full green gives #00FF00. The word in the editor is not
    // taken over as the starting colour; with red as the start the result would be #FFFF00.
    Child<QSlider>("trbGreen")->setValue(255);
    EXPECT_EQ(editor.text(), QStringLiteral("RECTANGLE=1,0,0,2,2,#00FF00\n"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("#00FF00"));
    Child<QSlider>("trbBlue")->setValue(255);
    EXPECT_EQ(editor.text(), QStringLiteral("RECTANGLE=1,0,0,2,2,#00FFFF\n"));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("#00FFFF"));

    // Without a selection the editor is left alone.
    editor.setCursorPosition(0, 0);
    // The dialog itself moves on to white, while the script keeps #00FFFF.
    Child<QSlider>("trbRed")->setValue(255);
    EXPECT_EQ(editor.text(), QStringLiteral("RECTANGLE=1,0,0,2,2,#00FFFF\n"));
}

TEST_F(ColorDialogTest, ThePickerRunsUntilTheDialogLosesTheFocus) {
    EXPECT_FALSE(Dialog.IsPicking());
    Dialog.actPickerExecute();
    EXPECT_TRUE(Dialog.IsPicking());
    // Sets a known colour while picking, then runs one timer step by hand, so that a step which
    // wrote a colour would show.
    Dialog.SetColorText(QStringLiteral("#123456"));
    Dialog.timPickerTimer();
    EXPECT_EQ(Dialog.GetColorText(), QStringLiteral("#123456")) << "no screen to read offscreen";
    QEvent deactivation(QEvent::ActivationChange);
    // sendEvent delivers before it returns, so the picker's state can be checked on the next line
    // without running an event loop.
    QApplication::sendEvent(&Dialog, &deactivation);
    EXPECT_FALSE(Dialog.IsPicking());
}

TEST(ColorDialogPlacementTest, TheDialogWritesItsPositionWhenItCloses) {
    {
        // The inner block destroys the dialog before the settings are read; nothing calls close(),
        // so its destruction alone has to write the position. The default of -1 differs from both
        // coordinates, so a missing entry fails.
        TfrmColor dialog;
        dialog.move(40, 50);
    }
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_col"), QStringLiteral("win_left"), -1), 40);
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_col"), QStringLiteral("win_top"), -1), 50);
}

// The shared colour question: the chosen colour after Confirm, nothing after Cancel, whatever
// was changed before; the deck's editor keeps the last colour written into it.
TEST(ColorQuestionTest, ConfirmGivesTheColourAndCancelNothing) {
    TWindowDialogs dialogs(nullptr);
    // The answer is set up before PickColor, which gives its result only once the dialog has been
    // answered.
    AnswerNextModal<TfrmColor>([](TfrmColor& dialog) {
        EXPECT_EQ(dialog.GetColorText(), QStringLiteral("#FF8000"));
        dialog.SetColorText(QStringLiteral("#00FF00"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    });
    EXPECT_EQ(dialogs.PickColor(QStringLiteral("#FF8000"), nullptr), std::optional<QString>(QStringLiteral("#00FF00")));

    QsciScintilla editor;
    editor.setText(QStringLiteral("#000000"));
    // The dialog writes only over a selection; without this the text would stay #000000 and the
    // last check would fail.
    editor.selectAll();
    TDeck deck;
    deck.SetEditor(&editor);
    AnswerNextModal<TfrmColor>([](TfrmColor& dialog) {
        dialog.SetColorText(QStringLiteral("#0000FF"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    EXPECT_EQ(dialogs.PickColor(QStringLiteral("#000000"), &deck), std::nullopt);
    EXPECT_EQ(editor.text(), QStringLiteral("#0000FF"));
}

}  // namespace
}  // namespace tavomir
