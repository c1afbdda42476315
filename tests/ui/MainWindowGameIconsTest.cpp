// The main window and the game-icon window together: the window answers the scripts' icon
// questions through the game-icon window, and the insert command writes the dialog's lines into
// the editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>

#include "deck/TDeck.h"
#include "ui/GameIconPackageFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TApplicationWindows.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGameIcons.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmMain.h"
#include "ui/TMainGameIconWindow.h"
#include "ui/TMainValidationSupport.h"

namespace tavomir {
namespace {

// Starts the program's windows together and follows the link between the main window and the
// game-icon window both ways: glyphs asked for by the main window, then lines chosen in the dialog
// and written to the editor. The icon font is installed before the windows are made.
class MainWindowGameIconsTest : public GameIconPackageTest {};

TEST_F(MainWindowGameIconsTest, GameIconWindowServesTheScriptsAndTheInsertCommand) {
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo::exists(IconTestFontFile), "DejaVu Sans", "fonts-dejavu-core");
    InstallIconFont();
    const TApplicationWindows windows;
    ASSERT_NE(qobject_cast<TfrmGameIcons*>(windows.Window(QStringLiteral("frmGameIcons"))), nullptr);
    TfrmMain& main = windows.Main();
    IGameIconWindow* icons = main.WindowRoles().GameIcons;
    // The role and the window must be one object, so that a font prepared through the interface is
    // there when the window is asked for a glyph.
    ASSERT_EQ(icons, static_cast<IGameIconWindow*>(&main.GameIcons()));
    EXPECT_FALSE(icons->IsIconFontLoaded());
    ASSERT_TRUE(icons->PrepareIconFont(main.Validation().GameIconFontName(), true));
    // The glyph comes back as an HTML character reference; U+25CF is the filled circle.
    EXPECT_EQ(main.GameIcons().IconGlyph(QStringLiteral("(disc)")), "&#x25CF;");

    auto* insert = main.findChild<QAction*>(QStringLiteral("actGameIcons"));
    ASSERT_NE(insert, nullptr);
    EXPECT_EQ(insert->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    AnswerNextModal<TfrmGameIcons>([](TfrmGameIcons& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lboIconDesc"));
        // The list must hold an entry named exactly "square": value(0) of an empty result is null
        // and is used at once.
        list->findItems(QStringLiteral("square"), Qt::MatchExactly).value(0)->setSelected(true);
        dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm2"))->click();
    });
    insert->trigger();
    // The label is the icon's name in capitals, while the argument keeps the name as listed.
    EXPECT_TRUE(main.CurrentEditor()->text().contains(QStringLiteral("[SQUARE]=GAMEICONS(\"square\")")))
        << main.CurrentEditor()->text().toStdString();
    EXPECT_TRUE(main.CurrentDeck()->Document().Modified);
}

}  // namespace
}  // namespace tavomir
