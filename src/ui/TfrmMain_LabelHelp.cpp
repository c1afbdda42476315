// TfrmMain: the search of the label dialog's middle button.
#include "ui/TfrmMain.h"

#include "ui/EditorLines.h"
#include "ui/LabelDialogRules.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

// No status text and no change of focus: the label dialog stays in front while the editor shows
// where the name is used.
void TfrmMain::FindTextInEditor(const QString& text) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    const TTextPoint selectionStart = EditorSelectionStart(*editor);
    const std::optional<TTextSpan> found = FindNextOccurrence(EditorLines(*editor), text, selectionStart);
    if (!found) return SelectEditorRange(*editor, selectionStart, selectionStart);
    SelectEditorRange(*editor, found->Start, found->End);
    editor->ensureLineVisible(found->Start.Line);
}

}  // namespace tavomir
