// TMainEditorView: the script editors of the main window as the core reaches them: a deck's
// colours and tabs, text put in and selected, the current editor's caret and bookmarks.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmMain;

class TMainEditorView : public IEditorView {
public:
    explicit TMainEditorView(TfrmMain& window) : FWindow(window) {}

    void ApplyEditorAppearance(const TDeck& deck, const TEditorAppearance& appearance) override;
    void InsertText(const TDeck& deck, const QString& text) override;
    void SelectEditorText(const TDeck& deck, int start, int length) override;
    QString CurrentEditorText() const override;
    void FocusCurrentEditor() override;
    void SetCurrentEditorCaretLine(int lineNumber) override;
    void ClearBookmarks() override;
    bool IsBookmarkSet(int number) const override;
    void SetBookmark(int number, int lineNumber, int column) override;

private:
    TfrmMain& FWindow;
};

}  // namespace tavomir
