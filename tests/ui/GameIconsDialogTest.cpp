// The game-icon dialog offscreen: the package fetched from the maker's site (a local server)
// builds "gameicons.txt", a broken package leaves no list, and the two insert buttons give the
// lines of the chosen icons.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/GameIconPackageFixture.h"
#include "ui/RecordingQuestions.h"
#include "ui/TfrmGameIcons.h"

namespace tavomir {
namespace {

using testing::TLocalHttpServer;

// Runs the game-icon dialog against a data folder of its own and a local server, with scripted
// answers in place of message boxes. PrepareIconFont() comes first in every test: it fetches the
// package or finds the installed font, and fills the icon list that the buttons then work on.
// Services() replaces font loading and the colour picker, so the tests can see which font file was
// handed over and know the colour chosen.
class GameIconsDialogTest : public GameIconPackageTest {
protected:
    // The font loader only notes the path, and the colour picker answers green whatever it is
    // given. The first lambda holds the fixture's address, so a dialog using it must not outlive
    // the test.
    TGameIconServices Services() {
        TGameIconServices services;
        services.LoadPrivateFont = [this](const QString& fontFile) { LoadedFonts.append(fontFile); };
        services.PickColor = [](const QString&) { return std::optional<QString>(QStringLiteral("#00FF00")); };
        return services;
    }
    QListWidget& List(TfrmGameIcons& dialog) { return *dialog.findChild<QListWidget*>(QStringLiteral("lboIconDesc")); }
    // Adds to what is already selected and clears nothing. Each name must be in the list exactly
    // as written, because the item found is used without a check.
    void Select(TfrmGameIcons& dialog, const QStringList& names) {
        for (const QString& name : names) List(dialog).findItems(name, Qt::MatchExactly).value(0)->setSelected(true);
    }
    void Click(TfrmGameIcons& dialog, const char* button) {
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    // Answers are put in before the dialog asks; the questions and messages it shows are collected
    // here for the checks.
    TRecordingQuestions Questions;
    QStringList LoadedFonts;
};

TEST_F(GameIconsDialogTest, PackageFromTheSiteBuildsTheIconList) {
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo::exists(IconTestFontFile), "DejaVu Sans", "fonts-dejavu-core");
    // The server knows this one path, so the test passes only if the dialog asks the configured
    // site for exactly that file.
    const TLocalHttpServer server({{"/tavomir/game-icons-font.zip", TLocalHttpServer::Response(200, PackageBytes())}});
    UseSite(server);
    Questions.Answers = {TAnswer::Yes};
    TfrmGameIcons dialog(Questions, Services());
    ASSERT_TRUE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), true));
    EXPECT_EQ(Questions.Questions, QStringList({GameIconDownloadQuestion}));
    // The list is made from the preview page: the class ".icon-disc_solid" turns into "(disc)",
    // and its code "&amp;#x25CF;" into "&#x25CF;". The comparison is byte for byte, including the
    // line ends.
    EXPECT_EQ(ReadAll(DataFolder() + GameIconListFileName), IconListText);
    // The font stays, the archive and the preview page go.
    EXPECT_TRUE(QFileInfo::exists(DataFolder() + QStringLiteral("game-icons-font.ttf")));
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + QStringLiteral("game-icons-font.zip")));
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + QStringLiteral("game-icons-font-preview.html")));
    ASSERT_EQ(LoadedFonts.size(), 1);
    // Canonical paths are compared because the same file may be spelled in different ways.
    EXPECT_EQ(QFileInfo(LoadedFonts.at(0)).canonicalFilePath(),
              QFileInfo(DataFolder() + QStringLiteral("game-icons-font.ttf")).canonicalFilePath())
        << LoadedFonts.at(0).toStdString();
    // The family name is read from the font itself, as the file is called game-icons-font.ttf.
    EXPECT_EQ(dialog.Icons().Family(), "DejaVu Sans");
    EXPECT_EQ(List(dialog).count(), 2);
    // Once the list is there, nobody is asked again.
    EXPECT_TRUE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), true));
    EXPECT_EQ(Questions.Questions.size(), 1);
}

TEST_F(GameIconsDialogTest, BrokenOrMissingPackageLeavesNoList) {
    const TLocalHttpServer server({{"/tavomir/game-icons-font.zip", TLocalHttpServer::Response(200, "not a zip archive")}});
    // Two ways to fail with one server: the first address delivers bytes that are no archive, the
    // second leads to a path it does not serve. Each round has its own questions object, so the
    // message of the first cannot satisfy the second.
    for (const QString& site : {server.Url(QString()), server.Url(QStringLiteral("/elsewhere"))}) {
        SCOPED_TRACE(site.toStdString());
        ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("maker_site"), site));
        TRecordingQuestions questions;
        questions.Answers = {TAnswer::Yes};
        TfrmGameIcons dialog(questions, Services());
        EXPECT_FALSE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), true));
        EXPECT_EQ(questions.Messages, QStringList({GameIconDownloadFailure}));
        EXPECT_FALSE(dialog.Icons().IsIconFontLoaded());
        EXPECT_FALSE(QFileInfo::exists(DataFolder() + GameIconListFileName));
        EXPECT_FALSE(QFileInfo::exists(DataFolder() + QStringLiteral("game-icons-font.zip")));
    }
}

TEST_F(GameIconsDialogTest, AnsweringNoFetchesNothing) {
    const TLocalHttpServer server({});
    UseSite(server);
    Questions.Answers = {TAnswer::No};
    TfrmGameIcons dialog(Questions, Services());
    EXPECT_FALSE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), true));
    // The server would have noted a request. Declining ends with the same message as a failed
    // download.
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_EQ(Questions.Messages, QStringList({GameIconDownloadFailure}));
}

TEST_F(GameIconsDialogTest, InsertButtonsGiveTheLinesOfTheChosenIcons) {
    InstallIconFont();
    TfrmGameIcons dialog(Questions, Services());
    ASSERT_TRUE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), false));

    // Nothing is selected yet, so the button must explain itself and leave the result empty.
    Click(dialog, "btnConfirm1");
    EXPECT_EQ(Questions.Messages, QStringList({QStringLiteral("You must select one or more icons.")}));
    EXPECT_TRUE(dialog.InsertResult().isEmpty());

    Select(dialog, {QStringLiteral("square"), QStringLiteral("disc")});
    Click(dialog, "btnConfirm2");
    // Square was selected first, yet disc comes first: the lines follow the order of the list and
    // not that of the selection. Label names are upper-cased while the icon names keep their case.
    EXPECT_EQ(dialog.InsertResult(), "[DISC]=GAMEICONS(\"disc\")\r\n[SQUARE]=GAMEICONS(\"square\")\r\n");

    dialog.findChild<QCheckBox*>(QStringLiteral("cboUseAuto"))->setChecked(true);
    Click(dialog, "btnConfirm1");
    // The selection is still the one made above. With the box checked, gameicons_auto takes the
    // place of each icon's character code.
    EXPECT_EQ(dialog.InsertResult(),
              "HTMLKEY=,(disc),gameicons_auto,gameicons\r\nHTMLKEY=,(square),gameicons_auto,gameicons\r\n");

    // Every prepare starts with an empty result.
    ASSERT_TRUE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), false));
    EXPECT_TRUE(dialog.InsertResult().isEmpty());
}

TEST_F(GameIconsDialogTest, HtmlFontLineTakesTheChosenColour) {
    InstallIconFont();
    TfrmGameIcons dialog(Questions, Services());
    ASSERT_TRUE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), false));
    auto* fontColor = dialog.findChild<QPushButton*>(QStringLiteral("btnFontColor"));
    auto* addFont = dialog.findChild<QCheckBox*>(QStringLiteral("cboAddFont"));
    EXPECT_FALSE(fontColor->isEnabled());
    addFont->setChecked(true);
    EXPECT_TRUE(fontColor->isEnabled());
    fontColor->click();
    EXPECT_EQ(dialog.FontColor(), "#00FF00");

    // The filter ignores case: "SQU" leaves only "square". The result then has the HTMLFONT line
    // first, with the font's family and the picked colour, followed by the icon's own line.
    dialog.findChild<QLineEdit*>(QStringLiteral("edtIconDescFilter"))->setText(QStringLiteral("SQU"));
    ASSERT_EQ(List(dialog).count(), 1);
    List(dialog).item(0)->setSelected(true);
    Click(dialog, "btnConfirm1");
    EXPECT_EQ(dialog.InsertResult(),
              "HTMLFONT=gameicons,DejaVu Sans,16,,#00FF00\r\nHTMLKEY=,(square),\"&#x25A0;\",gameicons\r\n");
}

TEST_F(GameIconsDialogTest, EraseDeletesTheFontAndItsList) {
    InstallIconFont();
    const QString fontFile = DataFolder() + QStringLiteral("game-icons-font.ttf");
    bool unloaded = false;
    TGameIconServices services = Services();
    // These two services matter for erasing: one names the file to delete, the other lets go of
    // the font. They are set before the dialog is built from them.
    services.IconFontFile = [&] { return fontFile; };
    services.UnloadPrivateFont = [&] { unloaded = true; };
    TfrmGameIcons dialog(Questions, services);
    ASSERT_TRUE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), false));
    Questions.Answers = {TAnswer::Yes};
    dialog.btnEraseClick();
    EXPECT_EQ(Questions.Questions, QStringList({QStringLiteral("Are you sure?")}));
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(QFileInfo::exists(fontFile));
    EXPECT_FALSE(QFileInfo::exists(DataFolder() + GameIconListFileName));
    // Besides the two files, the dialog's own record of a loaded font must be gone.
    EXPECT_FALSE(dialog.Icons().IsIconFontLoaded());
}

}  // namespace
}  // namespace tavomir
