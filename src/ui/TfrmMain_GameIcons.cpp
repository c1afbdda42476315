// TfrmMain: the insert command that shows the game-icon window and writes the icons chosen there.
#include "ui/TfrmMain.h"

#include <QAction>

#include "deck/TDeck.h"
#include "ui/TMainGameIconWindow.h"
#include "ui/TPrivateFonts.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGameIcons.h"

namespace tavomir {

void TfrmMain::CreateGameIconActions() {
    connect(MakeAction(QStringLiteral("actGameIcons"), QStringLiteral("Game icons"), QKeySequence(Qt::CTRL | Qt::Key_F5)),
            &QAction::triggered, this, &TfrmMain::actGameIconsExecute);
}

void TfrmMain::actGameIconsExecute() {
    TScriptEditor* editor = CurrentEditor();
    TfrmGameIcons* icons = FGameIcons->Window();
    if (editor == nullptr || icons == nullptr) return;
    // When the icon font cannot be prepared, the window is not shown and the script stays as it
    // was.
    if (!icons->PrepareIconFont(FFonts->GameIconFontAlias(), true)) return editor->setFocus();
    icons->exec();
    const QString lines = icons->InsertResult();
    // Without a chosen icon the method ends before SetModified, so looking through the window does
    // not mark the deck as changed. Every way out from the font check onwards gives the focus back
    // to the editor.
    if (lines.isEmpty()) return editor->setFocus();
    CurrentDeck()->SetModified(true);
    InsertText(editor, lines);
    editor->setFocus();
}

}  // namespace tavomir
