// The visual editor opened from the main window: the checks that keep it closed, the block the
// caret chooses, and the confirmed block written back in place of the old one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <functional>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmVisual.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Drives the main window through F4 and checks what the modal visual editor receives and what the
// script holds afterwards. Open loads a script and places the caret; RunVisual then triggers the
// action, while a timer ticking inside the editor's event loop hands the editor to the test's
// answer. That answer has to confirm or cancel, because the trigger does not return while the
// editor is up. Shown and OpenedWith carry the outcome out of that loop, so a test asserts Shown
// before it relies on OpenedWith.
class VisualHandOverTest : public MainWindowTest {
protected:
    // The caret line counts from 0. It is set after the load, because it has to pick a block in
    // the loaded text.
    TfrmMain& Open(const QByteArray& script, int caretLine = 0) {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript("visual.tvm", script));
        window.CurrentEditor()->setCursorPosition(caretLine, 0);
        return window;
    }
    // Runs F4 and, once the editor shows, answers it by the action; the text it was opened with
    // is kept. The validation before it runs events of its own, so the editor is waited for.
    void RunVisual(TfrmMain& window, const std::function<void(TfrmVisual&)>& act) {
        // Reset for each run, so that an editor seen by an earlier call cannot pass for this one.
        // OpenedWith keeps its earlier text when no editor appears.
        Shown = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, &window, [this, &poll, act] {
            auto* editor = qobject_cast<TfrmVisual*>(QApplication::activeModalWidget());
            if (editor == nullptr) return;
            // Stopped before the answer runs: should the answer process events, another tick could
            // answer the same editor a second time.
            poll.stop();
            Shown = true;
            // Read before the answer, which may change the block or close the editor.
            OpenedWith = editor->GetVisualBlock();
            act(*editor);
        });
        poll.start();
        // Blocks for as long as the editor is modal, which is why the timer has to be running
        // already.
        window.Action("actVisual")->trigger();
        // After a refusal the timer is still ticking here and Shown is still false.
        poll.stop();
    }
    static void Confirm(TfrmVisual& editor) { editor.actConfirmExecute(); }
    static void Cancel(TfrmVisual& editor) {
        // Cleared first, so that the cancel meets an editor without pending changes.
        editor.SetModified(false);
        editor.actCancelExecute();
    }

    bool Shown = false;
    QString OpenedWith;
};

TEST_F(VisualHandOverTest, AScriptWithoutBlocksGetsANewBlockAtTheEnd) {
    TfrmMain& window = Open("CARDS=3\nCARDSIZE=6,9\n");
    RunVisual(window, Confirm);
    ASSERT_TRUE(Shown) << window.LogText().toStdString();
    EXPECT_TRUE(OpenedWith.isEmpty());
    const QString text = window.CurrentEditor()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("CARDS=3\nCARDSIZE=6,9\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("VISUAL="))) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith(QStringLiteral("ENDVISUAL"))) << text.toStdString();
    // Confirming an untouched editor still modifies this script, since the new block was not in it
    // before.
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
}

TEST_F(VisualHandOverTest, TheBlockNearestTheCaretIsEditedAndWrittenBackInPlace) {
    const QByteArray script = "CARDS=3\n"
                              "VISUAL=\n"
                              "RECTANGLE=1-3,10%,10%,20%,20%,#FF0000\n"
                              "ENDVISUAL\n"
                              "\n"
                              "\n"
                              "\n"
                              "\n"
                              "VISUAL=\n"
                              "CIRCLE=1-3,50%,50%,20%,20%,#0000FF\n"
                              "ENDVISUAL\n";
    // Line 6 lies three lines from the first block's end and two from the second's start.
    TfrmMain& window = Open(script, 6);
    RunVisual(window, Confirm);
    ASSERT_TRUE(Shown) << window.LogText().toStdString();
    EXPECT_TRUE(OpenedWith.contains(QStringLiteral("CIRCLE="))) << OpenedWith.toStdString();
    EXPECT_FALSE(OpenedWith.contains(QStringLiteral("RECTANGLE=")));
    const QString text = window.CurrentEditor()->text();
    // ENDVISUAL has no equals sign, so the count sees opening lines alone. Three would mean the
    // block was added beside the old one instead of replacing it.
    EXPECT_EQ(text.count(QStringLiteral("VISUAL=")), 2) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("RECTANGLE=1-3,10%,10%,20%,20%,#FF0000"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CIRCLE="))) << text.toStdString();
}

// A deck not built yet: the editor counts the deck's cards, not the empty card store's, and a
// Confirm without an edit leaves every byte of the script as it was, the VISUAL line included.
TEST_F(VisualHandOverTest, ConfirmWithoutAnEditOnAnUnbuiltDeckLeavesTheScriptAsItWas) {
    // The empty line inside the block and the blanks after the commas of CIRCLE tell a block left
    // alone from one composed anew.
    const QByteArray script = "CARDS=4\n"
                              "CARDSIZE=6,9\n"
                              "DPI=30\n"
                              "VISUAL=\n"
                              "RECTANGLE=1-4,10%,10%,30%,30%,#FF0000\n"
                              "\n"
                              "CIRCLE=1-2, 50%, 50%, 20%, 20%, #0000FF\n"
                              "ENDVISUAL\n";
    struct TCase {
        const char* Name;
        bool ValidateFirst;
    };
    for (const TCase test : {TCase{"straight after opening", false}, TCase{"after a validation", true}}) {
        SCOPED_TRACE(test.Name);
        TfrmMain& window = Open(script, 4);
        if (test.ValidateFirst) window.Action("actValidate")->trigger();
        QString cardLabel;
        int cardCount = 0;
        RunVisual(window, [&](TfrmVisual& editor) {
            // Label and count are copied inside the answer, while the editor is certain to exist.
            cardLabel = editor.findChild<QLabel*>(QStringLiteral("lblCard"))->text();
            cardCount = editor.State().CardCount();
            Confirm(editor);
        });
        ASSERT_TRUE(Shown) << window.LogText().toStdString();
        EXPECT_EQ(cardLabel, QStringLiteral("1 / 4"));
        EXPECT_EQ(cardCount, 4);
        EXPECT_EQ(window.CurrentEditor()->text(), QString::fromLatin1(script));
        EXPECT_FALSE(window.CurrentDeck()->Document().Modified);
        // Each round starts its own window, so this one is ended before the next Open.
        EndWindow();
    }
}

TEST_F(VisualHandOverTest, CancelLeavesTheScriptButItsIndentationAndTheModifiedFlag) {
    const QByteArray script = "CARDS=3\n  VISUAL=\n    RECTANGLE=1-3,10%,10%,20%,20%,#FF0000\n  ENDVISUAL\n";
    TfrmMain& window = Open(script, 2);
    // Opening must not set the flag, or the check after Cancel would say nothing about Cancel.
    ASSERT_FALSE(window.CurrentDeck()->Document().Modified);
    QRgb middle = 0;
    RunVisual(window, [&middle](TfrmVisual& editor) {
        // The build's executors drew the rectangle for the card shown.
        const QImage& picture = editor.State().Commands().at(0).Object->Layer()->Picture;
        // The rectangle spans 10% to 30% of the card, so the card's middle lies outside it; the
        // middle of the object's own layer picture lies inside.
        middle = picture.pixel(picture.width() / 2, picture.height() / 2);
        Cancel(editor);
    });
    // A QColor made from a QRgb drops the alpha value, so this compares red, green and blue alone.
    EXPECT_EQ(QColor(middle), QColor(Qt::red));
    ASSERT_TRUE(Shown) << window.LogText().toStdString();
    // The two and four blanks before the block's lines are gone although the editor was cancelled,
    // and the flag below stays false all the same.
    EXPECT_EQ(window.CurrentEditor()->text(),
              QStringLiteral("CARDS=3\nVISUAL=\nRECTANGLE=1-3,10%,10%,20%,20%,#FF0000\nENDVISUAL\n"));
    EXPECT_FALSE(window.CurrentDeck()->Document().Modified);
}

TEST_F(VisualHandOverTest, BlocksTheEditorCannotPlaceAreRefusedWithTheirMessage) {
    struct TCase {
        const char* Script;
        const char* Message;
    };
    // The first block holds an inline function in its text. The second uses a frame defined on the
    // line above VISUAL=, outside the block.
    const TCase cases[] = {
        {"CARDS=3\nVISUAL=\nTEXT=1-3,\"CASESTRING(abc)\",10%,10%,20%,20%\nENDVISUAL\n",
         "This feature is not supported if inline functions are present"},
        {"CARDS=3\n<box>=10%,10%,30%,30%\nVISUAL=\nCIRCLE=1-3,<box>,#000000\nENDVISUAL\n",
         "Frames used in visual editor must be defined between visual structure keywords"},
    };
    for (const TCase& test : cases) {
        TfrmMain& window = Open(test.Script, 2);
        // Cancel is not expected to run. It is passed so that an editor opened by mistake is
        // closed and the test fails instead of hanging.
        RunVisual(window, Cancel);
        EXPECT_FALSE(Shown) << test.Script;
        EXPECT_TRUE(window.LogText().contains(QString::fromLatin1(test.Message))) << window.LogText().toStdString();
        EXPECT_EQ(window.CurrentEditor()->text(), QString::fromLatin1(test.Script));
        EndWindow();
    }
}

}  // namespace
}  // namespace tavomir
