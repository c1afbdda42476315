// The INPUT dialog on the offscreen platform: its rows and what their controls do to the edit
// boxes, the answers it hands back, and a whole Validate with it: Confirm + Build builds in the
// same Validate, and the confirmed answer is what the next run without a user takes.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "platform/TIniFile.h"
#include "platform/TempFiles.h"
#include "support/TRecordingLogView.h"
#include "deck/host/THeadlessMainWindow.h"
#include "ui/MainWindowFixture.h"
#include "ui/TfrmInput.h"
#include "ui/TMainRunFlags.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Tests the INPUT dialog first alone and then inside a whole Validate. Row and FourRows build the
// rows that the InputDialogTest fixture gives to its dialog, whose controls the tests then operate
// directly. The window tests write a script, open it in the main window and run an action that
// shows the dialog modally; AnswerInputDialog has to be called before that action, as its timer
// does the answering. Results are read from the deck, the log and the ini file beside the script.
TInputRow Row(const QString& directive, const QString& label, const QString& value) {
    TInputRow row;
    row.Directive = directive;
    row.Label = label;
    row.Description = label.toLower();
    row.Value = value;
    return row;
}

// One row of each kind, in a fixed order the tests rely on: 0 is the text, 1 the choice, 2 the
// list and 3 the number from 1 to 10. The value #00FF00 stands in brackets in the second choice,
// so button 1 starts out checked.
std::vector<TInputRow> FourRows() {
    TInputRow text = Row("INPUTTEXT", "NAME", "Wolf");
    text.Flags = "CX";
    TInputRow choice = Row("INPUTCHOICE", "COLOR", "#00FF00");
    choice.Choices = "Red (#FF0000)|Green (#00FF00)|Blue";
    TInputRow list = Row("INPUTLIST", "SIZE", "M");
    list.ListValues = "S|M|L";
    TInputRow number = Row("INPUTNUMBER", "COUNT", "3");
    number.Minimum = "1";
    number.Maximum = "10";
    return {text, choice, list, number};
}

// Each test gets a new dialog with the four rows already built. It is not shown, so tests that
// need focus or mouse events call show() themselves.
struct InputDialogTest : public ::testing::Test {
    InputDialogTest() {
        Dialog.SetRows(FourRows());
        Dialog.BuildRows();
    }
    // Types key by key, so the row also reacts to each unfinished text: "#00ff00" passes through
    // "#" and "#0" before it matches a choice.
    void Type(int row, const QString& text) {
        Dialog.RowEdit(row)->clear();
        QTest::keyClicks(Dialog.RowEdit(row), text);
    }
    TfrmInput Dialog;
};

TEST_F(InputDialogTest, EachRowHasTheControlOfItsKind) {
    EXPECT_EQ(Dialog.windowTitle(), "Input data");
    EXPECT_EQ(Dialog.RowEdit(0)->text(), "Wolf");
    // A picker button is named after its flag letter and its row: btnPickC0 is the C of row 0.
    EXPECT_NE(Dialog.findChild<QPushButton*>("btnPickC0"), nullptr);
    EXPECT_EQ(Dialog.findChild<QPushButton*>("btnPickC0")->text(), "Pick a color");
    EXPECT_EQ(Dialog.RowChoices(1)->checkedId(), 1) << "the value in brackets selects its choice";
    EXPECT_EQ(Dialog.RowChoices(1)->button(0)->text(), "Red (#FF0000)") << "the whole item is shown";
    EXPECT_EQ(Dialog.RowList(2)->currentText(), "M");
    EXPECT_EQ(Dialog.RowSlider(3)->value(), 3);
    EXPECT_EQ(Dialog.RowSlider(3)->maximum(), 10);
    // Asking a row for a control of another kind gives null, so callers can test for it.
    EXPECT_EQ(Dialog.RowSlider(0), nullptr);
}

TEST_F(InputDialogTest, TypingSevenMovesTheSliderAndTwelveDoesNot) {
    Type(3, "7");
    EXPECT_EQ(Dialog.RowSlider(3)->value(), 7);
    // 12 lies outside 1 to 10 and the slider stays at 7. Moving it to 9 afterwards is a real
    // change, which QSlider needs before it reports a new value.
    Dialog.RowEdit(3)->setText("12");
    EXPECT_EQ(Dialog.RowSlider(3)->value(), 7);
    Dialog.RowSlider(3)->setValue(9);
    EXPECT_EQ(Dialog.RowEdit(3)->text(), "9") << "moving the slider writes its position";
}

TEST_F(InputDialogTest, AChoiceWritesItsValueAndTypingItInAnyCaseSelectsItAgain) {
    // Clicking writes only the part in brackets, not the caption "Red (#FF0000)".
    Dialog.RowChoices(1)->button(0)->click();
    EXPECT_EQ(Dialog.RowEdit(1)->text(), "#FF0000");
    Type(1, "#00ff00");
    EXPECT_EQ(Dialog.RowChoices(1)->checkedId(), 1);
    Type(1, "purple");
    // checkedId() is -1 when no button is checked, so a text that fits no choice also has to clear
    // the earlier selection.
    EXPECT_EQ(Dialog.RowChoices(1)->checkedId(), -1) << "no choice matches";
    Type(2, "l");
    EXPECT_EQ(Dialog.RowList(2)->currentText(), "L");
}

TEST_F(InputDialogTest, CtrlWheelStepsTheFocusedNumber) {
    Dialog.show();
    Dialog.RowEdit(3)->setText("50%");
    Dialog.RowEdit(3)->setFocus();
    // A widget only has focus while its window is active, so the dialog is activated before the
    // wheel is sent. The angle of 120 is one notch forward.
    QApplication::setActiveWindow(&Dialog);
    ASSERT_TRUE(Dialog.RowEdit(3)->hasFocus());
    QWheelEvent forward(QPointF(5, 5), Dialog.RowEdit(3)->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Dialog.RowEdit(3), &forward);
    EXPECT_EQ(Dialog.RowEdit(3)->text(), "51%");
    // The same event is sent again; a text that is no number is left as it was.
    Dialog.RowEdit(3)->setText("many");
    QApplication::sendEvent(Dialog.RowEdit(3), &forward);
    EXPECT_EQ(Dialog.RowEdit(3)->text(), "many");
}

TEST_F(InputDialogTest, ConfirmHandsBackTheAnswersQuotedWhenTheyHoldBlanks) {
    // The answers come back in row order, and only the one with blanks gains quotes.
    Type(0, "Big Bad Wolf");
    Dialog.findChild<QPushButton*>("btnConfirm")->click();
    EXPECT_TRUE(Dialog.Confirmed());
    EXPECT_FALSE(Dialog.BuildRequested());
    EXPECT_EQ(Dialog.Values(), QStringList({"\"Big Bad Wolf\"", "#00FF00", "M", "3"}));
}

TEST_F(InputDialogTest, SaveAndLoadUseTheParameterFile) {
    QTemporaryDir folder;
    const QString file = folder.filePath("answers.ini");
    Type(0, "Red Riding Hood");
    ASSERT_TRUE(Dialog.SaveValues(file));
    EXPECT_EQ(TIniFile(file).ReadValue("Parameters", "NAME"), "\"Red Riding Hood\"");
    // COUNT is changed in the file alone, so the 8 shown after loading can only have come from
    // there. The slider has to follow a loaded value just as it follows a typed one.
    ASSERT_TRUE(TIniFile(file).WriteValue("Parameters", "COUNT", "8"));
    ASSERT_TRUE(TIniFile(file).EraseSection("Nothing"));
    Dialog.LoadValues(file);
    EXPECT_EQ(Dialog.RowEdit(3)->text(), "8");
    EXPECT_EQ(Dialog.RowSlider(3)->value(), 8);
    // The quotes written by saving are still there after loading; they are not stripped for the
    // edit box.
    EXPECT_EQ(Dialog.RowEdit(0)->text(), "\"Red Riding Hood\"");
}

TEST_F(InputDialogTest, ADoubleClickOffersTheDecksLabelsAndTheChosenOneReplacesTheText) {
    TDeck deck;
    deck.AddLabel("[HERO]", "Wolf");
    deck.AddLabel("[VILLAIN]", "Hunter");
    Dialog.SetDeck(&deck);
    int previews = 0;
    Dialog.SetPreviewBuild([] { return true; }, [&previews] { ++previews; });
    std::vector<TLabelPickRequest> requests;
    std::optional<QString> answer = QString("[VILLAIN]");
    Dialog.SetLabelPicker([&](const TLabelPickRequest& request) {
        requests.push_back(request);
        return answer;
    });
    Dialog.show();
    // The whole text is replaced, not added to: "Wolf" becomes "[VILLAIN]".
    QTest::mouseDClick(Dialog.RowEdit(0), Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Caption, "Insert label");
    EXPECT_EQ(requests[0].Names, QStringList({"[HERO]", "[VILLAIN]"}));
    EXPECT_EQ(requests[0].Values, QStringList({"Wolf", "Hunter"}));
    EXPECT_EQ(Dialog.RowEdit(0)->text(), "[VILLAIN]");
    EXPECT_GE(previews, 1) << "the double click runs the live preview first";

    // This second double click still asks the picker, which makes two requests. The third, after
    // SetDeck(nullptr), must not add one.
    answer.reset();
    QTest::mouseDClick(Dialog.RowEdit(2), Qt::LeftButton);
    EXPECT_EQ(Dialog.RowEdit(2)->text(), "M") << "a cancelled label dialog leaves the text";
    Dialog.SetDeck(nullptr);
    QTest::mouseDClick(Dialog.RowEdit(2), Qt::LeftButton);
    EXPECT_EQ(requests.size(), 2u) << "without a deck there are no labels to offer";
}

// A script with one INPUTTEXT line that names the text it draws.
constexpr const char* InputDeck = "CARDSIZE=6,9\nINPUTTEXT=HERO, \"Name of the hero\", Nobody\n"
                                  "RECTANGLE=\"1-3\", 1, 1, 2, 2, #00FF00\n";

// Clicks a button of the INPUT dialog once it is shown modally, after typing the answer. The
// validation lets events run before the dialog is shown, so the timer waits for it.
void AnswerInputDialog(const QString& answer, const char* button) {
    // The timer lives on after this function returns, as a child of the application, and deletes
    // itself once it has answered.
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, button] {
        // Until a TfrmInput is the active modal window the cast gives null, and the next tick
        // tries again after 20 ms.
        auto* dialog = qobject_cast<TfrmInput*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // Stopped before the click, so that no further tick can answer again if events are handled
        // while the button does its work.
        timer->stop();
        timer->deleteLater();
        dialog->RowEdit(0)->setText(answer);
        dialog->findChild<QPushButton*>(button)->click();
    });
    timer->start();
}

using InputDialogWindowTest = MainWindowTest;

// "Confirm and build" builds once within Validate+Build; the build that follows is not repeated.
TEST_F(InputDialogWindowTest, ValidateBuildAfterConfirmAndBuildBuildsOnce) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("hero.tvm", InputDeck));
    window.show();
    // The count before the action is the baseline, so builds made while opening the script do not
    // matter.
    const int buildsBefore = window.RunFlags().RunBuildCount();
    AnswerInputDialog("Little John", "btnConfirmBuild");
    // The timer must already be running here, since the dialog waits for its answer inside this
    // call.
    window.actValBuildExecute();
    EXPECT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    EXPECT_EQ(window.RunFlags().RunBuildCount(), buildsBefore + 1);
}

TEST_F(InputDialogWindowTest, ConfirmAndBuildBuildsInTheSameValidate) {
    TfrmMain& window = StartWindow();
    const QString script = WriteScript("hero.tvm", InputDeck);
    window.ScriptFiles().OpenScriptFile(script);
    window.show();
    AnswerInputDialog("Little John", "btnConfirmBuild");
    window.actValidateExecute();
    EXPECT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    // The answers are stored beside the script under the same base name: hero.tvm has hero.ini.
    // The two words are stored with their quotes.
    EXPECT_EQ(TIniFile(Folder.filePath("hero.ini")).ReadValue("Parameters", "HERO"), "\"Little John\"");

    AnswerInputDialog("Robin", "btnConfirm");
    window.actValidateExecute();
    EXPECT_TRUE(window.CurrentDeck()->Document().Valid);
    // Lines count from 0, so 1 is the INPUTTEXT line. After validation it has become the label
    // definition, here without quotes because Robin holds no blank.
    EXPECT_EQ(window.CurrentDeck()->ScriptLines()[1].Text, "[HERO]=Robin");

    // Cancelling makes the deck invalid, even though the previous Validate succeeded.
    AnswerInputDialog("Nobody at all", "btnCancel");
    window.actValidateExecute();
    EXPECT_FALSE(window.CurrentDeck()->Document().Valid);
    EXPECT_TRUE(window.LogText().contains("Input dialog canceled"));
    EXPECT_EQ(TIniFile(Folder.filePath("hero.ini")).ReadValue("Parameters", "HERO"), "Robin") << "cancel keeps the file";
}

// With "Auto build" on, the dialog builds the current card with the values as they stand while it
// is open, through a parameter file of its own; the script's file gets only the confirmed answer.
TEST_F(InputDialogWindowTest, TheLivePreviewBuildsTheCardWhileTheDialogIsOpen) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("hero.tvm", InputDeck));
    window.show();
    window.findChild<QCheckBox*>("chkAutoBuild")->setChecked(true);
    // The answer is set while the dialog is open, which lets the preview store it before Confirm
    // is clicked.
    AnswerInputDialog("Friar Tuck", "btnConfirm");
    window.actValidateExecute();
    EXPECT_TRUE(window.CurrentDeck()->Document().Valid) << window.LogText().toStdString();
    EXPECT_TRUE(window.CurrentDeck()->Document().InputIniFile.isEmpty()) << "the deck reads its own file again";
    // The preview's file has the script's base name but lies in the temp folder, so the two files
    // are checked separately.
    EXPECT_EQ(TIniFile(TempFilePath("hero.ini")).ReadValue("Parameters", "HERO"), "\"Friar Tuck\"");
    EXPECT_EQ(TIniFile(Folder.filePath("hero.ini")).ReadValue("Parameters", "HERO"), "\"Friar Tuck\"");
    EXPECT_EQ(window.CurrentDeck()->ScriptLines()[1].Text, "[HERO]=\"Friar Tuck\"");
}

// What the dialog confirmed is the answer of the next run without a user, as a batch run makes it.
TEST_F(InputDialogWindowTest, AConfirmedAnswerIsUsedByTheNextRunWithoutAUser) {
    TfrmMain& window = StartWindow();
    const QString script = WriteScript("hero.tvm", InputDeck);
    window.ScriptFiles().OpenScriptFile(script);
    window.show();
    AnswerInputDialog("Maid Marian", "btnConfirm");
    window.actValidateExecute();
    ASSERT_TRUE(window.CurrentDeck()->Document().Valid) << window.LogText().toStdString();
    window.hide();

    // A second deck and engine run with a headless window and a recording log. No answering timer
    // is started, so the value has to come from the file the dialog saved.
    THeadlessMainWindow batchWindow;
    TRecordingLogView view;
    TLog log(&batchWindow);
    log.SetLines(&view);
    log.SetStatusLabel(&view);
    TEngine engine(log);
    const TWindowRoles Roles = TWindowRoles::Of(batchWindow);
    TDeck deck;
    deck.ResetDeckSettings();
    // The script text is passed in directly, but the deck still needs its file name before
    // ValidateDeck: the parameter file is named after the script.
    deck.SetFileName(script);
    engine.ValidateDeck(deck, QString::fromUtf8(InputDeck), Roles);
    EXPECT_TRUE(deck.Document().Valid) << view.Lines.join('\n').toStdString();
    EXPECT_EQ(deck.ScriptLines()[1].Text, "[HERO]=\"Maid Marian\"");
}

}  // namespace
}  // namespace tavomir
