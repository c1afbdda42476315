// The small dialogs on the offscreen platform, the expression evaluation they use, the about
// box's texts, the animation behind it and the command thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QWheelEvent>

#include "engine/TEngine.h"
#include "ui/ExpressionText.h"
#include "ui/MainWindowFixture.h"
#include "ui/TThreadCmd.h"
#include "ui/TWoowAnimation.h"
#include "ui/TfrmExpression.h"
#include "ui/TfrmGoto.h"
#include "ui/TfrmGotoCard.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmInputBox.h"
#include "ui/TfrmMessage.h"
#include "ui/TfrmWait.h"

namespace tavomir {
namespace {

using SmallDialogsTest = MainWindowTest;

// The card marker becomes the card number before the label functions and the braces run.
TEST_F(SmallDialogsTest, AnExpressionIsEvaluatedForTheCardNumberGiven) {
    TfrmMain& window = StartWindow();
    TDeck& deck = *window.CurrentDeck();
    EXPECT_EQ(EvaluateExpressionText(QStringLiteral("CALC(S,\u00A70) {\u00A7*2}"), 3, &deck, &window.Engine()),
              QStringLiteral("0.5 6"));
    // Without an engine the marker is still replaced, but the function is left as text. The next
    // line shows the same for braces, with no deck either.
    EXPECT_EQ(EvaluateExpressionText(QStringLiteral("CALC(S,\u00A70)"), 3, &deck, nullptr), QStringLiteral("CALC(S,30)"));
    EXPECT_EQ(EvaluateExpressionText(QStringLiteral("{\u00A7*2}"), 4, nullptr, nullptr), QStringLiteral("{4*2}"));

    TfrmExpression dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Insert expression"));
    dialog.SetDeck(&deck);
    dialog.SetEngine(&window.Engine());
    dialog.SetCardNumber(4);
    auto* box = dialog.findChild<QComboBox*>(QStringLiteral("cboExp"));
    box->setEditText(QStringLiteral("{\u00A7*2}"));
    dialog.btnEvaluateClick();
    // The second click shows that each evaluation adds its result, {4*2} = 8, as a new line, while
    // the box keeps an expression it already lists just once.
    dialog.btnEvaluateClick();
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QStringLiteral("memExp"))->toPlainText(), QStringLiteral("8\n8"));
    EXPECT_EQ(box->count(), 1);
    dialog.btnConfirmClick();
    // Confirming hands out the expression as typed, marker included, and not the evaluated 8, so
    // it can still differ from card to card.
    EXPECT_EQ(dialog.ResultText(), QStringLiteral("{\u00A7*2}"));
    dialog.btnCancelClick();
    // Cancelling also takes back a result that was confirmed before.
    EXPECT_TRUE(dialog.ResultText().isEmpty());
}

TEST(SmallDialogs, GoToCardShowsItsRangeAndMovesTheCardWithTheSlider) {
    TfrmGotoCard dialog;
    std::vector<int> shown;
    dialog.SetCardMovedHandler([&](int card) { shown.push_back(card); });
    // The limits are set before the card because a slider clamps a value to the range it has at
    // that moment.
    dialog.SetMinCard(1);
    dialog.SetMaxCard(12);
    dialog.SetCard(5);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labCard"))->text(), QStringLiteral("Card 1-12"));
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("edtCard"));
    auto* slider = dialog.findChild<QSlider*>(QStringLiteral("trbCard"));
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(slider->value(), 5);
    // Setting the card from code moves the slider and fills the edit box without calling the
    // handler. The slider's change below calls it exactly once, so the update of the edit box does
    // not report the card a second time.
    EXPECT_TRUE(shown.empty());
    slider->setValue(7);
    EXPECT_EQ(shown, std::vector<int>{7});
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    dialog.btnConfirmClick();
    EXPECT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.Card(), 7);
    // A text that is no number keeps the card.
    edit->setText(QStringLiteral("seven"));
    // Confirm reads the edit box, so this text does reach the conversion. The card stays at 7
    // instead of becoming 0.
    dialog.btnConfirmClick();
    EXPECT_EQ(dialog.Card(), 7);
    dialog.btnCancelClick();
    EXPECT_FALSE(dialog.Confirmed());
}

TEST(SmallDialogs, GoToLineConfirmsWithEnterCancelsWithEscapeAndTakesTheWheel) {
    struct TCase {
        Qt::Key Key;
        bool Confirmed;
    };
    for (const TCase testCase : {TCase{Qt::Key_Return, true}, TCase{Qt::Key_Escape, false}}) {
        // A new dialog for each key, so that the result of one case cannot pass for that of the
        // next.
        TfrmGoto dialog;
        dialog.SetLine(10);
        dialog.show();
        auto* spin = dialog.findChild<QSpinBox*>(QStringLiteral("speLine"));
        spin->setFocus();
        // The key goes to the spin box, which has the focus when a user types a line number, and
        // has to take effect on the dialog from there.
        QTest::keyClick(spin, testCase.Key);
        EXPECT_EQ(dialog.Confirmed(), testCase.Confirmed);
        EXPECT_EQ(dialog.result(), testCase.Confirmed ? QDialog::Accepted : QDialog::Rejected);
    }
    TfrmGoto dialog;
    dialog.SetLine(10);
    // A widget outside the dialog receives the wheel events, so the dialog has to notice them
    // wherever the mouse is and not just over its own spin box.
    QWidget elsewhere;
    // Qt counts a wheel's angle in eighths of a degree, and 120 is one notch of a common mouse
    // wheel. The sign gives the direction.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&elsewhere, &wheel);
    };
    turn(120);
    turn(120);
    turn(-120);
    // One line for each notch, up for a positive angle: 10 + 1 + 1 - 1 = 11.
    EXPECT_EQ(dialog.GetLine(), 11);
}

TEST(SmallDialogs, InputMessageAndWaitBoxesShowWhatTheyAreGiven) {
    TfrmInputBox input;
    EXPECT_FALSE(input.Confirmed());
    input.SetInputText(QStringLiteral("key"));
    EXPECT_EQ(input.GetInputText(), QStringLiteral("key"));
    input.btnConfirmClick();
    EXPECT_TRUE(input.Confirmed());

    TfrmMessage message;
    message.SetTitle(QStringLiteral("Loading fonts..."));
    EXPECT_EQ(message.windowTitle(), QStringLiteral("Loading fonts..."));
    message.ShowMessageText(QStringLiteral("1/2 a.ttf"), false);
    // With false the text is set off by a leading blank; with true, below, it stands as given.
    EXPECT_EQ(message.MessageText(), QStringLiteral(" 1/2 a.ttf"));
    message.ShowMessageText(QStringLiteral("done"), true);
    EXPECT_EQ(message.MessageText(), QStringLiteral("done"));
    EXPECT_EQ(message.size(), QSize(409, 27));

    TfrmWait wait;
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Please wait..."));
    wait.SetWaitText(QStringLiteral("Saving..."));
    EXPECT_EQ(wait.WaitText(), QStringLiteral("Saving..."));
    EXPECT_TRUE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(SmallDialogs, TheAboutBoxCountsCardsAndBuilds) {
    EXPECT_EQ(TfrmInfo::CardsText(1234567), QStringLiteral("Cards: 1,234,567"));
    EXPECT_EQ(TfrmInfo::BuildsText(2, 40), QStringLiteral("Current: 2 / All time: 40"));
    // The three numbers are the cards, the builds of this session and the builds of all time, in
    // that order. Different values make a mix-up show in the labels.
    TfrmInfo info({12, 1, 5});
    // Comparing just the start lets the version change without touching the test.
    EXPECT_TRUE(info.windowTitle().startsWith(QStringLiteral("Tavomir - Ver. ")));
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("labCards"))->text(), QStringLiteral("Cards: 12"));
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("labBuilds"))->text(), QStringLiteral("Current: 1 / All time: 5"));
}

// The emitters draw in colour on the black picture and stay inside it; a new start clears it.
TEST(SmallDialogs, TheAnimationDrawsAndStartsAgainOnBlack) {
    // Twenty seeds vary what the animation draws at random, so the limits are tried on more than
    // one lucky picture. The seed is printed on failure and is enough to repeat the case.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        TWoowAnimation animation(seed);
        animation.Start(QSize(120, 80));
        EXPECT_GE(animation.EmitterCount(), 1);
        EXPECT_LE(animation.EmitterCount(), 4);
        for (int step = 0; step < 60; ++step) animation.Step();
        const QImage& picture = animation.Picture();
        // Counts the pixels that are not black. One is enough, since how much is drawn depends on
        // the seed.
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) lit += picture.pixel(x, y) != qRgb(0, 0, 0) ? 1 : 0;
        EXPECT_GT(lit, 0) << seed;
        // Starting again on the same object has to reset the step count and wipe the picture. The
        // pixel read below is the centre of the 120 x 80 area.
        animation.Start(QSize(120, 80));
        EXPECT_EQ(animation.StepCount(), 0);
        EXPECT_EQ(animation.Picture().pixel(60, 40), qRgb(0, 0, 0));
    }
}

TEST(SmallDialogs, TheCommandThreadStartsItsProgramWithItsArguments) {
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    ASSERT_FALSE(touch.isEmpty());
    QTemporaryDir folder;
    // The blank and the semicolon would split the name if the command passed through a shell or
    // were joined into one line. The file appears under this full name only if the argument
    // arrives whole.
    const QString made = folder.filePath(QStringLiteral("a b;c.txt"));
    auto* thread = new TThreadCmd;
    thread->SetCommand(touch);
    thread->SetParameters({made});
    thread->start();
    // start() returns at once and the program runs on its own, so the file is waited for, up to
    // five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(made); }, 5000));
}

}  // namespace
}  // namespace tavomir
