// A main window for tests: it notes every call that would change the window.
#include "support/TRecordingMainWindow.h"

namespace tavomir {

namespace {

// Formats calls on the window as plain text in Calls, so that a test can compare what happened and
// in which order. The overrides pass their arguments through small naming helpers to Note; some
// first hand the call to THeadlessMainWindow, so that the base class also handles it. Questions
// take their replies from one shared queue, input dialogs from another, and both fall back to a
// default when the queue is empty. SelectEditorText and InsertText work as a pair through a
// remembered selection, which changes the editor text of the base class.
QString Flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

QString WindowName(TDeckWindow window) {
    switch (window) {
    case TDeckWindow::Preview: return QStringLiteral("Preview");
    case TDeckWindow::CanvasView: return QStringLiteral("CanvasView");
    case TDeckWindow::Log: return QStringLiteral("Log");
    }
    // Reached by a value without a case above; its note then has an empty first argument, as in
    // "SetWindowButtonDown(, true)".
    return {};
}

// Whatever is not Card is written as Inner, so a further bar would need its own branch to be told
// apart.
QString BarName(TProgressBar bar) { return bar == TProgressBar::Card ? QStringLiteral("Card") : QStringLiteral("Inner"); }

// Stands for whichever deck was passed, so entries in Calls don't tell two decks apart.
const QString DeckArgument = QStringLiteral("deck");

}  // namespace

// Arguments are joined without quoting: {"2", "ready"} gives "SetStatusPanel(2, ready)", and a
// text that itself holds ", " reads like two arguments. An empty list still leaves the
// parentheses, as in "RebindPreview()".
void TRecordingMainWindow::Note(const char* name, const QStringList& arguments) {
    Calls.append(QLatin1String(name) + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

// Both kinds of question use up the same queue, so a test must fill it in the order in which the
// questions come.
TAnswer TRecordingMainWindow::NextAnswer(TAnswer batchAnswer) {
    if (Answers.empty()) return batchAnswer;
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void TRecordingMainWindow::UpdateDeckActions(const TDeck& deck) {
    // Keeps the address only, which tells decks apart but doesn't keep them alive.
    UpdatedDecks.append(&deck);
    Note("UpdateDeckActions", {DeckArgument});
}

void TRecordingMainWindow::SetStatusPanel(int panel, const QString& text) {
    Note("SetStatusPanel", {QString::number(panel), text});
}

void TRecordingMainWindow::SetTabCaption(const TDeck&, const QString& caption) {
    Note("SetTabCaption", {DeckArgument, caption});
}

void TRecordingMainWindow::SetWindowButtonDown(TDeckWindow window, bool down) {
    // The qualified name is needed: a plain call would come back to this override and never end.
    THeadlessMainWindow::SetWindowButtonDown(window, down);
    Note("SetWindowButtonDown", {WindowName(window), Flag(down)});
}

void TRecordingMainWindow::SetCardPanelHeight(int height) { Note("SetCardPanelHeight", {QString::number(height)}); }

void TRecordingMainWindow::ApplyEditorAppearance(const TDeck&, const TEditorAppearance& appearance) {
    // Only the font size is noted; a change in another part of the appearance leaves the entry the
    // same.
    Note("ApplyEditorAppearance", {DeckArgument, QString::number(appearance.FontSize)});
}

void TRecordingMainWindow::InsertText(const TDeck&, const QString& text) {
    Note("InsertText", {DeckArgument, text});
    QString editorText = CurrentEditorText();
    // With "abcd" and a selection of start 1 and length 2, inserting "X" gives "aXd"; inserting
    // "Y" next finds no selection and gives "aXdY".
    if (FSelectionStart < 0) FSelectionStart = static_cast<int>(editorText.size());
    editorText.replace(FSelectionStart, FSelectionLength, text);
    SetCurrentEditorText(editorText);
    // A selection serves one insertion, since its offsets no longer fit the changed text.
    FSelectionStart = -1;
    FSelectionLength = 0;
}

void TRecordingMainWindow::SelectEditorText(const TDeck&, int start, int length) {
    Note("SelectEditorText", {DeckArgument, QString::number(start), QString::number(length)});
    FSelectionStart = start;
    FSelectionLength = length;
}

void TRecordingMainWindow::SetRangeStart(const QString& text) {
    THeadlessMainWindow::SetRangeStart(text);
    Note("SetRangeStart", {text});
}

void TRecordingMainWindow::SetRangeEnd(const QString& text) {
    THeadlessMainWindow::SetRangeEnd(text);
    Note("SetRangeEnd", {text});
}

void TRecordingMainWindow::RebindPreview() { Note("RebindPreview"); }

void TRecordingMainWindow::ShowZipProgress(bool shown) { Note("ShowZipProgress", {Flag(shown)}); }

void TRecordingMainWindow::ShowHintPanel(int hintNumber) { Note("ShowHintPanel", {QString::number(hintNumber)}); }

void TRecordingMainWindow::SetBuildBusy(bool busy, bool cancellable) {
    Note("SetBuildBusy", {Flag(busy), Flag(cancellable)});
}

void TRecordingMainWindow::EnableLiveControls(bool enabled) { Note("EnableLiveControls", {Flag(enabled)}); }

void TRecordingMainWindow::SetProgress(TProgressBar bar, int position, int maximum) {
    Note("SetProgress", {BarName(bar), QString::number(position), QString::number(maximum)});
}

void TRecordingMainWindow::ShowProgress(TProgressBar bar, bool shown) { Note("ShowProgress", {BarName(bar), Flag(shown)}); }

bool TRecordingMainWindow::AskYesNo(const QString& question, bool batchAnswer) {
    Questions.append(question);
    Note("AskYesNo", {question});
    // Only a queued Yes counts as true; any other queued answer gives false, even when batchAnswer
    // is true.
    return NextAnswer(batchAnswer ? TAnswer::Yes : TAnswer::No) == TAnswer::Yes;
}

TAnswer TRecordingMainWindow::AskYesNoCancel(const QString& question, TAnswer batchAnswer) {
    Questions.append(question);
    Note("AskYesNoCancel", {question});
    return NextAnswer(batchAnswer);
}

void TRecordingMainWindow::ShowMessage(const QString& text) {
    Messages.append(text);
    Note("ShowMessage", {text});
}

void TRecordingMainWindow::AddSavedFile(const QString& fileName) {
    THeadlessMainWindow::AddSavedFile(fileName);
    Note("AddSavedFile", {fileName});
}

void TRecordingMainWindow::SetLabelErrorActionEnabled(bool enabled) {
    THeadlessMainWindow::SetLabelErrorActionEnabled(enabled);
    Note("SetLabelErrorActionEnabled", {Flag(enabled)});
}

void TRecordingMainWindow::SaveOpenLinkEditors(TDeck&) { Note("SaveOpenLinkEditors", {DeckArgument}); }

void TRecordingMainWindow::ClearBookmarks() {
    THeadlessMainWindow::ClearBookmarks();
    Note("ClearBookmarks");
}

void TRecordingMainWindow::FocusCurrentEditor() { Note("FocusCurrentEditor"); }

TInputAnswers TRecordingMainWindow::ShowInputDialog(TDeck&, const std::vector<TInputRow>& rows,
                                                  const QString& iniFile) {
    Note("ShowInputDialog", {QString::number(rows.size()), iniFile});
    // Copied before the queue is checked, so a test can read the rows of an unanswered dialog too;
    // the note holds just their number.
    InputRows = rows;
    if (InputAnswers.empty()) return {};
    TInputAnswers answers = InputAnswers.front();
    InputAnswers.pop_front();
    return answers;
}

void TRecordingMainWindow::SetCurrentEditorCaretLine(int lineNumber) {
    THeadlessMainWindow::SetCurrentEditorCaretLine(lineNumber);
    Note("SetCurrentEditorCaretLine", {QString::number(lineNumber)});
}

}  // namespace tavomir
