// The directive wizard on the main window's script editor: typing, choices, flag boxes, Confirm
// and Cancel on a real line, the round trip over a script's directive lines, "Switch %", and the
// refusals of F2.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"
#include "ui/WizKeyFixture.h"
#include "vocabulary/Vocabulary.h"
#include "ui/TDirectiveWizards.h"

namespace tavomir {
namespace {

// Works the directive wizard through real key presses and mouse clicks and compares the editor's
// line before, during and after. The usual path is StartWithScript, then ModifyLine, which arms an
// answer and presses F2; the answer edits fields and ends with Confirm or Cancel. Since the wizard
// is modal, the answer has to be armed before the wizard is opened. An armed answer waits for the
// next wizard, so lines that F2 refuses are tested without ModifyLine.
class WizKeyDialogTest : public MainWindowTest {
protected:
    // The text goes straight into the editor of the current tab, with no file behind it.
    TfrmMain& StartWithScript(const QString& script) {
        TfrmMain& window = StartWindow();
        window.CurrentEditor()->setText(script);
        return window;
    }
    // The editor returns a line with its line end. Both characters are chopped in a loop, so
    // "\r\n" goes as well as "\n" and the expected texts need neither.
    QString Line(TfrmMain& window, int index) const {
        QString text = window.CurrentEditor()->text(index);
        while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
        return text;
    }
    // F2 with the caret on the line, answered by the test.
    void ModifyLine(TfrmMain& window, int index, std::function<void(TfrmWizKey&)> answer) {
        // F2 acts on the caret's line, and the trigger returns after the wizard has closed; caret
        // and answer therefore come first.
        window.CurrentEditor()->setCursorPosition(index, 0);
        AnswerNextWizard(std::move(answer));
        window.Action(QStringLiteral("actModify"))->trigger();
    }
    // Selecting everything makes the first key replace the old text. Typing key by key sends the
    // field through its intermediate texts, as a user would.
    static void Retype(QLineEdit& field, const QString& text) {
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, text);
    }
    static void Confirm(TfrmWizKey& wizard) { QTest::mouseClick(wizard.findChild<QPushButton*>("btnConfirm"), Qt::LeftButton); }
    static void Cancel(TfrmWizKey& wizard) { QTest::mouseClick(wizard.findChild<QPushButton*>("btnCancel"), Qt::LeftButton); }
};

TEST_F(WizKeyDialogTest, EditingRewritesTheLineLiveAndConfirmKeepsBlanksAndComment) {
    TfrmMain& window = StartWithScript("CARDSIZE=6,9\n  FONT=Arial, 16, B, #000000   // heading\nTEXT=1,\"A\",0,0,6,1\n");
    const QString mark = window.Module().GetInlineCommentMark();
    // The script is set again because the comment mark is read from the window's module, which
    // exists only after the start.
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\n  FONT=Arial, 16, B, #000000   %1 heading\n").arg(mark));
    QStringList seen;
    ModifyLine(window, 1, [&](TfrmWizKey& wizard) {
        EXPECT_EQ(wizard.windowTitle(), "FONT");
        Retype(*wizard.FieldEdit(1), QStringLiteral("20"));
        // Taken while the wizard is open, this shows the live line: the leading blanks are kept,
        // the comment is absent until Confirm.
        seen.append(Line(window, 1));
        // On the box itself: the caption's empty end takes no clicks.
        QTest::mouseClick(wizard.findChild<QCheckBox*>("cbFlag3_I"), Qt::LeftButton, {}, QPoint(6, 8));
        seen.append(Line(window, 1));
        // Ticking the box appends its letter to the field, B to BI.
        EXPECT_EQ(wizard.FieldEdit(2)->text(), "BI");
        // The field says which boxes are ticked.
        Retype(*wizard.FieldEdit(2), QStringLiteral("u"));
        EXPECT_TRUE(wizard.findChild<QCheckBox*>("cbFlag3_U")->isChecked());
        EXPECT_FALSE(wizard.findChild<QCheckBox*>("cbFlag3_B")->isChecked());
        Confirm(wizard);
    });
    EXPECT_EQ(seen, QStringList({"  FONT=Arial,20,B,#000000", "  FONT=Arial,20,BI,#000000"}));
    // The lower-case u is written as typed, although it ticked the box U. The comment returns with
    // the three blanks before it.
    EXPECT_EQ(Line(window, 1), QStringLiteral("  FONT=Arial,20,u,#000000   %1 heading").arg(mark));
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
}

TEST_F(WizKeyDialogTest, CancelPutsTheLineBackAsItWas) {
    const QString original = QStringLiteral("   text = 1-10, \"Card\", 0, 6, 6, 1, CENTER, CENTER");
    TfrmMain& window = StartWithScript(QStringLiteral("CARDSIZE=6,9\n") + original + u'\n');
    ModifyLine(window, 1, [&](TfrmWizKey& wizard) {
        const TWizKeyModel& model = *wizard.Model();
        // Field 6 is the horizontal alignment, counted from 0. The radio groups are named by row
        // counted from 1, hence the added one.
        const int alignRow = model.Field(6).Row;
        auto* right = wizard.findChild<QWidget*>(QStringLiteral("rgChoice%1").arg(alignRow + 1))->findChildren<QRadioButton*>().at(2);
        ASSERT_EQ(right->text(), "RIGHT");
        QTest::mouseClick(right, Qt::LeftButton);
        EXPECT_EQ(wizard.FieldEdit(6)->text(), "RIGHT");
        // While open, the wizard has already normalised the line: the name is in capitals, the
        // blanks after the commas and the quotes around Card are gone.
        EXPECT_TRUE(Line(window, 1).startsWith("   TEXT=1-10,Card,0,6,6,1,RIGHT,CENTER")) << Line(window, 1).toStdString();
        Cancel(wizard);
    });
    // Lower case, blanks and quotes are all back, so Cancel restores the saved text and does not
    // compose it from the fields.
    EXPECT_EQ(Line(window, 1), original);
}

TEST_F(WizKeyDialogTest, EveryDirectiveLineRoundTripsAndValidates) {
    const QStringList lines = {
        "CARDSIZE=6, 9",
        "DPI=300",
        "FONT=\"Times New Roman\", 16, B, #000000",
        "RECTANGLE=\"1-10\", 2, 3, 4, 4, #00FF00",
        "ELLIPSE=1-10, 0.5, 0.5, 5, 8, #FF0000, #0000FF",
        "TEXT=\"1-10\", \"Card one\", 0, 6, 6, 1, CENTER, CENTER",
        "LINE=1-10, 0, 0, 6, 9, #000000, 0.1",
        "BORDER=RECTANGLE, #000000, 2",
    };
    // Runs parallel to the list above, entry by entry. Quotes stay around a text with blanks, as
    // in "Times New Roman", and go from "1-10", which needs none.
    const QStringList normalised = {
        "CARDSIZE=6,9",
        "DPI=300",
        "FONT=\"Times New Roman\",16,B,#000000",
        "RECTANGLE=1-10,2,3,4,4,#00FF00",
        "ELLIPSE=1-10,0.5,0.5,5,8,#FF0000,#0000FF",
        "TEXT=1-10,\"Card one\",0,6,6,1,CENTER,CENTER",
        "LINE=1-10,0,0,6,9,#000000,0.1",
        "BORDER=RECTANGLE,#000000,2",
    };
    TfrmMain& window = StartWithScript(lines.join(u'\n') + u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        // Cancel comes first, while the line still has its original form; the Confirm after it
        // rewrites the line for good.
        ModifyLine(window, index, [](TfrmWizKey& wizard) { Cancel(wizard); });
        EXPECT_EQ(Line(window, index), lines[index]);
        ModifyLine(window, index, [](TfrmWizKey& wizard) { Confirm(wizard); });
        EXPECT_EQ(Line(window, index), normalised[index]);
    }
    // All lines are normalised by now, so this validates what the wizard wrote, not what the test
    // typed.
    window.actValidateExecute();
    EXPECT_EQ(window.StatusText(), "Deck valid") << window.LogText().toStdString();
}

TEST_F(WizKeyDialogTest, ANewLineFromTheDirectiveMenuValidates) {
    TfrmMain& window = StartWithScript("CARDSIZE=6,9\n");
    window.CurrentEditor()->setCursorPosition(1, 0);
    AnswerNextWizard([](TfrmWizKey& wizard) {
        EXPECT_EQ(wizard.FieldCount(), 8);
        const QStringList values = {"1-10", "1", "1,5", "2", "3"};
        // Five of the eight fields are typed. The colour #000000 in the expected line comes from
        // the default, and the two optional fields after it are left out.
        for (int index = 0; index < values.size(); ++index) Retype(*wizard.FieldEdit(index), values[index]);
        Confirm(wizard);
    });
    // "1,5" is a text with a comma in a numeric field: quoted, and the C locale keeps the comma.
    const QString line = window.Wizards().WizardDirectiveLine(FindKeywordIndex(u"RECTANGLE"), *window.CurrentDeck());
    EXPECT_EQ(line, "RECTANGLE=1-10,1,\"1,5\",2,3,#000000");
    AnswerNextWizard([](TfrmWizKey& wizard) {
        Retype(*wizard.FieldEdit(0), QStringLiteral("1-10"));
        Confirm(wizard);
    });
    // With the card range alone typed, position and size take their defaults: 0, 0, 100%, 100%.
    const QString plain = window.Wizards().WizardDirectiveLine(FindKeywordIndex(u"RECTANGLE"), *window.CurrentDeck());
    EXPECT_EQ(plain, "RECTANGLE=1-10,0,0,100%,100%,#000000");
    window.CurrentEditor()->append(plain + u'\n');
    window.actValidateExecute();
    EXPECT_EQ(window.StatusText(), "Deck valid") << window.LogText().toStdString();
    AnswerNextWizard([](TfrmWizKey& wizard) { Cancel(wizard); });
    // An empty line is the sign of a cancelled wizard.
    EXPECT_EQ(window.Wizards().WizardDirectiveLine(FindKeywordIndex(u"RECTANGLE"), *window.CurrentDeck()), "");
}

TEST_F(WizKeyDialogTest, SwitchPercentUsesTheValidatedCard) {
    TfrmMain& window = StartWithScript("CARDSIZE=6,9\nRECTANGLE=1, 3, 0, 50%, {2+1}, #000000\n");
    ModifyLine(window, 1, [&](TfrmWizKey& wizard) {
        // The button's name joins its row, counted from 1, with the number of its kind; row 2
        // holds the four position fields.
        auto* switchButton = wizard.findChild<QPushButton*>(QStringLiteral("btn2_%1").arg(static_cast<int>(TWizButtonKind::SwitchPercent)));
        ASSERT_NE(switchButton, nullptr);
        QTest::mouseClick(switchButton, Qt::LeftButton);
        QStringList values;
        for (int index = 1; index <= 4; ++index) values.append(wizard.FieldEdit(index)->text());
        // On the 6 by 9 card, 3 of 6 becomes 50%, 0 stays 0, 50% of 6 becomes 3, and {2+1} is
        // worked out to 3 of 9, which is 33.33%.
        EXPECT_EQ(values, QStringList({"50%", "0", "3", "33.33%"}));
        Confirm(wizard);
    });
    EXPECT_EQ(Line(window, 1), "RECTANGLE=1,50%,0,3,33.33%,#000000");
}

TEST_F(WizKeyDialogTest, F2RefusesLinesItCannotEdit) {
    struct TRefusal {
        QString Line;
        QString Message;
    };
    const TRefusal refusals[] = {
        {"[NAME]=abc", "Unrecognized keyword"},
        {"RECTANGLE=1,<card>,#000000", "This feature is not supported if frames are present"},
        {"TEXT=1,CASESTRING(abc),0,0,6,1", "This feature is not supported if inline functions are present"},
    };
    TfrmMain& window = StartWindow();
    for (const TRefusal& refusal : refusals) {
        window.CurrentEditor()->setText(refusal.Line + u'\n');
        window.CurrentEditor()->setCursorPosition(0, 0);
        // Triggered directly with no answer armed, because no wizard is expected and an unused
        // answer would wait for a later one.
        window.Action(QStringLiteral("actModify"))->trigger();
        EXPECT_EQ(Line(window, 0), refusal.Line);
        // The window is shared by the three cases, but their messages differ, so an earlier
        // refusal cannot satisfy a later check.
        EXPECT_TRUE(window.LogText().contains(refusal.Message)) << refusal.Line.toStdString();
    }
}

TEST_F(WizKeyDialogTest, CtrlAndTheWheelStepTheFocusedField) {
    TfrmMain& window = StartWithScript("RECTANGLE=1,2,3,50%,4,#000000\n");
    ModifyLine(window, 0, [&](TfrmWizKey& wizard) {
        QLineEdit* width = wizard.FieldEdit(3);
        width->setFocus();
        // An angle delta of 120 is one notch away from the user, which steps the number up by one.
        // Sending the event delivers it at once, so the text can be read on the next line.
        QWheelEvent turn(QPointF(5, 5), width->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(width, &turn);
        EXPECT_EQ(width->text(), "51%");
        Confirm(wizard);
    });
    EXPECT_EQ(Line(window, 0), "RECTANGLE=1,2,3,51%,4,#000000");
}

}  // namespace
}  // namespace tavomir
