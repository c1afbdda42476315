// TfrmMain: the script on the clipboard, as it is ("Copy script") and in the forms of the forums,
// the chats and an e-mail to the maker ("Copy to...").
#include "ui/TfrmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QUrl>

#include "deck/TDeck.h"
#include "platform/FileReads.h"
#include "platform/MakerSite.h"
#include "platform/ScriptFileLines.h"
#include "platform/TextLines.h"
#include "ui/CopyFormats.h"
#include "ui/TMainEditorView.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

namespace {

struct TCopyToRow {
    const char* Name;
    const char* Caption;
    void (TfrmMain::*Handler)();
};

const TCopyToRow CopyToRows[] = {
    {"actCopyToBGG", "BGG", &TfrmMain::actCopyToBGGExecute},
    {"actCopyToReddit", "Reddit", &TfrmMain::actCopyToRedditExecute},
    {"actCopyToBGDF", "BGDF", &TfrmMain::actCopyToBGDFExecute},
    {"actCopyToDiscord", "Discord", &TfrmMain::actCopyToDiscordExecute},
    {"actCopyToEmail", "Email", &TfrmMain::actCopyToEmailExecute},
};

// The lines of the expanded script that the last validation wrote; nothing when there is no
// such file.
std::optional<QStringList> ExpandedScriptLines(const TDeck& deck) {
    const QString& fileName = deck.Document().ThreadScriptFile;
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return std::nullopt;
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName);
    if (!bytes) return std::nullopt;
    return ScriptTextLines(*bytes);
}

}  // namespace

void TfrmMain::CreateCopyActions() {
    const auto bind = [this](const char* name, const char* caption, const char* category, void (TfrmMain::*handler)()) {
        QAction* action = MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption));
        action->setProperty("category", QString::fromLatin1(category));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    bind("actCopyAll", "Copy script", "Editing", &TfrmMain::actCopyAllExecute);
    QAction* copyTo = bind("actCopyTo", "Copy to...", "CopyTo", &TfrmMain::actCopyToExecute);
    popCopyTo = new QMenu(this);
    popCopyTo->setObjectName(QStringLiteral("popCopyTo"));
    for (const TCopyToRow& row : CopyToRows) popCopyTo->addAction(bind(row.Name, row.Caption, "CopyTo", row.Handler));
    copyTo->setMenu(popCopyTo);
}

QString TfrmMain::CopySourceText() const {
    const TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return {};
    return editor->hasSelectedText() ? editor->selectedText() : editor->text();
}

void TfrmMain::CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void TfrmMain::actCopyAllExecute() { CopyToClipboard(CopySourceText()); }

void TfrmMain::actCopyToExecute() { PopupBelowActionButton(*FActions.at(QStringLiteral("actCopyTo")), *popCopyTo); }

// The menu opens at the bottom-left corner of the button that shows the action; at the mouse
// pointer when no button shows it (the command came from a menu or a key).
void TfrmMain::PopupBelowActionButton(QAction& action, QMenu& menu) {
    for (QObject* shown : action.associatedObjects()) {
        auto* button = qobject_cast<QAbstractButton*>(shown);
        if (button == nullptr || !button->isVisible()) continue;
        menu.popup(button->mapToGlobal(button->rect().bottomLeft()));
        return;
    }
    menu.popup(QCursor::pos());
}

void TfrmMain::actCopyToBGGExecute() { CopyToClipboard(CopyTextBgg(CopySourceText(), FSettings.Colors.CopyBackground)); }
void TfrmMain::actCopyToRedditExecute() { CopyToClipboard(CopyTextReddit(CopySourceText())); }
void TfrmMain::actCopyToBGDFExecute() { CopyToClipboard(CopyTextBgdf(CopySourceText())); }
void TfrmMain::actCopyToDiscordExecute() { CopyToClipboard(CopyTextDiscord(CopySourceText())); }

// The whole script goes into the mail, whatever is selected, with the expanded script when the
// last validation wrote one; the user's mail program opens with it.
void TfrmMain::actCopyToEmailExecute() {
    const TDeck* deck = CurrentDeck();
    const QString link = SupportMailLink(MakerSupportAddress(), SplitScriptLines(FEditorView->CurrentEditorText()), ExpandedScriptLines(*deck));
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

}  // namespace tavomir
