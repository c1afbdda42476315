// The script editor seen as lines.
#include "ui/EditorLines.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace tavomir {

namespace {

// Translates between a QScintilla editor and plain lines and points. Reading strips the line ends,
// whichever kind they are, and writing puts the editor's own kind back. Changes go through the
// selection: a range is selected and its text replaced inside an undo action, so a caller that
// wants to keep the user's selection has to read the anchor and the caret first and set them again
// afterwards.
TTextPoint PointOfPosition(const QsciScintilla& editor, long position) {
    int line = 0;
    int index = 0;
    editor.lineIndexFromPosition(static_cast<int>(position), &line, &index);
    return {line, index};
}

int LineLength(const QsciScintilla& editor, int line) { return static_cast<int>(EditorLine(editor, line).size()); }

}  // namespace

QStringList EditorLines(const QsciScintilla& editor) {
    QString text = editor.text();
    // The pair goes first; a lone "\r" replaced before it would turn each "\r\n" into two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.split(u'\n');
}

QString EditorLine(const QsciScintilla& editor, int lineIndex) {
    QString line = editor.text(lineIndex);
    while (line.endsWith(u'\n') || line.endsWith(u'\r')) line.chop(1);
    return line;
}

void ReplaceEditorLine(QsciScintilla& editor, int lineIndex, const QString& text) {
    editor.setSelection(lineIndex, 0, lineIndex, LineLength(editor, lineIndex));
    editor.beginUndoAction();
    editor.replaceSelectedText(text);
    editor.endUndoAction();
}

QString EditorLineBreak(const QsciScintilla& editor) {
    switch (editor.eolMode()) {
    case QsciScintilla::EolWindows: return QStringLiteral("\r\n");
    case QsciScintilla::EolMac: return QStringLiteral("\r");
    default: return QStringLiteral("\n");
    }
}

QString WithEditorLineBreaks(const QsciScintilla& editor, QString text) {
    const QString lineBreak = EditorLineBreak(editor);
    if (lineBreak != QStringLiteral("\n")) text.replace(u'\n', lineBreak);
    return text;
}

// before [same | changed | same], after [same | replacement | same]: the changed lines go from
// the start of their first line; when they reach the end of the text, from the end of the line
// before them, so that no line end is left over.
void ReplaceEditorLines(QsciScintilla& editor, const QStringList& before, const QStringList& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    // The limit keeps head and tail from claiming the same line: from [a, a] to [a] the head takes
    // the one line of after, and the tail must stay 0.
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    const int firstChanged = static_cast<int>(head);
    const int pastChanged = static_cast<int>(before.size() - tail);
    // Equal sizes are needed for "no change", because with lines only inserted firstChanged and
    // pastChanged are equal too.
    if (firstChanged == pastChanged && before.size() == after.size()) return;
    const QStringList replacement = after.mid(head, after.size() - tail - head);
    const QString lineBreak = EditorLineBreak(editor);
    int fromLine = firstChanged;
    int fromIndex = 0;
    int toLine = pastChanged;
    int toIndex = 0;
    QString text = replacement.join(lineBreak);
    // Unchanged lines follow, so the selection ends at the start of the next one and takes in the
    // last changed line's break. The replacement brings its own: [a, b, c] to [a, x, c] selects
    // "b" with its break and writes "x" with one.
    if (pastChanged < before.size()) {
        if (!replacement.isEmpty()) text += lineBreak;
    } else {
        toLine = pastChanged - 1;
        toIndex = LineLength(editor, toLine);
        if (firstChanged > 0) {
            fromLine = firstChanged - 1;
            fromIndex = LineLength(editor, fromLine);
            // The selection starts at the end of the line before, so the break comes in front.
            // From [a] to [a, b] a break and "b" are inserted behind "a"; from [a, b] to [a] the
            // break and "b" are selected and replaced by nothing.
            text = replacement.isEmpty() ? QString() : lineBreak + text;
        }
        if (firstChanged == pastChanged) {  // lines only added at the end
            toLine = fromLine;
            toIndex = fromIndex;
        }
    }
    editor.beginUndoAction();
    editor.setSelection(fromLine, fromIndex, toLine, toIndex);
    editor.replaceSelectedText(text);
    editor.endUndoAction();
}

TTextPoint EditorAnchor(const QsciScintilla& editor) {
    return PointOfPosition(editor, editor.SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
}

TTextPoint EditorCaret(const QsciScintilla& editor) {
    return PointOfPosition(editor, editor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS));
}

TTextPoint EditorSelectionStart(const QsciScintilla& editor) {
    const TTextPoint anchor = EditorAnchor(editor);
    const TTextPoint caret = EditorCaret(editor);
    // The column decides only when both points are on the same line.
    const bool anchorFirst = anchor.Line < caret.Line || (anchor.Line == caret.Line && anchor.Column < caret.Column);
    return anchorFirst ? anchor : caret;
}

void SelectEditorRange(QsciScintilla& editor, const TTextPoint& anchor, const TTextPoint& caret) {
    // The caret goes second, where setSelection leaves the cursor, so a selection made backwards
    // stays backwards.
    if (anchor == caret) editor.setCursorPosition(caret.Line, caret.Column);
    else editor.setSelection(anchor.Line, anchor.Column, caret.Line, caret.Column);
}

}  // namespace tavomir

