// TMainSectionsHost: the sections window's view of the main window.
#include "ui/TMainSectionsHost.h"

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {

QStringList TMainSectionsHost::ScriptLines() const { return EditorLines(*FMain.CurrentEditor()); }

void TMainSectionsHost::ReplaceScriptLine(int index, const QString& text) {
    ReplaceEditorLine(*FMain.CurrentEditor(), index, text);
    FMain.CurrentDeck()->SetModified(true);
}

TCommentStyle TMainSectionsHost::CommentStyle() const { return FMain.Module().Comments(); }

void TMainSectionsHost::SetSectionCycle(int repetition) { FMain.SetSectionCycle(repetition); }

// Validate may build already (an INPUT dialog asks for it); otherwise a valid deck is built.
void TMainSectionsHost::ValidateAndBuild() {
    FMain.actValidateExecute();
    const TDeck& deck = *FMain.CurrentDeck();
    if (deck.Document().Valid && !deck.Document().Built) FMain.actBuildExecute();
}

void TMainSectionsHost::ClearSavedFiles() { FMain.ClearSavedFiles(); }

QStringList TMainSectionsHost::SavedFiles() const { return FMain.SavedFiles(); }

void TMainSectionsHost::SetCycleBuildRunning(bool running) { FMain.CurrentDeck()->Flow().CycleBuildRunning = running; }

QString TMainSectionsHost::ScriptFileName() const { return FMain.CurrentDeck()->Document().FileName; }

QString TMainSectionsHost::WorkFolder() const { return FMain.CurrentDeck()->Document().WorkFolder; }

void TMainSectionsHost::ShowMessage(const QString& text) { FMain.ShowMessage(text); }

void TMainSectionsHost::MoveCaretToLine(int lineIndex) {
    FMain.SetCurrentEditorCaretLine(lineIndex + 1);
    FMain.FocusCurrentEditor();
}

int TMainSectionsHost::CaretLine() const { return EditorCaret(*FMain.CurrentEditor()).Line; }

void TMainSectionsHost::Validate() { FMain.actValidateExecute(); }

void TMainSectionsHost::Build() { FMain.actBuildExecute(); }

}  // namespace tavomir
