// The sections and script list windows in the program: validation fills the sections window, a
// SECTION line with the flag A makes Validate run the cycle build, the script list opens from the
// File menu and runs the main window's tabs.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "deck/TDeck.h"
#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/EditorLines.h"
#include "ui/ModalAnswer.h"
#include "ui/TApplicationWindows.h"
#include "ui/TMainScriptListHost.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmScriptList.h"
#include "ui/TfrmSections.h"

namespace tavomir {
namespace {

// The tests build the program's whole set of windows and check how the main window works with the
// sections and script list windows. Validate writes a script, loads it into the main window and
// validates it, after which the sections window and the log are read. The script list is opened
// through its menu action, while listed scripts are run by a host made directly on the main
// window, which leaves its output beside the script.
class SectionsAndListWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings file goes before the windows are created, so they start from the defaults
        // and not from what an earlier test stored.
        QFile::remove(SettingsFileName());
        Windows = std::make_unique<TApplicationWindows>();
    }
    void TearDown() override {
        // The windows are destroyed first, so that settings they may write on closing are removed
        // with the file.
        Windows.reset();
        QFile::remove(SettingsFileName());
    }
    // The cast is unchecked and relies on this name belonging to a TfrmSections.
    TfrmSections& Sections() const { return *static_cast<TfrmSections*>(Windows->Window(QStringLiteral("frmSections"))); }
    // Each call overwrites the same deck.tvm and loads it again, so the sections of the script
    // before must give way to the new ones.
    void Validate(const QString& script) {
        Windows->Main().ScriptFiles().LoadScript(testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), script.toUtf8()));
        Windows->Main().actValidateExecute();
    }

    QTemporaryDir Folder;
    std::unique_ptr<TApplicationWindows> Windows;
};

TEST_F(SectionsAndListWiringTest, ValidationListsTheSectionsAndTheFlagAStartsTheCycleBuild) {
    Validate(QStringLiteral("CARDS=1\nSECTION=front,ON\nLOG=1,,\"front\"\nENDSECTION\n"
                            "SECTION=back,OFF\nLOG=1,,\"back\"\nENDSECTION\n"));
    // An assertion, because the checks below read entries 0 and 1.
    ASSERT_EQ(Sections().Sections().Count(), 2);
    EXPECT_TRUE(Sections().Sections().IsChecked(0));
    EXPECT_FALSE(Sections().Sections().IsChecked(1));
    EXPECT_TRUE(Sections().IsShownToUser());
    // Without the flag A the LOG line inside the section that is OFF is not carried out, so its
    // text must be missing from the log.
    EXPECT_FALSE(Windows->Main().LogText().contains(QStringLiteral("back")));

    // The last SECTION line decides whether Validate goes on with a cycle build.
    Validate(QStringLiteral("CARDS=1\nSECTION=front,ON\nLOG=1,,\"front side\"\nENDSECTION\n"
                            "SECTION=back,OFF,A\nLOG=1,,\"back side\"\nENDSECTION\n"));
    // The cycle built the back alone, and the editor has the lines it had.
    EXPECT_TRUE(Windows->Main().LogText().contains(QStringLiteral("back side"))) << Windows->Main().LogText().toStdString();
    // Index 4 is the fifth line, the second SECTION line: it still says OFF although the cycle has
    // built that section.
    EXPECT_EQ(EditorLines(*Windows->Main().CurrentEditor())[4], "SECTION=back,OFF,A");
    EXPECT_FALSE(Windows->Main().CurrentDeck()->Flow().CycleBuildRunning);

    Validate(QStringLiteral("CARDS=1\n"));
    EXPECT_EQ(Sections().Sections().Count(), 0);
    EXPECT_FALSE(Sections().IsShownToUser());
}

TEST_F(SectionsAndListWiringTest, TheScriptListOpensFromTheFileMenuAndRunsScriptsInTheCurrentTab) {
    QAction* open = Windows->Main().Action(QStringLiteral("actScriptList"));
    ASSERT_NE(open, nullptr);
    bool inFileMenu = false;
    // The caption is compared first, so menu() is only dereferenced for the File entry.
    for (QAction* entry : Windows->Main().menuBar()->actions())
        if (entry->text() == u"&File" && entry->menu()->actions().contains(open)) inFileMenu = true;
    EXPECT_TRUE(inFileMenu);
    open->trigger();
    EXPECT_TRUE(Windows->Window(QStringLiteral("frmScriptList"))->isVisible());
    Windows->Window(QStringLiteral("frmScriptList"))->hide();

    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")),
                                              "CARDS=2\nCARDSIZE=2,2\nDPI=30\nRECTANGLE=1-2,0,0,1,1,#FF0000\n");
    TMainScriptListHost host(Windows->Main());
    EXPECT_EQ(host.RunListedScript(script, TScriptListOutput::Pdf, false), TListedScriptRun::Done)
        << Windows->Main().LogText().toStdString();
    // The output takes the script's name and folder; the PNG run below adds a number, as in
    // deck_1.png.
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("deck.pdf"))));
    EXPECT_EQ(host.RunListedScript(script, TScriptListOutput::Png, true), TListedScriptRun::Done);
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("deck_1.png"))));
    // The section is never closed with ENDSECTION; the run must report the failure and leave no
    // PDF behind.
    const QString broken = testing::WriteFile(Folder.filePath(QStringLiteral("broken.tvm")), "SECTION=a\n");
    EXPECT_EQ(host.RunListedScript(broken, TScriptListOutput::Pdf, false), TListedScriptRun::Failed);
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("broken.pdf"))));
}

// The list runs scripts in the current tab: a modified script is asked about first, and Cancel
// keeps the list closed.
TEST_F(SectionsAndListWiringTest, TheScriptListAsksToSaveAModifiedScriptFirst) {
    TfrmMain& main = Windows->Main();
    // The window has to be shown, as a hidden one answers its questions itself and no message box
    // would appear.
    main.show();
    main.CurrentEditor()->setText(QStringLiteral("CARDS=1\n"));
    ASSERT_TRUE(main.CurrentDeck()->Document().Modified);
    QWidget* list = Windows->Window(QStringLiteral("frmScriptList"));
    // Cancel has to come first: it leaves the script modified, so the second round asks again, and
    // the list is still hidden when No opens it.
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::No}) {
        QString question;
        // The answer is set up before the trigger, which does not return until the message box is
        // closed.
        AnswerNextModal<QMessageBox>([&question, answer](QMessageBox& box) {
            question = box.text();
            box.button(answer)->click();
        });
        main.Action(QStringLiteral("actScriptList"))->trigger();
        EXPECT_EQ(question, QStringLiteral("Do you want to save changes?"));
        EXPECT_EQ(list->isVisible(), answer == QMessageBox::No);
    }
    EXPECT_EQ(main.Action(QStringLiteral("actScriptList"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_L));
    list->hide();
}

}  // namespace
}  // namespace tavomir
