// TfrmMain: files dropped on the window or on an editor: linked data gets a LINK line and may be
// laid out, a picture an IMAGE line, a folder a new deck showing its files, a script opens.
#include "ui/TfrmMain.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/AutomaticLayout.h"
#include "ui/EditorLines.h"
#include "ui/TMainUserQuestions.h"
#include "ui/ScriptGenerators.h"
#include "ui/TEventHook.h"
#include "ui/TScriptEditor.h"
#include "ui/TInsertCommands.h"
#include "visual/TNewDeckScript.h"

namespace tavomir {

namespace {

// The local files a drag carries; empty for text and for addresses.
QStringList DroppedFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

// The lines the new-deck wizard writes when confirmed as it opens, without a template.
QStringList WizardDefaultLines(const QString& visualOptions, IUserQuestions& user) {
    TNewDeckInputs inputs = TNewDeckInputs::FromSettings();
    const QStringList messages = TNewDeckScript::ValidateInputs(inputs);
    for (const QString& message : messages) user.ShowMessage(message);
    if (!messages.isEmpty()) return {};
    return TNewDeckScript::BuildScript(inputs, visualOptions);
}

}  // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    WMDropFiles(files);
}

void TfrmMain::WatchDroppedFiles(TScriptEditor& editor) {
    TEventHook::Install(*editor.viewport(), FEditorViewAlive, [this](QEvent& event) {
        switch (event.type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto& drag = static_cast<QDragMoveEvent&>(event);
            if (DroppedFiles(drag.mimeData()).isEmpty()) return false;
            drag.acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto& drop = static_cast<QDropEvent&>(event);
            const QStringList files = DroppedFiles(drop.mimeData());
            if (files.isEmpty()) return false;
            drop.acceptProposedAction();
            WMDropFiles(files);
            return true;
        }
        default: return false;
        }
    });
}

void TfrmMain::WMDropFiles(const QStringList& files) {
    TScriptEditor* editor = CurrentEditor();
    if (files.isEmpty() || editor == nullptr) return;
    const QString& fileName = files.last();
    switch (DroppedFileKind(fileName)) {
    case TDroppedKind::LinkedData: return DropLinkedData(*editor, fileName);
    case TDroppedKind::Picture:
        FInserts->InsertText(editor, DroppedImageLine(fileName));
        editor->setFocus();
        CurrentDeck()->SetModified(true);
        return;
    case TDroppedKind::Folder: return DropFolder(*editor, fileName);
    case TDroppedKind::Script:
        if (AskSaveChanges(true, true)) OpenScriptFile(fileName);
        return;
    }
}

// The deck counts as modified from the new line on: marked after the build, it would lose the
// cards just built. A build the INPUT dialog asked for has run with the validation already.
void TfrmMain::DropLinkedData(TScriptEditor& editor, const QString& fileName) {
    FInserts->InsertText(&editor, DroppedLinkLine(fileName));
    CurrentDeck()->SetModified(true);
    if (FUser->AskYesNo(QStringLiteral("Do you want to create a layout based on this file?"), false)) {
        RunAutoLayout(false, false, false);
        if (FUser->AskYesNo(QStringLiteral("Do you want to validate and build the deck?"), false)) {
            if (!ValidateCurrentDeck() && IsBuildEnabled()) actBuildExecute();
        }
    }
    editor.setFocus();
}

void TfrmMain::DropFolder(TScriptEditor& editor, const QString& folder) {
    const QStringList lines = WizardDefaultLines(FModule->GetVisualOptions(), *FUser) + DroppedFolderLines(folder);
    const int lastLine = std::max(editor.lines() - 1, 0);
    editor.setCursorPosition(lastLine, editor.text(lastLine).size());
    FInserts->InsertText(&editor, AppendedLinesText(editor.text(), lines, EditorLineBreak(editor)));
    TDeck& deck = *CurrentDeck();
    deck.SetModified(true);
    deck.SetValidAndBuilt(false, false);
}

}  // namespace tavomir
