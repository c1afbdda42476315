// The point and rectangle picker and the range editor: the card drawing, the conversions, the
// presets and steps, the values shown, and both dialogs answering the directive wizard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>

#include "platform/SettingsFile.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/IHelpWindow.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmLabel.h"
#include "ui/TWizKeyModel.h"
#include "ui/TfrmWizRange.h"
#include "ui/TfrmWizRect.h"
#include "ui/WizKeyFixture.h"
#include "ui/WizRectRules.h"
#include "ui/TCaretContext.h"

namespace tavomir {
namespace {

// The tests climb from the plain calculations through the two dialogs on their own to the dialogs
// opened from a directive wizard. A picker gets its card size, unit and mode, is laid out, and
// then turns pixels into values and values into pixels. The decimals and the "Show card" choice
// pass from one picker to the next through the settings file, so the dialog tests remove it before
// and after. In the wizard tests each modal answer is set up before the click that opens its
// dialog, and the changed script line is the final check.
TEST(WizRectRulesTest, TheCardIsDrawnAlongItsLongerSide) {
    // Landscape: the width follows the panel's height even where the panel is narrower.
    EXPECT_EQ(CardDrawingRect(536, 9, 6), QRect(8, 8, 520, 347));
    // A margin of 8 on both sides leaves 536 - 16 = 520 pixels for the longer side; the shorter
    // one gets 520 * 6 / 9 = 346.67, rounded to 347.
    EXPECT_EQ(CardDrawingRect(536, 6, 9), QRect(8, 8, 347, 520));
    // Percentage mode draws a square.
    EXPECT_EQ(CardDrawingRect(536, 100, 100), QRect(8, 8, 520, 520));
    // A card side of zero gives no proportion to draw, so a small fixed square is returned.
    EXPECT_EQ(CardDrawingRect(536, 0, 9), QRect(8, 8, 20, 20));
}

TEST(WizRectRulesTest, PixelsAndUnitsConvertBothWays) {
    // A 6 cm wide card over 347 pixels, in mm.
    EXPECT_EQ(PickerToPixels(30, 347, 60), 174);
    // Above, 30 * 347 / 60 = 173.5 is rounded to 174. This direction takes the card size in cm and
    // returns the value in the chosen unit: 0 is cm, 1 is mm and 2 is inches.
    EXPECT_NEAR(PickerFromPixels(347, 347, 6, 1), 60, 1e-9);
    EXPECT_NEAR(PickerFromPixels(0, 347, 6, 2), 0, 1e-9);
    EXPECT_NEAR(PickerFromPixels(254, 254, 2.54, 2), 1, 1e-9);
    // A card size of zero gives 0 instead of a division by zero.
    EXPECT_EQ(PickerToPixels(5, 100, 0), 0);
}

TEST(WizRectRulesTest, PresetsStepsAndTexts) {
    EXPECT_EQ(PresetRect(u"Full card", 6, 9), (TPickedRect{0, 0, 6, 9}));
    // "Btm rgt" is a quarter of the card: half of 6 by half of 9, starting at the centre.
    EXPECT_EQ(PresetRect(u"Btm rgt", 6, 9), (TPickedRect{3, 4.5, 3, 4.5}));
    // The two-letter presets divide the card into thirds, so BR starts at 4 and 6, two thirds
    // along, and measures 2 by 3.
    EXPECT_EQ(PresetRect(u"BR", 6, 9), (TPickedRect{4, 6, 2, 3}));
    EXPECT_EQ(PresetRect(u"CC", 3, 3), (TPickedRect{1, 1, 1, 1}));
    // An unknown caption gives no rectangle.
    EXPECT_FALSE(PresetRect(u"Middle", 6, 9));
    EXPECT_EQ(PresetCaptions().size(), 18);

    EXPECT_DOUBLE_EQ(PickerStep(0), 1);
    // The step is one unit of the last decimal shown, so 3 decimals give 0.001.
    EXPECT_DOUBLE_EQ(PickerStep(3), 0.001);
    // Each edge moves in by the step, so a size loses two steps: 1 - 2 = -1. Because nothing is
    // clamped, enlarging restores the rectangle exactly.
    const TPickedRect shrunk = ShrinkRect({0, 0, 1, 1}, 1);
    EXPECT_EQ(shrunk, (TPickedRect{1, 1, -1, -1}));  // no lower bound
    EXPECT_EQ(EnlargeRect(shrunk, 1), (TPickedRect{0, 0, 1, 1}));

    // The whole part is padded to three digits and the decimals are rounded to the chosen count.
    EXPECT_EQ(PickedValueText(3, 0), "003");
    EXPECT_EQ(PickedValueText(3, 2), "003.00");
    EXPECT_EQ(PickedValueText(12.3456, 3), "012.346");
    // The text for a field has no padding and drops trailing zeros: 2.499 rounds to 2.50 and is
    // written as 2.5.
    EXPECT_EQ(PickedFieldText(2.499, 2, false), "2.5");
    EXPECT_EQ(PickedFieldText(33.333, 1, true), "33.3%");
}

TEST(WizRectRulesTest, APercentageTurnsEveryValueIntoPercentages) {
    const TPickerStart lengths = PickerStartOf({"1", "2", "x", "4"}, 6, 9, 0);
    EXPECT_FALSE(lengths.Percent);
    EXPECT_EQ(lengths.CardWidthCm, 6);
    ASSERT_EQ(lengths.Values.size(), 4u);
    EXPECT_EQ(lengths.Values[1], 2);
    // A field that is not a number gives an empty value, not zero, so the two can be told apart.
    EXPECT_FALSE(lengths.Values[2]);

    // A single percentage switches the whole picker to a 100 by 100 card. Lengths are converted
    // against their own side, x and width by the card width, y and height by its height. A decimal
    // comma is accepted.
    const TPickerStart mixed = PickerStartOf({"3", "50%", "30", "4,5"}, 6, 9, 1);
    EXPECT_TRUE(mixed.Percent);
    EXPECT_EQ(mixed.CardWidthCm, 100);
    EXPECT_EQ(mixed.Unit, 0);
    EXPECT_NEAR(*mixed.Values[0], 5, 1e-9);   // 3 mm of 6 cm
    EXPECT_NEAR(*mixed.Values[1], 50, 1e-9);
    EXPECT_NEAR(*mixed.Values[2], 50, 1e-9);  // 30 mm of 6 cm
    EXPECT_NEAR(*mixed.Values[3], 5, 1e-9);   // 4.5 mm of 9 cm
}

TEST(WizRectRulesTest, TheRangeTextGrowsByRangesAndSingleCards) {
    QString range = AppendRangePart("", "1", "5");
    range = AppendSingleCard(range, "7");
    EXPECT_EQ(range, "1-5,7");
    // A range with one end missing is ignored and the text stays as it was.
    EXPECT_EQ(AppendRangePart(range, "9", ""), "1-5,7");
    EXPECT_EQ(AppendSingleCard("", ""), "");
}

class WizRectDialogTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }
    static QString Shown(TfrmWizRect& picker, const char* label) { return picker.findChild<QLabel*>(label)->text(); }
    // click() also works on a dialog that was never shown, as in several of these tests.
    static void Click(QWidget& dialog, const QString& name) { dialog.findChild<QPushButton*>(name)->click(); }
};

TEST_F(WizRectDialogTest, DecimalsShowTheValuesThroughTheMask) {
    TfrmWizRect picker;
    EXPECT_EQ(picker.windowTitle(), "Pick a point");
    EXPECT_EQ(picker.GetDecimals(), 2);
    picker.SetX(3);
    EXPECT_EQ(Shown(picker, "lab1"), "X = 003.00");
    // isHidden() is asked because the dialog is not on screen: isVisible() would be false for
    // every label, whatever the mode.
    EXPECT_TRUE(picker.findChild<QLabel*>("lab3")->isHidden());
    picker.findChild<QSlider*>("tbDecimals")->setValue(0);
    EXPECT_EQ(Shown(picker, "lab1"), "X = 003");
    picker.SetMode(TfrmWizRect::PickRectangle);
    EXPECT_EQ(picker.windowTitle(), "Pick a rectangle");
    EXPECT_FALSE(picker.findChild<QLabel*>("lab3")->isHidden());
}

TEST_F(WizRectDialogTest, TheDecimalsAreKeptForTheNextPicker) {
    {
        // This picker is gone before the next one is built, so the 1 read below can only come from
        // the stored setting.
        TfrmWizRect picker;
        picker.SetDecimals(1);
    }
    TfrmWizRect picker;
    EXPECT_EQ(picker.GetDecimals(), 1);
}

TEST_F(WizRectDialogTest, TheRectanglePlacesReadsBackAndStepsOnTheWheel) {
    TfrmWizRect picker;
    picker.resize(800, 600);
    picker.SetCardWidth(9);
    picker.SetCardHeight(6);
    picker.SetUnit(0);
    picker.SetMode(TfrmWizRect::PickRectangle);
    // The dialog is not shown in this test, so the layout is requested by hand once size, unit and
    // mode are set.
    picker.LayoutCard();
    const QRect card = picker.CardDrawing();
    auto* work = picker.findChild<QWidget*>("pnWork");
    EXPECT_EQ(card, CardDrawingRect(work->height(), 9, 6));
    // The rectangle starts over the card's middle quarter and its values are read at once.
    EXPECT_NEAR(picker.Values().W, 4.5, 0.05);
    // Half of 9 is 4.5 and a quarter of it 2.25. The tolerance is wide because these values are
    // read back from whole pixels.
    EXPECT_NEAR(picker.Values().X, 2.25, 0.05);

    Click(picker, "btnPresetBR");
    // A preset sets the values by calculation, not from pixels, so they can be compared exactly.
    EXPECT_EQ(picker.Values(), (TPickedRect{6, 4, 3, 2}));
    auto* shape = work->findChild<QWidget*>("shRect");
    ASSERT_NE(shape, nullptr);
    // The shape lies in the work panel and not in the card, so the card's left edge has to be
    // added.
    EXPECT_EQ(shape->x(), card.left() + PickerToPixels(6, card.width(), 9));
    EXPECT_EQ(shape->width(), PickerToPixels(3, card.width(), 9));

    // One decimal makes the step 0.1: X goes from 6 to 6.1 and the width from 3 to 2.8.
    picker.SetDecimals(1);
    Click(picker, "btnRectShrink");
    EXPECT_NEAR(picker.Values().X, 6.1, 1e-9);
    EXPECT_NEAR(picker.Values().W, 2.8, 1e-9);
    // One wheel notch down, 120 units, enlarges by one step and so undoes the shrink.
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(work, &down);
    EXPECT_NEAR(picker.Values().X, 6, 1e-9);
    EXPECT_NEAR(picker.Values().W, 3, 1e-9);
}

TEST_F(WizRectDialogTest, APressOnTheCardPicksThePoint) {
    TfrmWizRect picker;
    picker.resize(800, 600);
    picker.SetCardWidth(6);
    picker.SetCardHeight(9);
    picker.SetUnit(1);
    picker.LayoutCard();
    picker.show();
    auto* card = picker.findChild<QFrame*>("shCard");
    // Half of 60 mm is 30 and the full height is 90 mm. Halving the width in whole pixels can lose
    // half a pixel, hence the wider tolerance for X.
    QTest::mousePress(card, Qt::LeftButton, {}, QPoint(card->width() / 2, card->height()));
    EXPECT_NEAR(picker.Values().X, 30, 0.2);
    EXPECT_NEAR(picker.Values().Y, 90, 1e-9);
    // In point mode a preset moves the point.
    Click(picker, "btnPresetCC");
    // The point goes to the top left corner of the middle cell, 60 / 3 and 90 / 3, not to its
    // centre.
    EXPECT_NEAR(picker.Values().X, 20, 1e-9);
    EXPECT_NEAR(picker.Values().Y, 30, 1e-9);
}

TEST_F(WizRectDialogTest, ShowCardPutsTheMainWindowsCardOverTheDrawing) {
    {
        TfrmWizRect empty;
        // Without a picture the tick shows nothing, but it is still remembered for the picker
        // below.
        empty.findChild<QCheckBox*>("cbShowCard")->click();
        EXPECT_TRUE(empty.findChild<QLabel*>("imgCard")->isHidden());
    }

    QImage card(60, 90, QImage::Format_RGB32);
    card.fill(Qt::red);
    TfrmWizRect picker;
    picker.resize(800, 600);
    picker.SetCardWidth(6);
    picker.SetCardHeight(9);
    picker.LayoutCard();
    picker.show();
    picker.SetCardPicture(card);
    auto* image = picker.findChild<QLabel*>("imgCard");
    // "Show card" was kept on by the picker before.
    EXPECT_FALSE(image->isHidden());
    EXPECT_EQ(image->geometry(), picker.CardDrawing());
    // The box starts ticked here, so this click clears it and hides the picture.
    picker.findChild<QCheckBox*>("cbShowCard")->click();
    EXPECT_TRUE(image->isHidden());
}

TEST_F(WizRectDialogTest, TheRangeEditorAddsRangesAndSingleCards) {
    TfrmWizRange editor;
    EXPECT_EQ(editor.windowTitle(), "Edit range");
    editor.findChild<QLineEdit*>("edtFrom")->setText("1");
    editor.findChild<QLineEdit*>("edtTo")->setText("5");
    Click(editor, "btnAddRange");
    editor.findChild<QLineEdit*>("edtSingle")->setText("7");
    Click(editor, "btnAddSingle");
    EXPECT_EQ(editor.GetRangeText(), "1-5,7");
    Click(editor, "btnClear");
    EXPECT_EQ(editor.GetRangeText(), "");
    Click(editor, "btnCancel");
    EXPECT_FALSE(editor.Confirmed());
}

class WizardPickersTest : public MainWindowTest {
protected:
    // The editor returns a line with its line ending, which is cut off so that tests compare only
    // the directive.
    QString Line(TfrmMain& window, int index) const {
        QString text = window.CurrentEditor()->text(index);
        while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
        return text;
    }
    // The object name is built from the row and the number of the button kind. The result is null
    // when that row has no such button.
    static QPushButton* RowButton(TfrmWizKey& wizard, int row, TWizButtonKind kind) {
        return wizard.findChild<QPushButton*>(QStringLiteral("btn%1_%2").arg(row).arg(static_cast<int>(kind)));
    }
    // The cursor selects the line to change. The answer is registered before the trigger, which
    // runs the wizard until it is closed.
    void ModifyLine(TfrmMain& window, int index, std::function<void(TfrmWizKey&)> answer) {
        window.CurrentEditor()->setCursorPosition(index, 0);
        AnswerNextWizard(std::move(answer));
        window.Action(QStringLiteral("actModify"))->trigger();
    }
};

TEST_F(WizardPickersTest, AllInTheRectanglePickerConfirmsTheWizardToo) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText("CARDSIZE=6,9\nRECTANGLE=1,1,1,2,2,#000000\n");
    ModifyLine(window, 1, [&](TfrmWizKey& wizard) {
        AnswerNextModal<TfrmWizRect>([](TfrmWizRect& picker) {
            EXPECT_NEAR(picker.Values().W, 2, 0.05);
            picker.SetDecimals(2);
            picker.findChild<QPushButton*>("btnPresetBtmrgt")->click();
            // This button closes the picker and confirms the wizard behind it, so the outer answer
            // has no Confirm click of its own.
            picker.findChild<QPushButton*>("btnConfirmAll")->click();
        });
        QPushButton* rect = RowButton(wizard, 2, TWizButtonKind::PickRect);
        ASSERT_NE(rect, nullptr);
        rect->click();
    });
    // Only the four picked values change; the range and the colour are kept.
    EXPECT_EQ(Line(window, 1), "RECTANGLE=1,3,4.5,3,4.5,#000000");
}

TEST_F(WizardPickersTest, APercentageFieldMakesThePickerWorkInPercentages) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText("CARDSIZE=6,9\nRECTANGLE=1,3,0,50%,9,#000000\n");
    ModifyLine(window, 1, [&](TfrmWizKey& wizard) {
        AnswerNextModal<TfrmWizRect>([](TfrmWizRect& picker) {
            // The one "50%" turns the lengths into percentages as well: 3 of 6 cm is 50 and 9 of 9
            // cm is 100.
            EXPECT_NEAR(picker.Values().X, 50, 1e-9);
            EXPECT_NEAR(picker.Values().H, 100, 1e-9);
            // With no decimals, a third of 100 is written back as 33%.
            picker.SetDecimals(0);
            picker.findChild<QPushButton*>("btnPresetTL")->click();
            picker.findChild<QPushButton*>("btnConfirm")->click();
        });
        RowButton(wizard, 2, TWizButtonKind::PickRect)->click();
        wizard.findChild<QPushButton*>("btnConfirm")->click();
    });
    EXPECT_EQ(Line(window, 1), "RECTANGLE=1,0%,0%,33%,33%,#000000");
}

TEST_F(WizardPickersTest, TheRangeEditorWritesTheRangeInQuotes) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText("CARDSIZE=6,9\nRECTANGLE=1,1,1,2,2,#000000\n");
    ModifyLine(window, 1, [&](TfrmWizKey& wizard) {
        AnswerNextModal<TfrmWizRange>([](TfrmWizRange& editor) {
            // The editor opens with the range already in the field, so the added card extends it.
            EXPECT_EQ(editor.GetRangeText(), "1");
            editor.findChild<QLineEdit*>("edtSingle")->setText("7");
            editor.btnAddSingleClick();
            editor.findChild<QPushButton*>("btnConfirm")->click();
        });
        QPushButton* range = RowButton(wizard, 1, TWizButtonKind::SetRange);
        ASSERT_NE(range, nullptr);
        range->click();
        wizard.findChild<QPushButton*>("btnConfirm")->click();
    });
    // The range now contains a comma, which without the quotes would split it into two parameters.
    EXPECT_EQ(Line(window, 1), "RECTANGLE=\"1,7\",1,1,2,2,#000000");
}

// Stands in for the help window and only notes which directive was asked for.
class TRecordingHelp : public IHelpWindow {
public:
    void ShowDirectiveHelp(const QString& name) override { Topics.append(name); }
    QStringList Topics;
};

TEST_F(WizardPickersTest, AFieldsDoubleClickPutsALabelInAndHelpShowsTheDirective) {
    TfrmMain& window = StartWindow();
    TRecordingHelp help;
    window.Caret().SetHelpWindow(&help);
    // The deck keeps label names upper-cased.
    window.CurrentEditor()->setText("CARDSIZE=6,9\n[edge]=2\nRECTANGLE=1,1,1,2,2,#000000\n");
    // Validating puts the label into the deck, from which the label dialog can then offer it.
    window.actValidateExecute();
    ModifyLine(window, 2, [&](TfrmWizKey& wizard) {
        AnswerNextModal<TfrmLabel>([](TfrmLabel& dialog) {
            // The wizard's label dialog offers no tags.
            EXPECT_TRUE(dialog.findChild<QPushButton*>("btnInsertTags")->isHidden());
            dialog.SelectLabel("[edge]");
            dialog.findChild<QPushButton*>("btnInsert")->click();
            if (dialog.isVisible()) dialog.reject();  // nothing was chosen: fail below rather than wait
        });
        // FieldEdit counts from zero, so 3 is the fourth parameter, the width.
        QTest::mouseDClick(wizard.FieldEdit(3), Qt::LeftButton);
        EXPECT_EQ(wizard.FieldEdit(3)->text(), "[EDGE]");
        wizard.findChild<QPushButton*>("btnHelp")->click();
        wizard.findChild<QPushButton*>("btnConfirm")->click();
    });
    // The help object is local to this test, so the window must let go of it before it is
    // destroyed.
    window.Caret().SetHelpWindow(nullptr);
    EXPECT_EQ(Line(window, 2), "RECTANGLE=1,1,1,[EDGE],2,#000000");
    EXPECT_EQ(help.Topics, QStringList{"RECTANGLE"});
}

}  // namespace
}  // namespace tavomir
