// The fixture of the Screentop dialog's tests: the main window with a validated script of six
// 6 x 9 cards, two DECK lines and three frames (two of them in one place), and the dialog made on
// demand with its messages recorded.
#pragma once

#include <QTabWidget>

#include <memory>

#include "engine/TEngine.h"
#include "table/TSggSettings.h"
#include "ui/MainWindowFixture.h"
#include "ui/RecordingQuestions.h"
#include "ui/TfrmModSGG.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

class SggWindowTest : public MainWindowTest {
protected:
    static constexpr const char* SggDeck =
        "CARDS=6\nCARDSIZE=6,9\n[names]=Hero §|Villain\n"
        "<A>=2.5,4,1,1\n<B>=0,0,1,1\n<C>=0,0,1,1\n"
        "RECTANGLE=\"1-6\", 0, 0, 6, 9, #00FF00\n"
        "DECK=1-3|4-5, Heroes|Villains, #FFFFFF, 1, N, 6\n";

    void TearDown() override {
        Dialog.reset();
        MainWindowTest::TearDown();
    }

    TfrmModSGG& OpenDialog() {
        TfrmMain& window = StartWindow();
        Script = WriteScript("heroes.tvm", SggDeck);
        window.ScriptFiles().OpenScriptFile(Script);
        window.actValidateExecute();
        return RemakeDialog();
    }
    // A new dialog, as the next use of the window makes one; the old one writes its settings.
    TfrmModSGG& RemakeDialog() {
        Dialog.reset();
        TfrmMain& window = *Window;
        Dialog = std::make_unique<TfrmModSGG>(*window.CurrentDeck(), window.Engine().TableRecords(), Questions,
                                              GetSggIniFileName(Script), &window);
        return *Dialog;
    }
    void ShowPage(int page) {
        Dialog->show();
        Child<QTabWidget>("pcMain")->setCurrentIndex(page);
    }
    template <typename TWidget>
    TWidget* Child(const char* name) const {
        return Dialog->findChild<TWidget*>(QString::fromLatin1(name));
    }

    QString Script;
    TRecordingQuestions Questions;
    std::unique_ptr<TfrmModSGG> Dialog;
};

}  // namespace tavomir
