// TMainSectionsHost: the sections window's view of the main window.
#include "ui/TMainSectionsHost.h"

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/TScriptEditor.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmMain.h"

namespace tavomir {

QStringList TMainSectionsHost::ScriptLines() const { return EditorLines(*FMain.CurrentEditor()); }

void TMainSectionsHost::ReplaceScriptLine(int index, const QString& text) {
    ReplaceEditorLine(*FMain.CurrentEditor(), index, text);
    FMain.CurrentDeck()->SetModified(true);
}

TCommentStyle TMainSectionsHost::CommentStyle() const { return FMain.Module().Comments(); }

void TMainSectionsHost::SetSectionCycle(int repetition) { FMain.RunFlags().SetSectionLoop(repetition); }

// Validate may build already (an INPUT dialog asks for it); otherwise a valid deck is built.
void TMainSectionsHost::ValidateAndBuild() {
    FMain.actValidateExecute();
    const TDeck& deck = *FMain.CurrentDeck();
    if (deck.Document().Valid && !deck.Document().Built) FMain.actBuildExecute();
}

void TMainSectionsHost::ClearSavedFiles() { FMain.Progress().ClearSavedFiles(); }

QStringList TMainSectionsHost::SavedFiles() const { return FMain.Progress().SavedFiles(); }

void TMainSectionsHost::SetCycleBuildRunning(bool running) { FMain.CurrentDeck()->Flow().CycleBuildRunning = running; }

QString TMainSectionsHost::ScriptFileName() const { return FMain.CurrentDeck()->Document().FileName; }

QString TMainSectionsHost::WorkFolder() const { return FMain.CurrentDeck()->Document().WorkFolder; }

void TMainSectionsHost::ShowMessage(const QString& text) { FMain.User().ShowMessage(text); }

void TMainSectionsHost::MoveCaretToLine(int lineIndex) {
    FMain.EditorView().SetCurrentEditorCaretLine(lineIndex + 1);
    FMain.EditorView().FocusCurrentEditor();
}

int TMainSectionsHost::CaretLine() const { return EditorCaret(*FMain.CurrentEditor()).Line; }

void TMainSectionsHost::Validate() { FMain.actValidateExecute(); }

void TMainSectionsHost::Build() { FMain.actBuildExecute(); }

}  // namespace tavomir
