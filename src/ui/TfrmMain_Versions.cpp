// TfrmMain: the version list of the tag panel: the linked data's versions, the active one, the
// difference of two versions and a version as a spreadsheet.
#include "ui/TfrmMain.h"

#include <QFileInfo>
#include <QListWidget>
#include <QMenu>

#include "deck/ScriptVersions.h"
#include "deck/TDeck.h"
#include "linking/TDMExcelOEX.h"
#include "platform/SettingsFile.h"
#include "ui/TLogMemo.h"
#include "ui/TTagPanel.h"
#include "ui/VersionLabels.h"

namespace tavomir {

// Keeps the tag panel's list of script versions in step with the current deck and runs the
// commands on it. LoadVersionList fills the list from the version times in the deck's jobs, and a
// row number then serves as the version's index in every lookup. Two rows matter: the checked one
// is the active version, and the one last right-clicked is FContextVersion, which the difference
// and the export work on.
void TfrmMain::LoadVersionList() {
    if (const TDeck* deck = CurrentDeck()) LoadVersionList(*deck);
}

// Versions are only ever added, so a reload for the same deck keeps the active version.
void TfrmMain::LoadVersionList(const TDeck& deck) {
    if (pnTag == nullptr || &deck != CurrentDeck()) return;
    // Read before the list is refilled, so that the check can be put back afterwards. For another
    // deck -1 is passed on, as an index means nothing outside its own deck.
    const int checked = &deck == FVersionListDeck ? pnTag->CheckedVersion() : -1;
    pnTag->SetVersionTimes(deck.Jobs().GetScriptVersionTimes().split(u'\n', Qt::SkipEmptyParts));
    pnTag->CheckVersion(checked);
    // A context index left from the previous deck would make the difference or the export pick an
    // unrelated version.
    if (&deck != FVersionListDeck) FContextVersion = -1;
    FVersionListDeck = &deck;
}

void TfrmMain::CheckVersionItem(int index) { pnTag->CheckVersion(index); }

int TfrmMain::CheckedVersionIndex() const { return pnTag == nullptr ? -1 : pnTag->CheckedVersion(); }

void TfrmMain::clbVerListClickCheck(int index) { pnTag->KeepSingleCheck(index); }

void TfrmMain::clbVerListMouseDown(Qt::MouseButton button, QPoint mouse) {
    if (button != Qt::RightButton) return;
    QListWidget* list = pnTag->VersionList();
    const QListWidgetItem* item = list->itemAt(mouse);
    // A right click below the last row hits no item: the context version becomes -1 and no menu
    // opens.
    SetContextVersion(item == nullptr ? -1 : list->row(item));
    if (FContextVersion < 0) return;
    list->setCurrentRow(FContextVersion);
    popVersion->popup(list->viewport()->mapToGlobal(mouse));
}

// A version holding only the context version's values of the cards where it differs from the
// active one.
void TfrmMain::actVersionDiffExecute() {
    // Both indexes must be 0 or more and differ before any version text is fetched.
    const int active = CheckedVersionIndex();
    if (FContextVersion < 0) return ShowMessage(QStringLiteral("You must select a version."));
    if (active < 0) return ShowMessage(QStringLiteral("You must have activated a version."));
    if (active == FContextVersion) return ShowMessage(QStringLiteral("You must select a different version than the active one."));
    TDeck& deck = *CurrentDeck();
    const QString contextText = GetScriptVersionName(deck, FContextVersion);
    const QString range = DiffLabelVersions(contextText, GetScriptVersionName(deck, active));
    const TScriptVersionAdded added = deck.Jobs().AddScriptVersion(FilterLabelVersion(contextText, range));
    // The reload is for the same deck, so the active version stays checked; if nothing was added,
    // the version at the returned index gets the check instead.
    if (added.Added) LoadVersionList(deck);
    else CheckVersionItem(added.Index);
}

void TfrmMain::actVersionExportExecute() {
    if (FContextVersion < 0) return ShowMessage(QStringLiteral("You must select a version."));
    const TDeck& deck = *CurrentDeck();
    const QString time = GetScriptVersionTime(deck, FContextVersion);
    // The name depends on the deck's file and the version's time, so a second export of one
    // version can meet its own earlier file.
    const QString fileName = VersionExportFileName(deck.Document().FileName, DataFolder(), time);
    if (QFileInfo::exists(fileName) &&
        !AskYesNo(QStringLiteral("Spreadsheet already exists, do you want to overwrite it?"), false))
        return;
    const QStringList lines = GetScriptVersionName(deck, FContextVersion).split(u'\n', Qt::SkipEmptyParts);
    const TFileResult written = TDMExcelOEX::SaveLabelsAsSheet(lines, fileName, VersionSheetName(time));
    if (!written) return ShowMessage(written.Reason());
    ShowMessage(QStringLiteral("Exported spreadsheet: ") + fileName);
}

void TfrmMain::splCenterMoved() { pnTag->SetVersionListHeight(meLog->height()); }

}  // namespace tavomir
