// A user's way to the virtual table: the deck named on the command line is in the window, the
// keys of Validate and Build (Alt and their buttons' underlined letters) run it, and the table's
// button under the card shows its deck; New deck, Open all, the wizard, the library, Open deck and
// Reopen, which start over in the tab of a built deck, leave the card panel on the deck that tab
// then holds, also once another tab was in front. The clicks land on the shown buttons, as a
// person's would.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

#include "platform/FileOperations.h"
#include "platform/SettingsFile.h"
#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/SessionFiles.h"
#include "ui/TCardImageView.h"
#include "ui/TCardPanel.h"
#include "ui/TScriptLibrary.h"
#include "ui/TfrmTable.h"
#include "ui/TfrmWizLib.h"
#include "ui/TfrmWizNew.h"

namespace tavomir {
namespace {

class CardPanelJourneyTest : public JourneyTest {
protected:
    // The next folder dialog of the program gets the folder typed into it and chosen with its
    // button, or, without a folder, is cancelled with its button.
    void AnswerNextFolderDialog(const QString& folder, bool& asked) {
        SetFolderPrompt(AskForFolderInDialog);
        AnswerNextModal<QFileDialog>([&asked, folder](QFileDialog& dialog) {
            asked = true;
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QPushButton* choose = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
            QPushButton* cancel = buttons != nullptr ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
            if (name == nullptr || choose == nullptr || cancel == nullptr) {
                dialog.reject();
                return;
            }
            if (folder.isEmpty()) {
                Click(cancel, "Cancel");
                return;
            }
            // Pasted whole, as typed letters would open the name completion at every "/".
            QGuiApplication::clipboard()->setText(folder);
            name->setFocus();
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            Click(choose, "Choose");
        });
    }

    // A line typed at the start of the script, then "+" for a new tab, and a click on the first
    // tab again.
    void TypeAndComeBackFromASecondTab(TfrmMain& window, const QString& line) {
        TScriptEditor* editor = window.CurrentEditor();
        QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
        QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(editor, line);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(editor->text().startsWith(line)) << editor->text().toStdString();
        const int decks = window.DeckCount();
        ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, "btnTabAdd"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.DeckCount() == decks + 1 && window.Tabs().currentIndex() != 0; }, 3000));
        ASSERT_NO_FATAL_FAILURE(ClickTab(window, 0));
        ASSERT_EQ(window.CurrentEditor(), editor);
    }
};

TEST_F(CardPanelJourneyTest, OpenValidateBuildAndOpenTheTableFromItsButton) {
    const QString script = WriteScript("journey.tvm", "CARDS=10\nCARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\n"
                                                      "DECK=1-10,Main,#FF0000,300\n");
    TfrmMain& window = StartWithScript(script);
    EXPECT_TRUE(window.CurrentEditor()->text().contains(QStringLiteral("DECK=1-10,Main")));

    // Validate and Build by their keys, Alt and the letter their buttons underline, typed in the
    // editor: the commands run, and the script gets no letter.
    TScriptEditor* editor = window.CurrentEditor();
    const QString written = editor->text();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
    QTest::keyClick(editor, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().Valid; }, 5000)) << window.LogText().toStdString();
    QTest::keyClick(editor, Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().Built; }, 5000)) << window.LogText().toStdString();
    EXPECT_EQ(editor->text(), written);

    auto* table = qobject_cast<TfrmTable*>(Windows->Window(QStringLiteral("frmTable")));
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isVisible());  // no TABLE line deals the cards: the button opens it

    Click<QToolButton>(window, "btnTable");
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }, 3000));
    ASSERT_FALSE(table->Model().Objects().empty());
    EXPECT_EQ(table->Model().Objects()[0]->Name, QStringLiteral("Main"));
    table->hide();
}

// What the card panel and its neighbours show of the current tab's deck: the card's picture and
// number, the range boxes, the card list and the status below the log.
struct TShownDeck {
    bool Picture = false;
    QString CardNumber;
    QString RangeStart;
    QString RangeEnd;
    int ListedCards = 0;
    QString Status;
};

TShownDeck ShownDeck(TfrmMain& window) {
    TShownDeck shown;
    shown.Picture = !window.CardPanel().CardImageView()->Image().isNull();
    shown.CardNumber = window.findChild<QPushButton*>(QStringLiteral("dbtNum"))->text();
    shown.RangeStart = window.findChild<QLineEdit*>(QStringLiteral("edtRangeStart"))->text();
    shown.RangeEnd = window.findChild<QLineEdit*>(QStringLiteral("edtRangeEnd"))->text();
    shown.ListedCards = window.findChild<QListWidget*>(QStringLiteral("lboTagList"))->count();
    shown.Status = window.StatusText();
    return shown;
}

// Nothing of a built deck stays shown once its tab holds a new, empty deck.
void ExpectNothingShown(const TShownDeck& shown) {
    EXPECT_FALSE(shown.Picture);
    EXPECT_EQ(shown.CardNumber.toStdString(), "");
    EXPECT_EQ((shown.RangeStart + u'-' + shown.RangeEnd).toStdString(), "-");
    EXPECT_EQ(shown.ListedCards, 0);
    EXPECT_EQ(shown.Status.toStdString(), "");
}

// The example deck built, then "New deck" on the left bar: the tab holds an empty deck.
TEST_F(CardPanelJourneyTest, NewDeckLeavesTheCardPanelOnTheEmptyDeck) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    TfrmMain& window = StartWithScript(Folder.filePath(QStringLiteral("example/creatures.tvm")));
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    ASSERT_TRUE(ShownDeck(window).Picture);
    Click<QAbstractButton>(window, "btnNew");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName.isEmpty(); }, 5000))
        << window.CurrentDeck()->Document().FileName.toStdString();
    ExpectNothingShown(ShownDeck(window));
}

// The example deck built, then "all" on the left bar and, in the folder dialog, a folder with one
// script: the first tab holds that script, unbuilt, and nothing of the example deck stays shown.
TEST_F(CardPanelJourneyTest, OpenAllLeavesTheCardPanelOnTheDeckOfTheTab) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    const QString other = WriteScript(QStringLiteral("other/other.tvm"), "CARDS=2\nCARDSIZE=6,9\n");
    TfrmMain& window = StartWithScript(Folder.filePath(QStringLiteral("example/creatures.tvm")));
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    const TShownDeck built = ShownDeck(window);
    ASSERT_TRUE(built.Picture);
    ASSERT_EQ(built.CardNumber, QStringLiteral("1"));
    ASSERT_EQ(built.RangeStart + u'-' + built.RangeEnd, QStringLiteral("1-6"));
    ASSERT_EQ(built.ListedCards, 6);
    ASSERT_EQ(built.Status, QStringLiteral("Deck valid"));

    // The folder is typed into the program's folder dialog and chosen with its button.
    bool folderAsked = false;
    AnswerNextFolderDialog(QFileInfo(other).absolutePath(), folderAsked);
    Click<QAbstractButton>(window, "btnOpenAll");
    SetFolderPrompt(nullptr);
    ASSERT_TRUE(folderAsked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == other; }, 5000))
        << window.CurrentDeck()->Document().FileName.toStdString();
    EXPECT_EQ(window.DeckCount(), 1);

    ExpectNothingShown(ShownDeck(window));
}

// The example deck built, then "+": the new tab's empty deck shows nothing, not even the status
// the example deck's validation left; back on the first tab, the example deck shows again.
TEST_F(CardPanelJourneyTest, TheCardPanelAndTheStatusFollowTheTabInFront) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    TfrmMain& window = StartWithScript(Folder.filePath(QStringLiteral("example/creatures.tvm")));
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, "btnTabAdd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.DeckCount() == 2 && window.Tabs().currentIndex() == 1; }, 3000));
    ExpectNothingShown(ShownDeck(window));
    ASSERT_NO_FATAL_FAILURE(ClickTab(window, 0));
    const TShownDeck built = ShownDeck(window);
    EXPECT_TRUE(built.Picture);
    EXPECT_EQ((built.RangeStart + u'-' + built.RangeEnd).toStdString(), "1-6");
    EXPECT_EQ(built.ListedCards, 6);
    EXPECT_EQ(built.Status.toStdString(), "Deck valid");
}

// The example deck built, then a new start in its tab as each command makes it, a line typed into
// the new script, a second tab added and the first one clicked again: the card panel, the card
// list, the range boxes and the status show the deck the first tab now holds, never the example
// deck, which comes back from nowhere.
TEST_F(CardPanelJourneyTest, StartingOverInTheTabOfABuiltDeckShowsTheNewDeckAfterATabSwitch) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    QDir(Folder.path()).mkpath(QStringLiteral("first"));
    const QString firstDeck = Folder.filePath(QStringLiteral("first/first-deck.tvm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOMIR_EXAMPLES "/first-deck.tvm"), firstDeck));
    const QString library = DataFolder() + LibraryFileName;
    testing::WriteFile(library, "###LIBRARY=Squares\nCARDS=3\nCARDSIZE=6,9\nRECTANGLE=1-3,0,0,6,9,#FF0000\n");
    bool folderAsked = false;
    const struct {
        const char* Name;
        std::function<void(TfrmMain&)> StartOver;
        QString FileName;  // of the first tab's deck afterwards
    } cases[] = {
        {"New deck", [](TfrmMain& window) { Click<QAbstractButton>(window, "btnNew"); }, {}},
        {"all, its folder dialog cancelled",
         [&](TfrmMain& window) {
             AnswerNextFolderDialog({}, folderAsked);
             Click<QAbstractButton>(window, "btnOpenAll");
         },
         {}},
        {"all, a folder with first-deck.tvm",
         [&](TfrmMain& window) {
             AnswerNextFolderDialog(QFileInfo(firstDeck).absolutePath(), folderAsked);
             Click<QAbstractButton>(window, "btnOpenAll");
         },
         firstDeck},
        {"the New deck wizard",
         [](TfrmMain& window) {
             AnswerNextModal<TfrmWizNew>([](TfrmWizNew& wizard) { Click<QAbstractButton>(wizard, "btnConfirm"); });
             Click<QAbstractButton>(window, "btnNewEmpty");
         },
         {}},
        {"the Library",
         [](TfrmMain& window) {
             AnswerNextModal<TfrmWizLib>([](TfrmWizLib& dialog) {
                 auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lboList"));
                 if (list == nullptr || list->count() == 0) {
                     dialog.reject();
                     return;
                 }
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
                 Click<QAbstractButton>(dialog, "btnConfirm");
             });
             Click<QAbstractButton>(window, "btnNewLib");
         },
         {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        TfrmMain& window = StartWithScript(Folder.filePath(QStringLiteral("example/creatures.tvm")));
        ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
        ASSERT_EQ(ShownDeck(window).ListedCards, 6);
        folderAsked = false;
        ASSERT_NO_FATAL_FAILURE(each.StartOver(window));
        SetFolderPrompt(nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !window.CurrentEditor()->text().contains(QStringLiteral("creatures.csv")); }, 5000));
        EXPECT_EQ(window.CurrentDeck()->Document().FileName, each.FileName);
        ExpectNothingShown(ShownDeck(window));

        ASSERT_NO_FATAL_FAILURE(TypeAndComeBackFromASecondTab(window, QStringLiteral("CARDSIZE=6,9")));
        EXPECT_FALSE(window.CurrentDeck()->Document().Built);
        ExpectNothingShown(ShownDeck(window));
        // The next case starts without the tabs this one leaves for the next start.
        Windows.reset();
        QFile::remove(SettingsFileName());
    }
    QFile::remove(library);
}

// The example deck built, then first-deck.tvm opened into its tab, by Open deck and by Reopen:
// the card panel is cleared and the deck is neither valid nor built, so Print deck waits for a
// build, also once another tab was in front; its build then shows its own ten cards, not the
// example's range of six.
TEST_F(CardPanelJourneyTest, OpeningADeckIntoTheTabOfABuiltDeckClearsTheCardPanel) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    const QString firstDeck = Folder.filePath(QStringLiteral("first-deck.tvm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOMIR_EXAMPLES "/first-deck.tvm"), firstDeck));
    const struct {
        const char* Name;
        std::function<void(TfrmMain&)> Open;
    } cases[] = {
        {"Open deck",
         [&](TfrmMain& window) {
             Dialogs.Choice = firstDeck;
             Click<QAbstractButton>(window, "btnOpen");
         }},
        {"Reopen",
         [&](TfrmMain& window) {
             Click<QAbstractButton>(window, "btnReopen");
             ClickMenuItem(window.findChild<QMenu*>(QStringLiteral("popMRU")), TRecentFiles::MenuCaption(firstDeck));
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        // The recent files offer first-deck.tvm.
        testing::WriteFile(SettingsFileName(), "[MRU]\n1=" + TRecentFiles::MenuCaption(firstDeck).toUtf8() + "\n");
        TfrmMain& window = StartWithScript(Folder.filePath(QStringLiteral("example/creatures.tvm")));
        ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
        ASSERT_TRUE(ShownDeck(window).Picture);
        ASSERT_NO_FATAL_FAILURE(each.Open(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == firstDeck; }, 5000))
            << window.CurrentDeck()->Document().FileName.toStdString();
        const auto expectUnbuilt = [&window] {
            ExpectNothingShown(ShownDeck(window));
            EXPECT_FALSE(window.CurrentDeck()->Document().Valid);
            EXPECT_FALSE(window.CurrentDeck()->Document().Built);
            EXPECT_FALSE(window.findChild<QAbstractButton*>(QStringLiteral("btnPrint"))->isEnabled());
        };
        expectUnbuilt();
        ASSERT_NO_FATAL_FAILURE(TypeAndComeBackFromASecondTab(window, QStringLiteral("CARDS=10")));
        expectUnbuilt();

        ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
        const TShownDeck built = ShownDeck(window);
        EXPECT_TRUE(built.Picture);
        EXPECT_EQ((built.RangeStart + u'-' + built.RangeEnd).toStdString(), "1-10");
        EXPECT_EQ(built.ListedCards, 10);
        Windows.reset();
    }
}

}  // namespace
}  // namespace tavomir
