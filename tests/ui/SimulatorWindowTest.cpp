// The simulator window without a screen: the main window's simulator action, the card and dice
// runs from the Run button, the dice buttons, "Run script", what is refused, and its settings.
#include "ui/SimulatorWindowFixture.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCheckBox>
#include <QLegend>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "deck/host/WindowRoles.h"
#include "platform/SettingsFile.h"
#include "ui/TScriptEditor.h"
#include "ui/TMainRunFlags.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Splitting keeps empty parts, so an empty log gives a list of one empty string and first() or [0]
// can be read even then. Where a test wants nothing logged, it asks LogText() itself.
QStringList LogLines(const TfrmSimulator& simulator) { return simulator.LogText().split(u'\n'); }

// The simulator is made here and not by MakeSimulator(), which has the deck built before it
// returns: the action has to be seen disabled first, with the simulator window already set and
// only the build lacking.
TEST_F(SimulatorWindowTest, TheSimulatorActionShowsTheWindowOnceTheDeckIsBuilt) {
    TfrmMain& window = StartWindow();
    TfrmSimulator simulator(&window);
    window.SetSimulatorWindow(&simulator);
    QAction* action = window.Action(QStringLiteral("actSimulator"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    window.ScriptFiles().OpenScriptFile(WriteScript("tagged.tvm", TaggedDeck));
    window.actValidateExecute();
    window.actBuildExecute();
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE(simulator.isVisible());
    EXPECT_EQ(simulator.windowTitle(), QStringLiteral("Simulator"));
    // The window is asked for by the close button a user has, and the click is delivered on
    // return, so visibility can be checked at once.
    QTest::mouseClick(simulator.findChild<QPushButton*>(QStringLiteral("btnClose")), Qt::LeftButton);
    EXPECT_FALSE(simulator.isVisible());
}

TEST_F(SimulatorWindowTest, RunDealsFromTheDeckAndChartsTheTotals) {
    TfrmSimulator& simulator = MakeSimulator();
    Window->actSimulatorExecute();
    Control<QSpinBox>("speSamples")->setValue(13000);
    Control<QSpinBox>("speHandSize")->setValue(1);
    // findChildren lists the buttons in the order of the object tree, so the index depends on the
    // order in which the window adds its radio buttons.
    simulator.findChildren<QRadioButton*>()[3]->setChecked(true);  // 8 threads
    QTest::mouseClick(Control<QPushButton>("btnRun"), Qt::LeftButton);
    const QStringList lines = LogLines(simulator);
    // One line for the tag's average, one for the TAGS rule, one for the time and the closing
    // "===".
    ASSERT_EQ(lines.size(), 4) << simulator.LogText().toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"VALUE = "));
    // mid(8) skips the eight characters of "VALUE = ". The mean of 1 to 13 is 91 / 13 = 7. For
    // independent draws the standard error is about 3.74 / sqrt(13000) = 0.033, so the tolerance
    // of 0.15 is more than four of them wide.
    EXPECT_NEAR(lines[0].mid(8).toDouble(), 7.0, 0.15);
    EXPECT_EQ(lines[1], QStringLiteral("Pair = 0.0000%"));  // one card a hand
    EXPECT_TRUE(lines[2].startsWith(u"Time 00:00:"));
    EXPECT_EQ(lines[3], QStringLiteral("==="));
    ASSERT_EQ(simulator.Chart()->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(simulator.Chart()->series()[0]);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 1);
    EXPECT_EQ(bars->barSets()[0]->label(), QStringLiteral("VALUE"));
    // One bar for each total a hand of one card can have. With 13000 samples each total comes up
    // about 1000 times, so none is left out by chance.
    EXPECT_EQ(bars->barSets()[0]->count(), 13);
    EXPECT_FALSE(simulator.Chart()->legend()->isVisible());
    // value(0) gives a null pointer when the chart has no horizontal axis, so that the assertion
    // below fails instead of an index running out of range.
    auto* axis = qobject_cast<QBarCategoryAxis*>(simulator.Chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->categories().first(), QStringLiteral("1"));
    // The totals have to be sorted as numbers: sorted as text, "9" would come last.
    EXPECT_EQ(axis->categories().last(), QStringLiteral("13"));
    // A second run replaces the chart and adds to the log.
    QTest::mouseClick(Control<QPushButton>("btnRun"), Qt::LeftButton);
    // Four lines from each run, 4 + 4 = 8, with no empty line between them.
    EXPECT_EQ(LogLines(simulator).size(), 8);
    EXPECT_EQ(simulator.Chart()->series().size(), 1);
}

TEST_F(SimulatorWindowTest, NoSamplesAreRefusedWithAMessage) {
    TfrmSimulator& simulator = MakeSimulator();
    Window->actSimulatorExecute();
    // The box itself has to accept 0. With a minimum of 1 it would clamp the value, and the run
    // would go ahead instead of being refused.
    Control<QSpinBox>("speSamples")->setValue(0);
    simulator.btnRunClick();
    EXPECT_EQ(Messages, QStringList({"You must specify at least one sample"}));
    // The refusal comes before anything is written, so not even the time line appears.
    EXPECT_TRUE(simulator.LogText().isEmpty());
}

TEST_F(SimulatorWindowTest, TheDiceButtonsAddLettersAndADoubleClickEmptiesTheExpression) {
    TfrmSimulator& simulator = MakeSimulator();
    auto* expression = Control<QLineEdit>("edtExpression");
    EXPECT_EQ(expression->text(), QStringLiteral("D"));
    QTest::mouseClick(Control<QPushButton>("btnDiceA"), Qt::LeftButton);
    // The tag is the character code of the button's letter: 65 for A, so 65 + 9 = 74 for J.
    EXPECT_EQ(Control<QPushButton>("btnDiceJ")->property("tag").toInt(), 74);
    // A letter is joined to existing text with "|". On the emptied expression below, C is put in
    // without one.
    EXPECT_EQ(expression->text(), QStringLiteral("D|A"));
    QTest::mouseDClick(expression, Qt::LeftButton);
    EXPECT_EQ(expression->text(), QString());
    QTest::mouseClick(Control<QPushButton>("btnDiceC"), Qt::LeftButton);
    EXPECT_EQ(expression->text(), QStringLiteral("C"));
    expression->clear();
    // Page 1 is the dice page, where a run needs the expression. The sample count keeps its
    // default, so the empty expression is the one thing to refuse.
    Control<QTabWidget>("pcSim")->setCurrentIndex(1);
    simulator.btnRunClick();
    EXPECT_EQ(Messages, QStringList({"You must specify an expression"}));
}

TEST_F(SimulatorWindowTest, TheDicePageRollsTheExpression) {
    TfrmSimulator& simulator = MakeSimulator();
    Window->actSimulatorExecute();
    Control<QTabWidget>("pcSim")->setCurrentIndex(1);
    Control<QSpinBox>("speSamples")->setValue(600);
    QTest::mouseClick(Control<QPushButton>("btnRun"), Qt::LeftButton);
    const QStringList lines = LogLines(simulator);
    // Six lines for the faces of the single die "D" leave two for the end of the run. At 600 rolls
    // each face is expected about 100 times, so a face without a line would not be bad luck.
    ASSERT_EQ(lines.size(), 8) << simulator.LogText().toStdString();
    for (int face = 1; face <= 6; ++face) EXPECT_TRUE(lines[face - 1].startsWith(QString::number(face) + QStringLiteral(" = ")));
    auto* bars = qobject_cast<QBarSeries*>(simulator.Chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets()[0]->label(), QStringLiteral("D"));
}

TEST_F(SimulatorWindowTest, RunScriptValidatesAndBuildsBetweenSamplesAndPutsTheMainWindowBack) {
    TfrmSimulator& simulator = MakeSimulator();
    Window->actSimulatorExecute();
    auto* preview = Window->findChild<QCheckBox*>(QStringLiteral("chkPreview"));
    ASSERT_NE(preview, nullptr);
    // Checked beforehand, so that the run has a state to restore: the check at the end would mean
    // little with a box that was clear from the start.
    preview->setChecked(true);
    Control<QTabWidget>("pcSim")->setCurrentIndex(1);
    Control<QCheckBox>("chkRunScript")->setChecked(true);
    Control<QSpinBox>("speSamples")->setValue(3);
    // The actions stay as they were while the script runs: Build must be enabled before.
    Window->CurrentEditor()->setText(QString::fromUtf8(TaggedDeck) + QStringLiteral("COUNTER=1, B, 9\n"));
    Window->actValidateExecute();
    // The script sets counter B to 9. Setting it to 0 after the validation means that a 9 in the
    // log can only come from the script being run again by the simulation.
    Window->CurrentDeck()->Run().Counters.Counters[1].Value = 0;
    Control<QLineEdit>("edtExpression")->setText(QStringLiteral("B"));
    simulator.btnRunClick();
    // All three samples have to see the script's value: a single sample that read the 0 would add
    // a second result and bring the 9 down to 66.6667%.
    EXPECT_EQ(LogLines(simulator).first(), QStringLiteral("9 = 100.0000%")) << simulator.LogText().toStdString();
    EXPECT_TRUE(preview->isChecked());
    // A lock left on after the run would keep the main window's actions from being updated.
    EXPECT_FALSE(Window->RunFlags().IsActionUpdateLocked());
}

TEST_F(SimulatorWindowTest, TheSettingsComeBackInSectionFormSim) {
    {
        // The inner scope ends this window's life before the settings are read back. No save is
        // called for, so the values have to be stored by the time it is destroyed. The values
        // checked first are the defaults, which hold while no earlier settings exist.
        TfrmSimulator simulator;
        EXPECT_EQ(simulator.findChild<QSpinBox*>(QStringLiteral("speSamples"))->value(), 1000000);
        EXPECT_EQ(simulator.findChild<QSpinBox*>(QStringLiteral("speHandSize"))->value(), 5);
        EXPECT_EQ(simulator.findChild<QSpinBox*>(QStringLiteral("speNumHands"))->value(), 1);
        EXPECT_EQ(simulator.findChild<QSpinBox*>(QStringLiteral("speSamples"))->singleStep(), 1000);
        EXPECT_FALSE(simulator.findChild<QCheckBox*>(QStringLiteral("chkReinsert"))->isChecked());
        EXPECT_EQ(simulator.findChild<QCheckBox*>(QStringLiteral("chkReinsert"))->toolTip(),
                  QStringLiteral("Reinsert at every draw"));
        EXPECT_FALSE(simulator.findChild<QCheckBox*>(QStringLiteral("chkRunScript"))->isChecked());
        EXPECT_TRUE(simulator.findChildren<QRadioButton*>()[0]->isChecked());
        EXPECT_EQ(simulator.findChild<QTabWidget*>(QStringLiteral("pcSim"))->currentIndex(), 0);
        EXPECT_TRUE(simulator.windowState() & Qt::WindowMaximized);
        simulator.findChild<QSpinBox*>(QStringLiteral("speSamples"))->setValue(5000);
        simulator.findChild<QSpinBox*>(QStringLiteral("speHandSize"))->setValue(7);
        simulator.findChild<QSpinBox*>(QStringLiteral("speNumHands"))->setValue(2);
        simulator.findChild<QCheckBox*>(QStringLiteral("chkReinsert"))->setChecked(true);
        simulator.findChild<QCheckBox*>(QStringLiteral("chkRunScript"))->setChecked(true);
        simulator.findChildren<QRadioButton*>()[6]->setChecked(true);
        simulator.findChild<QLineEdit*>(QStringLiteral("edtExpression"))->setText(QStringLiteral("2D6|A"));
        simulator.findChild<QTabWidget*>(QStringLiteral("pcSim"))->setCurrentIndex(1);
    }
    // The default of -1 tells a missing entry from a stored one. What is stored is the index of
    // the radio button chosen above, 6, and not a number of threads.
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_sim"), QStringLiteral("sim_threads"), -1), 6);
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_sim"), QStringLiteral("sim_page"), -1), 1);
    EXPECT_EQ(ReadIniString(QStringLiteral("form_sim"), QStringLiteral("sim_expression"), {}), QStringLiteral("2D6|A"));
    // A new window has to take the stored values up in its constructor, as nothing else is called
    // on it before the checks.
    TfrmSimulator again;
    EXPECT_EQ(again.findChild<QSpinBox*>(QStringLiteral("speSamples"))->value(), 5000);
    EXPECT_EQ(again.findChild<QSpinBox*>(QStringLiteral("speHandSize"))->value(), 7);
    EXPECT_EQ(again.findChild<QSpinBox*>(QStringLiteral("speNumHands"))->value(), 2);
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("chkReinsert"))->isChecked());
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("chkRunScript"))->isChecked());
    EXPECT_TRUE(again.findChildren<QRadioButton*>()[6]->isChecked());
    EXPECT_EQ(again.findChild<QTabWidget*>(QStringLiteral("pcSim"))->currentIndex(), 1);
}

TEST_F(SimulatorWindowTest, ADeckWhoseTabWasClosedIsNotUsed) {
    TfrmSimulator& simulator = MakeSimulator();
    // A live deck that belongs to no tab takes the place of a closed one, so the test needs no
    // pointer to a destroyed deck.
    TDeck other;
    simulator.SetDeck(&other);  // a deck no tab of the main window holds
    simulator.RunCardSimulation();
    const QStringList lines = LogLines(simulator);
    // Just the time and the separator: without a usable deck there is neither an average nor a
    // line for a rule, and the run still ends normally.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"Time "));
}

}  // namespace
}  // namespace tavomir
