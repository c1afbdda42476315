// The fixture of the main window's tests: a fresh settings file, a folder for scripts, and a
// main window made and destroyed on demand, as a start and an end of the program are.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "deck/host/ISharedDialogs.h"
#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// A file dialog that chooses the name it was given, or cancels without one.
class TChoosingDialogs : public ISharedDialogs {
public:
    QString Choice;
    int Shown = 0;
    bool ExecuteFileDialog(TFileDialogKind, TFileDialogState& state) override {
        ++Shown;
        if (Choice.isEmpty()) return false;
        state.FileName = Choice;
        state.Files = {Choice};
        return true;
    }
    std::optional<QString> PickColor(const QString&, const TDeck*) override { return std::nullopt; }
};

class MainWindowTest : public ::testing::Test {
protected:
    // Ten cards, each with a green square and its number.
    static constexpr const char* FirstDeck =
        "CARDSIZE=6,9\nRECTANGLE=\"1-10\", 2, 3, 2, 2, #00FF00\nFONT=Arial, 16, , #000000\n"
        "TEXT=\"1-10\", \"Card \xC2\xA7\", 0, 6, 6, 1, CENTER, CENTER\n";

    void SetUp() override {
        QFile::remove(SettingsFileName());
        ASSERT_TRUE(Folder.isValid());
    }
    void TearDown() override {
        Window.reset();
        QFile::remove(SettingsFileName());
    }

    TfrmMain& StartWindow() {
        Window = std::make_unique<TfrmMain>();
        Window->Module().SetDialogs(&Dialogs);
        return *Window;
    }
    void EndWindow() { Window.reset(); }

    QString WriteScript(const QString& name, const QByteArray& bytes = FirstDeck) {
        return testing::WriteFile(Folder.filePath(name), bytes);
    }

    // A second tab with a deck of its own ("Monsters", two cards) validated, and built when asked,
    // then the first tab chosen again: what a window reads must be the current tab's decks.
    void RunSecondTabThenChooseTheFirst(TfrmMain& window, bool build = false) {
        window.actTabAddExecute();
        window.ScriptFiles().OpenScriptFile(
            WriteScript(QStringLiteral("monsters.tvm"), "CARDS=2\nCARDSIZE=6,9\nRECTANGLE=\"1-2\", 0, 0, 6, 9, #FF0000\n"
                                                        "DECK=1-2, Monsters, #FFFFFF, 1, N, 2\n"));
        window.actValidateExecute();
        if (build) window.actBuildExecute();
        window.SelectDeckTab(0);
    }

    QTemporaryDir Folder;
    TChoosingDialogs Dialogs;
    std::unique_ptr<TfrmMain> Window;
};

}  // namespace tavomir
