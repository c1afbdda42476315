// ILinkEditorHost: what a linked-data editor asks of the main window: its run actions, the
// validation and build of the automatic build, the build range, the deck's modified flag and
// the RTF editor of the settings.
#pragma once

#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace tavomir {

class ILinkEditorHost {
public:
    virtual ~ILinkEditorHost() = default;

    // "Validate+Build", "Validate" and "Build deck", shown on the editor's left.
    virtual QList<QAction*> RunActions() const = 0;
    virtual void ValidateDeck() = 0;
    virtual void BuildDeck() = 0;
    // The card store moves to the card, which becomes the whole build range.
    virtual void SetRangeToCard(int cardNumber) = 0;
    // An edit in the editor is an edit of the deck.
    virtual void MarkDeckModified() = 0;
    virtual QString RtfEditorPath() const = 0;
    // The program's window, minimized while the RTF editor runs; may be null.
    virtual QWidget* ProgramWindow() const = 0;
};

}  // namespace tavomir
