// The visual editor's window: its controls and commands, its settings in "form_vis", the set-up
// the caller runs before showing it, and Confirm and Cancel.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/ScrollBarMetrics.h"
#include "ui/TVisualCommandsDelegate.h"
#include "visual/VisualCardArea.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

const QString Section = QStringLiteral("form_vis");
constexpr int DefaultWidth = 861;
constexpr int DefaultHeight = 670;
// The least width of the left panel; the right panel is fixed at twice this, 340 pixels.
constexpr int PanelWidth = 170;
// The width the work view gets beside the panels in a window opened at its default size.
constexpr int CardRoomWidth = 500;
// The line-move commands jump this many lines at a time.
constexpr int PageStep = 10;

// Name becomes the action's object name and its key in FActions. Caption is a QString because the
// page-move captions are put together at run time.
struct TActionRow {
    const char* Name;
    QString Caption;
    QKeySequence Shortcut;
};

}  // namespace

// The order of the steps is binding. Actions come first because the buttons are built on them,
// then the controls, then the tool buttons. The settings are read after the connections exist, so
// that the values set in the boxes reach the state through the same signals as a click.
TfrmVisual::TfrmVisual(TDeck& deck, QWidget* parent)
    : QDialog(parent), FState(std::make_unique<TVisualEditorState>(deck)) {
    setObjectName(QStringLiteral("frmVisual"));
    setWindowTitle(QStringLiteral("Visual editor"));
    CreateActions();
    CreateControls();
    BuildToolButtons();
    // Placed once its controls are made, so that it opens no smaller than they need, with room
    // for the card between its panels.
    const QSize needed = minimumSizeHint();
    // The larger of the default and the need wins. Controls needing 300 pixels give max(861, 800)
    // = 861; controls needing 700 give 1200.
    RestoreFormPlacement(*this, Section, std::max(DefaultWidth, needed.width() + CardRoomWidth),
                         std::max(DefaultHeight, needed.height()));
    ConnectCardCommands();
    ConnectObjectCommands();
    ConnectOrderCommands();
    ConnectFrameCommands();
    ConnectRowButtons();
    ConnectModifyCommands();
    ConnectGroupCommands();
    ConnectGridCommands();
    LoadKeys();
    ReadSettings();
    FState->CreateBackgroundObjects();
    // Installed after the background objects are made, so no selection during their creation is
    // reported to a window still being set up.
    FState->SetSelectionHook([this](TVisualObject* object) { OnStateSelection(object); });
    // One card with the first one current, so the label has something valid to show until Open
    // brings the real numbers.
    SetCardCount(1);
    SetCurrentCard(1);
    pgcPages->setCurrentIndex(0);
}

TfrmVisual::~TfrmVisual() {
    // The hook holds a pointer to this window, so it is removed before anything else is torn down.
    FState->SetSelectionHook({});
    // Without a base module the settings are still written; only its NoIniSave stops them. The
    // placement and "Real-time update" are kept here however the window was closed, unlike the
    // grid switches in SaveSettings.
    if (DMBase() != nullptr && DMBase()->NoIniSave()) return;
    (void)SaveFormPlacement(*this, Section);
    (void)WriteIniBool(Section, QStringLiteral("vis_update"), chkUpdate->isChecked());
}

void TfrmVisual::CreateActions() {
    // Built from PageStep, so the captions "-10" and "+10" follow the constant when it changes.
    const QString pageUp = QStringLiteral("-%1").arg(PageStep);
    const QString pageDown = QStringLiteral("+%1").arg(PageStep);
    const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
    const auto shiftCtrl = [](int key) { return QKeySequence(Qt::SHIFT | Qt::CTRL | key); };
    const auto alt = [](int key) { return QKeySequence(Qt::ALT | key); };
    // Empty braces mean no shortcut. The arrow keys are shared out by modifier: alone they move
    // the object, with Ctrl they align the group, with Alt (up and down) they move lines. A new
    // row must not reuse a combination, as Qt runs neither action directly when a shortcut is
    // ambiguous.
    const TActionRow rows[] = {
        {"actConfirm", "Confirm", QKeySequence(Qt::Key_F4)},
        {"actCancel", "Cancel", {}},
        {"actFirst", "|<", {}},
        {"actPrior", "<", {}},
        {"actNext", ">", {}},
        {"actLast", ">|", {}},
        {"actCardAdd", "Add card", {}},
        {"actCardDel", "Del card", {}},
        {"actObjectMod", "Modify object", QKeySequence(Qt::Key_F2)},
        {"actObjectData", "Modify properties", QKeySequence(Qt::Key_F3)},
        {"actObjectDel", "Delete object", QKeySequence(Qt::Key_Delete)},
        {"actObjectDup", "Duplicate object", ctrl(Qt::Key_D)},
        {"actObjectLock", "Lock", ctrl(Qt::Key_L)},
        {"actObjectUnlock", "Unlock", ctrl(Qt::Key_U)},
        {"actObjectUp", "Up", QKeySequence(Qt::Key_Up)},
        {"actObjectRight", "Right", QKeySequence(Qt::Key_Right)},
        {"actObjectDown", "Down", QKeySequence(Qt::Key_Down)},
        {"actObjectLeft", "Left", QKeySequence(Qt::Key_Left)},
        {"actObjectTrans", "Toggle 50%", ctrl(Qt::Key_H)},
        {"actSnapPosi", "Snap to grid", ctrl(Qt::Key_G)},
        {"actSnapSize", "Snap to size", ctrl(Qt::Key_S)},
        {"actTileWindows", "Tile windows", ctrl(Qt::Key_T)},
        {"actViewAll", "1:1", {}},
        {"actUndo", "Undo", ctrl(Qt::Key_Z)},
        {"actRedo", "Redo", shiftCtrl(Qt::Key_Z)},
        {"actGroupCycle", "G", ctrl(Qt::Key_R)},
        {"actGroup1", "G1", ctrl(Qt::Key_1)},
        {"actGroup2", "G2", ctrl(Qt::Key_2)},
        {"actGroup3", "G3", ctrl(Qt::Key_3)},
        {"actGroup1all", "G1a", shiftCtrl(Qt::Key_1)},
        {"actGroup2all", "G2a", shiftCtrl(Qt::Key_2)},
        {"actGroup3all", "G3a", shiftCtrl(Qt::Key_3)},
        {"actGroupAlign", "A", {}},
        {"actGroupUp", "Align top", ctrl(Qt::Key_Up)},
        {"actGroupDown", "Align bottom", ctrl(Qt::Key_Down)},
        {"actGroupRight", "Align right", ctrl(Qt::Key_Right)},
        {"actGroupLeft", "Align left", ctrl(Qt::Key_Left)},
        {"actGroupCenH", "Align center hor.", ctrl(Qt::Key_Home)},
        {"actGroupCenV", "Align center ver.", ctrl(Qt::Key_End)},
        {"actGroupDisH", "Distribute hor.", ctrl(Qt::Key_PageUp)},
        {"actGroupDisV", "Distribute ver.", ctrl(Qt::Key_PageDown)},
        {"actGroupDup", "D", {}},
        {"actGroupSnap", "Sn", {}},
        {"actGroupSize", "Si", {}},
        {"actCmdMoveFirst", "First", alt(Qt::Key_Home)},
        {"actCmdMovePUp", pageUp, alt(Qt::Key_PageUp)},
        {"actCmdMoveUp", "-1", alt(Qt::Key_Up)},
        {"actCmdMoveDown", "+1", alt(Qt::Key_Down)},
        {"actCmdMovePDown", pageDown, alt(Qt::Key_PageDown)},
        {"actCmdMoveLast", "Last", alt(Qt::Key_End)},
        {"actFrameAdd", "Add frame", {}},
        {"actFrameDel", "Delete frame", {}},
        {"actFrameRen", "Rename frame", {}},
    };
    for (const TActionRow& row : rows) {
        auto* action = new QAction(row.Caption, this);
        action->setObjectName(QLatin1String(row.Name));
        action->setShortcut(row.Shortcut);
        // Adding the action to the window makes its shortcut work even when no button or menu
        // shows it.
        addAction(action);
        FActions[action->objectName()] = action;
    }
    // The "Confirm" and "Cancel" push buttons are tied straight to the same two methods in
    // CreateViewButtons, so the keys and the buttons take one path.
    connect(Action("actConfirm"), &QAction::triggered, this, &TfrmVisual::actConfirmExecute);
    connect(Action("actCancel"), &QAction::triggered, this, &TfrmVisual::actCancelExecute);
}

// An unknown name gives null. The panel builders pass the result on unchecked, so their names must
// match the table in CreateActions letter for letter.
QAction* TfrmVisual::Action(const QString& name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

// A button that runs the named command and shows its caption.
static QToolButton* CommandButton(QWidget* parent, QAction* action) {
    auto* button = new QToolButton(parent);
    // The default action lends the button its text, enabled state and tool tip and is triggered by
    // it, so a command is changed at its action and the buttons follow.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void TfrmVisual::CreateControls() {
    FScene = new QGraphicsScene(this);
    imWork = new QGraphicsView(FScene, this);
    imWork->setObjectName(QStringLiteral("imWork"));
    // Scene point (0, 0) stays at the view's top-left corner when the card is smaller than the
    // view.
    imWork->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Without an anchor Qt does not scroll by itself when the scale changes; the position after a
    // zoom is left to this class.
    imWork->setTransformationAnchor(QGraphicsView::NoAnchor);
    imWork->setBackgroundBrush(palette().window());
    // Mouse events of a graphics view arrive at its viewport, so the filter is set there and not
    // on the view.
    imWork->viewport()->installEventFilter(this);
    // Moves are reported without a pressed button too.
    imWork->viewport()->setMouseTracking(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(CreateLeftPanel());
    // The view has the only stretch factor, so extra window width goes to the card and not to the
    // panels.
    layout->addWidget(imWork, 1);
    layout->addWidget(CreateRightPanel());
}

QWidget* TfrmVisual::CreateLeftPanel() {
    auto* panel = new QWidget(this);
    panel->setMinimumWidth(PanelWidth);
    // Across, the panel keeps the width its contents ask for, at least PanelWidth, and does not
    // grow with the window.
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto* undoRow = new QHBoxLayout;
    undoRow->addWidget(CommandButton(panel, Action("actUndo")));
    undoRow->addWidget(CommandButton(panel, Action("actRedo")));
    column->addLayout(undoRow);
    // The tool box's buttons fill this panel.
    pnlTools = new QWidget(panel);
    pnlTools->setObjectName(QStringLiteral("pnlTools"));
    // The tool box takes the column's spare height; the rows below keep their own.
    column->addWidget(pnlTools, 1);
    CreateGridBoxes(*panel, *column);
    CreateViewButtons(*panel, *column);
    // Connected last because the boxes and step fields must exist. ReadSettings runs later still,
    // so its values do pass through these connections.
    ConnectGridBoxes();
    return panel;
}

void TfrmVisual::CreateGridBoxes(QWidget& panel, QVBoxLayout& column) {
    const auto box = [&panel](const char* name, const QString& caption) {
        auto* check = new QCheckBox(caption, &panel);
        check->setObjectName(QLatin1String(name));
        return check;
    };
    // Two to a row, so that the tool box above keeps its readable rows on a small screen.
    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    chkRulerH = box("chkRulerH", QStringLiteral("H Ruler"));
    chkRulerV = box("chkRulerV", QStringLiteral("V Ruler"));
    chkShowGrid = box("chkShowGrid", QStringLiteral("Show grid"));
    boxes->addWidget(chkRulerH, 0, 0);
    boxes->addWidget(chkRulerV, 0, 1);
    boxes->addWidget(chkShowGrid, 1, 0);
    // "Snap grid" and "Size grid" each with its small "Always" box beside it.
    const auto boxWithAlways = [&](QCheckBox*& main, QCheckBox*& always, const char* name, const QString& caption,
                                   const QString& hint, int place) {
        main = box(name, caption);
        // The second box's object name is the first's with "All" added: "chkSnapGrid" gives
        // "chkSnapGridAll". The joined bytes live until the end of this statement, by which time
        // box has copied them.
        always = box((QByteArray(name) + "All").constData(), QString());
        always->setToolTip(hint);
        auto* row = new QHBoxLayout;
        row->addWidget(main, 1);
        row->addWidget(always);
        boxes->addLayout(row, 2, place);
    };
    boxWithAlways(chkSnapGrid, chkSnapGridAll, "chkSnapGrid", QStringLiteral("Snap grid"), QStringLiteral("Always snap grid"), 0);
    boxWithAlways(chkSizeGrid, chkSizeGridAll, "chkSizeGrid", QStringLiteral("Size grid"), QStringLiteral("Always size grid"), 1);
    column.addLayout(boxes);
    auto* steps = new QHBoxLayout;
    // The fields take any text; GetGridStepsH and GetGridStepsV decide what it is worth.
    edtStepH = new QLineEdit(&panel);
    edtStepH->setObjectName(QStringLiteral("edtStepH"));
    edtStepV = new QLineEdit(&panel);
    edtStepV->setObjectName(QStringLiteral("edtStepV"));
    steps->addWidget(new QLabel(QStringLiteral("H steps"), &panel));
    steps->addWidget(edtStepH, 1);
    steps->addWidget(new QLabel(QStringLiteral("V steps"), &panel));
    steps->addWidget(edtStepV, 1);
    column.addLayout(steps);
}

void TfrmVisual::CreateViewButtons(QWidget& panel, QVBoxLayout& column) {
    auto* zoomRow = new QHBoxLayout;
    trbZoom = new QSlider(Qt::Horizontal, &panel);
    trbZoom->setObjectName(QStringLiteral("trbZoom"));
    trbZoom->setRange(2, 100);
    // Set before valueChanged is connected at the end of this method, so the starting value does
    // not call trbZoomChange while the window is being built.
    trbZoom->setValue(10);
    zoomRow->addWidget(trbZoom, 1);
    zoomRow->addWidget(CommandButton(&panel, Action("actViewAll")));
    column.addLayout(zoomRow);
    auto* moveRow = new QGridLayout;
    btnMoveUp = CommandButton(&panel, Action("actObjectUp"));
    btnMoveLeft = CommandButton(&panel, Action("actObjectLeft"));
    btnMoveRight = CommandButton(&panel, Action("actObjectRight"));
    btnMoveDown = CommandButton(&panel, Action("actObjectDown"));
    moveRow->setVerticalSpacing(1);
    // Up sits above Down in the middle column with Left and Right beside Down, like the arrow keys
    // on a keyboard.
    moveRow->addWidget(btnMoveUp, 0, 1);
    moveRow->addWidget(btnMoveLeft, 1, 0);
    moveRow->addWidget(btnMoveDown, 1, 1);
    moveRow->addWidget(btnMoveRight, 1, 2);
    column.addLayout(moveRow);
    auto* toggleRow = new QHBoxLayout;
    toggleRow->addWidget(CommandButton(&panel, Action("actObjectTrans")));
    toggleRow->addStretch(1);
    auto* saveKeys = new QPushButton(QStringLiteral("SK"), &panel);
    saveKeys->setObjectName(QStringLiteral("btnSaveKeys"));
    connect(saveKeys, &QPushButton::clicked, this, &TfrmVisual::btnSaveKeysClick);
    toggleRow->addWidget(saveKeys);
    column.addLayout(toggleRow);
    auto* confirm = new QPushButton(QStringLiteral("Confirm"), &panel);
    confirm->setObjectName(QStringLiteral("btnConfirm"));
    connect(confirm, &QPushButton::clicked, this, &TfrmVisual::actConfirmExecute);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &panel);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(cancel, &QPushButton::clicked, this, &TfrmVisual::actCancelExecute);
    auto* closeRow = new QHBoxLayout;
    closeRow->addWidget(confirm);
    closeRow->addWidget(cancel);
    column.addLayout(closeRow);
    connect(trbZoom, &QSlider::valueChanged, this, &TfrmVisual::trbZoomChange);
}

void TfrmVisual::ConnectGridBoxes() {
    // clicked comes only from the user, while toggled also follows setChecked. Restoring the
    // settings therefore updates the state through the connections below without running
    // SnapBoxClicked.
    for (QCheckBox* check : {chkSnapGrid, chkSizeGrid}) connect(check, &QCheckBox::clicked, this, &TfrmVisual::SnapBoxClicked);
    // New objects take their snap switches from the two boxes.
    connect(chkSnapGrid, &QCheckBox::toggled, this, [this](bool on) { FState->SetSnapGrid(on); });
    connect(chkSizeGrid, &QCheckBox::toggled, this, [this](bool on) { FState->SetSizeGrid(on); });
    connect(chkShowGrid, &QCheckBox::toggled, this, &TfrmVisual::GridBoxesChanged);
    // textChanged also fires for setText, so steps set by SetGridStepsH or SetGridStepsV reach
    // GridBoxesChanged just as typed ones do.
    for (QLineEdit* edit : {edtStepH, edtStepV}) connect(edit, &QLineEdit::textChanged, this, &TfrmVisual::GridBoxesChanged);
}

QWidget* TfrmVisual::CreateRightPanel() {
    auto* panel = new QWidget(this);
    panel->setFixedWidth(PanelWidth * 2);
    auto* column = new QVBoxLayout(panel);
    auto* navigation = new QHBoxLayout;
    for (const char* name : {"actFirst", "actPrior"}) navigation->addWidget(CommandButton(panel, Action(name)));
    lblCard = new QLabel(panel);
    lblCard->setObjectName(QStringLiteral("lblCard"));
    lblCard->setAlignment(Qt::AlignCenter);
    navigation->addWidget(lblCard, 1);
    for (const char* name : {"actNext", "actLast"}) navigation->addWidget(CommandButton(panel, Action(name)));
    column->addLayout(navigation);
    auto* cards = new QHBoxLayout;
    cards->addWidget(CommandButton(panel, Action("actCardAdd")));
    cards->addWidget(CommandButton(panel, Action("actCardDel")));
    chkUpdate = new QCheckBox(QStringLiteral("Real-time update"), panel);
    chkUpdate->setObjectName(QStringLiteral("chkUpdate"));
    cards->addWidget(chkUpdate);
    column->addLayout(cards);
    pgcPages = new QTabWidget(panel);
    pgcPages->setObjectName(QStringLiteral("pgcPages"));
    pgcPages->addTab(CreateCommandsPage(), QStringLiteral("Commands"));
    pgcPages->addTab(CreateFramesPage(), QStringLiteral("Frames"));
    // Connected after the pages are added, because adding the first tab already changes the
    // current index and would call pgcPagesChange too early.
    connect(pgcPages, &QTabWidget::currentChanged, this, &TfrmVisual::pgcPagesChange);
    column->addWidget(pgcPages, 1);
    return panel;
}

// The data, range and frame rows, hidden until an object is selected.
void TfrmVisual::CreateObjectRows(QWidget* page, QVBoxLayout& column) {
    // Makes one hidden holder in the column, stores it in the given member and returns its layout
    // for filling. The rows stand in the order of these calls.
    const auto row = [page, &column](QWidget*& holder) {
        holder = new QWidget(page);
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        column.addWidget(holder);
        holder->hide();
        return layout;
    };
    const auto combo = [page](const char* name, const QString& hint) {
        auto* box = new QComboBox(page);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(hint);
        return box;
    };
    const auto clearButton = [page](const char* name) {
        auto* button = new QPushButton(QStringLiteral("X"), page);
        button->setObjectName(QLatin1String(name));
        button->setFixedWidth(24);
        return button;
    };
    QHBoxLayout* data = row(pnlData);
    btnLabel = new QPushButton(QStringLiteral("Label"), page);
    btnLabel->setObjectName(QStringLiteral("btnLabel"));
    cboLabNam = combo("cboLabNam", QStringLiteral("Select a label/sequence to be used for the directive's data"));
    btnLabNamClear = clearButton("btnLabNamClear");
    // The controls were made as children of the page, but the layout moves them under its holder,
    // so showing or hiding pnlData does the same for the whole row.
    data->addWidget(btnLabel);
    data->addWidget(cboLabNam, 1);
    data->addWidget(btnLabNamClear);
    QHBoxLayout* range = row(pnlRange);
    auto* rangeButton = new QPushButton(QStringLiteral("Range"), page);
    cboLabRng = combo("cboLabRng", QStringLiteral("Select a label/sequence (with 0 / 1) to be used for the directive's range"));
    edtRngVal = new QLineEdit(page);
    edtRngVal->setObjectName(QStringLiteral("edtRngVal"));
    edtRngVal->setToolTip(QStringLiteral("Insert a value (different from 1) to be used"));
    btnLabRngClear = clearButton("btnLabRngClear");
    range->addWidget(rangeButton);
    range->addWidget(cboLabRng, 1);
    range->addWidget(edtRngVal);
    range->addWidget(btnLabRngClear);
    QHBoxLayout* frame = row(pnlFrame);
    btnFrame = new QPushButton(QStringLiteral("Frame"), page);
    btnFrame->setObjectName(QStringLiteral("btnFrame"));
    cboFrame = combo("cboFrame", QStringLiteral("Select a frame for the directive"));
    btnFrameClear = clearButton("btnFrameClear");
    frame->addWidget(btnFrame);
    frame->addWidget(cboFrame, 1);
    frame->addWidget(btnFrameClear);
    // currentIndexChanged also fires when code fills or resets a box, so InitViewAndLabels and
    // LoadVisualBlock block the signals while they do so. textEdited, used for the range value,
    // fires only for typing.
    connect(cboLabNam, &QComboBox::currentIndexChanged, this, &TfrmVisual::cboLabNamChange);
    connect(cboLabRng, &QComboBox::currentIndexChanged, this, &TfrmVisual::cboLabRngChange);
    connect(edtRngVal, &QLineEdit::textEdited, this, &TfrmVisual::edtRngValChange);
    connect(cboFrame, &QComboBox::currentIndexChanged, this, &TfrmVisual::cboFrameChange);
}

QWidget* TfrmVisual::CreateCommandsPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    CreateObjectRows(page, *column);
    chkAll = new QCheckBox(page);
    chkAll->setObjectName(QStringLiteral("chkAll"));
    chkAll->setChecked(true);
    chkAll->setToolTip(QStringLiteral("Deselect all"));
    column->addWidget(chkAll);
    lstCommands = new QListWidget(page);
    lstCommands->setObjectName(QStringLiteral("lstCommands"));
    // The user reorders lines by dragging them within the list; the rowsMoved signal connected
    // below passes the new order on.
    lstCommands->setDragDropMode(QAbstractItemView::InternalMove);
    lstCommands->setDefaultDropAction(Qt::MoveAction);
    lstCommands->setItemDelegate(new TVisualCommandsDelegate(lstCommands));
    // Qt may then measure one row and use its size for the others, so the delegate has to give
    // rows of equal height.
    lstCommands->setUniformItemSizes(true);
    column->addWidget(lstCommands, 1);
    CreateGroupButtons(page, *column);
    CreatePositionButtons(page, *column);
    connect(lstCommands, &QListWidget::itemClicked, this, &TfrmVisual::lstCommandsClick);
    // itemChanged fires for each change to an item, made by code as well as by the user's tick, so
    // code that alters items has to reckon with this handler.
    connect(lstCommands, &QListWidget::itemChanged, this, &TfrmVisual::lstCommandsItemChanged);
    // A double click triggers the action and not a method, so it does the same as F3 and has no
    // effect while the action is disabled.
    connect(lstCommands, &QListWidget::itemDoubleClicked, Action("actObjectData"), &QAction::trigger);
    connect(lstCommands->model(), &QAbstractItemModel::rowsMoved, this, &TfrmVisual::lstCommandsRowsMoved);
    auto* commandButtons = new QGridLayout;
    int place = 0;
    for (const char* name : {"actCmdMoveFirst", "actCmdMovePUp", "actCmdMoveUp", "actCmdMoveDown", "actCmdMovePDown",
                             "actCmdMoveLast"})
        commandButtons->addWidget(CommandButton(page, Action(name)), 0, place++);
    column->addLayout(commandButtons);
    return page;
}

QWidget* TfrmVisual::CreateFramesPage() {
    auto* page = new QWidget(this);
    auto* column = new QVBoxLayout(page);
    auto* groupRow = new QHBoxLayout;
    cboFrameGroup = new QComboBox(page);
    cboFrameGroup->setObjectName(QStringLiteral("cboFrameGroup"));
    btnDelGroup = new QPushButton(QStringLiteral("X"), page);
    btnDelGroup->setObjectName(QStringLiteral("btnDelGroup"));
    btnDelGroup->setFixedWidth(24);
    groupRow->addWidget(new QLabel(QStringLiteral("Group"), page));
    groupRow->addWidget(cboFrameGroup, 1);
    groupRow->addWidget(btnDelGroup);
    column->addLayout(groupRow);
    chkChangeFrames = new QCheckBox(QStringLiteral("Change objects' frames"), page);
    chkChangeFrames->setObjectName(QStringLiteral("chkChangeFrames"));
    column->addWidget(chkChangeFrames);
    lstFrames = new QListWidget(page);
    lstFrames->setObjectName(QStringLiteral("lstFrames"));
    column->addWidget(lstFrames, 1);
    auto* buttons = new QHBoxLayout;
    for (const char* name : {"actFrameAdd", "actFrameRen", "actFrameDel"})
        buttons->addWidget(CommandButton(page, Action(name)));
    column->addLayout(buttons);
    return page;
}

// Reading and saving both go through this one list, so a switch added here is restored and kept
// alike. The grid steps and "vis_update" are handled apart.
std::vector<std::pair<const char*, QCheckBox*>> TfrmVisual::GridSettings() const {
    return {{"vis_show_hruler", chkRulerH},      {"vis_show_vruler", chkRulerV},   {"vis_show_grid", chkShowGrid},
            {"vis_snap_posi", chkSnapGrid},      {"vis_snap_size", chkSizeGrid},   {"vis_snap_posi_all", chkSnapGridAll},
            {"vis_snap_size_all", chkSizeGridAll}};
}

void TfrmVisual::ReadSettings() {
    // A switch missing from the settings starts off; the steps below start at 10, and "Real-time
    // update" starts on.
    for (const auto& [key, box] : GridSettings()) box->setChecked(ReadIniBool(Section, QLatin1String(key), false));
    SetGridStepsH(ReadIniFloat(Section, QStringLiteral("vis_steph_grid"), 10));
    SetGridStepsV(ReadIniFloat(Section, QStringLiteral("vis_stepv_grid"), 10));
    chkUpdate->setChecked(ReadIniBool(Section, QStringLiteral("vis_update"), true));
}

// The grid and snap switches are kept only when the user confirmed; a cancelled editing leaves
// the file as it was.
void TfrmVisual::SaveSettings(bool confirmed) {
    // Recorded before the early return, so the outcome is known even when nothing is written.
    FConfirmed = confirmed;
    if (!confirmed || (DMBase() != nullptr && DMBase()->NoIniSave())) return;
    for (const auto& [key, box] : GridSettings()) (void)WriteIniBool(Section, QLatin1String(key), box->isChecked());
    (void)WriteIniFloat(Section, QStringLiteral("vis_steph_grid"), GetGridStepsH());
    (void)WriteIniFloat(Section, QStringLiteral("vis_stepv_grid"), GetGridStepsV());
}

// A decimal comma is accepted: "2,5" becomes "2.5". Text that cannot be read as a number, such as
// a half-typed one, counts as 10. The replacement works on a copy, so the field keeps what the
// user typed.
double TfrmVisual::GetGridStepsH() const { return ParsePointFloat(edtStepH->text().replace(u',', u'.')).value_or(10); }
double TfrmVisual::GetGridStepsV() const { return ParsePointFloat(edtStepV->text().replace(u',', u'.')).value_or(10); }
void TfrmVisual::SetGridStepsH(double steps) { edtStepH->setText(FloatToPointStr(steps)); }
void TfrmVisual::SetGridStepsV(double steps) { edtStepV->setText(FloatToPointStr(steps)); }

// The card's size must be set before InitViewAndLabels, which computes the card area from it, and
// the labels and grid must stand before the block is loaded.
void TfrmVisual::Open(const TVisualEditorSetup& setup, const QString& blockText) {
    FState->SetDeckFacts(setup.Facts);
    SetCardWidth(setup.CardWidthCm);
    SetCardHeight(setup.CardHeightCm);
    SetCardWidthPx(setup.CardWidthPx);
    SetCardHeightPx(setup.CardHeightPx);
    SetCardCount(setup.CardCount);
    SetCurrentCard(setup.CurrentCard);
    InitViewAndLabels(setup.LabelNames, setup.LabelValues);
    LoadVisualBlock(blockText);
}

void TfrmVisual::SetCardCount(int cardCount) {
    // Zero or a negative count becomes 1, so there is at least one card to edit.
    FState->SetCardCount(std::max(1, cardCount));
    UpdateCardLabel();
}

void TfrmVisual::SetCurrentCard(int cardNumber) {
    // Only the lower bound is held here, so a caller must give a number within the card count
    // itself.
    FState->SetCurrentCard(std::max(1, cardNumber));
    UpdateCardLabel();
}

void TfrmVisual::InitViewAndLabels(const QStringList& labelNames, const QStringList& labelValues) {
    // Each side is filled in by itself: width 0 with height 8.8 gives a card of 6 by 8.8 cm.
    if (FState->CardWidthCm() == 0) SetCardWidth(6);
    if (FState->CardHeightCm() == 0) SetCardHeight(9);
    // Set up before the window shows, the view has its size only once the layout has run; the
    // layout of a hidden window places its controls only when told to.
    layout()->activate();
    // The window only grows here; a size restored from the settings stays if the controls fit in
    // it.
    resize(size().expandedTo(minimumSizeHint()));
    layout()->setGeometry(rect());
    // Computed after the layout has run, since the view's width and height are read here. The
    // thicker of the two scroll bars is passed as the allowance for both directions.
    const QSizeF area = VisualCardArea(FState->CardWidthCm(), FState->CardHeightCm(), imWork->width(),
                                       imWork->height(), std::max(GetVScrollBarWidth(), GetHScrollBarHeight()));
    FState->SetCardArea(area.width(), area.height());
    // Rounded up so that the scene covers the last partial pixel: an area 412.3 wide gives 413.
    // The state keeps the exact area.
    const int width = static_cast<int>(std::ceil(area.width()));
    const int height = static_cast<int>(std::ceil(area.height()));
    FScene->setSceneRect(0, 0, width, height);
    // The vertical steps go first here, while SetGridSteps in LoadVisualBlock takes the horizontal
    // ones first; swapping either pair would raise no error, as both are plain numbers.
    BuildGridLayer(width, height, GetGridStepsV(), GetGridStepsH());
    BuildRulers();
    FState->SetLabels(labelNames, labelValues);
    for (QComboBox* box : {cboLabNam, cboLabRng}) {
        // Adding items to an empty box selects the first one. The blocker keeps that from reaching
        // cboLabNamChange or cboLabRngChange as if the user had chosen a label, and index -1 then
        // leaves nothing chosen.
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItems(labelNames);
        box->setCurrentIndex(-1);
    }
    const QSignalBlocker valueBlocker(edtRngVal);
    edtRngVal->clear();
    // With no label chosen there is nothing to clear, so both "X" buttons start hidden.
    btnLabNamClear->hide();
    btnLabRngClear->hide();
    ShowLayers();
}

void TfrmVisual::LoadVisualBlock(const QString& blockText) {
    // Passed explicitly because toggled fires only on a change: a box that was off and stayed off
    // in ReadSettings has sent nothing. The switches and steps are set before the block is read,
    // so the load finds them in place.
    FState->SetSnapGrid(chkSnapGrid->isChecked());
    FState->SetSizeGrid(chkSizeGrid->isChecked());
    FState->SetGridSteps(GetGridStepsH(), GetGridStepsV());
    FState->LoadVisualBlock(blockText);
    {
        // The blocker covers just the filling of this box; the inner block restores its signals
        // before the lists are filled.
        const QSignalBlocker blocker(cboFrame);
        cboFrame->clear();
        cboFrame->addItems(FState->FrameBoxNames());
        cboFrame->setCurrentIndex(-1);
    }
    FillCommandsList();
    FillFramesList();
    RefreshCardChecks();
    // Loading ends with no object selected and no current line, whatever filling the lists may
    // have left, and the layers are drawn after that.
    ClearSelection();
    lstCommands->setCurrentRow(-1);
    ShowLayers();
}

void TfrmVisual::actConfirmExecute() {
    SaveSettings(true);
    // Set before the dialog closes, so that reject and closeEvent take the question as settled and
    // ask nothing more.
    FClosing = true;
    accept();
}

void TfrmVisual::actCancelExecute() {
    // The question comes only after changes, and a No leaves the window open with nothing touched.
    if (FModified && !Ask(QStringLiteral("Are you sure?"))) return;
    SaveSettings(false);
    FClosing = true;
    // The base class is called by name, since the decision has already been made here.
    QDialog::reject();
}

// QDialog sends Escape here, so it gets the same question as the Cancel button. Once FClosing is
// set the call goes straight through.
void TfrmVisual::reject() {
    if (FClosing) QDialog::reject();
    else actCancelExecute();
}

void TfrmVisual::closeEvent(QCloseEvent* event) {
    // QDialog's own handler may call reject, which with FClosing set closes without asking again.
    if (FClosing) return QDialog::closeEvent(event);
    switch (AskClose(QStringLiteral("Do you want to save changes?"))) {
    // Ignoring the event keeps the window open, and the editing goes on.
    case TCloseChoice::Stay: event->ignore(); return;
    case TCloseChoice::Save: actConfirmExecute(); break;
    case TCloseChoice::Discard:
        // Done here and not through actCancelExecute, which would ask a second question after
        // changes.
        SaveSettings(false);
        FClosing = true;
        QDialog::reject();
        break;
    }
    event->accept();
}

TCloseChoice TfrmVisual::AskClose(const QString& question) {
    if (FAskClose) return FAskClose(question);
    const auto answer = QMessageBox::question(this, windowTitle(), question,
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Escape or closing the box answers Cancel, which becomes Stay, so an unclear answer loses no
    // work.
    return answer == QMessageBox::Yes ? TCloseChoice::Save : answer == QMessageBox::No ? TCloseChoice::Discard : TCloseChoice::Stay;
}

void TfrmVisual::Tell(const QString& text) {
    if (FTell) FTell(text);
    else QMessageBox::information(this, windowTitle(), text);
}

bool TfrmVisual::Ask(const QString& question) {
    if (FAsk) return FAsk(question);
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace tavomir
