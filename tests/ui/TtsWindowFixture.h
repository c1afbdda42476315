// The fixture of the Tabletop Simulator dialog's tests: the main window with a built script of
// six cards and two DECK lines, a save file beside it, and the dialog made on demand.
#pragma once

#include <QFile>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "ui/MainWindowFixture.h"
#include "ui/TfrmModTTS.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

class TtsWindowTest : public MainWindowTest {
protected:
    static constexpr const char* TtsDeck =
        "CARDS=6\nCARDSIZE=6,9\nRECTANGLE=\"1-6\", 0, 0, 6, 9, #00FF00\n"
        "DECK=1-3|4-5, Heroes|Villains, #FFFFFF, 1, N, 6\n";
    static constexpr const char* EmptySave = R"({"SaveName": "Game", "ObjectStates": []})";

    void TearDown() override {
        Dialog.reset();
        MainWindowTest::TearDown();
    }

    // The main window with the script validated and built, and the dialog on its deck.
    TfrmModTTS& OpenDialog() {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript("heroes.tvm", TtsDeck));
        window.actValidateExecute();
        window.actBuildExecute();
        EXPECT_TRUE(window.CurrentDeck()->Document().Built);
        SaveFile = WriteScript("game.json", EmptySave);
        return RemakeDialog();
    }
    // A new dialog, as the next use of the window makes one; the old one writes its settings.
    TfrmModTTS& RemakeDialog() {
        Dialog.reset();
        TfrmMain& window = *Window;
        Dialog = std::make_unique<TfrmModTTS>(window.CurrentSession(), window.Module(), window.User(),
                                              window.GetTtsIniFileName(), &window);
        return *Dialog;
    }
    // Shown on the page, as a click reaches only what the user sees.
    void ShowPage(int page) {
        Dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
        Child<QTabWidget>("pcMain")->setCurrentIndex(page);
    }
    template <typename TWidget>
    TWidget* Child(const char* name) const {
        return Dialog->findChild<TWidget*>(QString::fromLatin1(name));
    }

    QString SaveFile;
    std::unique_ptr<TfrmModTTS> Dialog;
};

}  // namespace tavomir
