// The fixture of the simulator window's tests: the main window with a simulator window, and a
// script of thirteen cards whose tag VALUE is the card's number, with a TAGS rule for a pair.
#pragma once

#include <QAction>

#include "deck/TDeck.h"

#include "ui/MainWindowFixture.h"
#include "ui/TfrmSimulator.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

class SimulatorWindowTest : public MainWindowTest {
protected:
    static constexpr const char* TaggedDeck =
        "CARDS=13\nCARDSIZE=6,9\nRECTANGLE=\"1-13\", 0, 0, 6, 9, #00FF00\n"
        "TAG=\"1-13\", value, {\xC2\xA7}\nTAGS=value, $aa, Pair\n";

    void TearDown() override {
        Simulator.reset();
        MainWindowTest::TearDown();
    }

    // The main window with the script validated and built, and the simulator made for it; its
    // runs are seeded and its messages recorded.
    TfrmSimulator& MakeSimulator() {
        TfrmMain& window = StartWindow();
        Simulator = std::make_unique<TfrmSimulator>(&window);
        window.SetSimulatorWindow(Simulator.get());
        window.ScriptFiles().OpenScriptFile(WriteScript("tagged.tvm", TaggedDeck));
        window.actValidateExecute();
        window.actBuildExecute();
        EXPECT_TRUE(window.CurrentDeck()->Document().Built);
        Simulator->SetSeed(42);
        Simulator->SetMessageHandler([this](const QString& text) { Messages.append(text); });
        return *Simulator;
    }

    template <typename T>
    T* Control(const char* name) const {
        return Simulator->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TfrmSimulator> Simulator;
    QStringList Messages;
};

}  // namespace tavomir
