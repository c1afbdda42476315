// TfrmMain: the main window. It owns the settings module, the log, the engine and one deck with its
// session per script tab, runs Validate and Build through the current tab's session, and hands the
// core the small classes that play the roles a window plays for it.
#pragma once

#include <QMainWindow>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "platform/ProcessRunner.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "ui/TMainSettings.h"
#include "ui/TScriptTabs.h"
#include "vocabulary/TListDeck.h"

class QAction;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QProgressBar;
class QTabWidget;
class QTimer;

namespace tavomir {

class TAutoBuildTimer;
class TDMBase;
class TDeck;
class TDeckSession;
class TEngine;
class THintStrips;
class TLinkEditors;
class TLogMemo;
class TMainSessions;
class TScriptEditor;
class TStatusLabel;
class TWindowDialogs;
class TfrmPlaceholders;
class TfrmScriptList;
class TfrmSections;
class TfrmSimulator;
class TfrmTable;
struct TCmykCopyRequest;
struct TLinkMenuEntry;
struct TSessionHooks;

// The roles.
class TMainBuildControls;
class TMainBuildProgress;
class TMainDeckControls;
class TMainDirectEditHost;
class TMainEditorView;
class TMainGameIconWindow;
class TMainHintPanel;
class TMainLinkWindow;
class TMainRunFlags;
class TMainUserQuestions;
class TMainValidationSupport;

// The parts.
class TCardPanel;
class TCaretContext;
class TCopyCommands;
class TCustomPanel;
class TDirectiveWizards;
class TEditorAssists;
class TEditorKeys;
class TGeneratorCommands;
class TInsertCommands;
class TLeftBar;
class TLineCommands;
class TLinkWatch;
class TLogNavigation;
class TPeripheryCommands;
class TPrivateFonts;
class TRunSwitches;
class TScriptFiles;
class TScriptSearch;
class TSidePanels;
class TTabStrip;
class TWindowConfiguration;

// The main window: its construction and layout, the decks of its tabs and the wiring of the
// small classes that play its roles and hold its commands.
class TfrmMain : public QMainWindow {
    Q_OBJECT
public:
    // Creates everything the window owns and reads its settings (FormCreate).
    explicit TfrmMain(QWidget* parent = nullptr);
    // Writes the settings back and frees what the window owns (FormDestroy).
    ~TfrmMain() override;

    TDMBase& Module() { return *FModule; }
    TLog& Log() { return *FLog; }
    TEngine& Engine() { return *FEngine; }
    // The virtual table, which the Table action shows for a built deck.
    void SetTableWindow(TfrmTable* table) { FTableWindow = table; }
    TfrmTable* TableWindow() const { return FTableWindow; }
    void actTableExecute();
    // The export and upload modules (TfrmMain_Modules.cpp): each on the current deck, shown
    // modally; "Export" pops up the Screentop and Tabletop Simulator entries.
    void actModTTSExecute();
    void actModSGGExecute();
    void actModTGCExecute();
    void actExportExecute();
    // The settings files of the Tabletop Simulator and Screentop exports of the current script.
    QString GetTtsIniFileName() const;
    QString GetSggIniFileName() const;
    // The hand simulator, which the simulator action shows with the current deck.
    void SetSimulatorWindow(TfrmSimulator* simulator) { FSimulatorWindow = simulator; }
    TfrmSimulator* SimulatorWindow() const { return FSimulatorWindow; }
    void actSimulatorExecute();
    // The window's own keys of section "main"; what changes them is written at exit.
    TMainSettings& Settings() { return FSettings; }

    // The roles the window plays for the core, each in its own small class.
    TWindowRoles WindowRoles() const;
    TMainRunFlags& RunFlags() const { return *FRunFlags; }
    TMainDeckControls& Controls() const { return *FControls; }
    TMainEditorView& EditorView() const { return *FEditorView; }
    TMainBuildProgress& Progress() const { return *FProgress; }
    TMainUserQuestions& User() const { return *FUser; }
    TMainHintPanel& Hints() const { return *FHints; }
    TMainValidationSupport& Validation() const { return *FValidation; }
    TMainBuildControls& BuildControls() const { return *FBuildControls; }
    TMainLinkWindow& LinkWindow() const { return *FLinkWindow; }
    TMainDirectEditHost& DirectEditHost() const { return *FDirectEditHost; }
    TMainGameIconWindow& GameIcons() const { return *FGameIcons; }

    // The window's parts, each with its widgets, commands and state.
    TRunSwitches& Switches() const { return *FSwitches; }
    TCardPanel& CardPanel() const { return *FCardPanel; }
    TLeftBar& LeftBar() const { return *FLeftBar; }
    TCustomPanel& CustomPanel() const { return *FCustomPanel; }
    TSidePanels& SidePanels() const { return *FSidePanels; }
    TLogNavigation& LogNavigation() const { return *FLogNavigation; }
    TLinkWatch& LinkWatch() const { return *FLinkWatch; }
    TPrivateFonts& Fonts() const { return *FFonts; }
    THintStrips& HintStrips() const { return *FHintStrips; }
    TEditorKeys& EditorKeys() const { return *FEditorKeys; }
    TLineCommands& LineCommands() const { return *FLineCommands; }
    TInsertCommands& Inserts() const { return *FInserts; }
    TDirectiveWizards& Wizards() const { return *FWizards; }
    TScriptSearch& Search() const { return *FSearch; }
    TCaretContext& Caret() const { return *FCaret; }
    TEditorAssists& EditorAssists() const { return *FEditorAssists; }
    TScriptFiles& ScriptFiles() const { return *FScriptFiles; }
    TTabStrip& TabStrip() const { return *FTabStrip; }
    TCopyCommands& CopyCommands() const { return *FCopyCommands; }
    TPeripheryCommands& Periphery() const { return *FPeriphery; }
    TGeneratorCommands& Generators() const { return *FGenerators; }
    TWindowConfiguration& Configuration() const { return *FConfiguration; }
    TLinkEditors& LinkEditors() { return *FLinkEditors; }

    // The deck and editor of the active tab; there is always at least one.
    TDeck* CurrentDeck() const;
    // The session that validates, builds and writes the outputs of the active tab's deck.
    TDeckSession& CurrentSession() const;
    TScriptEditor* CurrentEditor() const;
    int DeckCount() const { return FDecks.Count(); }
    TDeck& Deck(int index) const { return FDecks.GetDeck(index); }
    TScriptEditor* Editor(int index) const;
    void SelectDeckTab(int index);
    // The actions, the range boxes, the card panel and the side panels show the current tab's
    // deck again, as when its tab was chosen.
    void ShowCurrentTab() { pcEditChange(); }
    QTabWidget& Tabs() const { return *pcEdit; }
    // Which deck each tab holds, in the order the tabs show.
    TScriptTabs& TabTags() { return FTabs; }
    // A new tab with a new deck, made current.
    void actTabAddExecute();
    // Tiled beside the virtual table, the window may be as small as its tile; with no tile (an
    // invalid size) its usual least size holds again.
    void SetTiledSize(const QSize& tile);
    void ForgetTileOnceMaximized();
    // The newest status text below the log.
    QString StatusText() const;
    QString LogText() const;
    // Panel 0, 1 or 2 of the status bar.
    void SetStatusPanelText(int panel, const QString& text);
    QProgressBar& ProgressBar(TProgressBar bar) const;
    QAction* Action(const QString& name) const;
    // The editor's own commands follow the current editor's selection and undo.
    void UpdateEditActions();
    // The deck whose editor it is; -1 for none.
    int DeckIndexOfEditor(const QObject* editor) const;
    // A window action, known by its name; its shortcut works wherever the window has the focus.
    QAction* MakeAction(const QString& name, const QString& caption, const QKeySequence& shortcut = {});

    // Validate and Build of the current deck, as the user runs them, and the one command that
    // runs both (TfrmMain_SmallCommands.cpp).
    void actValidateExecute();
    // A SECTION line with the flag A asks for a cycle build after every validation while the sections
    // window is shown (the script list runs it too).
    void StartAutoCycleBuild();
    void actBuildExecute();
    void actValBuildExecute();
    // Clears the running flag: the build stops before its next card.
    void actStopExecute();
    // The built deck's pages in a print preview, and as a PDF file (TfrmMain_Outputs.cpp).
    void actPrintExecute();
    void PrintCurrentDeck(TDeck& deck);
    void actCreatePDFExecute();
    // The deck's script as text, after the print dialog.
    void actPrintScriptExecute();
    void PrintScript(TDeck& deck);

    // Asks "Do you want to save changes?" for the deck when it is modified, on its tab; false
    // when the user cancelled or the save failed.
    bool AskSaveChanges(int deckIndex);

    // The decks' file names in tab order, one a line; an untitled deck gives an empty line.
    QString GetTabFileNames() const;
    // The tab goes first, with its editor, then its deck; the later tabs' tags go down with the
    // list.
    void RemoveCurrentTab();

    // Runs once, a second after the window was created (the command line of batch mode).
    void SetStartupHandler(std::function<void()> handler) { FStartupHandler = std::move(handler); }

    // TfrmMain_AutoBuild.cpp: the quick roads to a built card and the child copies of the image
    // save and of a batch file.
    void actBuildCardExecute();
    void actBuildPreVisualExecute();
    // The visual editor on the VISUAL block at the caret (TfrmMain_Visual.cpp).
    void actVisualExecute();
    void actHighlight_currentExecute();
    void btnValidateMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void btnBuildMouseUp(Qt::MouseButton button);
    // After the user changed a linked record's field: the card shows the change at once, with no
    // log of the validation and build that make it.
    void RefreshAfterDirectEdit();
    bool IsAutoBuildWaiting() const;
    bool IsBuildEnabled() const;
    // Validate as the user runs it; true when the validation built the deck already.
    bool ValidateCurrentDeck();
    // The card panel, the custom panel and the tag panel at the widths the settings give them,
    // narrowed with a window narrower than designed, never below what their controls need.
    void FitSidePanels();
    bool IsPrintAfterBuild() const { return FPrintAfterBuild; }
    void SetPrintAfterBuild(bool print) { FPrintAfterBuild = print; }
    // Sections and script list windows (TfrmMain_Sections.cpp): after Validate the sections window
    // runs its cycle build when the script's SECTION lines ask for it (flag A); the script list
    // opens from the File menu.
    void SetSectionsWindow(TfrmSections* sections) { FSectionsWindow = sections; }
    void SetScriptListWindow(TfrmScriptList* scriptList) { FScriptListWindow = scriptList; }
    void actScriptListExecute();
    void actSaveImgMTExecute();
    void actBatchCreateExecute();
    // Output dialogs: the cards as image files, as an animated GIF and as a multipage TIFF, the
    // PDF's pages as images; Ghostscript's program they show and hand back (TfrmMain_OutputDialogs.cpp).
    void actSaveImgExecute();
    void actCreateGIFExecute();
    void actCreateTIFFExecute();
    void actConvertPDFExecute();
    void SetPdfConvertExe(const QString& program);

    // TfrmMain_LinkEditors.cpp: the menu of the script's linked files ("Links") and the editors
    // it opens, one per file and deck.
    void actLinksExecute();
    void OpenLinkedFile(const TLinkMenuEntry& entry);

    // The placeholders window lets go of a deck whose tab closes.
    void SetPlaceholdersWindow(TfrmPlaceholders* window) { FPlaceholdersWindow = window; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // FormActivate and FormDeactivate: F1 to F4 belong to the main window only while it is active.
    void changeEvent(QEvent* event) override;
    // FormResize: the status panels follow the panels above them.
    void resizeEvent(QResizeEvent* event) override;
    // The first showing of the window shows hint 1 while it is pending.
    void showEvent(QShowEvent* event) override;
    // Files dropped on the window.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // TfrmMain.cpp: the window's parts.
    void CreateRoles();
    void CreateParts();
    void CreateWidgets();
    QWidget* CreateCenterPanel(QWidget* parent);
    QWidget* CreateRightPanel();
    QWidget* CreateLogPanel();
    void CreateActions();
    void CreateOutputDialogActions();
    void CreateModuleActions();
    bool RefuseWithoutCards();
    QString ScriptFileWithExtension(const QString& extension) const;
    // The CMYK copy of the window's PDF, with the profile the PDF dialog names.
    TCmykCopyRequest CmykCopyRequest(const QString& iccProfile) const;
    TProcessWait CancellableWait();
    void SavePagesAsBitmaps(const QString& fileName);
    void CreateMenus();
    void CreateEditActions();
    void ShowVocabularyErrors();
    void CreateFirstDeck();
    TDeck& AddDeck();
    void BindEditor(TDeck& deck, TScriptEditor* editor);
    void pcEditChange();
    // The status below the log tells of the deck in front: each tab's is kept while another tab
    // is in front, and goes with its tab.
    void ShowStatusOf(const TDeck& deck);
    void ForgetStatusOf(const TDeck& deck);
    void timStartTimer();
    // TfrmMain_AutoBuild.cpp
    void CreateAutoBuild();
    void WatchEditsForAutoBuild(TScriptEditor* editor);
    void timAutoBuildTimer();
    // TfrmMain_Tabs.cpp
    void CreateTabActions();
    void ApplyFunctionKeys(bool active);
    void ShowWindowsOfDeck(TDeck& deck);
    void HideWindowsOf(const TDeck& deck);
    void ReleaseDocumentKeys(TScriptEditor& editor) const;
    // TfrmMain_Settings.cpp: the settings and the log of the run.
    void ApplySettings();
    void WriteSettings();
    void SaveRunLog();
    // TfrmMain_Visual.cpp
    void ValidateForVisualEditor();
    void OpenVisualEditor(TDeck& deck, TScriptEditor& editor);
    // TfrmMain_Run.cpp: saving before a build.
    bool SaveBeforeBuild();
    // What the window adds around its sessions' validations and builds: the autosave and its
    // display.
    TSessionHooks SessionHooks();
    // The actions of the editors' completion, the tab keys and Rename.
    void CreateEditorViewActions();

    std::unique_ptr<TMainRunFlags> FRunFlags;
    std::unique_ptr<TMainDeckControls> FControls;
    std::unique_ptr<TMainEditorView> FEditorView;
    std::unique_ptr<TMainBuildProgress> FProgress;
    std::unique_ptr<TMainUserQuestions> FUser;
    std::unique_ptr<TMainHintPanel> FHints;
    std::unique_ptr<TMainValidationSupport> FValidation;
    std::unique_ptr<TMainBuildControls> FBuildControls;
    std::unique_ptr<TMainLinkWindow> FLinkWindow;
    std::unique_ptr<TMainDirectEditHost> FDirectEditHost;
    std::unique_ptr<TMainGameIconWindow> FGameIcons;
    std::unique_ptr<TRunSwitches> FSwitches;
    std::unique_ptr<TCardPanel> FCardPanel;
    std::unique_ptr<TLeftBar> FLeftBar;
    std::unique_ptr<TCustomPanel> FCustomPanel;
    std::unique_ptr<TSidePanels> FSidePanels;
    std::unique_ptr<TLogNavigation> FLogNavigation;
    std::unique_ptr<TLinkWatch> FLinkWatch;
    std::unique_ptr<TPrivateFonts> FFonts;
    std::unique_ptr<TEditorKeys> FEditorKeys;
    std::unique_ptr<TLineCommands> FLineCommands;
    std::unique_ptr<TInsertCommands> FInserts;
    std::unique_ptr<TDirectiveWizards> FWizards;
    std::unique_ptr<TScriptSearch> FSearch;
    std::unique_ptr<TCaretContext> FCaret;
    std::unique_ptr<TEditorAssists> FEditorAssists;
    std::unique_ptr<TScriptFiles> FScriptFiles;
    std::unique_ptr<TTabStrip> FTabStrip;
    std::unique_ptr<TCopyCommands> FCopyCommands;
    std::unique_ptr<TPeripheryCommands> FPeriphery;
    std::unique_ptr<TGeneratorCommands> FGenerators;
    std::unique_ptr<TWindowConfiguration> FConfiguration;
    // Gone as soon as the window's destruction reaches its members: the editors' and the tab
    // strip's hooks call into the window only while it lives.
    QObject FEditorViewAlive;

    std::unique_ptr<TWindowDialogs> FDialogs;
    std::unique_ptr<TDMBase> FModule;
    std::unique_ptr<TLog> FLog;
    std::unique_ptr<TEngine> FEngine;
    std::unique_ptr<TLinkEditors> FLinkEditors;
    TfrmTable* FTableWindow = nullptr;
    TfrmSimulator* FSimulatorWindow = nullptr;
    TListDeck FDecks;
    TDirectiveExecutors FExecutors;
    TBuildSteps FSteps;
    std::unique_ptr<TMainSessions> FSessions;  // one per deck of FDecks
    TMainSettings FSettings;
    TScriptTabs FTabs;

    QTabWidget* pcEdit = nullptr;
    TLogMemo* meLog = nullptr;
    TStatusLabel* labLog = nullptr;
    // The status text and its tool tip of earlier ones, of each deck not in front.
    struct TKeptStatus {
        QString Text;
        QString Hint;
    };
    std::map<const TDeck*, TKeptStatus> FKeptStatus;
    const TDeck* FStatusDeck = nullptr;
    QProgressBar* pbCard = nullptr;
    QProgressBar* pbCard2 = nullptr;
    std::array<QLabel*, 3> FStatusPanels{};
    QWidget* pnCenter = nullptr;
    QWidget* pnRight = nullptr;
    QMenu* popExport = nullptr;
    QTimer* timStart = nullptr;
    TAutoBuildTimer* timAutoBuild = nullptr;
    THintStrips* FHintStrips = nullptr;
    std::map<QString, QAction*> FActions;
    TfrmPlaceholders* FPlaceholdersWindow = nullptr;

    std::function<void()> FStartupHandler;
    bool FPrintAfterBuild = false;
    bool FShownOnce = false;
    TfrmSections* FSectionsWindow = nullptr;
    TfrmScriptList* FScriptListWindow = nullptr;
    void CreateScriptListActions();
};

}  // namespace tavomir
