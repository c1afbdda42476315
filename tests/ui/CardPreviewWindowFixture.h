// The fixture of the card preview and canvas view tests: a main window with a script opened,
// and the windows of its current deck.
#pragma once

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/TDeckWindows.h"
#include "ui/TfrmCanvas.h"
#include "ui/TfrmReport.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

class CardPreviewWindowTest : public MainWindowTest {
protected:
    TfrmMain& OpenedWindow(const QByteArray& script = FirstDeck) {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript("preview.tvm", script));
        return window;
    }
    TfrmMain& BuiltWindow(const QByteArray& script = FirstDeck) {
        TfrmMain& window = OpenedWindow(script);
        window.actValidateExecute();
        window.actBuildExecute();
        EXPECT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
        return window;
    }
    static TDeckWindows& WindowsOf(TfrmMain& window) {
        return *dynamic_cast<TDeckWindows*>(window.CurrentDeck()->Windows());
    }
    static TfrmReport& PreviewOf(TfrmMain& window) { return *WindowsOf(window).Preview(); }
    static TfrmCanvas& CanvasOf(TfrmMain& window) { return *WindowsOf(window).CanvasView(); }
    static int CurrentCard(TfrmMain& window) { return window.CurrentDeck()->CardStore().GetCurrentCardNum(); }
};

// A file dialog that remembers the name it offered and chooses another.
class TOfferedNameDialogs : public ISharedDialogs {
public:
    QString Choice;
    TFileDialogState Offered;
    bool ExecuteFileDialog(TFileDialogKind, TFileDialogState& state) override {
        Offered = state;
        if (Choice.isEmpty()) return false;
        state.FileName = Choice;
        return true;
    }
    std::optional<QString> PickColor(const QString&, const TDeck*) override { return std::nullopt; }
};

}  // namespace tavomir
