// The script editor seen as lines: reading them, putting changed lines back as one undo step,
// and its selection as line and column points, whatever line ends the editor writes.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/LineMoves.h"

class QsciScintilla;

namespace tavomir {

// The editor's lines without their line ends; an empty editor has one empty line.
QStringList EditorLines(const QsciScintilla& editor);
// One line of the editor without its line end.
QString EditorLine(const QsciScintilla& editor, int lineIndex);
// Replaces one line's text (not its line end) as one undo step.
void ReplaceEditorLine(QsciScintilla& editor, int lineIndex, const QString& text);
// The line end the editor writes ("\r\n", "\n" or "\r").
QString EditorLineBreak(const QsciScintilla& editor);
// The text with each "\n" written as the editor's line end.
QString WithEditorLineBreaks(const QsciScintilla& editor, QString text);

// Replaces the lines that differ between before (the editor's lines) and after, as one undo
// step; the lines around them, and their bookmarks, stay untouched.
void ReplaceEditorLines(QsciScintilla& editor, const QStringList& before, const QStringList& after);

// The selection's anchor and caret (the same point when nothing is selected), and setting them.
TTextPoint EditorAnchor(const QsciScintilla& editor);
TTextPoint EditorCaret(const QsciScintilla& editor);
// The first of the anchor and the caret.
TTextPoint EditorSelectionStart(const QsciScintilla& editor);
void SelectEditorRange(QsciScintilla& editor, const TTextPoint& anchor, const TTextPoint& caret);

}  // namespace tavomir
