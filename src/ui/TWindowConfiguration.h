// TWindowConfiguration: the configuration dialog ("Config") and what its values change in the
// window at once (the Validate and Build buttons, the side panels, the editors' and the log's
// colours, the buttons' font size), and the editor settings every new editor gets.
#pragma once

#include <QObject>

#include "ui/SetupCommands.h"

class QWidget;

namespace tavomir {

class TLogMemo;
class TScriptEditor;
class TfrmMain;
struct TSetupValues;

class TWindowConfiguration : public QObject {
public:
    TWindowConfiguration(TfrmMain& window, TLogMemo& log);

    void CreateActions();
    // OK gives every value back to its keeper and applies what shows at once.
    void actSetupExecute();
    void ApplyEditorSettings(TScriptEditor& editor) const;
    // The colours and sizes of the settings to every deck's editor and to the log, which shows the
    // editor's text colour on its background.
    void ApplyEditorColors();
    // The designed size 8 leaves the buttons' fonts as they are when the window is made.
    void ApplyButtonFontSize();
    // The designed size 8 gives the buttons back the window's own font.
    void SetButtonFontSize(int size);
    // Every button inside the component, at any depth.
    void SetButtonFontSize(QWidget& component, int size);

private:
    // The shortcut file's writer belongs to the editor's keyboard commands, which hand it in.
    TSetupCommands SetupCommands();
    // A settings file that refused the write is named to the user; the values still apply for
    // this run.
    void ApplySetupValues(const TSetupValues& values);

    TfrmMain& FWindow;
    TLogMemo& meLog;
};

}  // namespace tavomir
