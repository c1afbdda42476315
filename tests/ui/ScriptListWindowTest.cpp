// The script list window offscreen: editing, saving and running a list, the questions it asks
// and the settings it keeps.
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/SectionsWindowHosts.h"
#include "ui/TfrmScriptList.h"

namespace tavomir {
namespace {

// The tests drive the window through its named actions and a recording host, which gives the
// answers a user would give and records what the window asked, ran, opened and reported. A test
// puts its files into its own temporary folder, sets the host's answers, triggers actions and
// compares the records with the list. Folder and Host are declared before Window, so they are
// built first and destroyed last, and the host pointer stays valid as long as the window lives.
// The settings test at the end uses no host and checks the stored output choice.
class ScriptListWindowTest : public ::testing::Test {
protected:
    QString Write(const char* name, const QByteArray& content = "CARDS=1\n") {
        return testing::WriteFile(Folder.filePath(QString::fromLatin1(name)), content);
    }
    QListWidget* List() const { return Window.findChild<QListWidget*>(QStringLiteral("lbScript")); }
    // The name must be one that Window.Action knows, as the result is used unchecked; the names
    // used below are all in the first test's table.
    void Trigger(const char* action) { Window.Action(QString::fromLatin1(action))->trigger(); }

    QTemporaryDir Folder;
    testing::TRecordingScriptListHost Host;
    TfrmScriptList Window{&Host, false};
};

TEST_F(ScriptListWindowTest, TheWindowOffersItsActionsAndOutputs) {
    EXPECT_EQ(Window.windowTitle(), "Script list");
    EXPECT_GE(Window.minimumWidth(), 370);
    EXPECT_GE(Window.minimumHeight(), 325);
    const std::pair<const char*, const char*> actions[] = {
        {"actNewList", "New list"},         {"actOpenList", "Open list"},         {"actSaveList", "Save list"},
        {"actSaveListAs", "Save list as"},  {"actAddScript", "Add script"},       {"actRemoveScript", "Remove script"},
        {"actSort", "Sort list"},           {"actOpenScript", "Open script"},     {"actOpenScriptAll", "Open all scripts"},
        {"actCreateList", "Create list editor"}, {"actEraseScript", "Erase script"}, {"actClose", "Close"},
        {"actRun", "Run list"}};
    for (const auto& [name, caption] : actions) {
        QAction* action = Window.Action(QString::fromLatin1(name));
        // An assertion, since the next line would dereference a null action; the streamed name
        // tells which row failed.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->text(), QString::fromLatin1(caption));
    }
    const QList<QRadioButton*> radios = Window.findChildren<QRadioButton*>();
    QStringList captions;
    for (const QRadioButton* radio : radios) captions.append(radio->text());
    EXPECT_EQ(captions, (QStringList{"Default printer", "PDF file", "PDF/A file", "BMP file", "JPEG file", "PNG file",
                                     "GIF file", "TIFF file", "TIFF file (CMYK)", "No output", "Use card number",
                                     "Use card count"}));
    EXPECT_EQ(Window.Output(), TScriptListOutput::Printer);
}

TEST_F(ScriptListWindowTest, ScriptsAreAddedSortedSavedAndTheNameBecomesTheCaption) {
    Host.ScriptsToAdd = QStringList{QStringLiteral("b.tvm"), QStringLiteral("a.tvm")};
    Trigger("actAddScript");
    EXPECT_EQ(List()->count(), 2);
    // The host gave b before a, so adding sorts the list.
    EXPECT_EQ(List()->item(0)->text(), "a.tvm");
    EXPECT_TRUE(Window.List().IsModified());

    // Save list as, cancelled, keeps no name and the modified switch.
    Trigger("actSaveListAs");
    EXPECT_TRUE(Window.List().FileName().isEmpty());
    EXPECT_TRUE(Window.List().IsModified());

    const QString listFile = Folder.filePath(QStringLiteral("run.txt"));
    Host.FileAnswers.push_back(listFile);
    Trigger("actSaveList");
    // CR LF follows the last name too, and the names are written as they were added, without a
    // folder.
    EXPECT_EQ(testing::ReadAll(listFile), QByteArray("a.tvm\r\nb.tvm\r\n"));
    EXPECT_EQ(Window.windowTitle(), listFile);
    EXPECT_FALSE(Window.List().IsModified());

    List()->setCurrentRow(0);
    // The list was just saved; removing a script changes it again, which is why New list has
    // something to ask about.
    Trigger("actRemoveScript");
    EXPECT_EQ(Window.List().Scripts(), QStringList{"b.tvm"});
    Host.KeepAnswer = TAnswer::Cancel;
    Trigger("actNewList");  // the question is cancelled: the list stays
    // The whole record is compared, so this also shows that the earlier actions asked nothing.
    EXPECT_EQ(Host.Questions, QStringList{"Do you want to save changes?"});
    EXPECT_EQ(List()->count(), 1);
    Host.KeepAnswer = TAnswer::No;
    Trigger("actNewList");
    EXPECT_EQ(List()->count(), 0);
}

TEST_F(ScriptListWindowTest, RunningTheListSkipsMissingScriptsAndTellsTheTime) {
    const QString first = Write("first.tvm");
    const QString third = Write("third.tvm");
    Host.FileAnswers.push_back(Write("run.txt", "first.tvm\nmissing.tvm\nthird.tvm\n"));
    Trigger("actOpenList");
    ASSERT_EQ(List()->count(), 3);
    Window.SetOutput(TScriptListOutput::Pdf);
    Trigger("actRun");
    // The list names its scripts without a folder, but the host receives full paths: they are
    // resolved against the folder of the list file.
    EXPECT_EQ(Host.Ran, (QStringList{first + QStringLiteral(" 1 0"), third + QStringLiteral(" 1 0")}));
    // The single message is the closing one; the missing script is passed over without a message
    // of its own.
    ASSERT_EQ(Host.Messages.size(), 1);
    EXPECT_TRUE(Host.Messages[0].startsWith(QStringLiteral("List completed ("))) << Host.Messages[0].toStdString();

    // A stopped build ends the run.
    Host.Ran.clear();
    // The host records a script before it stops the run, so first.tvm is still counted and
    // third.tvm is never reached.
    Host.StopAt = first;
    Trigger("actRun");
    EXPECT_EQ(Host.Ran.size(), 1);
}

TEST_F(ScriptListWindowTest, BatchModeRunsAListWithItsOutputCode) {
    const QString script = Write("deck.tvm");
    Window.OpenListForRun(Write("run.txt", "deck.tvm\n"), 6);
    // The record ends like the one after SetOutput(Pdf) above. Batch codes are thus not the radio
    // button positions, where 6, counted from 0, is the GIF file.
    EXPECT_EQ(Host.Ran, QStringList{script + QStringLiteral(" 1 0")});  // code 6: PDF
    Host.Ran.clear();
    Window.OpenListForRun(Folder.filePath(QStringLiteral("none.txt")), 6);
    EXPECT_TRUE(Host.Ran.isEmpty());
}

TEST_F(ScriptListWindowTest, OpeningAndErasingScripts) {
    const QString script = Write("deck.tvm");
    Host.FileAnswers.push_back(Write("run.txt", "deck.tvm\ngone.tvm\n"));
    Trigger("actOpenList");
    Trigger("actOpenScriptAll");
    EXPECT_EQ(Host.Opened, QStringList{QStringLiteral("new:") + script});
    // Row 1 is gone.tvm, which has no file: erasing it gives a message and leaves its entry in the
    // list, as the last check of the scripts shows.
    List()->setCurrentRow(1);
    Trigger("actEraseScript");
    EXPECT_EQ(Host.Messages, QStringList{QStringLiteral("File not found <%1>").arg(Folder.filePath(QStringLiteral("gone.tvm")))});
    List()->setCurrentRow(0);
    Host.EraseAnswer = false;
    Trigger("actEraseScript");
    EXPECT_TRUE(QFile::exists(script));
    EXPECT_EQ(Host.Questions.last(), QStringLiteral("Do you want to erase <%1>?").arg(script));
    Host.EraseAnswer = true;
    // The same row is still current after the refusal, so the second try meets deck.tvm again.
    Trigger("actEraseScript");
    EXPECT_FALSE(QFile::exists(script));
    EXPECT_EQ(Window.List().Scripts(), QStringList{"gone.tvm"});

    Host.TabFiles = {QStringLiteral("/x/one.tvm"), QStringLiteral("/x/two.tvm")};
    Host.KeepAnswer = TAnswer::No;
    Trigger("actCreateList");
    EXPECT_EQ(Window.List().Scripts(), Host.TabFiles);
}

TEST(ScriptListWindowSettingsTest, TheOutputChoicesAreKeptBetweenRuns) {
    (void)WriteIniInteger(QStringLiteral("main"), QStringLiteral("output_scriptlist"), 5);
    {
        TfrmScriptList window(nullptr, true);
        // The stored number is the position among the output buttons, counted from 0: 5 is PNG and
        // 8 is TIFF (CMYK).
        EXPECT_EQ(window.Output(), TScriptListOutput::Png);
        EXPECT_FALSE(window.NumberedByCount());
        window.SetOutput(TScriptListOutput::TiffCmyk);
    }
    EXPECT_EQ(ReadIniInteger(QStringLiteral("main"), QStringLiteral("output_scriptlist"), 0), 8);
}

}  // namespace
}  // namespace tavomir
