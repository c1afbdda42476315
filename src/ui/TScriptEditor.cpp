// The script editor of one tab.
#include "ui/TScriptEditor.h"

#include <QFont>
#include <QFontDatabase>

#include "ui/LineColors.h"
#include "ui/TScriptLexer.h"

namespace tavomir {

// Sets up one tab's Scintilla editor, gives it its text, colours and tabs, and runs the comment
// commands on it. The colours arrive as packed numbers and pass through PackedColor on their way
// to the lexer, the caret line, the margins and the braces. The three comment commands differ just
// in the function they hand to ChangeSelection, which picks the text, replaces it and places the
// caret or selection.
QColor PackedColor(std::uint32_t packed) {
    // The packed value 0x336699 gives red 0x99 (153), green 0x66 (102) and blue 0x33 (51); bits
    // above the lowest 24 are ignored.
    return QColor(int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF));
}

TScriptEditor::TScriptEditor(QWidget* parent) : QsciScintilla(parent), FLexer(new TScriptLexer(this)) {
    setUtf8(true);
    setLexer(FLexer);
    setMarginLineNumbers(0, true);
    setMarginWidth(0, QStringLiteral("00000"));
    setCaretLineVisible(true);
    setBraceMatching(QsciScintilla::SloppyBraceMatch);
    setEolMode(QsciScintilla::EolUnix);
    for (int bookmark = 0; bookmark < BookmarkCount; ++bookmark) markerDefine(QsciScintilla::Bookmark, bookmark);
}

// A file with CR LF line ends keeps them for the lines typed later.
void TScriptEditor::SetScriptText(const TScriptText& script) {
    setText(script.Text);
    // A single CR LF anywhere is enough to choose Windows line ends. The mode applies to lines
    // typed later and converts nothing in the text.
    setEolMode(script.Text.contains(QStringLiteral("\r\n")) ? QsciScintilla::EolWindows : QsciScintilla::EolUnix);
    FEncoding = script.Encoding;
    // Emptied after setText, since otherwise an undo would bring back the previous script.
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setModified(false);
}

void TScriptEditor::ApplyColors(const TEditorColors& colors, int fontSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(fontSize > 0 ? fontSize : 10);
    FLexer->setDefaultFont(font);
    FLexer->setFont(font);
    FLexer->setDefaultPaper(PackedColor(colors.Back));
    FLexer->setPaper(PackedColor(colors.Back));
    FLexer->setDefaultColor(PackedColor(colors.Front));
    FLexer->setColor(PackedColor(colors.Front), TScriptLexer::StyleDefault);
    FLexer->setColor(PackedColor(colors.Keyword), TScriptLexer::StyleKeyword);
    FLexer->setColor(PackedColor(colors.Number), TScriptLexer::StyleNumber);
    FLexer->setColor(PackedColor(colors.Comment), TScriptLexer::StyleComment);
    FLexer->setColor(PackedColor(colors.Text), TScriptLexer::StyleText);
    FLexer->setColor(PackedColor(colors.Front), TScriptLexer::StyleSymbol);
    setCaretLineBackgroundColor(PackedColor(colors.High));
    setCaretForegroundColor(PackedColor(colors.Front));
    setMarginsForegroundColor(PackedColor(colors.GutterText));
    setMarginsBackgroundColor(PackedColor(colors.GutterStart));
    setMatchedBraceForegroundColor(PackedColor(ColorOrFallback(colors.BracketFront, colors.Front)));
    setMatchedBraceBackgroundColor(PackedColor(ColorOrFallback(colors.BracketBack, colors.Back)));
    setMarginsFont(font);
}

void TScriptEditor::ApplyTabs(bool tabKeyInsertsTab, int tabWidth) {
    setTabWidth(tabWidth > 0 ? tabWidth : 4);
    setIndentationsUseTabs(tabKeyInsertsTab);
}

void TScriptEditor::SetCommentStyle(int style) { FLexer->SetCommentStyle(style); }

void TScriptEditor::AddComments(const TCommentMarks& marks) { ChangeSelection(&AddCommentMarks, marks); }

void TScriptEditor::RemoveComments(const TCommentMarks& marks) { ChangeSelection(&RemoveCommentMarks, marks); }

void TScriptEditor::ToggleComments(const TCommentMarks& marks) { ChangeSelection(&ToggleCommentMarks, marks); }

void TScriptEditor::SelectCaretLineStart() {
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    // The line's text includes its line end, which is cut off so that the selection doesn't run
    // into the next line.
    QString lineText = text(line);
    while (lineText.endsWith(u'\n') || lineText.endsWith(u'\r')) lineText.chop(1);
    setSelection(line, 0, line, static_cast<int>(lineText.size()));
}

// The changed text replaces the selection as one undo step and is selected again.
void TScriptEditor::ChangeSelection(TCommentCommand command, const TCommentMarks& marks) {
    // Noted before SelectCaretLineStart, which makes a selection itself.
    const bool caretLineOnly = !hasSelectedText();
    if (caretLineOnly) SelectCaretLineStart();
    const TCommentEdit edit = command(selectedText(), marks);
    if (!edit.Changed) return;
    // Taken before the replacement, which leaves the caret behind the new text. With a start at 20
    // and 6 new bytes, the end is 26 and 20 to 26 is selected; a command on the caret line puts
    // the caret back at the line's start instead.
    const long start = SendScintilla(SCI_GETSELECTIONSTART);
    beginUndoAction();
    replaceSelectedText(edit.Text);
    endUndoAction();
    const long end = SendScintilla(SCI_GETCURRENTPOS);
    if (caretLineOnly) SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(start));
    else SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), end);
}

}  // namespace tavomir
