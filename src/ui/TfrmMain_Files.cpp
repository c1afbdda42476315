// TfrmMain: script files and zipped decks loaded into the current tab and saved from it.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FileOperations.h"
#include "platform/ScriptFileText.h"
#include "ui/TScriptEditor.h"
#include "ui/TCaretContext.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainEditorView.h"
#include "ui/ZippedDecks.h"

namespace tavomir {

namespace {

bool IsZipName(const QString& fileName) { return LowerFileExt(fileName) == u".zip"; }

}  // namespace

void TfrmMain::LoadScript(const QString& fileName) {
    TDeck& deck = *CurrentDeck();
    EmptyCardStore(deck);
    ForgetUnpackFolder(deck);
    const QString oldName = deck.Document().FileName;
    const QString oldFolder = deck.Document().WorkFolder;
    deck.SetFileName(fileName);
    deck.Document().WorkFolder = ScriptFolderOf(fileName);
    FLog->AddSeparator();
    FLog->AddMessage(QStringLiteral("Loading <%1>...").arg(fileName));
    const TFileResult loaded = IsZipName(fileName) ? ReadZippedScript(deck, fileName) : ReadPlainScript(deck, fileName);
    if (!loaded) {
        // The editor keeps the text it had, so the tab keeps the name that text belongs to.
        FLog->AddMessage(loaded.Reason().isEmpty()
                             ? QStringLiteral("I can't load the deck file <%1>").arg(fileName)
                             : QStringLiteral("I can't load the deck file <%1>: %2").arg(fileName, loaded.Reason()));
        deck.SetFileName(oldName);
        deck.Document().WorkFolder = oldFolder;
        deck.SetValidAndBuilt(false, false);
        return;
    }
    // The HTML measures kept by an earlier build spare the next build from measuring again.
    if (!IsZipName(fileName) && FModule->StoreAdjust()) deck.LoadPrecomputed();
    deck.ClearPreviousScript();
    deck.SetModified(false);
    deck.SetValidAndBuilt(false, false);
    deck.ClearImageCache();
    FEditorView->ClearBookmarks();
    FCaret->UpdateCaretContext();
}

// A card table kept in a file goes with its file; one in memory is emptied.
void TfrmMain::EmptyCardStore(TDeck& deck) {
    if (deck.CardStore().StorageType() == TDMData::StorageEmbedded) {
        deck.CardStore().CloseCardTable();
        deck.CardStore().DeleteCardTableFile();
    } else {
        deck.CardStore().EmptyCardTable();
    }
}

// The reason is empty when the file was there but its text could not be had.
TFileResult TfrmMain::ReadPlainScript(TDeck& deck, const QString& fileName) {
    const TResult<TScriptText> script = ReadScriptFile(fileName);
    if (!script) return TFileResult::Failed(script.Reason());
    FLoadingScript = true;
    static_cast<TScriptEditor*>(deck.Editor())->SetScriptText(script.Value());
    FLoadingScript = false;
    return {};
}

// The archive is unpacked into a new folder of its own; the folder goes again when the script
// cannot be found in it.
TFileResult TfrmMain::ReadZippedScript(TDeck& deck, const QString& archiveName) {
    const QString folder = MakeUnpackFolder(archiveName);
    if (folder.isEmpty()) return TFileResult::Failed({});
    FProgress->ShowZipProgress(true);
    const TFileResult unpacked = FModule->UnzipAll(archiveName, folder);
    FProgress->ShowZipProgress(false);
    if (!unpacked) FLog->AddMessage(unpacked.Reason());
    const QString script = unpacked ? FindZippedScript(folder, archiveName) : QString();
    const TFileResult read = script.isEmpty() ? TFileResult::Failed({}) : ReadPlainScript(deck, script);
    if (!read) {
        DeleteFolder(folder);
        return read;
    }
    deck.Document().ZipFolder = folder;
    return {};
}

void TfrmMain::ForgetUnpackFolder(TDeck& deck) {
    if (deck.Document().ZipFolder.isEmpty()) return;
    DeleteFolder(deck.Document().ZipFolder);
    deck.Document().ZipFolder = QString();
}

bool TfrmMain::SaveScript(const QString& proposedName) {
    TDeck& deck = *CurrentDeck();
    TScriptEditor& editor = *CurrentEditor();
    if (deck.Document().FileName.isEmpty()) {
        const TResult<QString> chosen = FModule->SaveScriptDialog(proposedName, deck.Document().WorkFolder);
        if (!chosen) return false;
        deck.SetFileName(chosen.Value());
        deck.Document().WorkFolder = ScriptFolderOf(chosen.Value());
    }
    const QString fileName = deck.Document().FileName;
    if (IsZipName(fileName)) {
        if (!WriteZippedScript(deck, editor)) return false;
    } else {
        TScriptEncoding encoding = editor.Encoding();
        if (const TFileResult written = WriteScriptFile(fileName, editor.text(), encoding); !written) {
            FLog->AddMessage(QStringLiteral("Deck not saved <%1>: %2").arg(fileName, written.Reason()));
            return false;
        }
        editor.SetEncoding(encoding);
    }
    AddRecentFile(fileName);
    deck.SetModified(false);
    deck.DeleteBackups();
    return true;
}

// The script goes into the unpack folder first; the archive is then written anew with it and
// every file the script uses, replacing the old archive only once complete.
bool TfrmMain::WriteZippedScript(TDeck& deck, TScriptEditor& editor) {
    const QString archiveName = deck.Document().FileName;
    if (deck.Document().ZipFolder.isEmpty()) deck.Document().ZipFolder = MakeUnpackFolder(archiveName);
    const QString folder = deck.Document().ZipFolder;
    const QString scriptName = ZippedScriptName(folder, archiveName);
    TScriptEncoding encoding = editor.Encoding();
    TFileResult result = folder.isEmpty() ? TFileResult::Failed(QStringLiteral("no temporary folder"))
                                          : WriteScriptFile(scriptName, editor.text(), encoding);
    if (result) {
        editor.SetEncoding(encoding);
        deck.AddUsedFile(scriptName, QString(), 0);
        QStringList files;
        for (int index = 0; index < deck.GetUsedFileCount(); ++index) files.append(deck.GetUsedFile(index));
        FProgress->ShowZipProgress(true);
        result = FModule->ZipFiles(archiveName, files);
        FProgress->ShowZipProgress(false);
    }
    if (!result) FLog->AddMessage(QStringLiteral("Deck not saved <%1>: %2").arg(archiveName, result.Reason()));
    return bool(result);
}

bool TfrmMain::SaveScriptAs() {
    TDeck& deck = *CurrentDeck();
    const QString oldName = deck.Document().FileName;
    deck.SetFileName(QString());
    if (SaveScript(oldName)) return true;
    deck.SetFileName(oldName);
    return false;
}

void TfrmMain::OpenScriptFile(const QString& fileName) {
    if (!QFileInfo(fileName).isFile()) {
        FLog->AddMessage(QStringLiteral("I can't find the deck file <%1>").arg(fileName));
        CurrentDeck()->SetValidAndBuilt(false, false);
        return;
    }
    LoadScript(fileName);
    AddRecentFile(fileName);
    FEditorView->FocusCurrentEditor();
}

void TfrmMain::actOpenExecute() {
    if (!AskSaveChanges(true, false)) return;
    const TResult<QString> chosen = FModule->OpenScriptDialog(true, CurrentDeck()->Document().WorkFolder);
    if (!chosen) return;
    if (FSettings.NewTabNewOpen && !CurrentEditor()->text().isEmpty()) actTabAddExecute();
    OpenScriptFile(chosen.Value());
}

// The scripts replace every tab: the first goes into the new deck CloseExtraTabs leaves, the
// further ones into new tabs.
void TfrmMain::actOpenAllExecute() {
    if (!CloseExtraTabs()) return;
    QString folder = CurrentDeck()->Document().WorkFolder;
    if (!PromptForFolder(QStringLiteral("Select a folder"), folder)) return;
    OpenAllScripts(folder);
}

void TfrmMain::OpenAllScripts(const QString& folder) {
    QStringList scripts;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        const QString extension = LowerFileExt(file.fileName());
        if (extension == u".txt" || extension == u".tvm") scripts.append(file.absoluteFilePath());
    }
    std::sort(scripts.begin(), scripts.end(),
              [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    for (qsizetype index = 0; index < scripts.size(); ++index) {
        if (index > 0) actTabAddExecute();
        LoadScript(scripts.at(index));
    }
    AddRecentFile(folder);
}

void TfrmMain::AddRecentFile(const QString& fileName) {
    FRecentFiles.Add(fileName);
    FillRecentMenu();
}

// One item per recent file, its caption with "&" doubled; Reopen is offered once there is one.
void TfrmMain::FillRecentMenu() {
    if (popMRU == nullptr) return;
    popMRU->clear();
    for (const QString& fileName : FRecentFiles.Files())
        connect(popMRU->addAction(TRecentFiles::MenuCaption(fileName)), &QAction::triggered, this,
                [this, fileName] { RecentFileClick(fileName); });
    FActions[QStringLiteral("actReopen")]->setEnabled(!FRecentFiles.Files().isEmpty());
}

}  // namespace tavomir
