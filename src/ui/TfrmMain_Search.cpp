// TfrmMain: the search in the current script, which the search bar and the to-do list use.
#include <QLabel>

#include "ui/EditorLines.h"
#include "ui/EditorSearch.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

TTextPoint SelectionStartOf(const TScriptEditor& editor) {
    const TTextPoint anchor = EditorAnchor(editor);
    const TTextPoint caret = EditorCaret(editor);
    const bool anchorFirst = anchor.Line < caret.Line || (anchor.Line == caret.Line && anchor.Column < caret.Column);
    return anchorFirst ? anchor : caret;
}

}  // namespace

bool TfrmMain::SearchForward(const QString& upperText, bool report) {
    return SearchInEditor(upperText, report, false);
}

bool TfrmMain::SearchBackward(const QString& upperText, bool report) {
    return SearchInEditor(upperText, report, true);
}

// The occurrence is selected; when there is none the selection collapses at its start.
bool TfrmMain::SearchInEditor(const QString& upperText, bool report, bool backwards) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || upperText.isEmpty()) return true;
    const QStringList lines = EditorLines(*editor);
    const QString text = lines.join(u'\n');
    const TTextPoint selectionStart = SelectionStartOf(*editor);
    const int from = TextOffsetOfPoint(lines, selectionStart);
    const TSearchHit hit = backwards ? SearchTextBackward(text, upperText, from) : SearchTextForward(text, upperText, from);
    if (report && labSearch != nullptr) labSearch->setText(SearchStatusText(hit.Status));
    if (hit.Start < 0) {
        SelectEditorRange(*editor, selectionStart, selectionStart);
        return false;
    }
    const TTextPoint start = TextPointOfOffset(lines, hit.Start);
    SelectEditorRange(*editor, start, TextPointOfOffset(lines, hit.Start + static_cast<int>(upperText.size())));
    editor->ensureLineVisible(start.Line);
    return true;
}

}  // namespace tavomir
