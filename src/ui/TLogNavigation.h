// TLogNavigation: from a line of the log to the script line and value it names ("12: File not
// found <pic.png>"), by a double click on the log or by the "Label error" command and its button
// above the log.
#pragma once

#include <QObject>

class QPushButton;
class QWidget;

namespace tavomir {

class TLogMemo;
class TfrmMain;

class TLogNavigation : public QObject {
public:
    TLogNavigation(TfrmMain& window, TLogMemo& log);

    // The row above the log; its button follows the action made with the other actions.
    QWidget* CreateButtonRow(QWidget* parent);
    // "Label error" waits for a validation that fails.
    void CreateActions();
    void SetLabelErrorEnabled(bool enabled);
    // Log line i (0-based) leads to the script line it names and selects the value between "<"
    // and ">" there; false when it names no line or the value is not found.
    bool GotoLogLine(int logLine);
    void actSearch_labellErrExecute();

private:
    void meLogDblClick();

    TfrmMain& FWindow;
    TLogMemo& meLog;
    QPushButton* btnSearch_labelErr = nullptr;
};

}  // namespace tavomir
