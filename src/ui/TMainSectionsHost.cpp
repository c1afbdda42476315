// TMainSectionsHost: the sections window's view of the main window.
#include "ui/TMainSectionsHost.h"

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "session/TDeckSession.h"
#include "ui/EditorLines.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Lets the sections window read and change the script of the current tab and start its validation
// and builds. Editor, deck and session are fetched anew on each call, so a call acts on the tab
// current at that moment, and there has to be one.
QStringList TMainSectionsHost::ScriptLines() const { return EditorLines(*FMain.CurrentEditor()); }

void TMainSectionsHost::ReplaceScriptLine(int index, const QString& text) {
    ReplaceEditorLine(*FMain.CurrentEditor(), index, text);
    // The deck is marked before the refresh, since UpdateDeckActions reads the deck's state and
    // would otherwise show the one before the change.
    FMain.CurrentDeck()->SetModified(true);
    FMain.Controls().UpdateDeckActions(*FMain.CurrentDeck());
}

TCommentStyle TMainSectionsHost::CommentStyle() const { return FMain.Module().Comments(); }

void TMainSectionsHost::CycleBuild(TSectionList& sections, TSectionCycleOptions options) {
    // The session gets this host as well, so it can reach the script's lines while the cycle runs.
    const TSessionCycle cycle = FMain.CurrentSession().RunSectionCycle(sections, *this, options);
    for (const QString& message : cycle.Messages) FMain.User().ShowMessage(message);
}

void TMainSectionsHost::MoveCaretToLine(int lineIndex) {
    // The index counts from 0 but the editor view expects lines from 1, so index 4 is passed as 5.
    FMain.EditorView().SetCurrentEditorCaretLine(lineIndex + 1);
    FMain.EditorView().FocusCurrentEditor();
}

int TMainSectionsHost::CaretLine() const { return EditorCaret(*FMain.CurrentEditor()).Line; }

void TMainSectionsHost::Validate() { FMain.actValidateExecute(); }

void TMainSectionsHost::Build() { FMain.actBuildExecute(); }

}  // namespace tavomir
