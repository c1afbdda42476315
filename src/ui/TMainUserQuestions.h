// TMainUserQuestions: the main window's questions and messages for the user and its INPUT dialog;
// a hidden window (batch mode) asks nobody and takes the batch answer.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmMain;

class TMainUserQuestions : public IUserQuestions {
public:
    explicit TMainUserQuestions(TfrmMain& window) : FWindow(window) {}

    bool AskYesNo(const QString& question, bool batchAnswer) override;
    TAnswer AskYesNoCancel(const QString& question, TAnswer batchAnswer) override;
    // A hidden window has nobody to read a box: the text goes to the log.
    void ShowMessage(const QString& text) override;
    // Shown while the window is, with the live preview through "Build card".
    TInputAnswers ShowInputDialog(TDeck& deck, const std::vector<TInputRow>& rows, const QString& iniFile) override;

private:
    TfrmMain& FWindow;
};

}  // namespace tavomir
