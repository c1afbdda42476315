// TfrmMain: the main window's creation and destruction, its controls, actions and tabs.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "platform/FormPlacement.h"
#include "ui/SidePanelRules.h"
#include "ui/TDeckWindows.h"
#include "ui/TLinkEditors.h"
#include "ui/TLogMemo.h"
#include "ui/TMainSessions.h"
#include "ui/TScriptEditor.h"
#include "ui/TStatusLabel.h"
#include "ui/SnippetNames.h"
#include "ui/TWindowDialogs.h"
#include "ui/VocabularyCheck.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The designed size of the window; it never gets smaller than its minimum.
constexpr int DesignedWidth = 1227;
constexpr int DesignedHeight = 731;
constexpr int LeftPanelWidth = 140;
constexpr int LeftRowHeight = 25;
constexpr int LeftBarRows = 22;

// The left bar: row, action, button and horizontal slot of each button.
struct TLeftBarEntry {
    int Row;
    const char* Action;
    const char* Button;
    int Slot;
};

constexpr TLeftBarEntry LeftBar[] = {
    {1, "actNew", "btnNew", 3},           {1, "actNewWizard", "btnNewEmpty", 4},
    {2, "actOpen", "btnOpen", 3},         {2, "actOpenAll", "btnOpenAll", 4},
    {3, "actReopen", "btnReopen", 0},     {4, "actNewLibrary", "btnNewLib", 0},
    {5, "actSave", "btnSave", 3},         {5, "actSaveAs", "btnSaveAs", 4},
    {6, "actExit", "btnExit", 0},         {8, "actValidate", "btnValidate", 0},
    {8, "actValBuild", "btnValBuild", 0}, {9, "actBuild", "btnBuild", 0},
    {10, "actPrint", "btnPrint", 0},      {11, "actSaveImg", "btnSaveImg", 3},
    {11, "actSaveImgMT", "btnSaveImgMT", 4}, {12, "actCreatePDF", "btnCreatePDF", 3},
    {12, "actConvertPDF", "btnConvertPDF", 4}, {13, "actCreateGIF", "btnGIFa", 1},
    {13, "actCreateTIFF", "btnTIFF", 2},  {15, "actPrintScript", "btnPrintScript", 0},
    {16, "actInsert", "btnInsert", 0},    {17, "actLinks", "btnLink", 0},
    {18, "actSearch", "btnSearch", 3},    {18, "actReplace", "btnReplace", 4},
    {19, "actCommentAdd", "btnComAdd", 5}, {19, "actCommentToggle", "btnComToggle", 6},
    {19, "actCommentRem", "btnComRem", 7}, {20, "actAutoIndAdd", "btnAutoIndAdd", 1},
    {20, "actAutoIndRem", "btnAutoIndRem", 2}, {21, "actHelp", "btnHelp", 3},
    {21, "actModify", "btnModify", 4},    {22, "actSetup", "btnSetup", 3},
    {22, "actInfo", "btnInfo", 4},
};

// Left edge and width of a slot in a bar of the given width (less one pixel).
QPair<int, int> SlotPlace(int slot, int width) {
    switch (slot) {
    case 1: return {0, width / 2};
    case 2: return {width / 2, width - width / 2};
    case 3: return {0, width * 7 / 10};
    case 4: return {width * 7 / 10, width - width * 7 / 10};
    case 5: return {0, width * 33 / 100};
    case 6: return {width * 33 / 100, width * 34 / 100};
    case 7: return {width * 67 / 100, width * 33 / 100};
    default: return {0, width};
    }
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent), FDialogs(std::make_unique<TWindowDialogs>(this)) {
    setObjectName(QStringLiteral("frmMain"));
    setMinimumSize(700, 600);
    CreateWidgets();
    CreateActions();
    CreateNavigationActions();
    CreateCardPanel();
    CreateSmallCommandActions();
    FModule = std::make_unique<TDMBase>(this, this, FDialogs.get());
    setWindowTitle(QStringLiteral("Tavomir - Ver. ") + QCoreApplication::applicationVersion());
    FLog = std::make_unique<TLog>(this);
    FLog->SetLines(meLog);
    FLog->SetStatusLabel(labLog);
    FEngine = std::make_unique<TEngine>(*FLog);
    FEngine->SetSettingsModule(FModule.get());
    FEngine->SetLinkWindow(this);
    CreateLinkWatch();
    FLinkEditors = std::make_unique<TLinkEditors>(*this);
    RegisterBuildServices(FExecutors, FSteps, *FLog);
    FSessions = std::make_unique<TMainSessions>(*FEngine, FExecutors, FSteps, TWindowRoles::Of(*this), *this);
    CreateFirstDeck();
    SelectDeckTab(0);
    FSettings = TMainSettings::Read();
    RestoreFormPlacement(*this, QString::fromUtf16(MainFormSection), DesignedWidth, DesignedHeight, true);
    const Qt::WindowStates placedState = windowState();
    FRecentFiles.Read();
    CreateMenus();
    CreateScriptListActions();
    ApplySettings();
    CreateLeftButtons();
    HookCommentButtons();
    CreateAutoBuild();
    LoadSnippets();
    CreateCustomButtons();
    CreateTagPanel();
    WatchPanelResizes();
    LoadKeysFile();
    ApplyButtonFontSize();
    if (FSettings.FontAutoload) LoadPrivateFonts();
    ShowVocabularyErrors();
    if (FSettings.LastWork) ReopenLastWork();
    timStart = new QTimer(this);
    timStart->setSingleShot(true);
    timStart->setInterval(1000);
    connect(timStart, &QTimer::timeout, this, &TfrmMain::timStartTimer);
    timStart->start();
    setWindowState(placedState);
}

TfrmMain::~TfrmMain() {
    UnloadPrivateFonts();
    WriteSettings();
    DeleteCachedFiles();
    FSessions.reset();
    FEngine.reset();
    FLinkEditors.reset();
    FDecks.Clear();
    SaveRunLog();
    FLog->SetLines(nullptr);
    FLog->SetStatusLabel(nullptr);
    FLog.reset();
    FModule.reset();
}

void TfrmMain::CreateWidgets() {
    auto* central = new QWidget(this);
    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(2, 2, 2, 2);
    columns->addWidget(CreateLeftPanel());
    auto* editorAndLog = new QSplitter(Qt::Vertical, central);
    editorAndLog->addWidget(CreateCenterPanel(editorAndLog));
    editorAndLog->addWidget(CreateLogPanel());
    editorAndLog->setStretchFactor(0, 1);
    columns->addWidget(editorAndLog, 1);
    columns->addWidget(CreateRightPanel());
    CreateCustomPanel();
    setCentralWidget(central);
    for (std::size_t panel = 0; panel < FStatusPanels.size(); ++panel) {
        FStatusPanels[panel] = new QLabel(this);
        FStatusPanels[panel]->setObjectName(QStringLiteral("sbPanel%1").arg(panel));
        statusBar()->addWidget(FStatusPanels[panel], panel == 1 ? 1 : 0);
    }
}

QWidget* TfrmMain::CreateLeftPanel() {
    pnLeft = new QWidget(this);
    pnLeft->setObjectName(QStringLiteral("pnLeft"));
    pnLeft->setFixedWidth(LeftPanelWidth);
    pnLeft->setMinimumHeight((LeftBarRows + 1) * LeftRowHeight);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->hide();
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMain::actStopExecute);
    return pnLeft;
}

QWidget* TfrmMain::CreateRightPanel() {
    pnRight = new QWidget(this);
    pnRight->setObjectName(QStringLiteral("pnRight"));
    auto* layout = new QVBoxLayout(pnRight);
    pnCard = new QWidget(pnRight);
    pnCard->setObjectName(QStringLiteral("pnCard"));
    pnCard->setMinimumHeight(100);
    layout->addWidget(pnCard);
    pnRightClientBottom = new QWidget(pnRight);
    pnRightClientBottom->setObjectName(QStringLiteral("pnRightClientBottom"));
    auto* grid = new QGridLayout(pnRightClientBottom);
    const auto makeCheck = [this](const QString& name, const QString& caption) {
        auto* box = new QCheckBox(caption, pnRightClientBottom);
        box->setObjectName(name);
        return box;
    };
    const auto makeToggle = [this](const QString& name, const QString& caption) {
        auto* button = new QToolButton(pnRightClientBottom);
        button->setObjectName(name);
        button->setText(caption);
        button->setCheckable(true);
        return button;
    };
    edtRangeStart = new QLineEdit(pnRightClientBottom);
    edtRangeStart->setObjectName(QStringLiteral("edtRangeStart"));
    edtRangeEnd = new QLineEdit(pnRightClientBottom);
    edtRangeEnd->setObjectName(QStringLiteral("edtRangeEnd"));
    chkAutoBuild = makeCheck(QStringLiteral("chkAutoBuild"), QStringLiteral("Auto build"));
    chkPartial = makeCheck(QStringLiteral("chkPartial"), QStringLiteral("Partial"));
    chkHighlight_all = makeCheck(QStringLiteral("chkHighlight_all"), QStringLiteral("Highlight"));
    chkTestLink = makeCheck(QStringLiteral("chkTestLink"), QStringLiteral("Link first"));
    chkTestLinkDis = makeCheck(QStringLiteral("chkTestLinkDis"), QStringLiteral("Link dis."));
    chkPreview = makeCheck(QStringLiteral("chkPreview"), QStringLiteral("View 1"));
    btnCardPre = makeToggle(QStringLiteral("btnCardPre"), QStringLiteral("Card preview"));
    btnCanvasPre = makeToggle(QStringLiteral("btnCanvasPre"), QStringLiteral("Canv"));
    btnLog = makeToggle(QStringLiteral("btnLog"), QStringLiteral("Log"));
    connect(btnCardPre, &QToolButton::clicked, this, [this](bool down) { CurrentDeck()->SetPreviewVisible(down); });
    connect(btnCanvasPre, &QToolButton::clicked, this, [this](bool down) { CurrentDeck()->SetCanvasViewVisible(down); });
    connect(btnLog, &QToolButton::clicked, this, [this](bool down) { CurrentDeck()->SetLogVisible(down); });
    grid->addWidget(new QLabel(QStringLiteral("Range"), pnRightClientBottom), 0, 0);
    grid->addWidget(edtRangeStart, 0, 1);
    grid->addWidget(edtRangeEnd, 0, 2);
    grid->addWidget(chkAutoBuild, 1, 0);
    grid->addWidget(chkPartial, 1, 1);
    grid->addWidget(chkHighlight_all, 1, 2);
    grid->addWidget(chkTestLink, 2, 0);
    grid->addWidget(chkTestLinkDis, 2, 1);
    grid->addWidget(chkPreview, 2, 2);
    grid->addWidget(btnCardPre, 3, 0);
    grid->addWidget(btnCanvasPre, 3, 1);
    grid->addWidget(btnLog, 3, 2);
    layout->addWidget(pnRightClientBottom);
    layout->addStretch(1);
    return pnRight;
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
    pbCard->hide();
    pbCard2->hide();
    progress->addWidget(labLog, 1);
    progress->addWidget(pbCard);
    progress->addWidget(pbCard2);
    layout->addWidget(CreateLogButtons(panel));
    layout->addLayout(CreateCaretPanes(panel), 1);
    layout->addLayout(progress);
    return panel;
}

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
    const auto bind = [this](const QString& name, const QString& caption, auto slot, const QKeySequence& keys = {}) {
        connect(MakeAction(name, caption, keys), &QAction::triggered, this, slot);
    };
    bind(QStringLiteral("actOpen"), QStringLiteral("&Open deck"), &TfrmMain::actOpenExecute);
    bind(QStringLiteral("actOpenAll"), QStringLiteral("all"), &TfrmMain::actOpenAllExecute);
    bind(QStringLiteral("actSave"), QStringLiteral("Save"), &TfrmMain::actSaveExecute, QKeySequence(Qt::CTRL | Qt::Key_S));
    bind(QStringLiteral("actSaveAs"), QStringLiteral("as"), &TfrmMain::actSaveAsExecute);
    bind(QStringLiteral("actExit"), QStringLiteral("E&xit program"), &QWidget::close);
    bind(QStringLiteral("actValidate"), QStringLiteral("&Validate"), &TfrmMain::actValidateExecute,
         QKeySequence(Qt::ALT | Qt::Key_V));
    bind(QStringLiteral("actBuild"), QStringLiteral("&Build deck"), &TfrmMain::actBuildExecute,
         QKeySequence(Qt::ALT | Qt::Key_B));
    bind(QStringLiteral("actValBuild"), QStringLiteral("Validate+B&uild"), &TfrmMain::actValBuildExecute);
    bind(QStringLiteral("actStop"), QStringLiteral("Cancel"), &TfrmMain::actStopExecute);
    bind(QStringLiteral("actCommentAdd"), QStringLiteral("Add"), &TfrmMain::actCommentAddExecute);
    bind(QStringLiteral("actCommentRem"), QStringLiteral("Rem"), &TfrmMain::actCommentRemExecute);
    bind(QStringLiteral("actCommentToggle"), QStringLiteral("Com"), &TfrmMain::actCommentToggleExecute);
    bind(QStringLiteral("actTabAdd"), QStringLiteral("Add new tab"), &TfrmMain::actTabAddExecute, QKeySequence(Qt::CTRL | Qt::Key_N));
    bind(QStringLiteral("actPrint"), QStringLiteral("&Print deck"), &TfrmMain::actPrintExecute);
    bind(QStringLiteral("actCreatePDF"), QStringLiteral("PDF"), &TfrmMain::actCreatePDFExecute);
    MakeAction(QStringLiteral("actReopen"), QStringLiteral("&Reopen deck >"));
    for (const auto& [name, caption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"actNew", "&New deck"}, {"actNewWizard", "Wizard"}, {"actNewLibrary", "Library"},
             {"actSaveImg", "Save images"}, {"actSaveImgMT", "MT"}, {"actConvertPDF", "Conv"}, {"actCreateGIF", "GIF"}, {"actCreateTIFF", "TIFF"},
             {"actPrintScript", "Print script"}, {"actInsert", "Insert"}, {"actLinks", "Links"},
             {"actAutoIndAdd", ">>"}, {"actAutoIndRem", "<<"},
             {"actHelp", "Help"}, {"actModify", "Modify"}, {"actSetup", "Setup"}, {"actInfo", "&Info"},
             {"actTable", "Table"},
             {"actSimulator", "Sim"}, {"actStoreSave", "Save store as..."}})
        MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption))->setEnabled(false);
    FActions[QStringLiteral("actLinks")]->setEnabled(true);
    connect(FActions[QStringLiteral("actLinks")], &QAction::triggered, this, &TfrmMain::actLinksExecute);
    connect(FActions[QStringLiteral("actTable")], &QAction::triggered, this, &TfrmMain::actTableExecute);
    connect(FActions[QStringLiteral("actSimulator")], &QAction::triggered, this, &TfrmMain::actSimulatorExecute);
    FActions[QStringLiteral("actStop")]->setVisible(false);
    FActions[QStringLiteral("actPrint")]->setEnabled(false);
    CreateEditActions();
    CreateTabActions();
    CreateWizardActions();
    CreateInsertActions();
    CreateGameIconActions();
    CreateGeneratorActions();
    CreateCaretActions();
    CreateSetupActions();
    CreateEditorKeyActions();
    CreateEditorViewActions();
    CreateOutputDialogActions();
    CreateModuleActions();
    CreateSearchActions();
    CreateCopyActions();
    CreatePeripheryActions();
    CreateSidePanelActions();
}

// The editor's own commands on the current editor; each is enabled when it can act.
void TfrmMain::CreateEditActions() {
    const auto edit = [this](const QString& name, const QString& caption, const QKeySequence& keys, auto command) {
        QAction* action = MakeAction(name, caption, keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, command] { command(*CurrentEditor()); });
    };
    edit(QStringLiteral("actEditUndo"), QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [](TScriptEditor& e) { e.undo(); });
    edit(QStringLiteral("actEditRedo"), QStringLiteral("&Redo"), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Z),
         [](TScriptEditor& e) { e.redo(); });
    edit(QStringLiteral("actEditCut"), QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X), [](TScriptEditor& e) { e.cut(); });
    edit(QStringLiteral("actEditCopy"), QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), [](TScriptEditor& e) { e.copy(); });
    edit(QStringLiteral("actEditPaste"), QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), [](TScriptEditor& e) { e.paste(); });
    edit(QStringLiteral("actEditDelete"), QStringLiteral("De&lete"), QKeySequence(), [](TScriptEditor& e) { e.removeSelectedText(); });
    edit(QStringLiteral("actEditSelectAll"), QStringLiteral("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
         [](TScriptEditor& e) { e.selectAll(); });
}

void TfrmMain::UpdateEditActions() {
    const TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    const bool selection = editor->hasSelectedText();
    FActions[QStringLiteral("actEditUndo")]->setEnabled(editor->isUndoAvailable());
    FActions[QStringLiteral("actEditRedo")]->setEnabled(editor->isRedoAvailable());
    FActions[QStringLiteral("actEditCut")]->setEnabled(selection && !editor->isReadOnly());
    FActions[QStringLiteral("actEditCopy")]->setEnabled(selection);
    FActions[QStringLiteral("actEditPaste")]->setEnabled(!editor->isReadOnly());
    FActions[QStringLiteral("actEditDelete")]->setEnabled(selection && !editor->isReadOnly());
    FActions[QStringLiteral("actEditSelectAll")]->setEnabled(editor->length() > 0);
}

void TfrmMain::CreateMenus() {
    popMRU = new QMenu(this);
    popMRU->setObjectName(QStringLiteral("popMRU"));
    FActions[QStringLiteral("actReopen")]->setMenu(popMRU);
    connect(FActions[QStringLiteral("actReopen")], &QAction::triggered, this, [this] { popMRU->popup(QCursor::pos()); });
    FillRecentMenu();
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
        if (QLatin1String(name) == QLatin1String("-")) editMenu->addSeparator();
        else editMenu->addAction(FActions[QString::fromLatin1(name)]);
    }
    connect(editMenu, &QMenu::aboutToShow, this, &TfrmMain::UpdateEditActions);
    AddPeripheryMenuItems(*fileMenu, *editMenu);
    CreateInsertMenus();
    for (const char* name : {"actPrint", "actCreatePDF"}) deckMenu->addAction(FActions[QString::fromLatin1(name)]);
    popExport = new QMenu(this);
    popExport->setObjectName(QStringLiteral("popExport"));
    popExport->addAction(FActions[QStringLiteral("actModSGG")]);
    popExport->addAction(FActions[QStringLiteral("actModTTS")]);
    FActions[QStringLiteral("actExport")]->setMenu(popExport);
    deckMenu->addAction(FActions[QStringLiteral("actExport")]);
    deckMenu->addAction(FActions[QStringLiteral("actModTGC")]);
}

// The edit items in the order the insert menus show them; "-" is a separator.
constexpr const char* EditActionItems[] = {"actEditUndo", "actEditRedo",      "-", "actEditCut", "actEditCopy",
                                           "actEditPaste", "actEditDelete", "-", "actEditSelectAll", "-"};

void TfrmMain::CreateInsertMenus() {
    popEditDir = CreateInsertMenu(QStringLiteral("popEditDir"), DirectiveMenuNames(), &TfrmMain::DirectiveMenuClick);
    popEditFun = CreateInsertMenu(QStringLiteral("popEditFun"), FunctionMenuNames(), &TfrmMain::FunctionMenuClick);
}

// The edit items, then one item per name with its number as data. Qt menus have no explicit
// column break, so the break is kept as the item's "columnBreak" property.
QMenu* TfrmMain::CreateInsertMenu(const QString& name, const std::vector<TInsertMenuName>& names,
                                  void (TfrmMain::*click)(int)) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    for (const char* item : EditActionItems) {
        if (QLatin1String(item) == QLatin1String("-")) menu->addSeparator();
        else menu->addAction(FActions.at(QString::fromLatin1(item)));
    }
    for (const TInsertMenuName& entry : names) {
        QAction* action = menu->addAction(entry.Name);
        action->setData(entry.Number);
        action->setProperty("columnBreak", entry.ColumnBreak);
        connect(action, &QAction::triggered, this, [this, click, number = entry.Number] { (this->*click)(number); });
    }
    connect(menu, &QMenu::aboutToShow, this, &TfrmMain::UpdateEditActions);
    return menu;
}

void TfrmMain::CreateCustomPanel() {
    pnCustom = new QWidget(this);
    pnCustom->setObjectName(QStringLiteral("pnCustom"));
}

// "custom_panel": 0 docked left, 1 docked right, 2 hidden; any other value leaves it as designed
// (docked left).
void TfrmMain::PlaceCustomPanel(QBoxLayout& columns) {
    columns.removeWidget(pnCustom);
    if (FSettings.CustomPanel == 1) columns.addWidget(pnCustom);
    else columns.insertWidget(1, pnCustom);
    pnCustom->setVisible(FSettings.CustomPanel != 2);
    pnCustom->setFixedWidth(FSettings.PanelCustomWidth);
}

// One full-width button per snippet row of "shortcuts.txt"; the row is the button's tag.
void TfrmMain::CreateCustomButtons() {
    if (auto* columns = qobject_cast<QBoxLayout*>(centralWidget()->layout())) PlaceCustomPanel(*columns);
    for (const TCustomButtonPlace& place : CustomButtonPlaces(FSnippets)) {
        auto* button = new QPushButton(place.Caption, pnCustom);
        button->setProperty("tag", place.Row);
        connect(button, &QPushButton::clicked, this, [this, caption = place.Caption] { CustomClick(caption); });
        button->setGeometry(0, (place.Row - 1) * LeftRowHeight, FSettings.PanelCustomWidth, LeftRowHeight);
    }
    pnLeftResize(*pnCustom);
}

void TfrmMain::CreateLeftButtons() {
    for (const TLeftBarEntry& entry : LeftBar) {
        auto* button = new QPushButton(pnLeft);
        button->setObjectName(QString::fromLatin1(entry.Button));
        QAction* action = FActions.at(QString::fromLatin1(entry.Action));
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [button, action] {
            button->setEnabled(action->isEnabled());
            button->setText(action->text());
        });
        FLeftButtons.push_back({button, entry.Row, entry.Slot});
    }
    // "vbbuttons" 1 shows the single Validate + Build button; 0 the two apart.
    const bool single = FSettings.VbButtons == 1;
    pnLeft->findChild<QPushButton*>(QStringLiteral("btnValBuild"))->setVisible(single);
    pnLeft->findChild<QPushButton*>(QStringLiteral("btnValidate"))->setVisible(!single);
    pnLeft->findChild<QPushButton*>(QStringLiteral("btnBuild"))->setVisible(!single);
    PlaceLeftButtons();
}

// The rows follow the bar's height (pnLeftResize); a bar not laid out yet has its least height.
void TfrmMain::PlaceLeftButtons() {
    const int width = LeftPanelWidth - 1;
    const int height = std::max(pnLeft->height(), pnLeft->minimumHeight());
    for (const TLeftButton& entry : FLeftButtons) {
        const auto [left, slotWidth] = SlotPlace(entry.Slot, width);
        const TPanelRowPlace row = PanelRowPlace(height, entry.Row);
        entry.Button->setGeometry(left, row.Top, slotWidth, row.Height);
    }
    PlaceCancelButton();
}

void TfrmMain::CreateFirstDeck() {
    TDeck& deck = AddDeck();
    Q_UNUSED(deck);
}

// The deck is bound to its editor, which is also its tab page.
TDeck& TfrmMain::AddDeck() {
    auto* editor = new TScriptEditor(pcEdit);
    editor->setObjectName(FDecks.IsEmpty() ? QStringLiteral("meEditBase") : QStringLiteral("meEdit%1").arg(FDecks.Count()));
    auto deck = std::make_unique<TDeck>(TRunSettings::FromModule(FModule.get()), FModule.get(), DeckNumber());
    deck->AttachWindows(MakeDeckWindows(*deck, *this));
    deck->CardStore().SetMessages(this);
    TDeck& added = *deck;
    FDecks.Add(std::move(deck));
    FSessions->Add(added, SessionHooks());
    added.ResetDeckSettings();
    added.UpdatePixelSizes();
    pcEdit->addTab(editor, QStringLiteral("(new)"));
    FTabs.Add();
    BindEditor(added, editor);
    return added;
}

void TfrmMain::BindEditor(TDeck& deck, TScriptEditor* editor) {
    deck.SetEditor(editor);
    deck.SetTabSheet(editor);
    ApplyEditorSettings(*editor);
    ReleaseDocumentKeys(*editor);
    WatchEditorKeys(*editor);
    connect(editor, &QsciScintilla::selectionChanged, this, &TfrmMain::UpdateEditActions);
    connect(editor, &QsciScintilla::textChanged, this, [this, editor] {
        UpdateEditActions();
        if (FLoadingScript) return;
        const int index = DeckIndexOfEditor(editor);
        if (index < 0 || Deck(index).Document().Modified) return;
        Deck(index).SetModified(true);
        UpdateDeckActions(Deck(index));
    });
    WatchEditsForAutoBuild(editor);
    WatchCaretKeys(editor);
    DecorateEditor(*editor);
}

void TfrmMain::actTabAddExecute() {
    AddDeck();
    SelectDeckTab(FDecks.Count() - 1);
}

int TfrmMain::DeckIndexOfEditor(const QObject* editor) const {
    for (int index = 0; index < FDecks.Count(); ++index)
        if (FDecks.GetDeck(index).Editor() == editor) return index;
    return -1;
}

TDeckSession& TfrmMain::CurrentSession() const { return *FSessions->Of(*CurrentDeck()); }

TDeck* TfrmMain::CurrentDeck() const {
    if (FDecks.IsEmpty()) return nullptr;
    const int index = FTabs.TagAt(pcEdit->currentIndex());
    return &FDecks.GetDeck(index >= 0 ? index : 0);
}

TScriptEditor* TfrmMain::CurrentEditor() const {
    const TDeck* deck = CurrentDeck();
    return deck ? static_cast<TScriptEditor*>(deck->Editor()) : nullptr;
}

TScriptEditor* TfrmMain::Editor(int index) const { return static_cast<TScriptEditor*>(Deck(index).Editor()); }

void TfrmMain::SelectDeckTab(int index) {
    if (index < 0 || index >= FDecks.Count()) return;
    pcEdit->setCurrentIndex(FTabs.PositionOfTag(index));
    pcEditChange();
}

// The actions, tool buttons and status panels follow the deck of the tab shown.
void TfrmMain::pcEditChange() {
    TDeck* deck = CurrentDeck();
    if (deck == nullptr) return;
    FSessions->ShowRangeOf(*deck);
    UpdateDeckActions(*deck);
    UpdateEditActions();
    SetStatusPanel(0, deck->Document().FileName.isEmpty() ? QString() : QStringLiteral("Open folder"));
    SetStatusPanel(1, deck->Document().FileName);
    ShowWindowsOfDeck(*deck);
    RefreshNavigation(true);
    RefreshSidePanels();
}

QString TfrmMain::StatusText() const { return labLog->text(); }

QString TfrmMain::LogText() const { return meLog->toPlainText(); }

QAction* TfrmMain::Action(const QString& name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

// A directive whose flags parameter and flag letters disagree (one given without the other).
void TfrmMain::ShowVocabularyErrors() {
    for (const QString& name : InconsistentFlagDirectives()) ShowMessage(QStringLiteral("Error ") + name);
}

void TfrmMain::timStartTimer() {
    timStart->stop();
    if (FStartupHandler) FStartupHandler();
    if (FModule->CheckVersion()) CheckProgramVersion();
}

// Every modified tab is asked in turn; one Cancel keeps the program open.
void TfrmMain::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    for (int index = 0; index < FDecks.Count(); ++index)
        if (!AskSaveChanges(index)) mayClose = false;
    if (mayClose) event->accept();
    else event->ignore();
}

bool TfrmMain::AskSaveChanges(int deckIndex) {
    if (!Deck(deckIndex).Document().Modified) return true;
    SelectDeckTab(deckIndex);
    return AskSaveChanges(true, true);
}

}  // namespace tavomir
