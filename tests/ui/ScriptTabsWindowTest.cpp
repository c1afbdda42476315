// The main window's script tabs on the offscreen platform: tabs added, copied as versions and
// closed, New deck, and a recent file that is gone. The hidden window answers its questions
// with "No" and writes its messages to the log.
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "deck/TDeck.h"
#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmWizLib.h"
#include "ui/TfrmWizNew.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TScriptFiles.h"
#include "ui/TTabStrip.h"

namespace tavomir {
namespace {

using ScriptTabsWindowTest = MainWindowTest;

// Three tabs, each with its own script whose first line names it.
void OpenThreeScripts(TfrmMain& window, const QStringList& fileNames) {
    for (qsizetype index = 0; index < fileNames.size(); ++index) {
        if (index > 0) window.actTabAddExecute();
        window.ScriptFiles().OpenScriptFile(fileNames.at(index));
    }
}

TEST_F(ScriptTabsWindowTest, ClosingTheSecondOfThreeTabsLeavesTheThirdBoundToItsDeck) {
    TfrmMain& window = StartWindow();
    const QStringList names = {WriteScript("a.tvm", "'a\n"), WriteScript("b.tvm", "'b\n"), WriteScript("c.tvm", "'c\n")};
    OpenThreeScripts(window, names);
    window.CurrentEditor()->append(QStringLiteral("'edited\n"));
    window.SelectDeckTab(1);
    window.TabStrip().actTabDelExecute();
    ASSERT_EQ(window.DeckCount(), 2);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcEdit"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("c.tvm"));
    window.SelectDeckTab(1);
    EXPECT_EQ(window.CurrentDeck()->Document().FileName, names.at(2));
    EXPECT_EQ(window.CurrentEditor(), tabs->currentWidget());
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("'c\n'edited\n"));
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
    EXPECT_EQ(window.GetTabFileNames(), names.at(0) + u'\n' + names.at(2));
    // An edit in the third tab still marks the third deck, not the first.
    window.SelectDeckTab(0);
    window.Editor(1)->append(QStringLiteral("'more\n"));
    EXPECT_FALSE(window.Deck(0).Document().Modified);
}

// The tab commands' keys reach the window also from inside the script editor.
// The tab bar's pop-up menu is the one place of the tab commands and of Create batch.
TEST_F(ScriptTabsWindowTest, TheTabPopUpMenuHoldsTheTabCommandsAndCreateBatch) {
    TfrmMain& window = StartWindow();
    const auto* menu = window.findChild<QMenu*>(QStringLiteral("popTabs"));
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (const QAction* action : menu->actions()) names.append(action->objectName());
    EXPECT_EQ(names, QStringList({"actTabAdd", "actTabVersion", "actTabDel", "actRename", "actBatchCreate"}));
}

TEST_F(ScriptTabsWindowTest, TheTabKeysWorkFromTheEditor) {
    TfrmMain& window = StartWindow();
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.CurrentEditor()->setFocus();
    QTest::keyClick(window.CurrentEditor(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window.DeckCount(), 2);
    window.CurrentEditor()->setText(QStringLiteral("'copy me\n"));
    window.CurrentEditor()->setFocus();
    QTest::keyClick(window.CurrentEditor(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(window.DeckCount(), 3);
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("'copy me\n"));
    // A shown window would ask about the unsaved copy in a box of its own.
    window.CurrentDeck()->SetModified(false);
    window.CurrentEditor()->setFocus();
    QTest::keyClick(window.CurrentEditor(), Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(window.DeckCount(), 2);
}

// The buttons of the preview, canvas and log follow the deck of the tab in front.
TEST_F(ScriptTabsWindowTest, EachTabKeepsItsDecksWindowSwitches) {
    TfrmMain& window = StartWindow();
    auto* log = window.findChild<QToolButton*>(QStringLiteral("btnLog"));
    window.CurrentDeck()->SetLogVisible(false);
    window.actTabAddExecute();
    EXPECT_FALSE(log->isChecked());
    log->click();
    EXPECT_TRUE(window.CurrentDeck()->Document().LogVisible);
    window.SelectDeckTab(0);
    EXPECT_FALSE(log->isChecked());
    window.SelectDeckTab(1);
    EXPECT_TRUE(log->isChecked());
    window.TabStrip().ShowLogOfCurrentDeck(false);
    EXPECT_FALSE(window.Deck(1).Document().LogVisible);
}

TEST_F(ScriptTabsWindowTest, TheLastTabStaysAndCloseExtraTabsLeavesOneNewDeck) {
    TfrmMain& window = StartWindow();
    window.TabStrip().actTabDelExecute();
    EXPECT_EQ(window.DeckCount(), 1);
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("You can't close the last tab")));
    OpenThreeScripts(window, {WriteScript("a.tvm", "'a\n"), WriteScript("b.tvm", "'b\n"), WriteScript("c.tvm", "'c\n")});
    window.SelectDeckTab(0);
    EXPECT_TRUE(window.TabStrip().CloseExtraTabs());
    EXPECT_EQ(window.DeckCount(), 1);
    EXPECT_TRUE(window.CurrentDeck()->Document().FileName.isEmpty());
    EXPECT_TRUE(window.CurrentEditor()->text().isEmpty());
    EXPECT_EQ(window.GetTabFileNames(), QString());
}

TEST_F(ScriptTabsWindowTest, ANewVersionIsSavedUnderTheNextFreeNumber) {
    TfrmMain& window = StartWindow();
    const QString original = WriteScript("deck3.tvm", "'three\n");
    WriteScript("deck4.tvm", "'four\n");
    window.ScriptFiles().OpenScriptFile(original);
    window.TabStrip().actTabVersionExecute();
    ASSERT_EQ(window.DeckCount(), 2);
    const QString version = Folder.filePath("deck5.tvm");
    EXPECT_EQ(window.CurrentDeck()->Document().FileName, version);
    EXPECT_EQ(testing::ReadAll(version), QByteArray("'three\n"));
    EXPECT_FALSE(window.CurrentDeck()->Document().Modified);
    EXPECT_EQ(window.CurrentDeck()->Document().WorkFolder, Folder.path() + u'/');

    // The copy of an untitled script stays untitled and unsaved.
    window.actTabAddExecute();
    window.CurrentEditor()->setText(QStringLiteral("'untitled\n"));
    window.TabStrip().actTabVersionExecute();
    EXPECT_EQ(window.DeckCount(), 4);
    EXPECT_TRUE(window.CurrentDeck()->Document().FileName.isEmpty());
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("'untitled\n"));
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
}

// With "new_tab_new_open" on, New deck on a changed script goes to a new tab without a question
// and starts from the template.
TEST_F(ScriptTabsWindowTest, NewDeckStartsFromTheTemplateInANewTab) {
    ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("new_tab_new_open"), QStringLiteral("1")));
    const QString templateName = QFileInfo(SettingsFileName()).absolutePath() + QStringLiteral("/newScriptTemplate.txt");
    testing::WriteFile(templateName, "CARDSIZE=6,9\n");
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    window.CurrentEditor()->append(QStringLiteral("'changed\n"));
    window.ScriptFiles().actNewExecute();
    QFile::remove(templateName);
    ASSERT_EQ(window.DeckCount(), 2);
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("CARDSIZE=6,9\n"));
    EXPECT_FALSE(window.CurrentDeck()->Document().Modified);
    EXPECT_TRUE(window.CurrentDeck()->Document().FileName.isEmpty());
    EXPECT_TRUE(window.Deck(0).Document().Modified);
    EXPECT_TRUE(window.Editor(0)->text().endsWith(QStringLiteral("'changed\n")));
    // A cancelled wizard and a cancelled library leave the script alone.
    AnswerNextModal<TfrmWizNew>([](TfrmWizNew& wizard) { wizard.btnCancelClick(); });
    window.Wizards().actNewWizardExecute();
    AnswerNextModal<TfrmWizLib>([](TfrmWizLib& library) { library.btnCancelClick(); });
    window.ScriptFiles().actNewLibraryExecute();
    EXPECT_EQ(window.DeckCount(), 2);
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("CARDSIZE=6,9\n"));
}

TEST_F(ScriptTabsWindowTest, ARecentFileThatIsGoneLeavesTheMenuAndAnotherOpens) {
    TfrmMain& window = StartWindow();
    const QString gone = Folder.filePath("R&D.tvm");
    const QString there = WriteScript("there.tvm", "'there\n");
    window.ScriptFiles().AddRecentFile(gone);
    window.ScriptFiles().AddRecentFile(there);
    window.ScriptFiles().RecentFileClick(gone);
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("File <%1> not found").arg(gone)));
    EXPECT_FALSE(window.ScriptFiles().RecentFiles().Files().contains(gone));
    window.ScriptFiles().AddRecentFile(WriteScript("other.tvm", "'other\n"));
    window.ScriptFiles().RecentFileClick(there);
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("'there\n"));
    EXPECT_EQ(window.ScriptFiles().RecentFiles().Files().value(0), there);
    EXPECT_EQ(window.Module().OpenDialogState().InitialDir, Folder.path() + u'/');
}

}  // namespace
}  // namespace tavomir
