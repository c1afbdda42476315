// TfrmMain: the main window. It owns the settings module, the log, the engine and one deck per
// script tab, runs Validate and Build on the current deck, opens and saves scripts, and is the
// window the engine calls back into for every effect a user sees.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "platform/FileResult.h"
#include "platform/ProcessRunner.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "deck/host/WindowRoles.h"
#include "deck/host/TLog.h"
#include "linking/ILinkWindow.h"
#include "ui/CardPanelWindows.h"
#include "ui/CardPointPosition.h"
#include "ui/CommentCommands.h"
#include "ui/InsertMenus.h"
#include "ui/LinkMenuEntries.h"
#include "ui/SessionFiles.h"
#include "ui/SetupCommands.h"
#include "ui/SnippetNames.h"
#include "ui/TCachedDownloads.h"
#include "ui/TCardNavigator.h"
#include "ui/TMainSettings.h"
#include "ui/TScriptPickers.h"
#include "ui/TScriptTabs.h"
#include "ui/WizNewCommands.h"
#include "vocabulary/DelimitedLists.h"
#include "ui/TSnippetCounters.h"
#include "vocabulary/TListDeck.h"

class QAction;
class QBoxLayout;
class QCheckBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolButton;
class QWheelEvent;

namespace tavomir {

class IHelpWindow;
class TfrmPlaceholders;
class TfrmTable;
class TAutoBuildTimer;
class TfrmSimulator;
class TfrmWizKey;
class TfrmSections;
class TfrmScriptList;
class TfrmGameIcons;
class TSearchBars;
class THintStrips;
class TTagPanel;

class TDMBase;
class TDeck;
class TDeckSession;
struct TCmykCopyRequest;
class TMainSessions;
struct TSessionHooks;
class TLinkEditors;
class TEngine;
class TCardImageView;
class TLogMemo;
class TScriptEditor;
class TStatusLabel;
struct TLineColorSources;
class TWindowDialogs;
struct TSetupValues;

// The main window plays every role the core asks of a window.
class TfrmMain : public QMainWindow,
                 public IRunModeFlags,
                 public IDeckControls,
                 public IRangeBoxes,
                 public IEditorView,
                 public IBuildProgress,
                 public IUserQuestions,
                 public IHintPanel,
                 public IScriptCounters,
                 public IValidationSupport,
                 public IBuildControls,
                 public ILinkWindow,
                 public IDirectEditHost,
                 public IGameIconWindow {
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
    void actSimulatorExecute();
    const TMainSettings& Settings() const { return FSettings; }
    const TRecentFiles& RecentFiles() const { return FRecentFiles; }

    // The deck and editor of the active tab; there is always at least one.
    TDeck* CurrentDeck() const;
    // The session that validates, builds and writes the outputs of the active tab's deck.
    TDeckSession& CurrentSession() const;
    TScriptEditor* CurrentEditor() const;
    int DeckCount() const { return FDecks.Count(); }
    TDeck& Deck(int index) const { return FDecks.GetDeck(index); }
    TScriptEditor* Editor(int index) const;
    void SelectDeckTab(int index);
    // A new tab with a new deck, made current.
    void actTabAddExecute();
    // The newest status text below the log.
    QString StatusText() const;
    QString LogText() const;
    QAction* Action(const QString& name) const;

    // Validate and Build of the current deck, as the user runs them.
    void actValidateExecute();
    void actBuildExecute();
    // Clears the running flag: the build stops before its next card.
    void actStopExecute();
    // The built deck's pages in a print preview, and as a PDF file.
    void actPrintExecute();
    void actCreatePDFExecute();

    // Script files of the current tab.
    void LoadScript(const QString& fileName);
    // False when the script has no name and none was chosen, or when it could not be written.
    bool SaveScript(const QString& proposedName = {});
    bool SaveScriptAs();
    void OpenScriptFile(const QString& fileName);
    void OpenAllScripts(const QString& folder);
    void actOpenExecute();
    void actOpenAllExecute();
    void AddRecentFile(const QString& fileName);
    void actCommentAddExecute();
    void actCommentRemExecute();
    void actCommentToggleExecute();
    // Asks "Do you want to save changes?" for the deck when it is modified, on its tab; false
    // when the user cancelled or the save failed.
    bool AskSaveChanges(int deckIndex);

    // TfrmMain_Tabs.cpp: script tabs, the save question, the New commands, Save, the recent
    // files and the about box.
    void actTabVersionExecute();
    void actTabDelExecute();
    // Closes every tab but the first, asking for each, and starts a new deck in the first; false
    // when a question was cancelled.
    bool CloseExtraTabs();
    // The decks' file names in tab order, one a line; an untitled deck gives an empty line.
    QString GetTabFileNames() const;
    void ShowPreviewOfCurrentDeck(bool shown);
    void ShowCanvasOfCurrentDeck(bool shown);
    void ShowLogOfCurrentDeck(bool shown);
    // The save question for the current deck; true means go on. "No" gives resultOnNo. Unless
    // always, a command that goes to a fresh tab ("new_tab_new_open") does not ask.
    bool AskSaveChanges(bool resultOnNo, bool always);
    void actNewExecute();
    void actNewWizardExecute();
    void actNewLibraryExecute();

    // TfrmMain_Wizard.cpp: the directive wizard. A new line of directive n ("NAME=" and the
    // parameters), empty when cancelled; and the caret line rewritten in place (F2; F3 starts the
    // rectangle picker at once).
    QString WizardDirectiveLine(int directiveNumber, TDeck& deck);
    void ModifyDirectiveLine(bool startPositionPicker);
    // TfrmMain_NewWizard.cpp: the new-deck wizard's requests to this window, and the directive
    // wizard on a line of its lists ("name=parameters" back, empty when cancelled).
    TWizNewCommands NewDeckWizardCommands();
    QString WizardModifiedLine(int directiveNumber, const QString& name, const QString& parameters, TDeck& deck);
    bool actSaveExecute();
    bool actSaveAsExecute();
    // A recent folder opens all its scripts, a recent file in the current tab; one that is gone
    // leaves the menu.
    void RecentFileClick(const QString& fileName);
    void actInfoExecute();

    // Section "LW": the scripts of the tabs.
    void ReopenLastWork();
    void SaveLastWork();
    // Runs once, a second after the window was created (the command line of batch mode).
    void SetStartupHandler(std::function<void()> handler) { FStartupHandler = std::move(handler); }

    // TfrmMain_AutoBuild.cpp: the quick roads to a built card, the switches the build reads, and
    // the child copies of the image save and of a batch file.
    void actBuildCardExecute();
    void actBuildPreVisualExecute();
    // The visual editor on the VISUAL block at the caret (TfrmMain_Visual.cpp).
    void actVisualExecute();
    void actAutoBuildExecute();
    void actPartialExecute();
    void actHighlight_allExecute();
    void actHighlight_currentExecute();
    void btnValidateMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift);
    void btnBuildMouseUp(Qt::MouseButton button);
    void RefreshAfterDirectEdit() override;
    bool IsAutoBuild() const override;
    void BuildCardAfterDirectEdit() override { actBuildCardExecute(); }
    void DirectEditClosed() override;
    QString DirectEditWorkFolder() const override;
    void SetAutoBuild(bool on);
    void SetPartialBuild(bool on);
    void SetHighlightAll(bool on);
    bool IsAutoBuildWaiting() const;
    bool IsPrintAfterBuild() const { return FPrintAfterBuild; }
    void SetPrintAfterBuild(bool print) { FPrintAfterBuild = print; }
    void SetRunBuildCount(int count) { FRunBuildCount = count; }
    void SetTotalBuildCount(int count) { FSettings.RunGlobal = count; }
    void SetSectionCycle(int cycle) { FSectionCycle = cycle; }
    // Sections and script list windows (TfrmMain_Sections.cpp): after Validate the sections window
    // runs its cycle build when the script's SECTION lines ask for it (flag A); the script list
    // opens from the File menu.
    void SetSectionsWindow(TfrmSections* sections) { FSectionsWindow = sections; }
    void SetScriptListWindow(TfrmScriptList* scriptList) { FScriptListWindow = scriptList; }
    void ClearSavedFiles() { FSavedFiles.clear(); }
    int SavedFileCount() const { return static_cast<int>(FSavedFiles.size()); }
    // Empty outside 0..count-1.
    QString GetSavedFile(int index) const { return FSavedFiles.value(index); }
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

    // IRunModeFlags
    bool IsQuiet() const override { return FQuiet; }
    void SetQuiet(bool quiet) override { FQuiet = quiet; }
    bool IsActionUpdateLocked() const override { return FActionUpdateLocked; }
    void SetActionUpdateLock(bool locked) override { FActionUpdateLocked = locked; }
    bool IsSingleCard() const override { return FSingleCard; }
    // IDeckControls
    void UpdateDeckActions(const TDeck& deck) override;
    void SetStatusPanel(int panel, const QString& text) override;
    void SetTabCaption(const TDeck& deck, const QString& caption) override;
    bool IsWindowButtonDown(TDeckWindow window) const override;
    void SetWindowButtonDown(TDeckWindow window, bool down) override;
    int CardPanelWidth() const override;
    void SetCardPanelHeight(int height) override;
    int MainWindowHeight() const override { return height(); }
    void RebindPreview() override;
    int DeckNumber() const override { return FDecks.Count() + 1; }
    // IRangeBoxes
    QString GetRangeStart() const override;
    QString GetRangeEnd() const override;
    void SetRangeStart(const QString& text) override;
    void SetRangeEnd(const QString& text) override;
    // IEditorView
    void ApplyEditorAppearance(const TDeck& deck, const TEditorAppearance& appearance) override;
    void InsertText(const TDeck& deck, const QString& text) override;
    void SelectEditorText(const TDeck& deck, int start, int length) override;
    QString CurrentEditorText() const override;
    void FocusCurrentEditor() override;
    void SetCurrentEditorCaretLine(int lineNumber) override;
    void ClearBookmarks() override;
    bool IsBookmarkSet(int number) const override;
    void SetBookmark(int number, int lineNumber, int column) override;
    // IBuildProgress
    void SetBuildBusy(bool busy, bool cancellable) override;
    void EnableLiveControls(bool enabled) override;
    void SetProgress(TProgressBar bar, int position, int maximum) override;
    void ShowProgress(TProgressBar bar, bool shown) override;
    void ShowZipProgress(bool shown) override;
    void ProcessMessages() override;
    void AddSavedFile(const QString& fileName) override { FSavedFiles.append(fileName); }
    const QStringList& SavedFiles() const { return FSavedFiles; }
    // IUserQuestions: a hidden window (batch mode) asks nobody and takes the batch answer.
    bool AskYesNo(const QString& question, bool batchAnswer) override;
    TAnswer AskYesNoCancel(const QString& question, TAnswer batchAnswer) override;
    void ShowMessage(const QString& text) override;
    // TfrmMain_Input.cpp: the INPUT dialog, shown while the window is.
    TInputAnswers ShowInputDialog(TDeck& deck, const std::vector<TInputRow>& rows, const QString& iniFile) override;
    // IHintPanel (TfrmMain_Hints.cpp): with "hints_enabled", hint n until it is dismissed.
    bool IsHintPending(int hintNumber) const override;
    void ShowHintPanel(int hintNumber) override;
    // IScriptCounters
    int RunBuildCount() const override { return FRunBuildCount; }
    int TotalBuildCount() const override { return FSettings.RunGlobal; }
    int SectionLoop() const override { return FSectionCycle; }
    bool KeepImageCreate() const override { return FSettings.KeepImageCreate; }
    // IValidationSupport
    void SetLabelErrorActionEnabled(bool enabled) override;
    void SaveOpenLinkEditors(TDeck& deck) override;
    void AddSeedEntry(std::uint32_t seed, const QString& range, bool withRange) override;
    // The seed list that the log windows' "Seed numbers" tab shows.
    const QStringList& SeedEntries() const { return FSeedEntries; }
    QString GameIconFontName() const override { return FGameIconFontAlias; }
    // IBuildControls
    void CountBuild() override;
    bool IsSilentRun() const override { return false; }
    void RevealCardImage() override {}
    bool UsesTaskbarProgress() const override { return FTaskbarProgressAvailable; }
    void SetTaskbarProgress(int state, int position, int maximum) override;
    bool IsPartialBuild() const override;
    int CaretLineNumber() const override;
    bool IsHighlightAll() const override;
    bool AutoCountersEnabled() const override { return FSettings.AutoCounters; }
    void RepaintEditor() override;
    void ShowRendering(bool) override {}
    // The deck's canvas view (TfrmMain_Preview.cpp).
    bool IsCanvasRealTime(const TDeck& deck) const override;
    void ShowCanvas(TDeck& deck) override;
    // ILinkWindow: the link-test switches, the data versions of the tag panel, the direct-edit
    // window and the downloaded copies deleted at exit.
    bool IsTestLinkFirst() const override;
    bool IsTestLinkDisabled() const override;
    int CheckedVersionIndex() const override;
    void LoadVersionList(const TDeck& deck) override;
    void SetDirectEditFile(const QString& fileName, const QString& sheetName) override;
    void SetDirectEditMultiField(const QString& fieldName) override;
    void SetLinkWatchEnabled(bool enabled) override;
    void AddExistingFile(const QString& fileName) override { FCachedDownloads.Add(fileName); }
    bool IsLinkWatchEnabled() const;
    // TfrmMain_LinkEditors.cpp: the menu of the script's linked files ("Links") and the editors
    // it opens, one per file and deck.
    void actLinksExecute();
    void OpenLinkedFile(const TLinkMenuEntry& entry);
    TLinkEditors& LinkEditors() { return *FLinkEditors; }
    // How often the watch of linked files looks at their dates (a second unless changed).
    void SetLinkWatchInterval(int milliseconds);

    // TfrmMain_Preview.cpp: the card panel.
    // The card image and number follow the current deck's store while bound ("View 1").
    void SetPreviewBound(bool bound);
    // The navigation actions, the linked-record window and the card shown, after every move.
    void RefreshNavigation(bool refreshPreview);
    int CurrentCardNumber() const;
    void EnableNavigation(bool enabled);
    void actMoveFirstExecute();
    void actMovePriorExecute();
    void actMoveNextExecute();
    void actMoveLastExecute();
    // The right button on "<" or ">" skips the cards that look like the current one.
    void btnPriorMouseDown(Qt::MouseButton button);
    void btnNextMouseDown(Qt::MouseButton button);
    void dbiCardClick();
    void dbiCardMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse);
    void dbiCardMouseMove(QPoint mouse, Qt::KeyboardModifiers keys);
    void dbiCardKeyUp(int key);
    void dbtNumClick();
    void edtNumExit();
    // Ctrl+click: the caret to the next element line (after the caret line) under the card pixel.
    void SelectLineAtCardPoint(int x, int y);
    QString CardPointHint(int x, int y, const TCardPointValue& position) const;
    // The hint the card image shows for the last pointer position.
    const QString& CardHint() const { return FCardHint; }
    TCardImageView* CardImageView() const { return dbiCard; }
    void SelectStorage(int storage);
    void actStoreSaveExecute();
    void actStoreLoadExecute();
    // The windows of the "Comp" and "Edit" toggles; until they are set the toggles show none.
    void SetDeckCompareWindow(IDeckCompareWindow* window) { FDeckCompareWindow = window; }
    void SetDirectEditWindow(IDirectEditWindow* window) { FDirectEditWindow = window; }
    // The placeholders window lets go of a deck whose tab closes.
    void SetPlaceholdersWindow(TfrmPlaceholders* window) { FPlaceholdersWindow = window; }
    void SetDeckCompareVisible(bool on);
    void ShowDeckCompare();
    void HideDeckCompare();
    void btnDirectEditClick(bool down);
    void edStartKeyUp();
    void edEndKeyUp();
    void pnRightClientClientResize();
    void pnRightClientClientDblClick();

    // Caret context: the syntax hint strip, the value and flag previews under the log, F1 help
    // and line completion (TfrmMain_Caret.cpp, TfrmMain_PreviewPanes.cpp).
    // The directive (1..190) and the label or frame function (1..84) a line holds; 0 for a
    // comment line and for none. Directive names compare exactly: pass the line upper-cased.
    int DirectiveNumberOfLine(const QString& upperLine) const;
    int FunctionNumberOfLine(const QString& line) const;
    // The hint, previews and flag list of the current editor's caret line.
    void UpdateCaretContext();
    void actHelpExecute();
    void SetHelpWindow(IHelpWindow* window) { FHelpWindow = window; }
    // The syntax with items firstBold..lastBold in bold (firstBold -1: none) and the optional
    // items in italics.
    void WriteSyntaxHint(QTextEdit* edit, const QString& syntax, int firstBold, int lastBold);
    void SetFlagsDirective(int directiveNumber) { FFlagsDirective = directiveNumber; }
    int FlagsDirective() const { return FFlagsDirective; }
    void ShowLabelPreview(bool shown);
    void ShowImagePreview(bool shown);
    void ShowFlagsPreview(bool shown);
    void FillFlagsPreview(const QString& captions);
    void CheckFlagsPreview(const QString& flags);
    QString CheckedFlags() const;
    void ResizePreviewPanes();
    void SetPreviewedImage(const QString& fileName) { FPreviewedImage = fileName; }
    void SetPreviewedLabel(const QString& name) { FPreviewedLabel = name; }
    // The flag list writes its checked flags into the caret line; its right button into every
    // line of the caret line's directive.
    void clbPreviewClickCheck();
    void clbPreviewDblClick();
    void clbPreviewMouseDown(Qt::MouseButton button);
    void imgPreviewClick();
    // Configuration dialog (TfrmMain_Setup.cpp): "Config" opens it; OK gives every value back to
    // its keeper and applies what shows at once.
    void actSetupExecute();
    // 0 shows Validate and Build apart, 1 the one Validate + Build; other values change nothing.
    void SetValidateBuildButtons(int mode);
    bool IsSingleValidateBuildButton() const;
    // The colours and sizes of the settings to every deck's editor and to the log.
    void ApplyEditorColors();
    void SetButtonFontSize(int size);
    // Every comment line of the current script that starts with "from" starts with "to".
    void ConvertCommentChars(QChar from, QChar to);
    // Editor colouring, completion, mouse and tab strip (TfrmMain_EditorView.cpp).
    // Ctrl+Space: the labels (or frames) whose names begin with the text before the caret.
    void actAutocompleteExecute();
    // Shows the menu below the current editor's caret.
    void PopupAtCaret(QMenu* menu);
    // "NAME=parameter, parameter, {optional, ...}" of directive 1..190; empty for another number.
    QString DirectiveSyntax(int directiveNumber) const;
    // A mouse button let go in an editor, at a point of its text area.
    void meEditBaseMouseUp(TScriptEditor& editor, Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse);
    // The tab under a point of the tab strip, -1 for none.
    int TabIndexAt(int x, int y) const;
    void PlaceTabAddButton();
    void actTabNextExecute();
    void actTabPrevExecute();
    // Save as under a new name; the file of the old name goes.
    void actRenameExecute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Snippets and line commands (TfrmMain_EditorKeys.cpp, TfrmMain_LineCommands.cpp): the
    // editors' keys, the snippets of "shortcuts.txt" and their counters, "keys.txt", and the
    // editing commands on lines.
    void LoadSnippets();
    const TSnippetNames& Snippets() const { return FSnippets; }
    // A custom panel button: the snippet its caption names.
    void CustomClick(const QString& caption);
    void LoadKeysFile();
    void SaveKeysFile();
    // Set at each key press in an editor and cleared by the keys that rule out completion; the
    // key-up handler completes automatically only while it is set.
    void SetCompletionPending(bool pending) { FCompletionPending = pending; }
    bool IsCompletionPending() const { return FCompletionPending; }
    // The directive of the caret line (0 = none), which parameter completion completes.
    void SetCaretDirective(int directiveNumber) { FCaretDirective = directiveNumber; }
    int CaretDirective() const { return FCaretDirective; }
    void CycleFont(bool forward);
    // Key down, key press and wheel of every editor; true when the event was taken.
    bool meEditBaseKeyDown(TScriptEditor& editor, QKeyEvent& event);
    bool meEditBaseKeyPress(TScriptEditor& editor, QKeyEvent& event);
    bool meEditBaseMouseWheel(TScriptEditor& editor, QWheelEvent& event);
    void btnComAddMouseUp(Qt::MouseButton button);
    void btnComRemMouseUp(Qt::MouseButton button);
    void actDuplicateLineExecute();
    void actDeleteLineExecute();
    void actCaseChangeExecute();
    void actAutoIndAddExecute();
    void actAutoIndRemExecute();
    void actAutoParaExecute();
    void actAutoParaFullExecute();
    void actFontNextExecute();
    void actFontPreviousExecute();
    void actEditorUndoExecute();
    void actEditorRedoExecute();
    void actGotoExecuteExecute();
    void actInsertNumCardExecute();
    void actInsertNumFrameExecute();
    void actInsertNameFrameExecute();
    void actInsertLineSplitExecute();

private:
    void CreateEditorKeyActions();
    void CreateMarkerButtons();
    void WatchEditorKeys(TScriptEditor& editor);
    void ReleaseEditingKeys(TScriptEditor& editor) const;
    void HookCommentButtons();
    void InsertIntoEditor(TScriptEditor& editor, const QString& text);
    bool InsertSnippet(TScriptEditor& editor, const QString& snippet);
    void JumpParameter(TScriptEditor& editor, bool backwards);
    void MoveEditorLines(TScriptEditor& editor, bool down);
    void ReindentCurrentEditor(bool indent);
    void CompleteCaretParameters(bool allParameters);
    void CommentLinesLikeCaret(bool add);
    void InsertMarker(QChar marker);
    TSnippetNames FSnippets;
    TSnippetCounters FSnippetCounters;
    bool FCompletionPending = false;
    int FCaretDirective = 0;

public:

protected:
    void closeEvent(QCloseEvent* event) override;
    // FormActivate and FormDeactivate: F1 to F4 belong to the main window only while it is active.
    void changeEvent(QEvent* event) override;
    // FormResize: the status panels follow the panels above them.
    void resizeEvent(QResizeEvent* event) override;

private:
    // TfrmMain.cpp: the window's parts.
    void CreateWidgets();
    QWidget* CreateLeftPanel();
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
    QAction* MakeAction(const QString& name, const QString& caption, const QKeySequence& shortcut = {});
    void CreateMenus();
    void CreateEditActions();
    void UpdateEditActions();
    void CreateInsertMenus();
    QMenu* CreateInsertMenu(const QString& name, const std::vector<TInsertMenuName>& names, void (TfrmMain::*click)(int));
    // TfrmMain_Wizard.cpp: the directive wizard on a new line and on the caret line.
    void CreateWizardActions();
    void CreateCustomPanel();
    void PlaceCustomPanel(QBoxLayout& columns);
    void CreateCustomButtons();
    void ShowVocabularyErrors();
    void CreateLeftButtons();
    void PlaceLeftButtons();
    void CreateFirstDeck();
    TDeck& AddDeck();
    void BindEditor(TDeck& deck, TScriptEditor* editor);
    int DeckIndexOfEditor(const QObject* editor) const;
    void pcEditChange();
    void timStartTimer();
    // TfrmMain_AutoBuild.cpp
    void CreateAutoBuild();
    void WatchEditsForAutoBuild(TScriptEditor* editor);
    void timAutoBuildTimer();
    // Validate as the user runs it; true when the validation built the deck already.
    bool ValidateCurrentDeck();
    bool IsBuildEnabled() const;
    // TfrmMain_Preview.cpp
    void CreateNavigationActions();
    void CreateCardPanel();
    void ShowCurrentCard();
    void MoveCard(TNavigationStep step);
    void SkipIdenticalCards(TNavigationStep direction);
    bool CardWheel(int turn);
    TImagePoint CardImagePoint(QPoint mouse) const;
    QPoint CardPixelOf(QPoint mouse) const;
    TCardPointValue CardPointValueOf(QPoint mouse, bool percent) const;
    QStringList CurrentEditorLines() const;
    // The caret down to the next line that is neither blank nor a comment.
    void StepCaretToNextScriptLine();
    // TfrmMain_Tabs.cpp
    void CreateTabActions();
    void RemoveCurrentTab();
    void ClearCurrentDeck();
    void FinishClearedDeck();
    void NewDeckFromLines(const QStringList& lines);
    void LoadNewScriptTemplate(TDeck& deck);
    void ApplyFunctionKeys(bool active);
    void ShowWindowsOfDeck(TDeck& deck);
    void ReleaseDocumentKeys(TScriptEditor& editor) const;
    // TfrmMain_Link.cpp: the watch of linked files.
    void CreateLinkWatch();
    void timLinkAutoTimer();
    // TfrmMain_Setup.cpp: the configuration dialog.
    void CreateSetupActions();
    TSetupCommands SetupCommands();
    void ApplySetupValues(const TSetupValues& values);
    // TfrmMain_Settings.cpp: settings, fonts and the scripts of the last run.
    void ApplySettings();
    void ApplyEditorSettings(TScriptEditor& editor) const;
    void ApplyButtonFontSize();
    void WriteSettings();
    void LoadPrivateFonts();
    void UnloadPrivateFonts();
    void SaveRunLog();
    void OpenVisualEditor(TDeck& deck, TScriptEditor& editor);
    void FillRecentMenu();
    // TfrmMain_Run.cpp: saving before a build, the busy state.
    bool SaveBeforeBuild();
    // What the window adds around its sessions' validations and builds: the autosave and its
    // display.
    TSessionHooks SessionHooks();
    void PlaceCancelButton();
    // TfrmMain_Files.cpp: reading a script into the editor.
    TFileResult ReadPlainScript(TDeck& deck, const QString& fileName);
    TFileResult ReadZippedScript(TDeck& deck, const QString& archiveName);
    bool WriteZippedScript(TDeck& deck, TScriptEditor& editor);
    void ForgetUnpackFolder(TDeck& deck);
    void EmptyCardStore(TDeck& deck);
    TCommentMarks CommentMarks() const;
    // TfrmMain_Caret.cpp and TfrmMain_PreviewPanes.cpp: caret context.
    void CreateCaretActions();
    QBoxLayout* CreateCaretPanes(QWidget* logPanel);
    void ConnectHintStrip();
    void WatchCaretKeys(TScriptEditor* editor);
    void meEditBaseKeyUp(TScriptEditor& editor, int key);
    void CompleteLineFromAbove(TScriptEditor& editor);
    void ShowCaretSyntax(const TDeck& deck, const QString& line, int column, int directiveNumber);
    void ShowHintStrip(bool shown);
    void ShowValuePreview(const TDeck& deck, const QString& token);
    void ShowLabelValue(const TDeck& deck, const QString& labelName);
    void ShowColorSwatch(const QString& colorText);
    // False when the token names no image file that exists.
    bool ShowImageFile(const TDeck& deck, const QString& token);
    void ShowPreviewImageScaled();
    void ClearValuePreview();
    void ShowFlagsOfLine(int directiveNumber, const QString& line);
    void SetFlagItems(const std::vector<TCheckListItem>& items);
    std::vector<TCheckListItem> FlagItems() const;
    void SortFlagsPreview();
    void WriteFlagsIntoCaretLine();
    void WriteFlagsIntoDirectiveLines();
    // The label and frame completion menu, opened inside an open reference.
    void StartAutomaticCompletion();
    // TfrmMain_EditorView.cpp: editor colouring, completion, mouse and tab strip.
    void CreateEditorViewActions();
    void DecorateEditor(TScriptEditor& editor);
    TLineColorSources LineColorSourcesOf(const TScriptEditor& editor) const;
    bool HandleEditorViewportEvent(TScriptEditor& editor, QEvent& event);
    bool HandleTabStripEvent(QEvent& event);
    void AutocompleteItemClick(const QString& caption);
    void FillCompletionMenu(const QStringList& items);
    void SelectTabAt(int position);
    void PlaceTabAddButtonSoon();
    QMenu* popAuto = nullptr;
    QToolButton* btnTabAdd = nullptr;
    bool FTabDragging = false;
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
    TRecentFiles FRecentFiles;
    TScriptTabs FTabs;

    QTabWidget* pcEdit = nullptr;
    TLogMemo* meLog = nullptr;
    TStatusLabel* labLog = nullptr;
    QProgressBar* pbCard = nullptr;
    QProgressBar* pbCard2 = nullptr;
    std::array<QLabel*, 3> FStatusPanels{};
    QWidget* pnLeft = nullptr;
    QWidget* pnCustom = nullptr;
    QMenu* popEditDir = nullptr;
    QMenu* popEditFun = nullptr;
    QWidget* pnRight = nullptr;
    QWidget* pnRightClientBottom = nullptr;
    QWidget* pnCard = nullptr;
    QLineEdit* edtRangeStart = nullptr;
    QLineEdit* edtRangeEnd = nullptr;
    QCheckBox* chkAutoBuild = nullptr;
    QCheckBox* chkPartial = nullptr;
    QCheckBox* chkHighlight_all = nullptr;
    QCheckBox* chkTestLink = nullptr;
    QCheckBox* chkTestLinkDis = nullptr;
    QCheckBox* chkPreview = nullptr;
    QToolButton* btnCardPre = nullptr;
    QToolButton* btnCanvasPre = nullptr;
    QToolButton* btnLog = nullptr;
    TCardImageView* dbiCard = nullptr;
    QPushButton* dbtNum = nullptr;
    QLineEdit* edtNum = nullptr;
    QProgressBar* metZip1 = nullptr;
    QProgressBar* metZip2 = nullptr;
    QWidget* pnRightClientClient = nullptr;
    QToolButton* btnDeckComp = nullptr;
    QToolButton* btnDirectEdit = nullptr;
    std::array<QAction*, 4> FNavigationActions{};
    std::array<QToolButton*, 4> FNavigationButtons{};
    // The tool buttons below the navigation row, two to a row, either side may be empty.
    std::vector<std::pair<QToolButton*, QToolButton*>> FToolButtonPairs;
    IDeckCompareWindow* FDeckCompareWindow = nullptr;
    IDirectEditWindow* FDirectEditWindow = nullptr;
    TfrmPlaceholders* FPlaceholdersWindow = nullptr;
    bool FPreviewBound = true;
    bool FDeckCompareOn = false;
    QString FCardHint;
    QPushButton* btnCancel = nullptr;
    QMenu* popMRU = nullptr;
    QMenu* popExport = nullptr;
    QTimer* timStart = nullptr;
    QTimer* timLinkAuto = nullptr;
    TAutoBuildTimer* timAutoBuild = nullptr;
    std::map<QString, QAction*> FActions;
    // The buttons of the left bar with their row and slot.
    struct TLeftButton {
        QPushButton* Button;
        int Row;
        int Slot;
    };
    std::vector<TLeftButton> FLeftButtons;

    std::function<void()> FStartupHandler;
    bool FQuiet = false;
    bool FActionUpdateLocked = false;
    bool FSingleCard = false;
    bool FPrintAfterBuild = false;
    bool FLabelErrorActionEnabled = false;
    // On while a script is read into an editor, so that the change does not count as an edit.
    bool FLoadingScript = false;
    int FRunBuildCount = 0;
    int FSectionCycle = 1;
    TfrmSections* FSectionsWindow = nullptr;
    TfrmScriptList* FScriptListWindow = nullptr;
    void StartAutoCycleBuild();
    void CreateScriptListActions();
    QStringList FLoadedFonts;
    QString FGameIconFontAlias;
    QStringList FSavedFiles;
    QStringList FSeedEntries;

    // Inserting into the script (TfrmMain_Insert.cpp): the insertion routines, the directive and
    // function menus, and the pickers of the "Insert >" menu.
public:
    // The text replaces the editor's selection as an ordinary paste through the clipboard, which
    // gets its earlier text back (or stays empty); with "paste_mode_alt" the text replaces the
    // selection directly.
    void InsertText(TScriptEditor* editor, const QString& text);
    // Each text its own insertion, one after the other.
    void InsertText2(TScriptEditor* editor, const QString& first, const QString& second);
    void InsertText3(TScriptEditor* editor, const QString& first, const QString& second, const QString& third);
    // The items of the directive menu (directive number) and of the function menu (function number).
    void DirectiveMenuClick(int number);
    void FunctionMenuClick(int number);
    // What the symbol dialog starts with next time; kept in section "main".
    void SetSymbolFont(const QString& fontName) { FSettings.SymbolFont = fontName; }
    void SetSymbolType(int mode) { FSettings.SymbolType = mode; }
    // The "Insert >" menu at the Insert button, and its pickers on the current editor.
    void actInsertExecute();
    void actPickColorExecute();
    void actPickGradientExecute();
    void actPickFontExecute();
    void actPickHTMLfontExecute();
    void actPickImageExecute();
    void actPickIncludeExecute();
    void actPickLinkExecute();
    void actPickSymbolExecute();
    void actPickFrameExecute();
    void actPickLabelExecute();
    // The dialogs the pickers ask; none gives back the program's own.
    void SetScriptPickers(IScriptPickers* pickers) { FPickers = pickers != nullptr ? pickers : &FOwnPickers; }
    QMenu* InsertMenu() const { return popInsert; }
    // Label and help dialogs (TfrmMain_LabelHelp.cpp): selects the next occurrence of the text in
    // the script, ignoring case, from just after the selection start and then from the top.
    void FindTextInEditor(const QString& text);
    void ConnectWizardWindows(TfrmWizKey& wizard);
    // TfrmMain_Search.cpp: the next (or previous) occurrence of the upper-cased text in the current
    // script, ignoring case and wrapping around; with report the search bar's status shows
    // "wrapped" or "not found". False when the script does not hold it.
    bool SearchForward(const QString& upperText, bool report);
    bool SearchBackward(const QString& upperText, bool report);
    // The search and replace bars' commands ("Find", "Next (Ctrl+L)", "Prev (Ctrl+P)", "Close",
    // "rpl", "Replace", "Replace all", "Repl. all sel.") and the change of either box.
    void actSearchExecute();
    void actSearch_NextExecute();
    void actSearch_PrevExecute();
    void actSearch_CloseExecute();
    void actReplaceExecute();
    void actReplace_NextExecute();
    void actReplace_AllExecute();
    void actReplace_AllSelExecute();
    void edtSearchChange();
    TSearchBars& SearchBars() const { return *FSearchBars; }

    // Range boxes, Validate+Build, Go to card, the card image's double click, the link-test
    // switches, the font-smoothing memory and the version check (TfrmMain_SmallCommands.cpp,
    // TfrmMain_VersionCheck.cpp).
    void edStartChange();
    void edEndChange();
    void edStartDblClick();
    void edEndDblClick();
    void actRangeAllExecute();
    void actValBuildExecute();
    void actGotoCardExecute();
    void dbiCardDblClick();
    void chkTestLinkClick();
    void chkTestLinkDisClick();
    void SetTestLinkFirst(bool on);
    void SetTestLinkDisabled(bool on);
    // The system's font smoothing as a run found it, to be set back after a card changed it.
    void SetFontSmoothing(bool smoothing) { FFontSmoothing = smoothing; }
    bool RememberedFontSmoothing() const { return FFontSmoothing; }
    // Fetches "Tavomir.ver" from the maker's site and compares its first line with the program's
    // version: the caption tells the outcome, or the user is asked to visit the site.
    void CheckProgramVersion();
    // The version the check compares; the application's version unless set.
    void SetProgramVersionText(const QString& version) { FProgramVersionText = version; }
    QString ProgramVersionText() const;

private:
    bool SearchInEditor(const QString& upperText, bool report, bool backwards, int skip);
    QString SearchedText() const;
    void FillSearchBox();
    void CreateSearchActions();
    void CreateSmallCommandActions();
    void FillRangeBoxFromOther(QLineEdit* target, const QLineEdit* source);
    TSearchBars* FSearchBars = nullptr;
    bool FFontSmoothing = true;
    QString FProgramVersionText;
    void CreateInsertActions();
    void FillInsertMenu();
    void AfterMenuInsert(TScriptEditor& editor);
    void WritePickedText(TScriptEditor& editor, const QString& text);
    void WriteFontLine(bool htmlFont);
    void WriteFileLine(const QString& directive, const TResult<QString>& chosen);
    QString LabelPickText(const TLabelPick& pick) const;

    TScriptPickers FOwnPickers;
    IScriptPickers* FPickers = &FOwnPickers;
    QMenu* popInsert = nullptr;
    // Names the HTMLFONT lines' fonts "font1", "font2"... for the whole run.
    int FHtmlFontCounter = 1;
    // Caret context.
    QWidget* pnHint = nullptr;
    QTextEdit* rieHint = nullptr;
    QPlainTextEdit* memPreview = nullptr;
    QLabel* imgPreview = nullptr;
    QListWidget* clbPreview = nullptr;
    IHelpWindow* FHelpWindow = nullptr;
    QImage FPreviewImage;
    QString FPreviewedImage;
    QString FPreviewedLabel;
    int FFlagsDirective = 0;

    // Game icons (TfrmMain_GameIcons.cpp): the game-icon window serves the scripts' icons and the
    // insert command; the window's private game-icon font.
public:
    void SetGameIconsWindow(TfrmGameIcons* window) { FGameIconsWindow = window; }
    bool IsIconFontLoaded() const override;
    bool PrepareIconFont(const QString& text, bool mayAskToDownload) override;
    QString IconGlyph(const QString& text) const override;
    TFileResult SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels,
                              const QString& colorText) override;
    // Loads the font file once and remembers it as the game-icon font; its alias, or empty when
    // the file was loaded already.
    QString LoadPrivateFont(const QString& fontFile);
    void UnloadPrivateFont();
    const QString& GameIconFontFile() const { return FGameIconFontFile; }
    void actGameIconsExecute();

private:
    void CreateGameIconActions();

    // Side panels, built-in hints and log navigation (TfrmMain_Hints.cpp, TfrmMain_SidePanels.cpp,
    // TfrmMain_Versions.cpp, TfrmMain_LogNavigation.cpp).
public:
    void DismissHintPanel(QPushButton* button);
    // Every strip goes, none counts as dismissed.
    void CloseHintPanels();
    // All twenty hints count as not dismissed.
    void ResetHints();
    QStringList ShownHintTexts() const;
    THintStrips& HintStrips() const { return *FHintStrips; }
    // The first showing of the window shows hint 1 while it is pending.
    void FormShow();
    // The tag, to-do and version lists of the current deck, after a validation, a build or a tab
    // change.
    void RefreshSidePanels();
    // Only while the tag panel shows: the current deck's tag lines.
    void RefreshTagList();
    void ClearTagList();
    TTagPanel& TagPanel() const { return *pnTag; }
    void lboTagListClick();
    void lboTagListDblClick();
    void lboTagListMouseUp(Qt::MouseButton button, QPoint mouse);
    void actCardFlipExecute();
    void LoadVersionList();
    void CheckVersionItem(int index);
    // The version last right-clicked, -1 for none.
    void SetContextVersion(int index) { FContextVersion = index; }
    int ContextVersion() const { return FContextVersion; }
    void clbVerListClickCheck(int index);
    void clbVerListMouseDown(Qt::MouseButton button, QPoint mouse);
    void actVersionDiffExecute();
    void actVersionExportExecute();
    // The editor and log were resized against each other: the version list takes the height of
    // the preview panes beside the log.
    void splCenterMoved();
    void LoadTodoList();
    void lboTodoListClick();
    void actTodoLineExecute();
    // Log line i (0-based) leads to the script line it names and selects the value between "<"
    // and ">" there; false when it names no line or the value is not found.
    bool GotoLogLine(int logLine);
    void meLogDblClick();
    void actSearch_labellErrExecute();
    QString GetLogText() const;
    // 0 docks the panel left, 1 right, 2 hides it; other values change nothing.
    void SetCustomPanelPlace(int place);
    void SetTagPanelPlace(int place);
    void SetCustomPanelWidth(int width);
    int CustomPanelWidth() const { return FSettings.PanelCustomWidth; }
    void SetTagPanelWidth(int width);
    int TagPanelWidth() const { return FSettings.PanelTagWidth; }
    // The controls of the left bar or the custom panel, each in the row of its tag.
    void pnLeftResize(QWidget& panel);
    // Every button inside the component, at any depth.
    void SetButtonFontSize(QWidget& component, int size);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateCenterPanel(QWidget* parent);
    QWidget* CreateLogButtons(QWidget* parent);
    void CreateTagPanel();
    void CreateSidePanelActions();
    void WatchPanelResizes();
    void FlipToCard(int itemIndex, int cardNumber);
    void FlipBack();
    QBoxLayout* PanelColumns() const;

    QWidget* pnCenter = nullptr;
    THintStrips* FHintStrips = nullptr;
    TTagPanel* pnTag = nullptr;
    QMenu* popVersion = nullptr;
    QPushButton* btnSearch_labelErr = nullptr;
    int FContextVersion = -1;
    // The deck whose versions the list shows, only compared: a reload for the same deck keeps
    // the checked version.
    const TDeck* FVersionListDeck = nullptr;
    bool FShownOnce = false;

    TfrmGameIcons* FGameIconsWindow = nullptr;
    QString FGameIconFontFile;

    // Copy formats and the window's periphery (TfrmMain_CopyTo.cpp, TfrmMain_Periphery.cpp): the
    // script on the clipboard for forums, chats and e-mail, the reference manual, the differences
    // from the saved file, the status-bar click, "Tile windows", the plain setters of the
    // window's settings and the downloaded copies deleted at exit.
public:
    void actCopyAllExecute();
    void actCopyToExecute();
    void actCopyToBGGExecute();
    void actCopyToRedditExecute();
    void actCopyToBGDFExecute();
    void actCopyToDiscordExecute();
    void actCopyToEmailExecute();
    void actReferenceExecute();
    void actScriptDiffExecute();
    void sbMainClick();
    void actTileWindowsExecute();
    // Deletes the downloaded copies that still exist and forgets them (at exit).
    void DeleteCachedFiles() { FCachedDownloads.DeleteAll(); }
    const QStringList& CachedFiles() const { return FCachedDownloads.Files(); }
    void SetEditorFontSize(int size) { FSettings.FontSize = size; }
    void SetButtonSize(int size) { FSettings.ButtonSize = size; }
    void SetInkscapeExe(const QString& program) { FSettings.InkscapeExe = program; }
    void SetInkscapeOld(bool old) { FSettings.InkscapeOld = old; }
    void SetGhostscriptCmd(const QString& command) { FSettings.GhostscriptCommand = command; }
    void SetChromeExe(const QString& program) { FSettings.ChromeExe = program; }
    void SetChromeCmd(const QString& command) { FSettings.ChromeCommand = command; }
    void SetEditorTab(bool on) { FSettings.EditorTab = on; }
    void SetSpacesTab(int spaces) { FSettings.SpacesTab = spaces; }
    void SetDataPreview(bool on) { FSettings.DataPreview = on; }
    void SetFontAutoload(bool on) { FSettings.FontAutoload = on; }
    void SetNewTabNewOpen(bool on) { FSettings.NewTabNewOpen = on; }
    void SetAutoCounters(bool on) { FSettings.AutoCounters = on; }
    void SetAutoComplete(bool on) { FSettings.AutoComplete = on; }
    void SetAutoClosing(bool on) { FSettings.AutoClosing = on; }
    void SetPasteModeAlt(bool on) { FSettings.PasteModeAlt = on; }
    void SetRightClickAlt(bool on) { FSettings.RightClickAlt = on; }
    void SetSaveLinkStates(bool on) { FSettings.SaveLinkStates = on; }
    void SetBeepBuild(bool on) { FSettings.BeepBuild = on; }
    void SetJustOne(bool on) { FSettings.JustOne = on; }
    void SetKeepImageCreate(bool on) { FSettings.KeepImageCreate = on; }
    void SetHintsEnabled(bool on) { FSettings.HintsEnabled = on; }
    void SetTaskbarProgressAvailable(bool available) { FTaskbarProgressAvailable = available; }
    // The factors by which HTMLTEXT's fit multiplies the measured width and height of its text.
    void SetHtmlFitFactor1(double factor) { FHtmlFitFactor1 = factor; }
    void SetHtmlFitFactor2(double factor) { FHtmlFitFactor2 = factor; }
    double HtmlFitFactor1() const { return FHtmlFitFactor1; }
    double HtmlFitFactor2() const { return FHtmlFitFactor2; }
    void SetIconFontName(const QString& name) { FGameIconFontAlias = name; }
    void SetIconFontFile(const QString& fileName) { FGameIconFontFile = fileName; }
    void SetHtmlFontCounter(int counter) { FHtmlFontCounter = counter; }
    int HtmlFontCounter() const { return FHtmlFontCounter; }

private:
    void CreateCopyActions();
    void CreatePeripheryActions();
    // The copy and periphery entries of the menu bar's menus.
    void AddPeripheryMenuItems(QMenu& fileMenu, QMenu& editMenu);
    // The current editor's selection, or its whole text without one.
    QString CopySourceText() const;
    void CopyToClipboard(const QString& text);
    void PopupBelowActionButton(QAction& action, QMenu& menu);
    // False after the user declined the download or it failed (the failure is shown).
    bool FetchReferenceManual(const QString& fileName);
    QMenu* popCopyTo = nullptr;
    TCachedDownloads FCachedDownloads;
    bool FTaskbarProgressAvailable = false;
    double FHtmlFitFactor1 = 1.005;
    double FHtmlFitFactor2 = 1.005;
    // Script generators (TfrmMain_Generators.cpp, TfrmMain_DroppedFiles.cpp): files dropped on the
    // window, the automatic layouts, Convert TEXT in HTMLTEXT and the inserts that write script.
public:
    // The last of the dropped files: linked data, a picture, a folder, or a script to open.
    void WMDropFiles(const QStringList& files);
    // Saves, validates, appends the layout of the linked fields and validates again.
    void RunAutoLayout(bool color, bool inverse, bool random);
    // The editor's FONT and TEXT lines as their HTML forms, pasted over the whole text at once.
    void ConvertTextToHtmlText(TScriptEditor* editor);
    void actLoremIpsumExecute();
    void actMissingLabelsExecute();
    void actMissingFontsExecute();
    void actImageEncExecute();
    void actPickFolderExecute();
    void actReadPDFModExecute(bool withNames);
    void actObjectFramesExecute();
    void actPickExpressionExecute();
    void actIncludeCreateExecute();
    void actIncludeOpenAllExecute();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateGeneratorActions();
    // Files dropped on an editor reach WMDropFiles; dragged text stays the editor's.
    void WatchDroppedFiles(TScriptEditor& editor);
    void DropLinkedData(TScriptEditor& editor, const QString& fileName);
    void DropFolder(TScriptEditor& editor, const QString& folder);
    void InsertGenerated(QString text);
};

}  // namespace tavomir
