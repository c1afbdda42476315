// TMainEditorView: the editors' texts, caret and bookmarks as the core changes them.
#include "ui/TMainEditorView.h"

#include <algorithm>
#include <utility>

#include "deck/TDeck.h"
#include "ui/TInsertCommands.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// The 0-based line and column of a position of the editor's text, so that the selection does not
// depend on how the editor stores its line breaks.
std::pair<int, int> LineAndColumnAt(const QString& text, int position) {
    const QStringView before = QStringView(text).left(std::clamp(position, 0, static_cast<int>(text.size())));
    // On the first line no break is found, and -1 + 1 gives 0, so the column equals the position.
    const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
    return {static_cast<int>(before.count(u'\n')), static_cast<int>(before.size() - lineStart)};
}

}  // namespace

void TMainEditorView::ApplyEditorAppearance(const TDeck& deck, const TEditorAppearance& appearance) {
    // The cast is unchecked, so the deck's editor has to be a TScriptEditor; a null one stays null
    // and is caught below.
    auto* editor = static_cast<TScriptEditor*>(deck.Editor());
    if (editor == nullptr) return;
    // Starts from a copy of the window's colours, because the appearance has no value for some of
    // them, such as the structure, error and bracket colours. The settings themselves stay
    // unchanged.
    TEditorColors colors = FWindow.Settings().Colors;
    colors.Front = appearance.FontColor;
    colors.Back = appearance.BackgroundColor;
    colors.High = appearance.ActiveLineColor;
    colors.Text = appearance.StringColor;
    colors.Number = appearance.NumberColor;
    colors.Keyword = appearance.KeywordColor;
    colors.Comment = appearance.CommentColor;
    colors.GutterText = appearance.GutterFontColor;
    colors.GutterStart = appearance.GutterGradientStart;
    colors.GutterEnd = appearance.GutterGradientEnd;
    editor->ApplyColors(colors, appearance.FontSize);
    editor->ApplyTabs(appearance.WantTabs, appearance.TabWidth);
}

void TMainEditorView::InsertText(const TDeck& deck, const QString& text) {
    FWindow.Inserts().InsertText(static_cast<TScriptEditor*>(deck.Editor()), text);
}

void TMainEditorView::SelectEditorText(const TDeck& deck, int start, int length) {
    auto* editor = static_cast<TScriptEditor*>(deck.Editor());
    if (editor == nullptr) return;
    const QString text = editor->text();
    const auto [lineFrom, indexFrom] = LineAndColumnAt(text, start);
    const auto [lineTo, indexTo] = LineAndColumnAt(text, start + length);
    editor->setSelection(lineFrom, indexFrom, lineTo, indexTo);
}

QString TMainEditorView::CurrentEditorText() const { return FWindow.CurrentEditor()->text(); }

void TMainEditorView::FocusCurrentEditor() { FWindow.CurrentEditor()->setFocus(); }

void TMainEditorView::SetCurrentEditorCaretLine(int lineNumber) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    editor->setCursorPosition(std::max(lineNumber - 1, 0), 0);
    editor->ensureLineVisible(std::max(lineNumber - 1, 0));
}

void TMainEditorView::ClearBookmarks() {
    // A bookmark's number is also its marker number. Clearing them one by one leaves markers from
    // BookmarkCount upwards in place.
    for (int number = 0; number < TScriptEditor::BookmarkCount; ++number) FWindow.CurrentEditor()->markerDeleteAll(number);
}

bool TMainEditorView::IsBookmarkSet(int number) const {
    return number >= 0 && number < TScriptEditor::BookmarkCount &&
           FWindow.CurrentEditor()->markerFindNext(0, 1u << number) >= 0;
}

void TMainEditorView::SetBookmark(int number, int lineNumber, int) {
    if (number < 0 || number >= TScriptEditor::BookmarkCount) return;
    TScriptEditor* editor = FWindow.CurrentEditor();
    // Taking the marker off first keeps a bookmark on one line at most, so setting it again moves
    // it.
    editor->markerDeleteAll(number);
    editor->markerAdd(std::max(lineNumber - 1, 0), number);
}

}  // namespace tavomir
