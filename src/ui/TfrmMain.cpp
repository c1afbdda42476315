// TfrmMain: the main window's creation and destruction, its layout, the wiring of its parts' actions and its decks.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "platform/FormPlacement.h"
#include "ui/SidePanelRules.h"
#include "ui/TCardPanel.h"
#include "ui/TCaretContext.h"
#include "ui/TCopyCommands.h"
#include "ui/TCustomPanel.h"
#include "ui/TDeckWindows.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TEditorAssists.h"
#include "ui/TEditorKeys.h"
#include "ui/TGeneratorCommands.h"
#include "ui/THintStrips.h"
#include "ui/TInsertCommands.h"
#include "ui/TLeftBar.h"
#include "ui/TLineCommands.h"
#include "ui/TLinkEditors.h"
#include "ui/TLinkWatch.h"
#include "ui/TLogMemo.h"
#include "ui/TLogNavigation.h"
#include "ui/TMainBuildControls.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainDirectEditHost.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainGameIconWindow.h"
#include "ui/TMainHintPanel.h"
#include "ui/TMainLinkWindow.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainSessions.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TMainValidationSupport.h"
#include "ui/TPeripheryCommands.h"
#include "ui/TPrivateFonts.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"
#include "ui/TScriptSearch.h"
#include "ui/TSidePanels.h"
#include "ui/TStatusLabel.h"
#include "ui/TTagPanel.h"
#include "ui/TTabStrip.h"
#include "ui/TWindowDialogs.h"
#include "ui/TWindowConfiguration.h"
#include "ui/VocabularyCheck.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The designed size of the window, and the least size it keeps unless tiled beside the table.
constexpr int DesignedWidth = 1227;
constexpr int DesignedHeight = 731;
constexpr int LeastWidth = 700;
constexpr int LeastHeight = 600;

}  // namespace

// The order of the steps is fixed by what each one takes from the earlier ones: the roles and
// parts come before the widgets, the widgets before the log that writes into them, the log before
// the engine, and the engine before the sessions. AddDeck needs the module, the sessions and the
// tab widget, so the first deck comes after all of these. FDialogs is made in the initializer list
// because the module takes it.
TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), FDialogs(std::make_unique<TWindowDialogs>(this)) {
    setObjectName(QStringLiteral("frmMain"));
    // An invalid size stands for "not tiled" and sets the usual least size of 700 by 600.
    SetTiledSize({});
    CreateRoles();
    CreateParts();
    CreateWidgets();
    CreateActions();
    FCardPanel->CreateNavigationActions();
    // Needs pnRight and the window buttons of FSwitches, so it has to follow CreateWidgets.
    FCardPanel->Create(*pnRight, *FSwitches->WindowButton(TDeckWindow::Preview), *FSwitches->WindowButton(TDeckWindow::CanvasView));
    FCardPanel->RefreshNavigation(false);
    FSwitches->CreateRangeCommands();
    FCardPanel->CreateGotoCardAction();
    // The module gets plain pointers to the user, progress and dialog objects and does not own
    // them; the window keeps them alive longer than the module.
    FModule = std::make_unique<TDMBase>(FUser.get(), FProgress.get(), FDialogs.get());
    setWindowTitle(QStringLiteral("Tavomir - Ver. ") + QCoreApplication::applicationVersion());
    FLog = std::make_unique<TLog>(FRunFlags.get());
    // The memo and the status label were made in CreateLogPanel. The destructor takes them away
    // from the log again.
    FLog->SetLines(meLog);
    FLog->SetStatusLabel(labLog);
    FEngine = std::make_unique<TEngine>(*FLog);
    FEngine->SetSettingsModule(FModule.get());
    FEngine->SetLinkWindow(FLinkWindow.get());
    FLinkEditors = std::make_unique<TLinkEditors>(*this);
    // Fills the executors and steps before the sessions receive them in the next statement.
    RegisterBuildServices(FExecutors, FSteps, *FLog);
    FSessions = std::make_unique<TMainSessions>(*FEngine, FExecutors, FSteps, WindowRoles(), *FControls);
    CreateFirstDeck();
    SelectDeckTab(0);
    // Assigned into the same object that FRunFlags was given by reference, so that role sees the
    // values read here. The lines below that use FSettings depend on this one.
    FSettings = TMainSettings::Read();
    RestoreFormPlacement(*this, QString::fromUtf16(MainFormSection), DesignedWidth, DesignedHeight, true);
    // The state the placement gave the window is noted here and set again as the last step, so
    // that nothing done in between decides whether the window ends up maximised.
    const Qt::WindowStates placedState = windowState();
    // Comes before CreateMenus, which makes the menu of recent files.
    FScriptFiles->ReadRecentFiles();
    CreateMenus();
    CreateScriptListActions();
    FCardPanel->CreateScriptListButton();
    ApplySettings();
    FLeftBar->CreateButtons(FSettings.VbButtons);
    FEditorKeys->HookCommentButtons();
    CreateAutoBuild();
    FEditorKeys->LoadSnippets();
    FCustomPanel->CreateButtons();
    FSidePanels->CreateTagPanel();
    FLeftBar->WatchResizes();
    FCustomPanel->WatchResizes();
    FEditorKeys->LoadKeysFile();
    FConfiguration->ApplyButtonFontSize();
    if (FSettings.FontAutoload) FFonts->LoadDataFolderFonts(*FLog);
    ShowVocabularyErrors();
    // The last scripts are reopened only now, when the editors' keys, snippets, panels and fonts
    // have been set up.
    if (FSettings.LastWork) FScriptFiles->ReopenLastWork();
    // The timer can fire only once the event loop runs, at least 1000 ms after this point, so the
    // startup handler and the version check do not hold up the window's first appearance.
    timStart = new QTimer(this);
    timStart->setSingleShot(true);
    timStart->setInterval(1000);
    connect(timStart, &QTimer::timeout, this, &TfrmMain::timStartTimer);
    timStart->start();
    setWindowState(placedState);
}

// Takes the parts down from user to used: the sessions refer to the engine, and the engine refers
// to the log, the module and the link window. The settings are written first, while the decks
// still exist. The module goes last because the decks and the engine were given pointers to it.
TfrmMain::~TfrmMain() {
    FFonts->UnloadAll();
    WriteSettings();
    FLinkWindow->DeleteCachedFiles();
    FSessions.reset();
    FEngine.reset();
    FLinkEditors.reset();
    FDecks.Clear();
    // Saved before the log loses its memo and is freed in the lines below.
    SaveRunLog();
    // The memo and the label are child widgets, which Qt frees only after this body has ended. The
    // log lets go of both before it is destroyed itself.
    FLog->SetLines(nullptr);
    FLog->SetStatusLabel(nullptr);
    FLog.reset();
    FModule.reset();
}

// The roles hold the window and its settings by reference; they reach its parts only when the
// core calls them, once the window is made.
void TfrmMain::CreateRoles() {
    FRunFlags = std::make_unique<TMainRunFlags>(FSettings);
    FControls = std::make_unique<TMainDeckControls>(*this);
    FEditorView = std::make_unique<TMainEditorView>(*this);
    FProgress = std::make_unique<TMainBuildProgress>(*this);
    FUser = std::make_unique<TMainUserQuestions>(*this);
    FHints = std::make_unique<TMainHintPanel>(*this);
    FValidation = std::make_unique<TMainValidationSupport>(*this);
    FBuildControls = std::make_unique<TMainBuildControls>(*this);
    FLinkWindow = std::make_unique<TMainLinkWindow>(*this);
    FDirectEditHost = std::make_unique<TMainDirectEditHost>(*this);
    FGameIcons = std::make_unique<TMainGameIconWindow>();
}

// The parts that need no widget of the window to be made; the others are made with their place.
void TfrmMain::CreateParts() {
    // These parts receive a window that is not finished: its widgets do not exist yet, so a
    // constructor here must not reach for pcEdit, meLog or the panels. Parts that need such a
    // widget are made in CreateWidgets and CreateLogPanel.
    FSwitches = std::make_unique<TRunSwitches>(*this);
    FCardPanel = std::make_unique<TCardPanel>(*this);
    FLeftBar = std::make_unique<TLeftBar>(*this);
    FCustomPanel = std::make_unique<TCustomPanel>(*this);
    FLinkWatch = std::make_unique<TLinkWatch>(*this);
    FFonts = std::make_unique<TPrivateFonts>();
    FEditorKeys = std::make_unique<TEditorKeys>(*this);
    FLineCommands = std::make_unique<TLineCommands>(*this);
    FInserts = std::make_unique<TInsertCommands>(*this);
    FWizards = std::make_unique<TDirectiveWizards>(*this);
    FSearch = std::make_unique<TScriptSearch>(*this);
    FCaret = std::make_unique<TCaretContext>(*this);
    FEditorAssists = std::make_unique<TEditorAssists>(*this);
    FScriptFiles = std::make_unique<TScriptFiles>(*this);
    FTabStrip = std::make_unique<TTabStrip>(*this);
    FCopyCommands = std::make_unique<TCopyCommands>(*this);
    FPeriphery = std::make_unique<TPeripheryCommands>(*this);
    FGenerators = std::make_unique<TGeneratorCommands>(*this);
}

// Gathers plain pointers to the role objects, which the window goes on owning; whoever keeps the
// result must not use it after the window is gone. Two objects fill two roles each: FControls also
// serves as RangeBoxes, and FRunFlags also serves as Counters.
TWindowRoles TfrmMain::WindowRoles() const {
    TWindowRoles roles;
    roles.RunFlags = FRunFlags.get();
    roles.Controls = FControls.get();
    roles.RangeBoxes = FControls.get();
    roles.Editor = FEditorView.get();
    roles.Progress = FProgress.get();
    roles.User = FUser.get();
    roles.Hints = FHints.get();
    roles.Counters = FRunFlags.get();
    roles.Validation = FValidation.get();
    roles.Build = FBuildControls.get();
    roles.GameIcons = FGameIcons.get();
    return roles;
}

void TfrmMain::CreateWidgets() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(2, 2, 2, 2);
    columns->addWidget(FLeftBar->Create());
    auto* editorAndLog = new QSplitter(Qt::Vertical, central);
    editorAndLog->addWidget(CreateCenterPanel(editorAndLog));
    editorAndLog->addWidget(CreateLogPanel());
    // Extra height goes to the editor, while the log keeps its own height when the window grows.
    editorAndLog->setStretchFactor(0, 1);
    columns->addWidget(editorAndLog, 1);
    columns->addWidget(CreateRightPanel());
    FCustomPanel->Create();
    setCentralWidget(central);
    // Takes pnCenter and meLog by reference, so it can be made only after the two panels above.
    FSidePanels = std::make_unique<TSidePanels>(*this, *pnCenter, *meLog);
    for (std::size_t panel = 0; panel < FStatusPanels.size(); ++panel) {
        FStatusPanels[panel] = new QLabel(this);
        FStatusPanels[panel]->setObjectName(QStringLiteral("sbPanel%1").arg(panel));
        // Panel 1 shows the file name and gets the spare width of the status bar; the others take
        // what their text needs.
        statusBar()->addWidget(FStatusPanels[panel], panel == 1 ? 1 : 0);
    }
}

// The card panel above the switches; the card number and tool buttons go between them.
QWidget* TfrmMain::CreateRightPanel() {
    // Only the card area and the switches are placed here. The constructor hands pnRight to
    // FCardPanel later to receive the rest.
    pnRight = new QWidget(this);
    pnRight->setObjectName(QStringLiteral("pnRight"));
    auto* layout = new QVBoxLayout(pnRight);
    layout->addWidget(FCardPanel->CreateCardArea(pnRight));
    layout->addWidget(FSwitches->Create(pnRight));
    layout->addStretch(1);
    return pnRight;
}

// The hint strips stack above the script tabs.
QWidget* TfrmMain::CreateCenterPanel(QWidget* parent) {
    pnCenter = new QWidget(parent);
    pnCenter->setObjectName(QStringLiteral("pnCenter"));
    auto* column = new QVBoxLayout(pnCenter);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strips = new QVBoxLayout;
    strips->setSpacing(0);
    column->addLayout(strips);
    // The strips get a layout of their own, so they can come and go above the tabs without
    // disturbing the column.
    FHintStrips = new THintStrips(*strips, this);
    // Hint numbers start at 1 and the array at 0, so viewing hint 3 sets HintsViewed[2]. A number
    // below 1 would fall outside the array. The second handler has the tab strip place its add
    // button again.
    FHintStrips->SetHandlers([this](int hintNumber) { FSettings.HintsViewed[std::size_t(hintNumber - 1)] = true; },
                             [this] { FTabStrip->PlaceTabAddButtonSoon(); });
    pcEdit = new QTabWidget(pnCenter);
    pcEdit->setObjectName(QStringLiteral("pcEdit"));
    // Connected before any tab exists, so the first addTab already runs pcEditChange; AddDeck is
    // ordered with this in mind.
    connect(pcEdit, &QTabWidget::currentChanged, this, [this] { pcEditChange(); });
    column->addWidget(pcEdit, 1);
    return pnCenter;
}

QWidget* TfrmMain::CreateLogPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnLog"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    meLog = new TLogMemo(panel);
    labLog = new TStatusLabel(panel);
    auto* progress = new QHBoxLayout;
    pbCard = new QProgressBar(panel);
    pbCard->setObjectName(QStringLiteral("pbCard"));
    pbCard2 = new QProgressBar(panel);
    pbCard2->setObjectName(QStringLiteral("pbCard2"));
    // Both bars start hidden and take no room beside the status label until they are shown.
    pbCard->hide();
    pbCard2->hide();
    progress->addWidget(labLog, 1);
    progress->addWidget(pbCard);
    progress->addWidget(pbCard2);
    // Made here and not in CreateParts because both need the log memo. The layout below asks
    // FLogNavigation for its buttons, so it must exist by then.
    FLogNavigation = std::make_unique<TLogNavigation>(*this, *meLog);
    FConfiguration = std::make_unique<TWindowConfiguration>(*this, *meLog);
    layout->addWidget(FLogNavigation->CreateButtonRow(panel));
    layout->addLayout(FCaret->CreatePanes(*panel, *meLog), 1);
    layout->addLayout(progress);
    return panel;
}

// Makes an action and registers it under its name in FActions, where the menus and Action find it.
// Adding it to the window lets its shortcut work even when no menu holds it. A second action of
// the same name would replace the first in the register, though both would stay on the window.
QAction* TfrmMain::MakeAction(const QString& name, const QString& caption, const QKeySequence& shortcut) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    FActions[name] = action;
    addAction(action);
    return action;
}

// Actions of commands this window does not offer yet stay disabled.
void TfrmMain::CreateActions() {
    // The slot is taken as auto, so that methods of this window and inherited ones such as close
    // can both be bound.
    const auto bind = [this](const QString& name, const QString& caption, auto slot, const QKeySequence& keys = {}) {
        connect(MakeAction(name, caption, keys), &QAction::triggered, this, slot);
    };
    FScriptFiles->CreateActions();
    bind(QStringLiteral("actExit"), QStringLiteral("E&xit program"), &QWidget::close);
    bind(QStringLiteral("actValidate"), QStringLiteral("&Validate"), &TfrmMain::actValidateExecute,
         QKeySequence(Qt::ALT | Qt::Key_V));
    bind(QStringLiteral("actBuild"), QStringLiteral("&Build deck"), &TfrmMain::actBuildExecute,
         QKeySequence(Qt::ALT | Qt::Key_B));
    bind(QStringLiteral("actValBuild"), QStringLiteral("Validate+B&uild"), &TfrmMain::actValBuildExecute);
    bind(QStringLiteral("actStop"), QStringLiteral("Cancel"), &TfrmMain::actStopExecute);
    FLineCommands->CreateCommentActions();
    bind(QStringLiteral("actTabAdd"), QStringLiteral("Add new tab"), &TfrmMain::actTabAddExecute, QKeySequence(Qt::CTRL | Qt::Key_N));
    bind(QStringLiteral("actPrint"), QStringLiteral("&Print deck"), &TfrmMain::actPrintExecute);
    bind(QStringLiteral("actCreatePDF"), QStringLiteral("PDF"), &TfrmMain::actCreatePDFExecute);
    // Has no slot of its own here; it is registered so that the File menu can hold it.
    MakeAction(QStringLiteral("actReopen"), QStringLiteral("&Reopen deck >"));
    const auto makeDisabled = [this](std::initializer_list<std::pair<const char*, const char*>> actions) {
        for (const auto& [name, caption] : actions)
            MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption))->setEnabled(false);
    };
    makeDisabled({{"actNew", "&New deck"}, {"actNewWizard", "Wizard"}, {"actNewLibrary", "Library"},
                  {"actSaveImg", "Save images"}, {"actSaveImgMT", "MT"}, {"actConvertPDF", "Conv"},
                  {"actCreateGIF", "GIF"}, {"actCreateTIFF", "TIFF"}});
    // Enabled with the editor's text (UpdateEditActions).
    bind(QStringLiteral("actPrintScript"), QStringLiteral("Print script"), &TfrmMain::actPrintScriptExecute);
    makeDisabled({{"actInsert", "Insert"}, {"actLinks", "Links"}, {"actAutoIndAdd", ">>"}, {"actAutoIndRem", "<<"},
                  {"actHelp", "Help"}, {"actModify", "Modify"}, {"actSetup", "Setup"}, {"actInfo", "&Info"},
                  {"actTable", "Table"}, {"actSimulator", "Sim"}});
    // Made disabled with the group above and switched on at once, since its command is connected
    // on the next line. The table and simulator actions are connected too but stay disabled here.
    FActions[QStringLiteral("actLinks")]->setEnabled(true);
    connect(FActions[QStringLiteral("actLinks")], &QAction::triggered, this, &TfrmMain::actLinksExecute);
    connect(FActions[QStringLiteral("actTable")], &QAction::triggered, this, &TfrmMain::actTableExecute);
    connect(FActions[QStringLiteral("actSimulator")], &QAction::triggered, this, &TfrmMain::actSimulatorExecute);
    // Hidden, not just disabled: there is nothing to cancel while no run is going on.
    FActions[QStringLiteral("actStop")]->setVisible(false);
    FActions[QStringLiteral("actPrint")]->setEnabled(false);
    CreateEditActions();
    CreateTabActions();
    FWizards->CreateActions();
    FInserts->CreateActions();
    FInserts->CreateGameIconAction();
    FGenerators->CreateActions();
    FCaret->CreateActions();
    FConfiguration->CreateActions();
    FLineCommands->CreateActions(*pnCenter);
    CreateEditorViewActions();
    CreateOutputDialogActions();
    CreateModuleActions();
    FSearch->CreateActions(*pcEdit);
    FCopyCommands->CreateActions();
    FPeriphery->CreateActions();
    FSidePanels->CreateActions();
    FLogNavigation->CreateActions();
    FSidePanels->CreateVersionMenu();
}

// The editor's own commands on the current editor; each is enabled when it can act.
void TfrmMain::CreateEditActions() {
    const auto edit = [this](const QString& name, const QString& caption, const QKeySequence& keys, auto command) {
        QAction* action = MakeAction(name, caption, keys);
        // MakeAction adds the action to the window, where a shortcut would normally work from any
        // child widget. With WidgetShortcut it does not, so Ctrl+Z or Ctrl+C typed in an editor,
        // the log or an input field stays with that widget.
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(false);
        // The editor is looked up when the action fires, not when it is made, so one action serves
        // all tabs. Dereferencing it relies on the action being disabled until UpdateEditActions
        // has found an editor.
        connect(action, &QAction::triggered, this, [this, command] { command(*CurrentEditor()); });
    };
    edit(QStringLiteral("actEditUndo"), QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [](TScriptEditor& e) { e.undo(); });
    edit(QStringLiteral("actEditRedo"), QStringLiteral("&Redo"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z),
         [](TScriptEditor& e) { e.redo(); });
    edit(QStringLiteral("actEditCut"), QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), [](TScriptEditor& e) { e.cut(); });
    edit(QStringLiteral("actEditCopy"), QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [](TScriptEditor& e) { e.copy(); });
    edit(QStringLiteral("actEditPaste"), QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [](TScriptEditor& e) { e.paste(); });
    // The empty key sequence gives the action no shortcut, which leaves the Delete key to the
    // editor.
    edit(QStringLiteral("actEditDelete"), QStringLiteral("De&lete"), QKeySequence(), [](TScriptEditor& e) { e.removeSelectedText(); });
    edit(QStringLiteral("actEditSelectAll"), QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
         [](TScriptEditor& e) { e.selectAll(); });
}

// Sets the edit actions from the current editor's state. It is called when the text, the selection
// or the tab changes and just before the Edit menu opens. Cut and Delete need both a selection and
// a writable editor; Copy needs just the selection.
void TfrmMain::UpdateEditActions() {
    const TScriptEditor* editor = CurrentEditor();
    // Happens while AddDeck inserts the first tab, whose deck has no editor bound yet. BindEditor
    // and the later tab change bring the actions up to date.
    if (editor == nullptr) return;
    const bool selection = editor->hasSelectedText();
    FActions[QStringLiteral("actEditUndo")]->setEnabled(editor->isUndoAvailable());
    FActions[QStringLiteral("actEditRedo")]->setEnabled(editor->isRedoAvailable());
    FActions[QStringLiteral("actEditCut")]->setEnabled(selection && !editor->isReadOnly());
    FActions[QStringLiteral("actEditCopy")]->setEnabled(selection);
    FActions[QStringLiteral("actEditPaste")]->setEnabled(!editor->isReadOnly());
    FActions[QStringLiteral("actEditDelete")]->setEnabled(selection && !editor->isReadOnly());
    FActions[QStringLiteral("actEditSelectAll")]->setEnabled(editor->length() > 0);
    FActions[QStringLiteral("actPrintScript")]->setEnabled(editor->length() > 0);
}

// Builds the menus from actions registered earlier. The lookup with square brackets would yield a
// null pointer for a name that is not in FActions, so an action must be made before this runs.
void TfrmMain::CreateMenus() {
    FScriptFiles->CreateRecentMenu();
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* name : {"actOpen", "actOpenAll", "actReopen", "actSave", "actSaveAs", "actTabAdd", "actExit"})
        fileMenu->addAction(FActions[QString::fromLatin1(name)]);
    QMenu* deckMenu = menuBar()->addMenu(QStringLiteral("&Deck"));
    for (const char* name : {"actValidate", "actBuild", "actValBuild", "actStop"})
        deckMenu->addAction(FActions[QString::fromLatin1(name)]);
    QMenu* editMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    for (const char* name : {"actEditUndo", "actEditRedo", "-", "actEditCut", "actEditCopy", "actEditPaste",
                             "actEditDelete", "-", "actEditSelectAll", "-", "actCommentAdd", "actCommentRem",
                             "actCommentToggle"}) {
        // A "-" in the list stands for a separator and is not an action name.
        if (QLatin1String(name) == QLatin1String("-")) editMenu->addSeparator();
        else editMenu->addAction(FActions[QString::fromLatin1(name)]);
    }
    // Catches changes that send neither a text nor a selection signal, such as an editor turning
    // read-only.
    connect(editMenu, &QMenu::aboutToShow, this, &TfrmMain::UpdateEditActions);
    FPeriphery->AddMenuItems(*fileMenu, *editMenu);
    FInserts->CreateEditorMenus();
    // Added in a second pass, so printing and PDF come below the build commands in the Deck menu.
    for (const char* name : {"actPrint", "actCreatePDF"}) deckMenu->addAction(FActions[QString::fromLatin1(name)]);
    popExport = new QMenu(this);
    popExport->setObjectName(QStringLiteral("popExport"));
    popExport->addAction(FActions[QStringLiteral("actModSGG")]);
    popExport->addAction(FActions[QStringLiteral("actModTTS")]);
    // With a menu set, the export action opens popExport as a submenu wherever it is placed.
    FActions[QStringLiteral("actExport")]->setMenu(popExport);
    deckMenu->addAction(FActions[QStringLiteral("actExport")]);
    deckMenu->addAction(FActions[QStringLiteral("actModTGC")]);
}

void TfrmMain::CreateFirstDeck() {
    TDeck& deck = AddDeck();
    Q_UNUSED(deck);
}

// The deck is bound to its editor, which is also its tab page.
TDeck& TfrmMain::AddDeck() {
    auto* editor = new TScriptEditor(pcEdit);
    // Counts the decks before this one is added: the first editor is "meEditBase", the second
    // "meEdit1", the third "meEdit2".
    editor->setObjectName(FDecks.IsEmpty() ? QStringLiteral("meEditBase") : QStringLiteral("meEdit%1").arg(FDecks.Count()));
    auto deck = std::make_unique<TDeck>(TRunSettings::FromModule(FModule.get()), FModule.get(), FControls->DeckNumber());
    deck->AttachWindows(MakeDeckWindows(*deck, *this));
    deck->CardStore().SetMessages(FUser.get());
    // Taken before the pointer is moved away. The deck itself stays where it is on the heap, so
    // the reference remains good after FDecks owns it.
    TDeck& added = *deck;
    FDecks.Add(std::move(deck));
    // The deck and its session must both exist before addTab: the first tab makes QTabWidget emit
    // currentChanged, and pcEditChange then asks FSessions for this deck's range.
    FSessions->Add(added, SessionHooks());
    added.ResetDeckSettings();
    added.UpdatePixelSizes();
    pcEdit->addTab(editor, QStringLiteral("(new)"));
    // Keeps the tab register in step with pcEdit and FDecks, one entry for each tab. CurrentDeck
    // and SelectDeckTab translate through it.
    FTabs.Add();
    BindEditor(added, editor);
    return added;
}

// Ties an editor to its deck and lets the window's parts watch it. The same widget is passed as
// editor and as tab sheet, which is what lets DeckIndexOfEditor find the deck from either.
void TfrmMain::BindEditor(TDeck& deck, TScriptEditor* editor) {
    deck.SetEditor(editor);
    deck.SetTabSheet(editor);
    FConfiguration->ApplyEditorSettings(*editor);
    ReleaseDocumentKeys(*editor);
    FEditorKeys->WatchEditor(*editor);
    connect(editor, &QsciScintilla::selectionChanged, this, &TfrmMain::UpdateEditActions);
    connect(editor, &QsciScintilla::textChanged, this, [this, editor] {
        UpdateEditActions();
        // Text that arrives by loading a script is no edit of the user and must not mark the deck
        // as modified.
        if (FScriptFiles->IsLoadingScript()) return;
        const int index = DeckIndexOfEditor(editor);
        // Only the first edit after a save goes further; later keystrokes find the deck already
        // modified and skip the refresh of the deck's actions. A negative index means that the
        // editor belongs to no deck in the list.
        if (index < 0 || Deck(index).Document().Modified) return;
        Deck(index).SetModified(true);
        FControls->UpdateDeckActions(Deck(index));
    });
    WatchEditsForAutoBuild(editor);
    FCaret->WatchEditor(*editor);
    FEditorAssists->DecorateEditor(*editor);
    FGenerators->WatchDroppedFiles(*editor);
}

void TfrmMain::actTabAddExecute() {
    AddDeck();
    // The new deck is the last one in FDecks, so its index is the count less one: with two decks,
    // index 1.
    SelectDeckTab(FDecks.Count() - 1);
}

// Compares addresses, so any object may be passed in; one that is no deck's editor gives -1.
int TfrmMain::DeckIndexOfEditor(const QObject* editor) const {
    for (int index = 0; index < FDecks.Count(); ++index)
        if (FDecks.GetDeck(index).Editor() == editor) return index;
    return -1;
}

// Needs a current deck that has been added to FSessions; neither pointer is checked.
TDeckSession& TfrmMain::CurrentSession() const { return *FSessions->Of(*CurrentDeck()); }

// Gives null only when there are no decks. The position of a tab need not be the index of its
// deck, so FTabs translates one into the other. Deck 0 stands in when the position has no deck, as
// with no tab current.
TDeck* TfrmMain::CurrentDeck() const {
    if (FDecks.IsEmpty()) return nullptr;
    const int index = FTabs.TagAt(pcEdit->currentIndex());
    return &FDecks.GetDeck(index >= 0 ? index : 0);
}

TScriptEditor* TfrmMain::CurrentEditor() const {
    const TDeck* deck = CurrentDeck();
    // The cast holds because BindEditor gives each deck a TScriptEditor. A deck not bound yet
    // gives null, so callers have to check.
    return deck ? static_cast<TScriptEditor*>(deck->Editor()) : nullptr;
}

TScriptEditor* TfrmMain::Editor(int index) const { return static_cast<TScriptEditor*>(Deck(index).Editor()); }

// Takes a deck index, not a tab position, and ignores one out of range.
void TfrmMain::SelectDeckTab(int index) {
    if (index < 0 || index >= FDecks.Count()) return;
    pcEdit->setCurrentIndex(FTabs.PositionOfTag(index));
    // Called directly because setCurrentIndex emits nothing when the tab is already current. When
    // the tab does change this runs a second time, which just sets the same state again.
    pcEditChange();
}

// The actions, tool buttons and status panels follow the deck of the tab shown.
void TfrmMain::pcEditChange() {
    TDeck* deck = CurrentDeck();
    if (deck == nullptr) return;
    // Comes first, so the previous deck's status text is put away before the calls below can write
    // a new one.
    ShowStatusOf(*deck);
    FSessions->ShowRangeOf(*deck);
    FControls->UpdateDeckActions(*deck);
    UpdateEditActions();
    // The folder panel has a caption only when the deck has a file; for a new script it stays
    // empty.
    SetStatusPanelText(0, deck->Document().FileName.isEmpty() ? QString() : QStringLiteral("Open folder"));
    SetStatusPanelText(1, deck->Document().FileName);
    SetStatusPanelText(2, deck->Document().StatusText);
    ShowWindowsOfDeck(*deck);
    FCardPanel->RefreshNavigation(true);
    // pcEdit is made and connected before FSidePanels, hence the check.
    if (FSidePanels) FSidePanels->RefreshSidePanels();
}

// The single status label is shared by all decks. On a switch from deck A to deck B, A's text and
// hint are stored under A, and B's stored ones are shown, or empty ones if B has none. The same
// deck again returns at once, which protects a text written since the last switch.
void TfrmMain::ShowStatusOf(const TDeck& deck) {
    if (&deck == FStatusDeck) return;
    if (FStatusDeck != nullptr) FKeptStatus[FStatusDeck] = {labLog->text(), labLog->toolTip()};
    const auto kept = FKeptStatus.find(&deck);
    const TKeptStatus shown = kept != FKeptStatus.end() ? kept->second : TKeptStatus{};
    labLog->setText(shown.Text);
    labLog->setToolTip(shown.Hint);
    FStatusDeck = &deck;
}

// The kept texts are keyed by the deck's address. This has to run before a deck is freed, or a
// later deck at the same address would take over its text and FStatusDeck would point at nothing.
void TfrmMain::ForgetStatusOf(const TDeck& deck) {
    FKeptStatus.erase(&deck);
    if (FStatusDeck == &deck) FStatusDeck = nullptr;
}

void TfrmMain::SetTiledSize(const QSize& tile) {
    const QSize least(LeastWidth, LeastHeight);
    // Takes the smaller value in each direction, so the least size never exceeds the tile: a tile
    // of 600 by 900 gives 600 by 600, one of 960 by 1040 gives the usual 700 by 600.
    setMinimumSize(tile.isValid() ? least.boundedTo(tile) : least);
}

// Maximised, the window is no longer one of two tiles, but its usual least size comes back only
// once the window manager has given it the screen: set while the window still had its tile's
// size, it resized the window to that least size, which took it out of the maximised state.
void TfrmMain::ForgetTileOnceMaximized() {
    const QSize least(LeastWidth, LeastHeight);
    // The last test asks whether the window has really grown to at least 700 by 600. At 650 by
    // 1040 the bounded size is 650 by 600, so nothing happens until a later call; at 1920 by 1040
    // the usual least size comes back. The middle test avoids setting it again.
    if (isMaximized() && minimumSize() != least && least.boundedTo(size()) == least) SetTiledSize({});
}

QString TfrmMain::StatusText() const { return labLog->text(); }

QString TfrmMain::LogText() const { return meLog->toPlainText(); }

// A panel number out of range is ignored.
void TfrmMain::SetStatusPanelText(int panel, const QString& text) {
    if (panel >= 0 && panel < static_cast<int>(FStatusPanels.size())) FStatusPanels[std::size_t(panel)]->setText(text);
}

QProgressBar& TfrmMain::ProgressBar(TProgressBar bar) const { return bar == TProgressBar::Card ? *pbCard : *pbCard2; }

// Searches with find, because square brackets would enter a null action under an unknown name.
// Callers get null for a name that was never registered.
QAction* TfrmMain::Action(const QString& name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

// A directive whose flags parameter and flag letters disagree (one given without the other).
void TfrmMain::ShowVocabularyErrors() {
    for (const QString& name : InconsistentFlagDirectives()) FUser->ShowMessage(QStringLiteral("Error ") + name);
}

// Runs once after the start. The startup handler comes before the version check, and the check is
// made only if the module asks for it.
void TfrmMain::timStartTimer() {
    timStart->stop();
    if (FStartupHandler) FStartupHandler();
    if (FModule->CheckVersion()) FPeriphery->CheckProgramVersion();
}

// Sets fixed widths for the side panels from the width in the settings, the width their contents
// need and the width of the window. Each panel is checked for existence first, so this may be
// called while the window is still being built.
void TfrmMain::FitSidePanels() {
    const int windowWidth = width();
    if (pnRight != nullptr) {
        const QMargins margins = pnRight->layout()->contentsMargins();
        // The layout's own minimum can differ from what the card panel asks for, so the larger
        // counts. A card panel needing 200 with margins of 9 on each side asks for 218, which wins
        // over a layout minimum of 210.
        const int needed = std::max(pnRight->layout()->minimumSize().width(),
                                    FCardPanel->NeededWidth() + margins.left() + margins.right());
        // A stored width below 100 is raised to 100 before the rule is applied.
        pnRight->setFixedWidth(SidePanelShownWidth(std::max(FSettings.PanelRightWidth, 100), needed, windowWidth, DesignedWidth));
    }
    if (FCustomPanel != nullptr && FCustomPanel->Panel() != nullptr)
        FCustomPanel->Panel()->setFixedWidth(
            SidePanelShownWidth(FSettings.PanelCustomWidth, FCustomPanel->NeededWidth(), windowWidth, DesignedWidth));
    if (FSidePanels != nullptr && FSidePanels->HasTagPanel()) {
        QWidget* tags = &FSidePanels->TagPanel();
        tags->setFixedWidth(SidePanelShownWidth(FSettings.PanelTagWidth, tags->minimumSizeHint().width(), windowWidth, DesignedWidth));
    }
}

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, for example when the window is restored
    // from the task bar. Together with FShownOnce this limits the first hint to the first time the
    // program itself shows the window.
    if (event->spontaneous() || FShownOnce) return;
    FShownOnce = true;
    FHints->ShowFirstHint();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!TGeneratorCommands::DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// Applies the same test as dragEnterEvent while the mouse moves over the window, so only a drag
// that carries usable files is accepted.
void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!TGeneratorCommands::DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const QStringList files = TGeneratorCommands::DroppedFiles(event->mimeData());
    // The event is accepted only when there are files to pass on; other drops are left alone.
    if (files.isEmpty()) return;
    event->acceptProposedAction();
    FGenerators->WMDropFiles(files);
}

// The actions of the editors' completion, the tab keys and Rename, and the tab strip's mouse.
void TfrmMain::CreateEditorViewActions() {
    FEditorAssists->CreateActions();
    FTabStrip->CreateNavigationActions();
    QAction* rename = MakeAction(QStringLiteral("actRename"), QStringLiteral("Rename"));
    connect(rename, &QAction::triggered, FScriptFiles.get(), &TScriptFiles::actRenameExecute);
    // The menu is found by its object name below pcEdit. If it is not there, Rename is still
    // registered and can be reached through Action.
    if (auto* popTabs = pcEdit->findChild<QMenu*>(QStringLiteral("popTabs"))) popTabs->addAction(rename);
    FTabStrip->WatchStrip();
}

// Every modified tab is asked in turn; one Cancel keeps the program open.
void TfrmMain::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    // The loop does not stop at a refusal: the remaining modified tabs are still asked, so their
    // changes can be saved even though the program stays open.
    for (int index = 0; index < FDecks.Count(); ++index)
        if (!AskSaveChanges(index)) mayClose = false;
    if (mayClose) event->accept();
    else event->ignore();
}

// True means that closing may go on, which holds at once for a deck without changes.
bool TfrmMain::AskSaveChanges(int deckIndex) {
    if (!Deck(deckIndex).Document().Modified) return true;
    // The question below is given no deck index, so the deck has to be the current one first. The
    // user also sees which script is meant.
    SelectDeckTab(deckIndex);
    return FScriptFiles->AskSaveChanges(true, true);
}

}  // namespace tavomir
