// TScriptFiles: opening, saving and starting the current tab's script, and the recent files.
#include "ui/TScriptFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <optional>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/ZippedDecks.h"
#include "deck/host/DeckWindowView.h"
#include "deck/host/TLog.h"
#include "platform/FileOperations.h"
#include "platform/ScriptFileText.h"
#include "platform/SettingsFile.h"
#include "session/TDeckSession.h"
#include "ui/MenuPlaces.h"
#include "ui/TCaretContext.h"
#include "ui/TCardPanel.h"
#include "ui/TDeckWindows.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainHintPanel.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TSidePanels.h"
#include "ui/TTabStrip.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmWizLib.h"

namespace tavomir {

namespace {

// Moves scripts between files and the current tab: opening, saving, renaming, new decks, whole
// folders, the recent list and the last working session. Loading goes through LoadScript, which
// empties the tab's cards, reads a plain or zipped script into the editor and then resets the
// deck's state and display. Saving goes through SaveScript, which asks for a name if the deck has
// none. Commands that replace the text of a tab ask AskSaveChanges or close the extra tabs first.
// Most methods fetch the current deck afresh, because adding a tab changes which deck that is.
const QString NewScriptTemplateName = QStringLiteral("newScriptTemplate.txt");
// The built-in hint shown after New deck while the user has not seen it.
constexpr int NewDeckHint = 19;

// The extension alone, in any letter case, decides between the zip and the plain path, for loading
// and saving alike.
bool IsZipName(const QString& fileName) { return LowerFileExt(fileName) == u".zip"; }

// The same file under two names (a link, "." in the path) is not a rename.
bool NameTheSameFile(const QString& first, const QString& second) {
    // canonicalFilePath resolves links but is empty for a file that doesn't exist, so it is
    // compared only when both exist. Otherwise two missing files would count as the same one.
    const QFileInfo firstFile(first);
    const QFileInfo secondFile(second);
    if (firstFile.exists() && secondFile.exists()) return firstFile.canonicalFilePath() == secondFile.canonicalFilePath();
    return firstFile.absoluteFilePath() == secondFile.absoluteFilePath();
}

}  // namespace

TScriptFiles::TScriptFiles(TfrmMain& window) : FWindow(window) {}

void TScriptFiles::CreateActions() {
    // connect drops the bool that triggered carries and the result of a slot, so slots without
    // parameters and slots returning bool can both be bound.
    const auto bind = [this](const QString& name, const QString& caption, auto slot, const QKeySequence& keys = {}) {
        connect(FWindow.MakeAction(name, caption, keys), &QAction::triggered, this, slot);
    };
    bind(QStringLiteral("actOpen"), QStringLiteral("&Open deck"), &TScriptFiles::actOpenExecute);
    bind(QStringLiteral("actOpenAll"), QStringLiteral("all"), &TScriptFiles::actOpenAllExecute);
    bind(QStringLiteral("actSave"), QStringLiteral("Save"), &TScriptFiles::actSaveExecute, QKeySequence(Qt::CTRL | Qt::Key_S));
    bind(QStringLiteral("actSaveAs"), QStringLiteral("as"), &TScriptFiles::actSaveAsExecute);
}

void TScriptFiles::CreateRecentMenu() {
    popMRU = new QMenu(&FWindow);
    popMRU->setObjectName(QStringLiteral("popMRU"));
    // The action "actReopen" must have been made before this runs, as its pointer is used at once.
    QAction* reopen = FWindow.Action(QStringLiteral("actReopen"));
    reopen->setMenu(popMRU);
    connect(reopen, &QAction::triggered, this,
            [this] { PopupBesideButton(FWindow.findChild<QPushButton*>(QStringLiteral("btnReopen")), *popMRU); });
    FillRecentMenu();
}

void TScriptFiles::ReadRecentFiles() { FRecentFiles.Read(); }

void TScriptFiles::WriteRecentFiles() {
    if (const TFileResult written = FRecentFiles.Write(); !written)
        FWindow.Log().AddMessage(QStringLiteral("Recent files not saved: %1").arg(written.Reason()));
}

void TScriptFiles::LoadScript(const QString& fileName) {
    TDeck& deck = *FWindow.CurrentDeck();
    EmptyCardStore(deck);
    ForgetUnpackFolder(deck);
    // Kept for the failure branch below, because the deck takes the new name before the file is
    // read.
    const QString oldName = deck.Document().FileName;
    const QString oldFolder = deck.Document().WorkFolder;
    deck.SetFileName(fileName);
    deck.Document().WorkFolder = ScriptFolderOf(fileName);
    FWindow.Log().AddSeparator();
    FWindow.Log().AddMessage(QStringLiteral("Loading <%1>...").arg(fileName));
    const TFileResult loaded = IsZipName(fileName) ? ReadZippedScript(deck, fileName) : ReadPlainScript(deck, fileName);
    if (!loaded) {
        // The editor keeps the text it had, so the tab keeps the name that text belongs to.
        FWindow.Log().AddMessage(loaded.Reason().isEmpty()
                                     ? QStringLiteral("I can't load the deck file <%1>").arg(fileName)
                                     : QStringLiteral("I can't load the deck file <%1>: %2").arg(fileName, loaded.Reason()));
        deck.SetFileName(oldName);
        deck.Document().WorkFolder = oldFolder;
        // The old text is still in the editor, but its cards were emptied at the start, so the
        // deck no longer counts as valid or built.
        deck.SetValidAndBuilt(false, false);
        ShowDeckFileName(&FWindow.Controls(), deck);
        FWindow.Controls().UpdateDeckActions(deck);
        ShowClearedDeck();
        return;
    }
    // The HTML measures kept by an earlier build spare the next build from measuring again.
    if (!IsZipName(fileName) && FWindow.Module().StoreAdjust()) deck.LoadPrecomputed();
    deck.ClearPreviousScript();
    deck.SetModified(false);
    deck.SetValidAndBuilt(false, false);
    ShowDeckFileName(&FWindow.Controls(), deck);
    FWindow.Controls().UpdateDeckActions(deck);
    deck.ClearImageCache();
    FWindow.EditorView().ClearBookmarks();
    ShowClearedDeck();
    FWindow.Caret().UpdateCaretContext();
}

void TScriptFiles::EmptyCardStore(TDeck& deck) {
    if (deck.CardStore().StorageType() == TDMData::StorageEmbedded) {
        // An embedded table is closed before its file is deleted; with other storage the table
        // stays and loses just its content.
        deck.CardStore().CloseCardTable();
        deck.CardStore().DeleteCardTableFile();
    } else {
        deck.CardStore().EmptyCardTable();
    }
    // The card list is made anew from the tags and the card count whenever the tab comes to the
    // front: the deck that replaces the cards lists none of them.
    deck.Tags().Clear();
    deck.Cards().CardCount = 0;
}

TFileResult TScriptFiles::ReadPlainScript(TDeck& deck, const QString& fileName) {
    const TResult<TScriptText> script = ReadScriptFile(fileName);
    if (!script) return TFileResult::Failed(script.Reason());
    ShowScriptText(deck, script.Value());
    return {};
}

// Unpacked as batch mode unpacks it, with the zip progress meters shown.
TFileResult TScriptFiles::ReadZippedScript(TDeck& deck, const QString& archiveName) {
    // The meters are hidden before the result is tested, so they also go away when unpacking
    // fails.
    FWindow.Progress().ShowZipProgress(true);
    const TResult<TUnpackedDeck> unpacked = UnpackZippedDeck(FWindow.Module(), archiveName);
    FWindow.Progress().ShowZipProgress(false);
    if (!unpacked) return TFileResult::Failed(unpacked.Reason());
    ShowScriptText(deck, unpacked.Value().Script);
    // Remembered so that ForgetUnpackFolder can delete the folder when this deck is replaced.
    // LoadScript has already dealt with the previous folder by now, so its path isn't lost by this
    // assignment.
    deck.Document().ZipFolder = unpacked.Value().Folder;
    return {};
}

void TScriptFiles::ShowScriptText(TDeck& deck, const TScriptText& script) {
    // The flag is up just while the text is replaced, marking the change as a load rather than an
    // edit by the user.
    FLoadingScript = true;
    static_cast<TScriptEditor*>(deck.Editor())->SetScriptText(script);
    FLoadingScript = false;
}

void TScriptFiles::ForgetUnpackFolder(TDeck& deck) {
    // An empty path means that nothing was unpacked, and DeleteFolder isn't called with it. The
    // path is emptied after the deletion, so a second call does nothing.
    if (deck.Document().ZipFolder.isEmpty()) return;
    DeleteFolder(deck.Document().ZipFolder);
    deck.Document().ZipFolder = QString();
}

// Returns true when the script was written. A cancelled dialog or a failed write gives false
// before the recent list, the modified flag and the backups are touched. The proposed name matters
// only for a deck without a file name.
bool TScriptFiles::SaveScript(const QString& proposedName) {
    TDeck& deck = *FWindow.CurrentDeck();
    TScriptEditor& editor = *FWindow.CurrentEditor();
    if (deck.Document().FileName.isEmpty()) {
        const TResult<QString> chosen = FWindow.Module().SaveScriptDialog(proposedName, deck.Document().WorkFolder);
        if (!chosen) return false;
        deck.SetFileName(chosen.Value());
        ShowDeckFileName(&FWindow.Controls(), deck);
        deck.Document().WorkFolder = ScriptFolderOf(chosen.Value());
    }
    const QString fileName = deck.Document().FileName;
    if (IsZipName(fileName)) {
        if (!WriteZippedScript(deck, editor)) return false;
    } else {
        // The encoding goes into the write as a variable and comes back to the editor after it, so
        // the next save starts from the encoding this one ended with.
        TScriptEncoding encoding = editor.Encoding();
        if (const TFileResult written = WriteScriptFile(fileName, editor.text(), encoding); !written) {
            FWindow.Log().AddMessage(QStringLiteral("Deck not saved <%1>: %2").arg(fileName, written.Reason()));
            return false;
        }
        editor.SetEncoding(encoding);
    }
    AddRecentFile(fileName);
    deck.SetModified(false);
    FWindow.Controls().UpdateDeckActions(deck);
    // The backups are dropped only now that the script itself has been written.
    deck.DeleteBackups();
    return true;
}

// Packed as batch mode packs it, with the zip progress meters shown.
bool TScriptFiles::WriteZippedScript(TDeck& deck, TScriptEditor& editor) {
    TScriptEncoding encoding = editor.Encoding();
    FWindow.Progress().ShowZipProgress(true);
    const TFileResult result = PackZippedDeck(FWindow.Module(), deck, editor.text(), encoding);
    FWindow.Progress().ShowZipProgress(false);
    editor.SetEncoding(encoding);
    if (!result)
        FWindow.Log().AddMessage(QStringLiteral("Deck not saved <%1>: %2").arg(deck.Document().FileName, result.Reason()));
    return bool(result);
}

bool TScriptFiles::SaveScriptAs() {
    TDeck& deck = *FWindow.CurrentDeck();
    const QString oldName = deck.Document().FileName;
    // An empty name makes SaveScript open its dialog, with the old name as the proposal. If the
    // dialog is cancelled or the write fails, the old name is put back, so a later plain save goes
    // to the old file.
    deck.SetFileName(QString());
    if (SaveScript(oldName)) return true;
    deck.SetFileName(oldName);
    ShowDeckFileName(&FWindow.Controls(), deck);
    return false;
}

void TScriptFiles::OpenScriptFile(const QString& fileName) {
    // A path that isn't an existing file is reported in the log and leaves the editor's text and
    // the recent list alone.
    if (!QFileInfo(fileName).isFile()) {
        FWindow.Log().AddMessage(QStringLiteral("I can't find the deck file <%1>").arg(fileName));
        FWindow.CurrentDeck()->SetValidAndBuilt(false, false);
        FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
        return;
    }
    LoadScript(fileName);
    AddRecentFile(fileName);
    FWindow.EditorView().FocusCurrentEditor();
}

void TScriptFiles::actOpenExecute() {
    if (!AskSaveChanges(true, false)) return;
    const TResult<QString> chosen = FWindow.Module().OpenScriptDialog(true, FWindow.CurrentDeck()->Document().WorkFolder);
    if (!chosen) return;
    // A tab with an empty editor is reused even when the setting asks for new tabs. The tab is
    // added after the dialog, so cancelling leaves no empty tab behind.
    if (FWindow.Settings().NewTabNewOpen && !FWindow.CurrentEditor()->text().isEmpty()) FWindow.actTabAddExecute();
    OpenScriptFile(chosen.Value());
}

void TScriptFiles::actOpenAllExecute() {
    // The extra tabs go first because each script of the folder gets a tab of its own; if closing
    // them is refused, nothing is opened.
    if (!FWindow.TabStrip().CloseExtraTabs()) return;
    QString folder = FWindow.CurrentDeck()->Document().WorkFolder;
    if (!PromptForFolder(QStringLiteral("Select a folder"), folder)) return;
    OpenAllScripts(folder);
}

void TScriptFiles::OpenAllScripts(const QString& folder) {
    QStringList scripts;
    // Takes the files directly in the folder, without its subfolders. Zipped decks are left out by
    // the extension test.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
        const QString extension = LowerFileExt(file.fileName());
        if (extension == u".txt" || extension == u".tvm") scripts.append(file.absoluteFilePath());
    }
    // Compares character by character without regard to case, so "Deck10.txt" comes before
    // "deck2.txt".
    std::sort(scripts.begin(), scripts.end(),
              [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    for (qsizetype index = 0; index < scripts.size(); ++index) {
        // The first script uses the tab that is already there: three scripts add two tabs.
        if (index > 0) FWindow.actTabAddExecute();
        LoadScript(scripts.at(index));
    }
    // The folder itself is remembered, not its scripts; RecentFileClick recognises a folder and
    // opens all of its scripts again.
    AddRecentFile(folder);
}

void TScriptFiles::AddRecentFile(const QString& fileName) {
    FRecentFiles.Add(fileName);
    FillRecentMenu();
}

void TScriptFiles::FillRecentMenu() {
    // The list can change before CreateRecentMenu has made the menu, which fills it then.
    if (popMRU == nullptr) return;
    // clear() deletes the actions the menu owns, and their connections go with them. Each new
    // action holds its own copy of the name, independent of later changes to the list.
    popMRU->clear();
    for (const QString& fileName : FRecentFiles.Files())
        connect(popMRU->addAction(TRecentFiles::MenuCaption(fileName)), &QAction::triggered, this,
                [this, fileName] { RecentFileClick(fileName); });
    FWindow.Action(QStringLiteral("actReopen"))->setEnabled(!FRecentFiles.Files().isEmpty());
}

// Returns whether the caller may go on. Yes gives the result of SaveScript, so cancelling its
// dialog stops the caller too; No gives resultOnNo, after the backups are restored; Cancel gives
// false. A failed restore is shown but doesn't change the answer.
bool TScriptFiles::AskSaveChanges(bool resultOnNo, bool always) {
    TDeck& deck = *FWindow.CurrentDeck();
    if (!AsksSaveQuestion(deck.Document().Modified, always, FWindow.Settings().NewTabNewOpen)) return true;
    switch (FWindow.User().AskYesNoCancel(QStringLiteral("Do you want to save changes?"), TAnswer::No)) {
    case TAnswer::Yes: return SaveScript();
    case TAnswer::No:
        if (const TFileResult restored = deck.RestoreBackups(); !restored) FWindow.User().ShowMessage(restored.Reason());
        return resultOnNo;
    case TAnswer::Cancel: return false;
    }
    return false;
}

void TScriptFiles::ClearCurrentDeck() {
    // The tab is added before the deck is fetched, so that the new tab is emptied and the one the
    // user was in keeps its script.
    if (FWindow.Settings().NewTabNewOpen) FWindow.actTabAddExecute();
    TDeck& deck = *FWindow.CurrentDeck();
    EmptyCardStore(deck);
    deck.SetFileName(QString());
    ShowDeckFileName(&FWindow.Controls(), deck);
    deck.Document().WorkFolder.clear();
    deck.Document().OutputFolder.clear();
    ForgetUnpackFolder(deck);
    FWindow.CardPanel().SetDirectEditFile(QString(), QString());
    FWindow.CardPanel().SetDirectEditMultiField(QString());
    TScriptEditor& editor = *FWindow.CurrentEditor();
    FLoadingScript = true;
    editor.clear();
    editor.markerDeleteAll();
    // Without this an undo in the new deck would bring back the text just cleared.
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor.setModified(false);
    FLoadingScript = false;
    FWindow.EditorView().ClearBookmarks();
}

// The second half of ClearCurrentDeck, called once the new text is in the editor. It resets the
// build state and refreshes the window, with the focus set last.
void TScriptFiles::FinishClearedDeck() {
    TDeck& deck = *FWindow.CurrentDeck();
    deck.ClearPreviousScript();
    deck.SetValidAndBuilt(false, false);
    FWindow.Controls().UpdateDeckActions(deck);
    deck.ClearImageCache();
    ShowClearedDeck();
    FWindow.EditorView().FocusCurrentEditor();
}

// The tab's deck was emptied in place rather than replaced, so nothing that follows a change of
// tab showed it: the window shows the new deck it now is, without the range, the cards, the card
// list, the size and the status of the deck it was, nor its card in the preview's caption. A range
// left in the boxes would also limit the next build of the new deck to the cards of the old one.
void TScriptFiles::ShowClearedDeck() {
    // The range and the status are emptied before ShowCurrentTab, so that it finds the new values.
    TSessionRange& range = FWindow.CurrentSession().Range();
    range.SetRangeStart(QString());
    range.SetRangeEnd(QString());
    TDeck& deck = *FWindow.CurrentDeck();
    deck.SetStatusText(QString());
    if (auto* windows = dynamic_cast<TDeckWindows*>(deck.Windows())) windows->ForgetShownCard();
    FWindow.ShowCurrentTab();
    FWindow.SidePanels().ClearTagList();
    FWindow.Log().SetStatus(QString());
}

void TScriptFiles::LoadNewScriptTemplate(TDeck& deck) {
    // The template is looked for in the folder of the settings file. If it is missing or can't be
    // read, the editor simply stays empty, without a message.
    const QString templateName = WithTrailingSlash(QFileInfo(SettingsFileName()).absolutePath()) + NewScriptTemplateName;
    if (!QFileInfo(templateName).isFile()) return;
    const TResult<TScriptText> script = ReadScriptFile(templateName);
    if (!script) return;
    FLoadingScript = true;
    static_cast<TScriptEditor*>(deck.Editor())->SetScriptText(script.Value());
    FLoadingScript = false;
}

void TScriptFiles::actNewExecute() {
    if (!AskSaveChanges(true, false)) return;
    ClearCurrentDeck();
    TDeck& deck = *FWindow.CurrentDeck();
    LoadNewScriptTemplate(deck);
    // The template counts as the starting point and not as a change by the user, so the deck
    // begins unmodified.
    deck.SetModified(false);
    FWindow.Controls().UpdateDeckActions(deck);
    deck.ClearPrecomputed();
    FinishClearedDeck();
    if (FWindow.Hints().IsHintPending(NewDeckHint)) FWindow.Hints().ShowHintPanel(NewDeckHint);
}

void TScriptFiles::NewDeckFromLines(const QStringList& lines) {
    ClearCurrentDeck();
    TScriptEditor& editor = *FWindow.CurrentEditor();
    for (const QString& line : lines) editor.append(line + u'\n');
    // These lines were generated and exist in no file yet, so the deck counts as modified from the
    // start.
    FWindow.CurrentDeck()->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
    FinishClearedDeck();
}

void TScriptFiles::actNewLibraryExecute() {
    if (!AskSaveChanges(true, false)) return;
    // Leaving the wizard without a result gives no lines, and the current deck stays untouched.
    if (const std::optional<QStringList> lines = TfrmWizLib::Execute(FWindow.User(), &FWindow)) NewDeckFromLines(*lines);
}

bool TScriptFiles::actSaveExecute() {
    if (!SaveScript()) return false;
    // Repeated after the save because SaveScript sets the work folder only when it had to ask for
    // a name.
    FWindow.CurrentDeck()->Document().WorkFolder = ScriptFolderOf(FWindow.CurrentDeck()->Document().FileName);
    return true;
}

bool TScriptFiles::actSaveAsExecute() {
    if (!SaveScriptAs()) return false;
    FWindow.CurrentDeck()->Document().WorkFolder = ScriptFolderOf(FWindow.CurrentDeck()->Document().FileName);
    return true;
}

void TScriptFiles::RecentFileClick(const QString& fileName) {
    const QFileInfo file(fileName);
    // An entry can be a folder remembered by OpenAllScripts, which is opened as a whole.
    if (file.isDir()) {
        if (FWindow.TabStrip().CloseExtraTabs()) OpenAllScripts(fileName);
        return;
    }
    if (!file.isFile()) {
        FWindow.User().ShowMessage(QStringLiteral("File <%1> not found").arg(fileName));
        // A file that has gone is removed from the list, and the menu is rebuilt to match.
        FRecentFiles.Remove(fileName);
        FillRecentMenu();
        return;
    }
    if (!AskSaveChanges(true, true)) return;
    AddRecentFile(fileName);
    FWindow.Module().OpenDialogState().InitialDir = ScriptFolderOf(fileName);
    LoadScript(fileName);
    FWindow.EditorView().FocusCurrentEditor();
}

void TScriptFiles::ReopenLastWork() {
    const QStringList scripts = ReadLastWork();
    for (qsizetype index = 0; index < scripts.size(); ++index) {
        // The tab is added before the entry is checked, so an empty or vanished entry still keeps
        // its place: a list of "a.txt", "" and "c.txt" gives three tabs with the middle one empty.
        if (index > 0) FWindow.actTabAddExecute();
        const QString& fileName = scripts.at(index);
        if (fileName.isEmpty() || !QFileInfo(fileName).isFile()) continue;
        LoadScript(fileName);
        AddRecentFile(fileName);
    }
    FWindow.SelectDeckTab(0);
}

void TScriptFiles::SaveLastWork() {
    QStringList scripts;
    const QTabWidget& tabs = FWindow.Tabs();
    for (int tab = 0; tab < tabs.count(); ++tab) {
        // Walks the tabs in the order shown and finds each one's deck through its editor, so the
        // saved order is that of the tab strip. Tabs without a deck are skipped.
        const int index = FWindow.DeckIndexOfEditor(tabs.widget(tab));
        if (index < 0) continue;
        const QString& fileName = FWindow.Deck(index).Document().FileName;
        // A deck without an existing file is stored as an empty string, which ReopenLastWork turns
        // into an empty tab.
        scripts.append(QFileInfo(fileName).isFile() ? fileName : QString());
    }
    if (const TFileResult written = WriteLastWork(scripts); !written)
        FWindow.Log().AddMessage(QStringLiteral("Working session not saved: %1").arg(written.Reason()));
}

void TScriptFiles::actRenameExecute() {
    const QString oldName = FWindow.CurrentDeck()->Document().FileName;
    // Renaming is saving under a new name and then removing the old file. The new file is written
    // first, so a cancelled or failed save leaves the old one in place.
    if (!actSaveAsExecute()) return;
    const QString newName = FWindow.CurrentDeck()->Document().FileName;
    // Choosing the same file again, even by another path or through a link, must not end in a
    // deletion, as that would remove the script just saved.
    if (oldName.isEmpty() || NameTheSameFile(oldName, newName) || !QFileInfo(oldName).isFile()) return;
    QFile::remove(oldName);
}

}  // namespace tavomir
