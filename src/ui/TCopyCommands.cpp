// TCopyCommands: the script on the clipboard for forums, chats and an e-mail.
#include "ui/TCopyCommands.h"

#include <QAction>
#include <QClipboard>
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
#include "ui/MenuPlaces.h"
#include "ui/TMainEditorView.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// Puts the script on the clipboard in several forms and opens an e-mail with it. CreateActions
// turns the table's rows into actions of one submenu; the clipboard handlers take the selection or
// the whole text, run it through a formatting function where the target needs one, and end in
// CopyToClipboard. The e-mail goes another way: it builds a link from the script's lines and hands
// it to the desktop. CreateActions must run before actCopyToExecute, which uses the menu
// unchecked.
struct TCopyToRow {
    const char* Name;
    const char* Caption;
    void (TCopyCommands::*Handler)();
};

// The order of the rows is the order in the menu. A new target needs only a row and a handler
// here, as the actions are made in a loop.
const TCopyToRow CopyToRows[] = {
    {"actCopyToBGG", "BGG", &TCopyCommands::actCopyToBGGExecute},
    {"actCopyToReddit", "Reddit", &TCopyCommands::actCopyToRedditExecute},
    {"actCopyToBGDF", "BGDF", &TCopyCommands::actCopyToBGDFExecute},
    {"actCopyToDiscord", "Discord", &TCopyCommands::actCopyToDiscordExecute},
    {"actCopyToEmail", "Email", &TCopyCommands::actCopyToEmailExecute},
};

// The lines of the expanded script that the last validation wrote; nothing when there is no
// such file.
std::optional<QStringList> ExpandedScriptLines(const TDeck& deck) {
    const QString& fileName = deck.Document().ThreadScriptFile;
    // The deck may still name a file that has since been removed. No name, no file and a failed
    // read all end in nullopt.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) return std::nullopt;
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName);
    if (!bytes) return std::nullopt;
    return ScriptTextLines(*bytes);
}

}  // namespace

TCopyCommands::TCopyCommands(TfrmMain& window) : FWindow(window) {}

void TCopyCommands::CreateActions() {
    // Makes the action, files it under a category property and connects its handler. The texts are
    // read as Latin-1, so names and captions must stay within that set.
    const auto bind = [this](const char* name, const char* caption, const char* category, void (TCopyCommands::*handler)()) {
        QAction* action = FWindow.MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption));
        action->setProperty("category", QString::fromLatin1(category));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    bind("actCopyAll", "Copy script", "Editing", &TCopyCommands::actCopyAllExecute);
    QAction* copyTo = bind("actCopyTo", "Copy to...", "CopyTo", &TCopyCommands::actCopyToExecute);
    // The window is the menu's parent and deletes it.
    popCopyTo = new QMenu(&FWindow);
    popCopyTo->setObjectName(QStringLiteral("popCopyTo"));
    for (const TCopyToRow& row : CopyToRows) popCopyTo->addAction(bind(row.Name, row.Caption, "CopyTo", row.Handler));
    copyTo->setMenu(popCopyTo);
}

QString TCopyCommands::CopySourceText() const {
    const TScriptEditor* editor = FWindow.CurrentEditor();
    // Without an editor the text is empty, and the copy handlers go on with that.
    if (editor == nullptr) return {};
    return editor->hasSelectedText() ? editor->selectedText() : editor->text();
}

void TCopyCommands::CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void TCopyCommands::actCopyAllExecute() { CopyToClipboard(CopySourceText()); }

void TCopyCommands::actCopyToExecute() { PopupBelowActionButton(*FWindow.Action(QStringLiteral("actCopyTo")), *popCopyTo); }

// The only format that also takes a colour, the copy background from the settings.
void TCopyCommands::actCopyToBGGExecute() { CopyToClipboard(CopyTextBgg(CopySourceText(), FWindow.Settings().Colors.CopyBackground)); }
void TCopyCommands::actCopyToRedditExecute() { CopyToClipboard(CopyTextReddit(CopySourceText())); }
void TCopyCommands::actCopyToBGDFExecute() { CopyToClipboard(CopyTextBgdf(CopySourceText())); }
void TCopyCommands::actCopyToDiscordExecute() { CopyToClipboard(CopyTextDiscord(CopySourceText())); }

void TCopyCommands::actCopyToEmailExecute() {
    const TDeck* deck = FWindow.CurrentDeck();
    // The expanded lines are optional, so the mail can also be made for a deck that has no such
    // file.
    const QString link =
        SupportMailLink(MakerSupportAddress(), SplitScriptLines(FWindow.EditorView().CurrentEditorText()), ExpandedScriptLines(*deck));
    // Tolerant mode lets Qt mend common encoding slips in the link, such as a stray percent sign,
    // instead of rejecting it.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

}  // namespace tavomir
