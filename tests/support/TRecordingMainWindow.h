// A main window for tests: it notes every call that would change the window, as a short text,
// and answers questions from a queue the test fills.
#pragma once

#include <QList>
#include <QStringList>

#include <deque>
#include <set>

#include "deck/host/THeadlessMainWindow.h"

namespace tavomir {

class TRecordingMainWindow : public THeadlessMainWindow, public IHintPanel {
public:
    // Each call as "Name(argument, ...)", in order; a deck argument is written as "deck".
    QStringList Calls;
    // The texts of questions and messages, in order.
    QStringList Questions;
    QStringList Messages;
    // Answers for the next questions; when empty, the caller's batch answer is taken.
    std::deque<TAnswer> Answers;
    // Hints that count as pending; the decks whose actions were updated.
    std::set<int> PendingHints;
    QList<const TDeck*> UpdatedDecks;
    int PanelWidth = 0;
    int WindowHeight = 0;
    int ProcessedMessages = 0;  // how often the user interface was let to process its messages

    void UpdateDeckActions(const TDeck& deck) override;
    void SetStatusPanel(int panel, const QString& text) override;
    void SetTabCaption(const TDeck& deck, const QString& caption) override;
    void SetWindowButtonDown(TDeckWindow window, bool down) override;
    int CardPanelWidth() const override { return PanelWidth; }
    void SetCardPanelHeight(int height) override;
    int MainWindowHeight() const override { return WindowHeight; }
    void ApplyEditorAppearance(const TDeck& deck, const TEditorAppearance& appearance) override;
    // The editor text is the current one: a selection made through SelectEditorText is replaced
    // by the inserted text; without one the text goes in at the end.
    void InsertText(const TDeck& deck, const QString& text) override;
    void SelectEditorText(const TDeck& deck, int start, int length) override;
    void SetRangeStart(const QString& text) override;
    void SetRangeEnd(const QString& text) override;
    void RebindPreview() override;
    void ShowZipProgress(bool shown) override;
    bool IsHintPending(int hintNumber) const override { return PendingHints.count(hintNumber) > 0; }
    void ShowHintPanel(int hintNumber) override;
    void SetBuildBusy(bool busy, bool cancellable) override;
    void EnableLiveControls(bool enabled) override;
    void SetProgress(TProgressBar bar, int position, int maximum) override;
    void ShowProgress(TProgressBar bar, bool shown) override;
    void ProcessMessages() override { ++ProcessedMessages; }
    bool AskYesNo(const QString& question, bool batchAnswer) override;
    TAnswer AskYesNoCancel(const QString& question, TAnswer batchAnswer) override;
    void ShowMessage(const QString& text) override;
    void AddSavedFile(const QString& fileName) override;
    void SetLabelErrorActionEnabled(bool enabled) override;
    void SaveOpenLinkEditors(TDeck& deck) override;
    void FocusCurrentEditor() override;
    void SetCurrentEditorCaretLine(int lineNumber) override;
    void ClearBookmarks() override;
    // Notes the rows and gives the next queued answers; without one, nobody answers.
    TInputAnswers ShowInputDialog(TDeck& deck, const std::vector<TInputRow>& rows, const QString& iniFile) override;
    std::deque<TInputAnswers> InputAnswers;
    std::vector<TInputRow> InputRows;  // the rows of the last dialog

private:
    int FSelectionStart = -1;
    int FSelectionLength = 0;

    void Note(const char* name, const QStringList& arguments = {});
    TAnswer NextAnswer(TAnswer batchAnswer);
};

}  // namespace tavomir
