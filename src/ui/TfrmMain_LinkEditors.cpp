// TfrmMain: the menu of the script's linked files and the editors it opens.
#include "ui/TfrmMain.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QUrl>

#include "deck/DeckFileLookup.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "linking/LinkedValues.h"
#include "vocabulary/LinkTexts.h"
#include "ui/MenuPlaces.h"
#include "ui/TLinkEditors.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmEditADO.h"
#include "ui/TfrmEditLink.h"

namespace tavomir {

namespace {

// The sheet service's page of a spreadsheet; keys of other characters are never put into an
// address.
QUrl SheetDocumentUrl(const QString& key) {
    QUrl url(QString::fromUtf16(GoogleSheetService));
    url.setPath(QStringLiteral("/spreadsheets/d/") + QString::fromLatin1(QUrl::toPercentEncoding(key)) +
                    QStringLiteral("/edit"),
                QUrl::StrictMode);
    url.setQuery(QStringLiteral("usp=sharing"));
    return url;
}

}  // namespace

void TfrmMain::actLinksExecute() {
    const QStringList lines = CurrentEditor()->text().split(u'\n');
    QStringList trimmed;
    for (const QString& line : lines) trimmed.append(QString(line).remove(u'\r'));
    const QList<TLinkMenuEntry> entries =
        LinkMenuEntries(trimmed, [this](const QString& line) { return FModule->IsCommentLine(line); });
    if (entries.isEmpty()) {
        FUser->ShowMessage(QStringLiteral("No link file in current script"));
        return;
    }
    auto* popLinks = new QMenu(this);
    popLinks->setObjectName(QStringLiteral("popLinks"));
    popLinks->setAttribute(Qt::WA_DeleteOnClose);
    for (const TLinkMenuEntry& entry : entries) {
        QAction* item = popLinks->addAction(QString(entry.Caption).replace(u'&', QStringLiteral("&&")));
        item->setToolTip(entry.Hint);
        connect(item, &QAction::triggered, this, [this, entry] { OpenLinkedFile(entry); });
    }
    QWidget* button = findChild<QPushButton*>(QStringLiteral("btnLink"));
    PopupBesideButton(button, *popLinks);
}

// A workbook is edited in the grid only when the deck reads workbooks through the database
// connection; otherwise the program the desktop associates with it opens it. The LINK line's
// sheet is the one edited, so that the grid shows the rows the cards are made of.
void TfrmMain::OpenLinkedFile(const TLinkMenuEntry& entry) {
    TDeck& deck = *CurrentDeck();
    if (entry.Kind == TLinkMenuEntry::SheetKey) {
        if (IsGoogleSheetKey(entry.Caption)) QDesktopServices::openUrl(SheetDocumentUrl(entry.Caption));
        return;
    }
    const QString fileName = ResolveDeckPath(deck, entry.Caption);
    if (!QFileInfo(fileName).isFile()) {
        FUser->ShowMessage(QStringLiteral("Link file <") + fileName + QStringLiteral("> not found"));
        return;
    }
    const TLinkEditorSetup setup = LinkEditorSetupOfHint(entry.Hint);
    if (entry.Kind == TLinkMenuEntry::TextFile) {
        FLinkEditors->OpenTextFile(deck, fileName, setup);
        return;
    }
    if (deck.Link().LinkAdo && IsExcelFile(fileName)) {
        FLinkEditors->OpenWorkbook(deck, fileName, entry.SheetName, setup);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
}

}  // namespace tavomir
