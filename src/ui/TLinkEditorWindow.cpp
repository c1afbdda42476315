// TLinkEditorWindow: the window, panels, settings and grid events the linked-data editors share.
#include "ui/TLinkEditorWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "linking/ILinkGrid.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/ILinkEditorHost.h"
#include "ui/TLinkGridModel.h"
#include "ui/TLinkGridView.h"
#include "ui/TPickListDelegate.h"

namespace tavomir {

namespace {

// Builds the editor window and keeps three things in step: the grid's current cell, the memo below
// it and the deck of the host. A cell change first posts the memo's text to the cell it was bound
// to, then binds the memo to the new cell. Edits set the modified flag and mark the deck through
// the host. Builds first post pending text, then validate, set the range and build. The window is
// built without a model: the derived editor calls AttachGrid before the grid is used, and
// DetachGrid before its data goes.
const QString SettingsSection = QStringLiteral("formedit");
constexpr int DesignedWidth = 800;
constexpr int DesignedHeight = 600;
constexpr int DefaultMemoHeight = 90;
constexpr int ColumnWidth = 128;

QToolButton* ActionButton(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    // The "act" prefix gives way to "btn": "actRowInsert" becomes "btnRowInsert".
    button->setObjectName(QStringLiteral("btn") + action->objectName().mid(3));
    // As default action it also gives the button its text, so a later setText on the action, as
    // for "Set range 5" or "Show editor", shows on the button.
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

}  // namespace

TLinkEditorWindow::TLinkEditorWindow(ILinkEditorHost& host, QWidget* parent)
    : QWidget(parent, Qt::Window), FHost(host), FPrompts(TLinkEditorPrompts::Dialogs(this)) {
    setObjectName(QStringLiteral("frmEditLink"));
    setWindowTitle(QStringLiteral("Edit link file"));
    // The actions come first because the panels look them up by name and hand them to
    // ActionButton, which dereferences them. The settings come last because they size the
    // splitter, set the check box and may hide the memo.
    CreateActions();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(CreateLeftPanel());
    layout->addWidget(CreateCentre(), 1);
    layout->addWidget(CreateRightPanel());
    ReadSettings();
}

// This runs after the derived destructor, so the model is normally gone already. WriteSettings
// therefore reads only the window's own state and its child widgets, which live until the QWidget
// destructor.
TLinkEditorWindow::~TLinkEditorWindow() { WriteSettings(); }

QAction* TLinkEditorWindow::AddAction(const char* name, const QString& caption, const std::function<void()>& handler) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
    // The object name is also the key for Action(), so a second action of the same name would
    // replace the first in the map.
    FActions[action->objectName()] = action;
    return action;
}

void TLinkEditorWindow::CreateActions() {
    AddAction("actRowInsert", QStringLiteral("Insert record"), [this] { actRowInsertExecute(); });
    AddAction("actRowDelete", QStringLiteral("Delete record"), [this] { actRowDeleteExecute(); });
    AddAction("actRowEnable", QStringLiteral("Enable row"), [this] { actRowEnableExecute(); });
    AddAction("actRowDisable", QStringLiteral("Disable row"), [this] { actRowDisableExecute(); });
    AddAction("actAllEnable", QStringLiteral("Enable all rows"), [this] { actAllEnableExecute(); });
    AddAction("actAllDisable", QStringLiteral("Disable all rows"), [this] { actAllDisableExecute(); });
    AddAction("actCurrEnable", QStringLiteral("Enable only curr."), [this] { actCurrEnableExecute(); });
    AddAction("actRangeCard", QStringLiteral("Set range curr."), [this] { actRangeCardExecute(); });
    AddAction("actColumnInsert", QStringLiteral("Add column"), [this] { actColumnInsertExecute(); });
    AddAction("actColumnDelete", QStringLiteral("Delete column"), [this] { actColumnDeleteExecute(); });
    AddAction("actColumnRename", QStringLiteral("Rename column"), [this] { actColumnRenameExecute(); });
    AddAction("actUpdateList", QStringLiteral("Update lists"), [this] { actUpdateListExecute(); });
    AddAction("actSave", QStringLiteral("Save"), [this] { actSaveExecute(); });
    AddAction("actEditor", QStringLiteral("Hide editor"), [this] { actEditorExecute(); });
    AddAction("actEditorRTF", QStringLiteral("RTF Editor"), [this] { actEditorRTFExecute(); });
    AddAction("actClose", QStringLiteral("Close"), [this] { close(); });
}

QWidget* TLinkEditorWindow::CreateLeftPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnLeft"));
    auto* column = new QVBoxLayout(panel);
    // The host may leave gaps in its list: null entries get no button.
    for (QAction* action : FHost.RunActions())
        if (action) column->addWidget(ActionButton(action, panel));
    column->addSpacing(12);
    for (const char* name : {"actRowInsert", "actRowDelete", "actRowEnable", "actRowDisable", "actAllEnable",
                             "actAllDisable", "actCurrEnable", "actRangeCard"})
        column->addWidget(ActionButton(Action(QString::fromLatin1(name)), panel));
    column->addStretch();
    return panel;
}

QWidget* TLinkEditorWindow::CreateRightPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnRight"));
    auto* column = new QVBoxLayout(panel);
    for (const char* name : {"actColumnInsert", "actColumnDelete", "actColumnRename", "actUpdateList", "actSave",
                             "actEditor", "actEditorRTF"})
        column->addWidget(ActionButton(Action(QString::fromLatin1(name)), panel));
    chkAutoBuild = new QCheckBox(QStringLiteral("Auto build"), panel);
    chkAutoBuild->setObjectName(QStringLiteral("chkAutoBuild"));
    column->addWidget(chkAutoBuild);
    column->addStretch();
    column->addWidget(ActionButton(Action(QStringLiteral("actClose")), panel));
    return panel;
}

QWidget* TLinkEditorWindow::CreateCentre() {
    auto* centre = new QWidget(this);
    auto* column = new QVBoxLayout(centre);
    column->setContentsMargins(0, 0, 0, 0);
    navResult = new QToolBar(centre);
    navResult->setObjectName(QStringLiteral("navResult"));
    // FModel is read when a button is clicked, not here, where it is still null. The clamp stops
    // Prior and Next at the ends: with 10 records, Next on record 9 asks for 10 and stays on 9.
    const auto move = [this](int record) { SelectCell(std::clamp(record, 0, FModel->rowCount() - 1), FCurrentColumn); };
    navResult->addAction(QStringLiteral("|<"), this, [move] { move(0); })->setToolTip(QStringLiteral("First"));
    navResult->addAction(QStringLiteral("<"), this, [this, move] { move(CurrentRecord() - 1); })->setToolTip(QStringLiteral("Prior"));
    navResult->addAction(QStringLiteral(">"), this, [this, move] { move(CurrentRecord() + 1); })->setToolTip(QStringLiteral("Next"));
    navResult->addAction(QStringLiteral(">|"), this, [this, move] { move(FModel->rowCount() - 1); })->setToolTip(QStringLiteral("Last"));
    navResult->addAction(QStringLiteral("+"), this, [this] { actRowInsertExecute(); })->setToolTip(QStringLiteral("Insert"));
    navResult->addAction(QStringLiteral("-"), this, [this] { actRowDeleteExecute(); })->setToolTip(QStringLiteral("Delete"));
    navResult->addAction(QStringLiteral("Edit"), this, [this] { grClient->edit(grClient->currentIndex()); });
    navResult->addAction(QStringLiteral("Post"), this, [this] { grClient->PostEdit(); });
    navResult->addAction(QStringLiteral("Cancel"), this, [this] { grClient->CancelEdit(); });
    column->addWidget(navResult);

    spGrid = new QSplitter(Qt::Vertical, centre);
    spGrid->setObjectName(QStringLiteral("spGrid"));
    grClient = new TLinkGridView(spGrid);
    grClient->setObjectName(QStringLiteral("grClient"));
    grClient->setItemDelegate(new TPickListDelegate(grClient));
    grClient->horizontalHeader()->setDefaultSectionSize(ColumnWidth);
    grClient->horizontalHeader()->setSectionsClickable(true);
    dbmEdit = new QPlainTextEdit(spGrid);
    dbmEdit->setObjectName(QStringLiteral("dbmEdit"));
    // Both objects are watched because focus events reach the text edit itself, while mouse events
    // reach its viewport.
    dbmEdit->installEventFilter(this);
    dbmEdit->viewport()->installEventFilter(this);
    spGrid->addWidget(grClient);
    spGrid->addWidget(dbmEdit);
    // Extra height goes to the grid when the window grows; the memo keeps its own.
    spGrid->setStretchFactor(0, 1);
    column->addWidget(spGrid, 1);

    connect(grClient, &QAbstractItemView::clicked, this, &TLinkEditorWindow::grClientCellClick);
    connect(grClient, &QAbstractItemView::doubleClicked, this, [this] { grClientDblClick(); });
    connect(grClient, &TLinkGridView::KeyReleased, this, &TLinkEditorWindow::grClientKeyUp);
    connect(grClient->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        // Pending text is posted before the sort, since the memo is tied to a record number that
        // may belong to another record afterwards.
        PostMemo();
        grClient->PostEdit();
        SortByColumn(section);
    });
    connect(dbmEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (FBindingMemo) return;
        FMemoChanged = true;
        SetModified(true);
    });
    return centre;
}

void TLinkEditorWindow::AttachGrid(ILinkGrid& grid) {
    FModel = new TLinkGridModel(grid, this);
    FModel->SetEditHandler([this] { SetModified(true); });
    FModel->SetFailureHandler([this](const QString& reason) { ShowFailure(reason); });
    // The view makes a new selection model in setModel, so the connection below has to come after
    // it; made earlier, it would listen to the old one.
    grClient->setModel(FModel);
    connect(grClient->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TLinkEditorWindow::grClientCurrentChanged);
}

// The view lets go of the model before it is deleted. With FModel null, PostMemo and eventFilter
// return early, so events that arrive during destruction do not reach the data.
void TLinkEditorWindow::DetachGrid() {
    dbmEdit->removeEventFilter(this);
    grClient->setModel(nullptr);
    delete FModel;
    FModel = nullptr;
}

void TLinkEditorWindow::ReadSettings() {
    RestoreFormPlacement(*this, SettingsSection, DesignedWidth, DesignedHeight);
    const int memoHeight = ReadIniInteger(SettingsSection, QStringLiteral("dbm_height"), DefaultMemoHeight);
    // The grid gets what the memo leaves: a height of 600 with a memo of 90 gives 510 and 90. A
    // stored memo height above the window's still leaves the grid 1 pixel.
    spGrid->setSizes({std::max(height() - memoHeight, 1), memoHeight});
    chkAutoBuild->setChecked(ReadIniBool(SettingsSection, QStringLiteral("edit_auto"), false));
    // FEditorVisible starts as true, so this one toggle hides the memo and the navigator and sets
    // the caption to match.
    if (!ReadIniBool(SettingsSection, QStringLiteral("edit_cell"), true)) actEditorExecute();
}

// A failed write of the settings costs the user nothing but the placement: it is not reported.
void TLinkEditorWindow::WriteSettings() const {
    (void)SaveFormPlacement(*this, SettingsSection);
    (void)WriteIniBool(SettingsSection, QStringLiteral("edit_cell"), FEditorVisible);
    // The height is stored only while the memo is shown, so closing with it hidden keeps the
    // height stored earlier.
    if (FEditorVisible) (void)WriteIniInteger(SettingsSection, QStringLiteral("dbm_height"), dbmEdit->height());
    (void)WriteIniBool(SettingsSection, QStringLiteral("edit_auto"), chkAutoBuild->isChecked());
}

QAction* TLinkEditorWindow::Action(const QString& name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

// Clearing the flag concerns this window only; the deck's own mark stays.
void TLinkEditorWindow::SetModified(bool modified) {
    FModified = modified;
    if (modified) FHost.MarkDeckModified();
}

// Without a current cell the first record counts as current, so the actions still have a target;
// -1 means that there are no records.
int TLinkEditorWindow::CurrentRecord() const {
    const QModelIndex current = grClient->currentIndex();
    if (current.isValid()) return current.row();
    return FModel->rowCount() > 0 ? 0 : -1;
}

void TLinkEditorWindow::SelectCell(int record, int column) {
    // A record out of range is ignored, which lets callers pass -1 for an empty grid. The column
    // is clamped instead: column 5 of 3 becomes 2.
    if (record < 0 || record >= FModel->rowCount() || FModel->columnCount() == 0) return;
    column = std::clamp(column, 0, FModel->columnCount() - 1);
    // If the cell changes, this runs grClientCurrentChanged, which posts and rebinds the memo and
    // may start the automatic build when the column differs.
    grClient->setCurrentIndex(FModel->index(record, column));
}

void TLinkEditorWindow::ReloadKeepingCell(int record, int column) {
    // Unbinding the memo makes PostMemo do nothing during the reload. Otherwise its old text could
    // land in whichever record now has that number.
    FMemoRecord = -1;
    FModel->Reload();
    SelectCell(std::min(record, FModel->rowCount() - 1), column);
    // Bound explicitly, because selecting a cell that is already current emits no change signal.
    BindMemo();
}

QStringList TLinkEditorWindow::ColumnTitles() const {
    QStringList titles;
    for (int column = 0; column < FModel->columnCount(); ++column)
        titles.append(FModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    return titles;
}

void TLinkEditorWindow::ShowFailure(const QString& reason) {
    FPrompts.Message(QFileInfo(FFileName).fileName() + QStringLiteral(" not saved: ") + reason);
}

// The memo

void TLinkEditorWindow::BindMemo() {
    // Without the blocker, setPlainText would emit textChanged, and merely showing a cell would
    // count as an edit and mark the deck modified.
    const QSignalBlocker quiet(dbmEdit);
    FMemoChanged = false;
    FMemoRecord = CurrentRecord();
    FMemoColumn = FCurrentColumn;
    // With no record or no such column the memo is emptied and made read-only, so nothing can be
    // typed that has no cell to go to.
    const bool bound = FMemoRecord >= 0 && FMemoColumn < FModel->columnCount();
    dbmEdit->setPlainText(bound ? FModel->data(FModel->index(FMemoRecord, FMemoColumn), Qt::EditRole).toString() : QString());
    dbmEdit->setReadOnly(!bound || !FModel->Grid().IsWritable());
}

// The text goes to the cell the memo was bound to, not to the current one, which may already have
// moved on. Unchanged text is not written, so merely visiting cells does not modify the data.
void TLinkEditorWindow::PostMemo() {
    if (FModel == nullptr || !FMemoChanged || FMemoRecord < 0 || FMemoRecord >= FModel->rowCount()) return;
    // Cleared before the write, so a second call during setData, such as one from the memo losing
    // focus, finds nothing left to post.
    FMemoChanged = false;
    FModel->setData(FModel->index(FMemoRecord, FMemoColumn), dbmEdit->toPlainText(), Qt::EditRole);
}

bool TLinkEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (FModel == nullptr) return QWidget::eventFilter(watched, event);
    // The event is passed on after the post, since the text edit still has to handle its loss of
    // focus.
    if (event->type() == QEvent::FocusOut && watched == dbmEdit) PostMemo();
    if (event->type() == QEvent::MouseButtonDblClick && watched == dbmEdit->viewport()) {
        actEditorRTFExecute();
        // The double click is consumed, so the memo does not also select a word.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Grid events

void TLinkEditorWindow::UpdateRangeCaption() {
    if (CurrentRecord() < 0) return;
    // Records count from 0 and cards from 1: record 0 gives "Set range 1", the number
    // actRangeCardExecute hands to the host.
    Action(QStringLiteral("actRangeCard"))->setText(QStringLiteral("Set range ") + QString::number(CurrentRecord() + 1));
}

void TLinkEditorWindow::grClientCellClick(const QModelIndex& index) {
    if (!index.isValid()) return;
    FCurrentColumn = index.column();
    // A click on a new cell has usually bound the memo already through the change of the current
    // cell. Binding again would throw away text typed since, because BindMemo clears FMemoChanged.
    if (index.row() != FMemoRecord || index.column() != FMemoColumn) BindMemo();
    UpdateRangeCaption();
}

// Moving to another column runs the automatic build, as leaving a column of the grid does.
void TLinkEditorWindow::grClientCurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // This must come before BindMemo, which replaces the text and clears the changed flag. It runs
    // even when no cell is current any more, so the last text is not lost.
    PostMemo();
    if (!current.isValid()) return;
    FCurrentColumn = current.column();
    BindMemo();
    UpdateRangeCaption();
    // Moving up or down within a column does not build, nor does the first cell to become current,
    // which has no valid predecessor.
    if (previous.isValid() && previous.column() != current.column()) AutoBuild();
}

void TLinkEditorWindow::grClientKeyUp(int key) {
    UpdateRangeCaption();
    SetModified(true);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) AutoBuild();
}

void TLinkEditorWindow::grClientDblClick() { RunBuild(false); }

void TLinkEditorWindow::AutoBuild() {
    if (chkAutoBuild->isChecked()) RunBuild(true);
}

void TLinkEditorWindow::RunBuild(bool editAgain) {
    // Read before PostEdit, which ends the editing that this remembers.
    const bool wasEditing = grClient->IsEditing();
    // The open cell and the memo are posted first, so that validation and build follow the edits.
    grClient->PostEdit();
    PostMemo();
    FHost.ValidateDeck();
    actRangeCardExecute();
    FHost.BuildDeck();
    // Only the automatic build asks for this, so that typing can go on in the cell; a double click
    // on the grid leaves the cell closed.
    if (editAgain && wasEditing) grClient->edit(grClient->currentIndex());
}

void TLinkEditorWindow::closeEvent(QCloseEvent* event) {
    // Closing saves without asking, and the save also posts the open cell and the memo.
    actSaveExecute();
    event->accept();
}

}  // namespace tavomir
