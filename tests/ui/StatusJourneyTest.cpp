// A user's way to what the window tells of a deck below the log and in the status bar: the size a
// build gives the deck stays with its tab, and a deck whose validation warns but passes is told to
// be valid whether the Validate button or the visual editor's button validated it.
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>

#include <functional>

#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"

namespace tavomir {
namespace {

using StatusJourneyTest = JourneyTest;

QString StatusPanel(const TfrmMain& window, int panel) {
    return window.findChild<QLabel*>(QStringLiteral("sbPanel%1").arg(panel))->text();
}

// The example deck built: the status bar's size panel tells the deck's size, "+" shows the empty
// deck's (none), and a click on the first tab tells the example deck's size again. Open deck,
// which empties the tab, takes the old deck's size away.
TEST_F(StatusJourneyTest, TheDecksSizeInTheStatusBarFollowsItsTab) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    const QString firstDeck = Folder.filePath(QStringLiteral("first-deck.tvm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOMIR_EXAMPLES "/first-deck.tvm"), firstDeck));
    TfrmMain& window = StartWithScript(ExampleScript());
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    const QString size = StatusPanel(window, 2);
    ASSERT_TRUE(size.startsWith(QStringLiteral("Deck size: ")) && size.contains(QStringLiteral(" MBytes"))) << size.toStdString();
    EXPECT_EQ(StatusPanel(window, 0).toStdString(), "Open folder");

    ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, "btnTabAdd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.DeckCount() == 2 && window.Tabs().currentIndex() == 1; }, 3000));
    EXPECT_EQ(StatusPanel(window, 2).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(ClickTab(window, 0));
    EXPECT_EQ(StatusPanel(window, 2), size);
    EXPECT_EQ(StatusPanel(window, 0).toStdString(), "Open folder");

    Dialogs.Choice = firstDeck;
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnOpen"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == firstDeck; }, 5000));
    EXPECT_EQ(StatusPanel(window, 2).toStdString(), "");
}

// A circle line with a parameter too many is commented out with a warning, and the deck stays
// valid. The visual editor's button validates the deck as Validate does before it refuses such a
// deck with its message: the status says "Deck valid" either way.
TEST_F(StatusJourneyTest, ADeckThatOnlyWarnsIsValidAfterValidateAndAfterTheVisualEditorsValidation) {
    const struct {
        const char* Name;
        std::function<void(TfrmMain&, QString&)> Validate;
        const char* Message;  // the message shown after the validation
    } ways[] = {
        {"Validate", [](TfrmMain& window, QString&) { Click<QAbstractButton>(window, "btnValidate"); }, ""},
        {"Visual",
         [](TfrmMain& window, QString& refusal) {
             AnswerNextModal<QMessageBox>([&refusal](QMessageBox& message) {
                 refusal = message.text();
                 QTest::keyClick(&message, Qt::Key_Return);
             });
             Click<QToolButton>(window, "btnVisual");
         },
         "There are validation errors, clear them before continue"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        const QString script = WriteScript("warns.tvm", "CARDS=3\nCARDSIZE=6,9\nCIRCLE=1,2,3,4,5\n");
        TfrmMain& window = StartWithScript(script);
        QString refusal;
        ASSERT_NO_FATAL_FAILURE(way.Validate(window, refusal));
        ASSERT_TRUE(window.CurrentDeck()->Document().Valid) << window.LogText().toStdString();
        ASSERT_TRUE(window.CurrentDeck()->Flow().HasWarnings) << window.LogText().toStdString();
        EXPECT_EQ(refusal.toStdString(), way.Message);
        EXPECT_EQ(window.StatusText().toStdString(), "Deck valid");
        Windows.reset();
    }
}

}  // namespace
}  // namespace tavomir
