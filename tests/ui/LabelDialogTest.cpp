// The label dialog: SEQUENCE blocks, the value as a list, the search for a name in the script,
// the list and its selection modes, the two tag dialogs and what the main window writes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/SettingsFile.h"
#include "ui/LabelDialogRules.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptPickers.h"
#include "ui/TfrmInsertHTMLimg.h"
#include "ui/TfrmInsertICONimg.h"
#include "ui/TfrmLabel.h"

namespace tavomir {
namespace {

TEST(LabelDialogRulesTest, SequenceBlocksOfOneAndOfSeveralLabels) {
    // The label with the most values sets the number of blocks, here three for [a]. The shorter
    // list starts over, so [bb] gives x, y and x again. Names lose their brackets and are padded
    // to the longest one, which makes "a" into "a " beside "bb". A blank line ends each block.
    EXPECT_EQ(ComposeSequence({{"[a]", "1|2|3"}, {"[bb]", "x|y"}}),
              "SEQUENCE\r\na |1\r\nbb|x\r\n\r\na |2\r\nbb|y\r\n\r\na |3\r\nbb|x\r\n\r\nENDSEQUENCE\r\n");
    // A single label is named once on the SEQUENCE line, and its values follow one per line
    // without blank lines between them.
    EXPECT_EQ(ComposeSequence({{"[t]", "p|q"}}), "SEQUENCE=t\r\np\r\nq\r\nENDSEQUENCE\r\n");
    // With no labels the result is empty text, not a SEQUENCE and ENDSEQUENCE pair around nothing.
    EXPECT_EQ(ComposeSequence({}), "");
}

TEST(LabelDialogRulesTest, TheValueAsAListAndTheCaptionsCount) {
    EXPECT_EQ(CaptionWithItemCount("Insert label", "red|green|blue"), "Insert label (3)");
    // A count already in the caption is replaced, so repeated calls do not pile up as "(3) (2)".
    EXPECT_EQ(CaptionWithItemCount("Insert label (3)", "a|b"), "Insert label (2)");
    // A value without "|" counts as one item.
    EXPECT_EQ(CaptionWithItemCount("Insert label", "single"), "Insert label (1)");
    EXPECT_EQ(ShownLabelValue("red|green|blue", true), "red\ngreen\nblue");
    EXPECT_EQ(ShownLabelValue("red|green|blue", false), "red|green|blue");
    // The cut comes after 8192 characters: 9000 are shortened and marked with "(...)", while
    // exactly 8192 stay whole and unmarked.
    const QString longValue(9000, u'x');
    EXPECT_EQ(ShownLabelValue(longValue, false), QString(8192, u'x') + "(...)");
    EXPECT_EQ(ShownLabelValue(QString(8192, u'x'), false), QString(8192, u'x'));
}

TEST(LabelDialogRulesTest, TheNextOccurrenceSkipsTheSelectedOneAndWrapsAround) {
    const QStringList lines{"[name]=1|2", "TEXT=1,[NAME],0,0,6,1", "' [Name] again"};
    struct TCase {
        TTextPoint From;
        TTextPoint FoundAt;
    };
    const TCase cases[] = {
        {{0, 0}, {1, 7}},  // the occurrence at the selection start is skipped
        {{0, 3}, {1, 7}},
        {{1, 7}, {2, 2}},
        {{2, 2}, {0, 0}},  // from the top again
    };
    for (const TCase& search : cases) {
        const std::optional<TTextSpan> found = FindNextOccurrence(lines, "[name]", search.From);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->Start, search.FoundAt) << search.From.Line << ":" << search.From.Column;
        // The span ends just past the closing bracket, as "[name]" is 6 characters long: a match
        // at column 7 ends at column 13.
        EXPECT_EQ(found->End.Column, search.FoundAt.Column + 6);
    }
    EXPECT_FALSE(FindNextOccurrence(lines, "[other]", {0, 0}));
    // An empty name finds nothing instead of matching at every position.
    EXPECT_FALSE(FindNextOccurrence(lines, "", {0, 0}));
}

class LabelDialogTest : public ::testing::Test {
protected:
    // The tag dialogs read kept values from the settings file, so a file left by an earlier test
    // would replace the defaults expected here. It is removed before and after each test.
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }

    // Gives null when no item has this name. The callers use the result unchecked, so the name
    // must be one that was loaded into the list.
    static QListWidgetItem* Item(TfrmLabel& dialog, const QString& name) {
        return dialog.findChild<QListWidget*>("lboLabels")->findItems(name, Qt::MatchExactly).value(0);
    }
    // Item rectangles are in viewport coordinates, so the press goes to the viewport and not to
    // the list itself. It is a press without a release: the dialog has to react to the press
    // alone.
    static void PressOnItem(TfrmLabel& dialog, const QString& name, Qt::MouseButton button) {
        auto* list = dialog.findChild<QListWidget*>("lboLabels");
        QTest::mousePress(list->viewport(), button, {}, list->visualItemRect(Item(dialog, name)).center());
    }
    static QPushButton* Button(QWidget& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }
};

TEST_F(LabelDialogTest, ShowAsListCountsTheItemsAndShowsOneALine) {
    TfrmLabel dialog;
    dialog.LoadLabelList({"[colors]", "[size]"}, {"red|green|blue", "4"}, true, false);
    // Nothing is selected after loading, so there is nothing to insert yet.
    EXPECT_FALSE(Button(dialog, "btnInsert")->isEnabled());
    dialog.findChild<QCheckBox*>("chkList")->setChecked(true);
    dialog.SelectLabel("[colors]");
    EXPECT_EQ(dialog.windowTitle(), "Insert label (3)");
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("memValue")->toPlainText(), "red\ngreen\nblue");
    EXPECT_TRUE(Button(dialog, "btnInsert")->isEnabled());
    EXPECT_TRUE(Button(dialog, "btnInsertTags")->isEnabled());
    dialog.SelectLabel("[size]");
    EXPECT_EQ(dialog.windowTitle(), "Insert label (1)");
}

TEST_F(LabelDialogTest, TheFrameListNamesAFrameOnceAndIsSorted) {
    TfrmLabel dialog;
    // The second "<b>" has no value of its own. Sorting moves "<a>" to the first row, yet "<b>"
    // must still show "1,1,2,2": the value goes with the name, not with the row.
    dialog.LoadLabelList({"<b>", "<a>", "<b>"}, {"1,1,2,2", "0,0,1,1"}, false, true);
    auto* list = dialog.findChild<QListWidget*>("lboLabels");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "<a>");
    // The dialog is never shown here, so isVisible() would be false for every button. isHidden()
    // tells that this one was hidden explicitly.
    EXPECT_TRUE(Button(dialog, "btnInsertTags")->isHidden());
    dialog.SelectLabel("<b>");
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("memValue")->toPlainText(), "1,1,2,2");
}

TEST_F(LabelDialogTest, ConvertToSequenceInsertsTheSelectedLabelsAsOneBlock) {
    TfrmLabel dialog;
    dialog.LoadLabelList({"[bb]", "[a]", "[c]"}, {"x|y", "1|2|3", "z"}, true, false);
    dialog.SelectLabel("[a]");
    dialog.findChild<QCheckBox*>("chkConvSeq")->click();
    EXPECT_FALSE(Button(dialog, "btnInsertTags")->isEnabled());
    // This adds to the selection only because the check box has already switched the list to
    // multiple selection. In single selection, [bb] would take the place of [a] and the sequence
    // would hold one label.
    Item(dialog, "[bb]")->setSelected(true);
    Button(dialog, "btnInsert")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ResultText(), ComposeSequence({{"[a]", "1|2|3"}, {"[bb]", "x|y"}}));
}

TEST_F(LabelDialogTest, TheRightButtonSelectsEveryLabelForASequence) {
    TfrmLabel dialog;
    dialog.LoadLabelList({"[a]", "[b]"}, {"1|2", "3"}, true, false);
    dialog.show();
    // One press on [a] checks the box and selects [b] as well. The single value of [b] is repeated
    // in both blocks: 1 with 3, then 2 with 3.
    PressOnItem(dialog, "[a]", Qt::RightButton);
    EXPECT_TRUE(dialog.findChild<QCheckBox*>("chkConvSeq")->isChecked());
    EXPECT_TRUE(Button(dialog, "btnInsert")->isEnabled());
    EXPECT_FALSE(Button(dialog, "btnInsertTags")->isEnabled());
    Button(dialog, "btnInsert")->click();
    EXPECT_EQ(dialog.ResultText(), "SEQUENCE\r\na|1\r\nb|3\r\n\r\na|2\r\nb|3\r\n\r\nENDSEQUENCE\r\n");
}

TEST_F(LabelDialogTest, DoubleClickPicksTheNameAndCancelPicksNothing) {
    TfrmLabel picking;
    picking.LoadLabelList({"[a]", "[b]"}, {"1", "2"}, false, false);
    picking.show();
    // Lets the shown dialog handle its pending layout events before the item's position is read.
    QApplication::processEvents();
    auto* list = picking.findChild<QListWidget*>("lboLabels");
    const QPoint onB = list->visualItemRect(Item(picking, "[b]")).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onB);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onB);
    // The double click alone picks the name, without btnInsert, and the name keeps its brackets.
    EXPECT_EQ(picking.ResultText(), "[b]");

    TfrmLabel cancelling;
    cancelling.LoadLabelList({"[a]"}, {"1"}, false, false);
    cancelling.SelectLabel("[a]");
    Button(cancelling, "bntCancel")->click();
    EXPECT_EQ(cancelling.result(), QDialog::Rejected);
    // A selected label does not count as picked: after a cancel the pick is empty.
    EXPECT_FALSE(LabelPickOf(cancelling));
}

TEST_F(LabelDialogTest, TheMiddleButtonFindsTheNameInTheScript) {
    TfrmLabel dialog;
    dialog.LoadLabelList({"[a]", "[b]"}, {"1", "2|3"}, false, false);
    QStringList searched;
    dialog.SetFindInScript([&](const QString& name) { searched.append(name); });
    dialog.show();
    // Unlike the right button, the middle one leaves sequence mode off. It makes the pressed label
    // current, so its value appears, and passes the name with brackets to the search callback.
    PressOnItem(dialog, "[b]", Qt::MiddleButton);
    EXPECT_EQ(searched, QStringList{"[b]"});
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>("memValue")->toPlainText(), "2|3");
    EXPECT_FALSE(dialog.findChild<QCheckBox*>("chkConvSeq")->isChecked());
}

TEST_F(LabelDialogTest, BothTagDialogsShareTheWidthSetting) {
    {
        // The block destroys this dialog before the settings file is removed, so nothing it keeps
        // can reach the next dialog.
        TfrmInsertICONimg icon;
        EXPECT_EQ(icon.findChild<QLineEdit*>("edtWidth")->text(), "1");
    }
    // Each dialog has its own default while nothing is kept; what one keeps, the other shows.
    QFile::remove(SettingsFileName());
    {
        TfrmInsertHTMLimg html;
        EXPECT_EQ(html.findChild<QLineEdit*>("edtWidth")->text(), "10%");
        EXPECT_EQ(html.findChild<QLineEdit*>("edtTagIni")->text(), "(");
        EXPECT_EQ(html.findChild<QLineEdit*>("edtFlags")->text(), "P");
    }
    TfrmInsertICONimg icon;
    // The icon dialog's own default is "1", so "10%" can only come from what the HTML dialog kept,
    // although none of its buttons was pressed.
    EXPECT_EQ(icon.findChild<QLineEdit*>("edtWidth")->text(), "10%");
    EXPECT_EQ(ReadIniString("main", "hti_htmiwid", ""), "10%");
}

TEST_F(LabelDialogTest, TheTagDialogsAnswerForTheFocusedLabel) {
    TfrmLabel dialog;
    dialog.LoadLabelList({"[icons]"}, {"(a)x|(b)y"}, true, false);
    dialog.SelectLabel("[icons]");
    // A cancelled tag dialog leaves the label dialog open and unanswered.
    AnswerNextModal<TfrmInsertICONimg>([](TfrmInsertICONimg& tags) { tags.findChild<QPushButton*>("btnCancel")->click(); });
    dialog.actICONExecute();
    EXPECT_FALSE(dialog.IconChosen());
    EXPECT_TRUE(dialog.ResultText().isEmpty());

    // The answer must be armed before the action runs, because the action opens the tag dialog
    // modally and returns only once it is closed.
    AnswerNextModal<TfrmInsertHTMLimg>([](TfrmInsertHTMLimg& tags) {
        tags.findChild<QLineEdit*>("edtHeight")->setText("20%");
        tags.findChild<QPushButton*>("btnConfirm")->click();
    });
    dialog.actHTMLIMAGEExecute();
    ASSERT_TRUE(dialog.HtmlImageChosen());
    // The pick joins the focused label's name with the tag dialog's fields. Only the height was
    // changed, so the opening tag is still the default "(".
    const std::optional<TLabelPick> pick = LabelPickOf(dialog);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->Kind, TLabelPickKind::HtmlImageLines);
    EXPECT_EQ(pick->LabelName, "[icons]");
    EXPECT_EQ(pick->Tags.Open, "(");
    EXPECT_EQ(pick->Tags.Height, "20%");
}

class LabelPickerWindowTest : public MainWindowTest {};

TEST_F(LabelPickerWindowTest, TheLabelCommandWritesTheNameOrTheSequence) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText("[a]=1|2|3\n[bb]=x|y\n\n");
    // Validation runs before the label command, and the dialog opened afterwards offers [bb] from
    // this script.
    window.actValidateExecute();
    window.CurrentEditor()->setCursorPosition(2, 0);
    AnswerNextModal<TfrmLabel>([](TfrmLabel& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Insert label");
        EXPECT_FALSE(dialog.findChild<QPushButton*>("btnInsertTags")->isHidden());
        dialog.SelectLabel("[bb]");
        dialog.findChild<QPushButton*>("btnInsert")->click();
        if (dialog.isVisible()) dialog.reject();  // nothing was chosen: fail below rather than wait
    });
    window.Action(QStringLiteral("actPickLabel"))->trigger();
    EXPECT_TRUE(window.CurrentEditor()->text().contains("[bb]")) << window.CurrentEditor()->text().toStdString();
}

TEST_F(LabelPickerWindowTest, TheMiddleButtonSelectsTheNextUseInTheEditor) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText("[a]=1\nTEXT=1,[A],0,0,6,1\n");
    window.actValidateExecute();
    window.CurrentEditor()->setCursorPosition(0, 0);
    AnswerNextModal<TfrmLabel>([](TfrmLabel& dialog) {
        auto* list = dialog.findChild<QListWidget*>("lboLabels");
        QTest::mousePress(list->viewport(), Qt::MiddleButton, {}, list->visualItemRect(list->item(0)).center());
        dialog.findChild<QPushButton*>("bntCancel")->click();
    });
    window.Action(QStringLiteral("actPickLabel"))->trigger();
    // The selection outlives the cancelled dialog and holds the script's own spelling, "[A]", not
    // the list's "[a]".
    EXPECT_EQ(window.CurrentEditor()->selectedText(), "[A]");
}

}  // namespace
}  // namespace tavomir
