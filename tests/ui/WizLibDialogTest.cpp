// The library dialog offscreen: its sorted list, the chosen script, the missing library fetched
// when the user agrees, and "Update" answered with 404.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/SettingsFile.h"
#include "support/LocalHttpServer.h"
#include "support/SettingsHome.h"
#include "ui/RecordingQuestions.h"
#include "ui/TfrmWizLib.h"

namespace tavomir {
namespace {

using testing::TLocalHttpServer;

// Each test prepares the disk, the site setting and the queued answers first and builds the dialog
// last, because the constructor already reads the library and asks its question. WriteLibrary and
// UseSite are those preparations, Click plays the user, and Names with the recorded messages shows
// the outcome. The sample text puts "Tokens" before "Basic deck", so a list in file order would
// fail the comparisons.
const QByteArray LibraryText = "###LIBRARY=Tokens\nCARDS=2\nCIRCLE=1-2,0,0,1,1,#0000FF\n###LIBRARY=Basic deck\nCARDS=1\n";

class WizLibDialogTest : public SettingsHomeTest {
protected:
    void WriteLibrary(const QByteArray& text) {
        QFile file(DataFolder() + LibraryFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope, so a dialog built after this
        // call reads the whole text.
        file.write(text);
    }
    void UseSite(const TLocalHttpServer& server) {
        ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("maker_site"), server.Url(QString())));
    }
    // Gives the rows in the order shown, so comparing the result checks the sorting as well as the
    // content.
    static QStringList Names(TfrmWizLib& dialog) {
        QStringList names;
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lboList"));
        for (int row = 0; row < list->count(); ++row) names.append(list->item(row)->text());
        return names;
    }
    static void Click(TfrmWizLib& dialog, const char* button) { dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click(); }

    TRecordingQuestions Questions;
};

TEST_F(WizLibDialogTest, ListsSortedAndGivesTheChosenScript) {
    WriteLibrary(LibraryText);
    TfrmWizLib dialog(Questions);
    EXPECT_EQ(dialog.windowTitle(), "Library");
    EXPECT_EQ(dialog.size(), QSize(792, 566));
    EXPECT_EQ(Names(dialog), QStringList({"Basic deck", "Tokens"}));
    // No row is selected yet, so Confirm has to report that and leave the dialog unconfirmed.
    Click(dialog, "btnConfirm");
    EXPECT_EQ(Questions.Messages, QStringList({QStringLiteral("You must select a script")}));
    EXPECT_FALSE(dialog.Confirmed());

    // Row 1 of the sorted list is "Tokens", the first entry in the file. Its script is the text
    // between its own heading and the next, without the heading.
    dialog.findChild<QListWidget*>(QStringLiteral("lboList"))->setCurrentRow(1);
    EXPECT_EQ(dialog.findChild<QPlainTextEdit*>(QStringLiteral("memScript"))->toPlainText(),
              "CARDS=2\nCIRCLE=1-2,0,0,1,1,#0000FF");
    Click(dialog, "btnConfirm");
    EXPECT_TRUE(dialog.Confirmed());
    EXPECT_EQ(dialog.ChosenLines(), QStringList({"CARDS=2", "CIRCLE=1-2,0,0,1,1,#0000FF"}));
}

TEST_F(WizLibDialogTest, MissingLibraryIsFetchedWhenTheUserAgrees) {
    const TLocalHttpServer server({{"/tavomir/lib.txt", TLocalHttpServer::Response(200, LibraryText)}});
    UseSite(server);
    // The answer must be queued before the dialog exists, since the question comes from the
    // constructor.
    Questions.Answers = {TAnswer::Yes};
    TfrmWizLib dialog(Questions);
    EXPECT_EQ(Questions.Questions, QStringList({QStringLiteral("Library not found, do you want to download it?")}));
    EXPECT_EQ(Names(dialog), QStringList({"Basic deck", "Tokens"}));
}

TEST_F(WizLibDialogTest, MissingLibraryNotFetchedLeavesTheListEmpty) {
    const TLocalHttpServer server({});
    UseSite(server);
    Questions.Answers = {TAnswer::Yes};
    TfrmWizLib failed(Questions);
    EXPECT_EQ(Questions.Messages, QStringList({QStringLiteral("Download failed")}));
    EXPECT_TRUE(Names(failed).isEmpty());

    Questions.Answers = {TAnswer::No};
    TfrmWizLib declined(Questions);
    EXPECT_TRUE(Names(declined).isEmpty());
    // Two dialogs were built but only the first got a Yes, hence one request.
    EXPECT_EQ(server.Requests().size(), 1) << "only the agreed download asked the site";
}

TEST_F(WizLibDialogTest, UpdateAnswered404SaysDownloadFailedAndRestoresTheBackup) {
    // A server given no responses answers 404 to the download.
    const TLocalHttpServer server({});
    UseSite(server);
    WriteLibrary(LibraryText);
    TfrmWizLib dialog(Questions);
    Click(dialog, "btnUpdate");
    EXPECT_EQ(Questions.Messages, QStringList({QStringLiteral("Download failed")}));
    EXPECT_EQ(Names(dialog), QStringList({"Basic deck", "Tokens"})) << "the entries shown stay";
    QFile restored(DataFolder() + LibraryFileName);
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    EXPECT_EQ(restored.readAll(), LibraryText);
    // Restoring leaves the backup in place beside the library.
    EXPECT_TRUE(QFileInfo::exists(DataFolder() + LibraryBackupName));
}

TEST_F(WizLibDialogTest, UpdateShowsTheNewLibrary) {
    const TLocalHttpServer server({{"/tavomir/lib.txt", TLocalHttpServer::Response(200, "###LIBRARY=Fresh\nCARDS=9\n")}});
    UseSite(server);
    WriteLibrary(LibraryText);
    TfrmWizLib dialog(Questions);
    Click(dialog, "btnUpdate");
    EXPECT_TRUE(Questions.Messages.isEmpty());
    // The download replaces the old entries; nothing is merged.
    EXPECT_EQ(Names(dialog), QStringList({"Fresh"}));
}

}  // namespace
}  // namespace tavomir
