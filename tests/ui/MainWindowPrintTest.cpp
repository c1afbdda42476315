// The main window's printing before any printer is reached: "Print script" follows the text of
// the tab shown, and "Print deck" refuses a card the page cannot hold before any preview opens.
#include <QAction>
#include <QPrintPreviewDialog>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

TEST_F(MainWindowTest, PrintScriptIsOfferedWhileTheTabShownHoldsAScript) {
    TfrmMain& window = StartWindow();
    QAction* printScript = window.Action("actPrintScript");
    EXPECT_FALSE(printScript->isEnabled());
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    EXPECT_TRUE(printScript->isEnabled());
    window.actTabAddExecute();
    EXPECT_FALSE(printScript->isEnabled());
    window.CurrentEditor()->setText(QStringLiteral("CARDS=1\n"));
    EXPECT_TRUE(printScript->isEnabled());
    window.CurrentEditor()->clear();
    EXPECT_FALSE(printScript->isEnabled());
    window.SelectDeckTab(0);
    EXPECT_TRUE(printScript->isEnabled());
}

// The window is hidden, so the message goes to the log.
TEST_F(MainWindowTest, PrintDeckRefusesACardThePageCannotHold) {
    const struct {
        const char* cardSize;
        QString message;
    } cases[] = {
        {"22,9", QStringLiteral("Unable to print: the card width is greater than the page.")},
        {"6,30", QStringLiteral("Unable to print: the card height is greater than the page.")},
    };
    for (const auto& testCase : cases) {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(
            WriteScript("large.tvm", QByteArray("CARDS=1\nDPI=30\nCARDSIZE=") + testCase.cardSize + "\n"));
        window.actValidateExecute();
        window.actBuildExecute();
        ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
        bool previewShown = false;
        AnswerNextModal<QPrintPreviewDialog>([&previewShown](QPrintPreviewDialog& preview) {
            previewShown = true;
            preview.reject();
        });
        window.actPrintExecute();
        EXPECT_FALSE(previewShown) << testCase.cardSize;
        EXPECT_TRUE(window.LogText().contains(testCase.message)) << window.LogText().toStdString();
        EndWindow();
    }
}

}  // namespace
}  // namespace tavomir
