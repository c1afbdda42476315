// TfrmMain: adding, copying and closing script tabs, the save question, the New commands, Save
// and Save as, the recent files, the function keys and the about box.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <optional>

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FileOperations.h"
#include "platform/SettingsFile.h"
#include "platform/ScriptFileText.h"
#include "ui/TLinkEditors.h"
#include "ui/TCardPanel.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TLeftBar.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainHintPanel.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmPlaceholders.h"
#include "ui/TfrmWizLib.h"

namespace tavomir {

namespace {

const QString NewScriptTemplateName = QStringLiteral("newScriptTemplate.txt");
// The built-in hint shown after New deck while the user has not seen it.
constexpr int NewDeckHint = 19;

// The script library's dialog gives the chosen script's lines.
std::optional<QStringList> ExecuteScriptLibrary(TfrmMain& main) { return TfrmWizLib::Execute(main.User(), &main); }

}  // namespace

void TfrmMain::CreateTabActions() {
    const auto bind = [this](const QString& name, const QString& caption, auto slot, const QKeySequence& keys) {
        connect(MakeAction(name, caption, keys), &QAction::triggered, this, slot);
    };
    bind(QStringLiteral("actTabVersion"), QStringLiteral("Add new version"), &TfrmMain::actTabVersionExecute,
         QKeySequence(Qt::CTRL | Qt::Key_D));
    bind(QStringLiteral("actTabDel"), QStringLiteral("Close current tab"), &TfrmMain::actTabDelExecute,
         QKeySequence(Qt::CTRL | Qt::Key_F4));
    // Commands whose actions exist from the window's first lines on, switched on here.
    const auto enable = [this](const QString& name, const QString& caption, auto slot, const QKeySequence& keys) {
        QAction* action = FActions.at(name);
        action->setText(caption);
        action->setShortcut(keys);
        action->setEnabled(true);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    enable(QStringLiteral("actNew"), QStringLiteral("&New deck"), &TfrmMain::actNewExecute, QKeySequence(Qt::ALT | Qt::Key_N));
    enable(QStringLiteral("actNewWizard"), QStringLiteral("wiz"), [this] { FWizards->actNewWizardExecute(); },
           QKeySequence(Qt::ALT | Qt::Key_W))
        ->setToolTip(QStringLiteral("Open wizard"));
    enable(QStringLiteral("actNewLibrary"), QStringLiteral("Library"), &TfrmMain::actNewLibraryExecute, {});
    enable(QStringLiteral("actInfo"), QStringLiteral("&Info"), &TfrmMain::actInfoExecute, {});
    FActions.at(QStringLiteral("actSaveAs"))->setToolTip(QStringLiteral("Save as"));
    btnTabAdd = new QToolButton(pcEdit);
    btnTabAdd->setObjectName(QStringLiteral("btnTabAdd"));
    btnTabAdd->setDefaultAction(FActions.at(QStringLiteral("actTabAdd")));
    btnTabAdd->setText(QStringLiteral("+"));
    auto* popTabs = new QMenu(pcEdit);
    popTabs->setObjectName(QStringLiteral("popTabs"));
    for (const char* name : {"actTabAdd", "actTabVersion", "actTabDel"}) popTabs->addAction(FActions.at(QString::fromLatin1(name)));
    pcEdit->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pcEdit->tabBar(), &QWidget::customContextMenuRequested, popTabs,
            [this, popTabs](const QPoint& place) { popTabs->popup(pcEdit->tabBar()->mapToGlobal(place)); });
}

// The copy keeps the script's text format and is saved at once under the next free number; the
// copy of an untitled script stays untitled.
void TfrmMain::actTabVersionExecute() {
    const TScriptEditor& source = *CurrentEditor();
    const QString text = source.text();
    const TScriptEncoding encoding = source.Encoding();
    const QString fileName = CurrentDeck()->Document().FileName;
    actTabAddExecute();
    QCoreApplication::processEvents();
    CurrentEditor()->SetEncoding(encoding);
    CurrentEditor()->setText(text);
    if (fileName.isEmpty()) return;
    const QString versionName = NextVersionFileName(fileName, [](const QString& name) { return QFileInfo::exists(name); });
    TDeck& deck = *CurrentDeck();
    deck.SetFileName(versionName);
    deck.Document().WorkFolder = ScriptFolderOf(versionName);
    SaveScript();
}

void TfrmMain::actTabDelExecute() {
    if (FDecks.Count() <= 1) {
        FUser->ShowMessage(QStringLiteral("You can't close the last tab"));
        return;
    }
    if (!AskSaveChanges(true, true)) return;
    RemoveCurrentTab();
}

// The tab goes first, with its editor, then its deck; the later tabs' tags go down with the list.
void TfrmMain::RemoveCurrentTab() {
    const int position = pcEdit->currentIndex();
    const int deckIndex = FTabs.Close(position);
    if (deckIndex < 0) return;
    QWidget* sheet = pcEdit->widget(position);
    {
        const QSignalBlocker quiet(pcEdit);
        pcEdit->removeTab(position);
        delete sheet;
        if (FPlaceholdersWindow != nullptr) FPlaceholdersWindow->ForgetDeck(&FDecks.GetDeck(deckIndex));
        FLinkEditors->CloseDeckEditors(FDecks.GetDeck(deckIndex));
        FDecks.Delete(deckIndex);
    }
    pcEditChange();
}

bool TfrmMain::CloseExtraTabs() {
    while (FDecks.Count() > 1) {
        pcEdit->setCurrentIndex(FTabs.PositionOfTag(FDecks.Count() - 1));
        QCoreApplication::processEvents();
        if (!AskSaveChanges(true, true)) return false;
        RemoveCurrentTab();
    }
    actNewExecute();
    return true;
}

QString TfrmMain::GetTabFileNames() const {
    QStringList names;
    for (int position = 0; position < FTabs.Count(); ++position)
        names.append(Deck(FTabs.TagAt(position)).Document().FileName);
    return names.join(u'\n');
}

void TfrmMain::ShowPreviewOfCurrentDeck(bool shown) {
    const TDeck* current = CurrentDeck();
    for (int index = 0; index < FDecks.Count(); ++index) Deck(index).SetPreviewVisible(shown && &Deck(index) == current);
}

void TfrmMain::ShowCanvasOfCurrentDeck(bool shown) {
    const TDeck* current = CurrentDeck();
    for (int index = 0; index < FDecks.Count(); ++index)
        Deck(index).SetCanvasViewVisible(shown && &Deck(index) == current);
}

void TfrmMain::ShowLogOfCurrentDeck(bool shown) {
    const TDeck* current = CurrentDeck();
    for (int index = 0; index < FDecks.Count(); ++index) Deck(index).SetLogVisible(shown && &Deck(index) == current);
}

// A deck's preview, canvas and log keep their switches while its tab is in the background; the
// buttons show those of the tab in front.
void TfrmMain::ShowWindowsOfDeck(TDeck& deck) {
    deck.SetPreviewVisible(deck.Document().PreviewVisible);
    deck.SetCanvasViewVisible(deck.Document().CanvasViewVisible);
    deck.SetLogVisible(deck.Document().LogVisible);
    deck.FitPreviewPanel();
}

bool TfrmMain::AskSaveChanges(bool resultOnNo, bool always) {
    TDeck& deck = *CurrentDeck();
    if (!AsksSaveQuestion(deck.Document().Modified, always, FSettings.NewTabNewOpen)) return true;
    switch (FUser->AskYesNoCancel(QStringLiteral("Do you want to save changes?"), TAnswer::No)) {
    case TAnswer::Yes: return SaveScript();
    case TAnswer::No:
        if (const TFileResult restored = deck.RestoreBackups(); !restored) FUser->ShowMessage(restored.Reason());
        return resultOnNo;
    case TAnswer::Cancel: return false;
    }
    return false;
}

// What the three New commands share before their own steps.
void TfrmMain::ClearCurrentDeck() {
    if (FSettings.NewTabNewOpen) actTabAddExecute();
    TDeck& deck = *CurrentDeck();
    EmptyCardStore(deck);
    deck.SetFileName(QString());
    deck.Document().WorkFolder.clear();
    deck.Document().OutputFolder.clear();
    ForgetUnpackFolder(deck);
    FCardPanel->SetDirectEditFile(QString(), QString());
    FCardPanel->SetDirectEditMultiField(QString());
    TScriptEditor& editor = *CurrentEditor();
    FLoadingScript = true;
    editor.clear();
    editor.markerDeleteAll();
    editor.SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    editor.setModified(false);
    FLoadingScript = false;
    FEditorView->ClearBookmarks();
}

// What the three New commands share after their own steps.
void TfrmMain::FinishClearedDeck() {
    TDeck& deck = *CurrentDeck();
    deck.ClearPreviousScript();
    deck.SetValidAndBuilt(false, false);
    deck.ClearImageCache();
    FEditorView->FocusCurrentEditor();
}

// Without the template file the new script is empty.
void TfrmMain::LoadNewScriptTemplate(TDeck& deck) {
    const QString templateName = WithTrailingSlash(QFileInfo(SettingsFileName()).absolutePath()) + NewScriptTemplateName;
    if (!QFileInfo(templateName).isFile()) return;
    const TResult<TScriptText> script = ReadScriptFile(templateName);
    if (!script) return;
    FLoadingScript = true;
    static_cast<TScriptEditor*>(deck.Editor())->SetScriptText(script.Value());
    FLoadingScript = false;
}

void TfrmMain::actNewExecute() {
    if (!AskSaveChanges(true, false)) return;
    ClearCurrentDeck();
    TDeck& deck = *CurrentDeck();
    LoadNewScriptTemplate(deck);
    deck.SetModified(false);
    deck.ClearPrecomputed();
    FinishClearedDeck();
    if (FHints->IsHintPending(NewDeckHint)) FHints->ShowHintPanel(NewDeckHint);
}

// A script made by the wizard or taken from the library is not saved yet.
void TfrmMain::NewDeckFromLines(const QStringList& lines) {
    ClearCurrentDeck();
    TScriptEditor& editor = *CurrentEditor();
    for (const QString& line : lines) editor.append(line + u'\n');
    CurrentDeck()->SetModified(true);
    FinishClearedDeck();
}

void TfrmMain::actNewLibraryExecute() {
    if (!AskSaveChanges(true, false)) return;
    if (const std::optional<QStringList> lines = ExecuteScriptLibrary(*this)) NewDeckFromLines(*lines);
}

// A FOLDER line may have moved the working folder; a saved script's folder is its home again.
bool TfrmMain::actSaveExecute() {
    if (!SaveScript()) return false;
    CurrentDeck()->Document().WorkFolder = ScriptFolderOf(CurrentDeck()->Document().FileName);
    return true;
}

bool TfrmMain::actSaveAsExecute() {
    if (!SaveScriptAs()) return false;
    CurrentDeck()->Document().WorkFolder = ScriptFolderOf(CurrentDeck()->Document().FileName);
    return true;
}

void TfrmMain::RecentFileClick(const QString& fileName) {
    const QFileInfo file(fileName);
    if (file.isDir()) {
        if (CloseExtraTabs()) OpenAllScripts(fileName);
        return;
    }
    if (!file.isFile()) {
        FUser->ShowMessage(QStringLiteral("File <%1> not found").arg(fileName));
        FRecentFiles.Remove(fileName);
        FillRecentMenu();
        return;
    }
    if (!AskSaveChanges(true, true)) return;
    AddRecentFile(fileName);
    FModule->OpenDialogState().InitialDir = ScriptFolderOf(fileName);
    LoadScript(fileName);
    FEditorView->FocusCurrentEditor();
}

void TfrmMain::actInfoExecute() {
    TfrmInfo info({FModule->CardCount(), FRunFlags->RunBuildCount(), FSettings.RunGlobal}, this);
    info.exec();
}

// The editor's own binding of a key would take it before the window's command sees it (Ctrl+D
// duplicates the line there, where it adds a new version here).
void TfrmMain::ReleaseDocumentKeys(TScriptEditor& editor) const {
    for (const char* name : {"actTabAdd", "actTabVersion", "actTabDel", "actSave", "actNew", "actNewWizard"}) {
        const QKeySequence keys = FActions.at(QString::fromLatin1(name))->shortcut();
        if (keys.isEmpty()) continue;
        const int key = keys[0].toCombined();
        QsciCommand* command = editor.standardCommands()->boundTo(key);
        if (command == nullptr) continue;
        if (command->key() == key) command->setKey(0);
        else command->setAlternateKey(0);
    }
}

// Other windows of the program take these keys while the main window is not active.
void TfrmMain::ApplyFunctionKeys(bool active) {
    const std::pair<const char*, Qt::Key> keys[] = {
        {"actHelp", Qt::Key_F1}, {"actModify", Qt::Key_F2}, {"actVisualKey", Qt::Key_F3}, {"actVisual", Qt::Key_F4}};
    for (const auto& [name, key] : keys)
        if (QAction* action = Action(QString::fromLatin1(name))) action->setShortcut(active ? QKeySequence(key) : QKeySequence());
}

void TfrmMain::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) ApplyFunctionKeys(isActiveWindow());
    QMainWindow::changeEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FStatusPanels[0]->setFixedWidth(FLeftBar->Panel()->width());
    if (TDeck* deck = CurrentDeck()) deck->FitPreviewPanel();
}

}  // namespace tavomir
