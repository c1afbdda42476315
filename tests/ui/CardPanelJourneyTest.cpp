// A user's way to the virtual table: the deck named on the command line is in the window, the
// keys of Validate and Build (Alt and their buttons' underlined letters) run it, and the table's
// button under the card shows its deck; New deck and Open all, which start over in the first tab,
// leave the card panel on the deck that tab then holds. The clicks land on the shown buttons, as a person's
// would.
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "platform/FileOperations.h"
#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TCardImageView.h"
#include "ui/TCardPanel.h"
#include "ui/TfrmTable.h"

namespace tavomir {
namespace {

class CardPanelJourneyTest : public JourneyTest {
protected:
    // The example deck in the test's folder, where its build may write.
    void CopyExample() {
        QDir(Folder.path()).mkpath(QStringLiteral("example"));
        for (const char* name : {"creatures.tvm", "creatures.csv", "emblem.png"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOMIR_EXAMPLES "/") + QString::fromLatin1(name),
                                    Folder.filePath(QStringLiteral("example/") + QString::fromLatin1(name))))
                << name;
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
    SetFolderPrompt(AskForFolderInDialog);
    bool folderAsked = false;
    AnswerNextModal<QFileDialog>([&folderAsked, &other](QFileDialog& dialog) {
        folderAsked = true;
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QPushButton* choose = buttons != nullptr ? buttons->button(QDialogButtonBox::Open) : nullptr;
        if (name == nullptr || choose == nullptr) {
            dialog.reject();
            return;
        }
        // Pasted whole, as typed letters would open the name completion at every "/".
        QGuiApplication::clipboard()->setText(QFileInfo(other).absolutePath());
        name->setFocus();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        Click(choose, "Choose");
    });
    Click<QAbstractButton>(window, "btnOpenAll");
    SetFolderPrompt(nullptr);
    ASSERT_TRUE(folderAsked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == other; }, 5000))
        << window.CurrentDeck()->Document().FileName.toStdString();
    EXPECT_EQ(window.DeckCount(), 1);

    ExpectNothingShown(ShownDeck(window));
}

}  // namespace
}  // namespace tavomir
