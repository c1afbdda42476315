// The virtual table's window: its controls, settings, surface and the resets of its objects.
#include "ui/TfrmTable.h"

#include <QAction>
#include <QBitmap>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"

namespace tavomir {

namespace {

// Section of the settings file shared by the panel's settings and the window's placement.
const QString Section = QStringLiteral("form_tab");
// ReadOptions passes this fixed size to the model along with the view's width and height.
constexpr int ScrollBarSize = 17;
constexpr int PanelWidth = 105;
// In milliseconds, so the timer fires twice a second.
constexpr int TagInterval = 500;

// One row of the list in CreateActions. Name becomes both the object name and the key in FActions.
struct TActionRow {
    const char* Name;
    const char* Caption;
    const char* Hint;
    QKeySequence Shortcut;
};

}  // namespace

// The order matters: the panel's buttons take their captions from the actions, and ReadSettings
// fills controls that must exist. The timer is made here but started in showEvent, so it doesn't
// run for a hidden table.
TfrmTable::TfrmTable(TEngine& engine, QWidget* parent) : QWidget(parent, Qt::Window), FEngine(engine) {
    setObjectName(QStringLiteral("frmTable"));
    setWindowTitle(QStringLiteral("Virtual Table"));
    CreateActions();
    CreateControls();
    ReadSettings();
    tmrTable = new QTimer(this);
    tmrTable->setInterval(TagInterval);
    connect(tmrTable, &QTimer::timeout, this, &TfrmTable::tmrTableTimer);
    RestoreFormPlacement(*this, Section, 1000, 800, true);
}

// "/NOINISAVE" keeps the table's settings out of the file as it keeps the main window's.
TfrmTable::~TfrmTable() {
    // Without a DMBase there is no switch to ask, and the settings are written.
    if (DMBase() != nullptr && DMBase()->NoIniSave()) return;
    // The controls are child widgets that the QWidget destructor deletes later, so their values
    // can still be read here.
    WriteSettings();
    (void)SaveFormPlacement(*this, Section);
}

// Builds the actions that the panel's buttons and the shortcuts share, so both run the same
// handler.
void TfrmTable::CreateActions() {
    const TActionRow rows[] = {
        {"actResetTable", "Reset table", "Reset all the objects on the table", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"actResetDecks", "Reset all decks", "Reset all the decks on the table", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"actResetDeck", "Reset deck", "Reset the current deck", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"actDisplayDeck", "Display deck", "Place all the cards from a deck on the table", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"actSelectCard", "Select a card", "Select a single card from a deck", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"actDelete", "Delete", "", QKeySequence(Qt::Key_Delete)},
        {"actViewAll", "1:1", "", QKeySequence()},
        {"actSaveImage", "Save image", "", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"actClose", "Close", "", QKeySequence()},
        {"actDuplicateToken", "Duplicate token", "", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"actTokenMapSave", "Save token map", "", QKeySequence()},
        {"actTokenMapAdd", "Add token map", "", QKeySequence()},
        {"actDblClick", "", "", QKeySequence(Qt::Key_Insert)},
    };
    for (const TActionRow& row : rows) {
        auto* action = new QAction(QString::fromLatin1(row.Caption), this);
        action->setObjectName(QString::fromLatin1(row.Name));
        action->setToolTip(QString::fromLatin1(row.Hint));
        action->setStatusTip(QString::fromLatin1(row.Hint));
        action->setShortcut(row.Shortcut);
        // The shortcuts work wherever the focus is inside this window and leave the same keys in
        // other windows alone.
        action->setShortcutContext(Qt::WindowShortcut);
        // An action that belongs to no widget gets no shortcut events, so this is needed even for
        // actions that also have a button.
        addAction(action);
        FActions[action->objectName()] = action;
    }
    connect(FActions["actResetTable"], &QAction::triggered, this, &TfrmTable::actResetTableExecute);
    connect(FActions["actResetDecks"], &QAction::triggered, this, &TfrmTable::actResetDecksExecute);
    connect(FActions["actResetDeck"], &QAction::triggered, this, &TfrmTable::actResetDeckExecute);
    connect(FActions["actViewAll"], &QAction::triggered, this, &TfrmTable::actViewAllExecute);
    connect(FActions["actSaveImage"], &QAction::triggered, this, &TfrmTable::actSaveImageExecute);
    connect(FActions["actDisplayDeck"], &QAction::triggered, this, &TfrmTable::actDisplayDeckExecute);
    connect(FActions["actSelectCard"], &QAction::triggered, this, &TfrmTable::actSelectCardExecute);
    connect(FActions["actDelete"], &QAction::triggered, this, &TfrmTable::actDeleteExecute);
    connect(FActions["actDuplicateToken"], &QAction::triggered, this, &TfrmTable::actDuplicateTokenExecute);
    connect(FActions["actTokenMapSave"], &QAction::triggered, this, &TfrmTable::actTokenMapSaveExecute);
    connect(FActions["actTokenMapAdd"], &QAction::triggered, this, &TfrmTable::actTokenMapAddExecute);
    // This action has no caption and no button on the panel; the Insert key triggers it.
    connect(FActions["actDblClick"], &QAction::triggered, this, &TfrmTable::actDblClickExecute);
    // Goes through close() rather than hide(), so that closeEvent empties the table.
    connect(FActions["actClose"], &QAction::triggered, this, &QWidget::close);
}

// Looks up with find(), because operator[] would add a null entry for an unknown name. Callers get
// null for such a name.
QAction* TfrmTable::Action(const QString& name) const {
    const auto found = FActions.find(name);
    return found == FActions.end() ? nullptr : found->second;
}

void TfrmTable::CreateControls() {
    imWork = new QGraphicsView(this);
    imWork->setObjectName(QStringLiteral("imWork"));
    FScene = new QGraphicsScene(imWork);
    imWork->setScene(FScene);
    imWork->setRenderHint(QPainter::SmoothPixmapTransform);
    // A scene smaller than the view would otherwise be centred, and the table's origin would move
    // with the window's size.
    imWork->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imWork->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    imWork->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    imWork->setFrameShape(QFrame::NoFrame);
    // Mouse and wheel events of a graphics view arrive at its viewport, so a filter on the view
    // itself would miss them.
    imWork->viewport()->installEventFilter(this);
    FSurface = FScene->addPixmap(QPixmap());
    // Far below the stacking values of the objects, so the background stays under them.
    // DrawCanvasBackground later swaps its pixmap and keeps this one item.
    FSurface->setZValue(-1e9);
    sbTable = new QStatusBar(this);
    sbTable->setObjectName(QStringLiteral("sbTable"));
    sbTable->setSizeGripEnabled(false);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(imWork, 1);
    // On a screen too low for the panel's controls they scroll rather than push the window off it.
    auto* panelBox = new QScrollArea(this);
    panelBox->setObjectName(QStringLiteral("sbRight"));
    panelBox->setFrameShape(QFrame::NoFrame);
    panelBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelBox->setWidget(CreateRightPanel());
    panelBox->setWidgetResizable(true);
    // Room for a vertical scroll bar is added to the panel's width, so the bar doesn't cover the
    // controls when it appears.
    panelBox->setFixedWidth(PanelWidth + panelBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    top->addWidget(panelBox);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top, 1);
    layout->addWidget(sbTable);
}

// Builds the column of controls from top to bottom; the order of the calls is the order on the
// screen. FActions must be filled first, since the buttons read their text from it and would
// otherwise dereference a null action.
QWidget* TfrmTable::CreateRightPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnRight"));
    panel->setFixedWidth(PanelWidth);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    const auto button = [this, column](const char* action) {
        auto* pushButton = new QPushButton(FActions[QString::fromLatin1(action)]->text(), this);
        connect(pushButton, &QPushButton::clicked, FActions[QString::fromLatin1(action)], &QAction::trigger);
        column->addWidget(pushButton);
        return pushButton;
    };
    const auto check = [this, column](const char* caption, const char* name) {
        auto* box = new QCheckBox(QString::fromLatin1(caption), this);
        box->setObjectName(QString::fromLatin1(name));
        column->addWidget(box);
        return box;
    };
    for (const char* action : {"actResetTable", "actResetDecks", "actResetDeck", "actDisplayDeck", "actSelectCard",
                               "actDuplicateToken", "actDelete"})
        button(action);
    column->addWidget(new QLabel(QStringLiteral("Draw"), this));
    speNumDraw = new QSpinBox(this);
    speNumDraw->setObjectName(QStringLiteral("speNumDraw"));
    speNumDraw->setRange(1, 1000);
    column->addWidget(speNumDraw);
    auto* position = new QGroupBox(QStringLiteral("Position"), this);
    auto* positions = new QVBoxLayout(position);
    rgoPosition = new QButtonGroup(this);
    // The ids 0 to 3 for Right, Bottom, Left and Up are saved in the settings and cast to
    // TDealSide in ReadOptions, so reordering the captions would change the meaning of both.
    int index = 0;
    for (const char* item : {"Right", "Bottom", "Left", "Up"}) {
        auto* radio = new QRadioButton(QString::fromLatin1(item), position);
        rgoPosition->addButton(radio, index++);
        positions->addWidget(radio);
    }
    column->addWidget(position);
    chkRotate = check("Rotate", "chkRotate");
    chkPositionRnd = check("Position+-", "chkPositionRnd");
    trbPositionRnd = new QSlider(Qt::Horizontal, this);
    trbPositionRnd->setObjectName(QStringLiteral("trbPositionRnd"));
    trbPositionRnd->setRange(0, 100);
    column->addWidget(trbPositionRnd);
    chkRotateRnd = check("Rotate rand.", "chkRotateRnd");
    chkAlignGrid = check("Align to grid", "chkAlignGrid");
    auto* zoomRow = new QHBoxLayout;
    zoomRow->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    auto* viewAll = new QPushButton(QStringLiteral("1:1"), this);
    connect(viewAll, &QPushButton::clicked, FActions["actViewAll"], &QAction::trigger);
    zoomRow->addWidget(viewAll);
    column->addLayout(zoomRow);
    trbZoom = new QSlider(Qt::Horizontal, this);
    trbZoom->setObjectName(QStringLiteral("trbZoom"));
    // In tenths of the scale: 2 is 0.2, 10 is 1:1 and 100 is tenfold. WheelZoom takes its limits
    // from this range too.
    trbZoom->setRange(2, 100);
    trbZoom->setValue(10);
    connect(trbZoom, &QSlider::valueChanged, this, &TfrmTable::trbZoomChange);
    column->addWidget(trbZoom);
    btnCardPre = new QPushButton(QStringLiteral("Card preview"), this);
    btnCardPre->setObjectName(QStringLiteral("btnCardPre"));
    btnCardPre->setCheckable(true);
    // Without a deck there is no preview to switch, and the click changes just the button.
    connect(btnCardPre, &QPushButton::clicked, this, [this](bool shown) {
        if (FModel.Deck() != nullptr) FModel.Deck()->SetPreviewVisible(shown);
    });
    column->addWidget(btnCardPre);
    chkShowCanvas = check("Show canvas", "chkShowCanvas");
    chkCanvProp = check("Proportional", "chkCanvProp");
    chkAutoSelect = check("Auto select", "chkAutoSelect");
    chkShowTags = check("Show tags", "chkShowTags");
    chkBringFront = check("Bring to front", "chkBringFront");
    chkSticked = check("Move stacks", "chkSticked");
    chkHideHandles = check("Hide handles", "chkHideHandles");
    column->addStretch(1);
    for (const char* action : {"actTokenMapSave", "actTokenMapAdd", "actSaveImage", "actClose"}) button(action);
    // "Position+-", "Align to grid" and "Rotate rand." share the handler that enables the track bar.
    for (QCheckBox* box : {chkPositionRnd, chkAlignGrid, chkRotateRnd})
        connect(box, &QCheckBox::clicked, this, [this] { trbPositionRnd->setEnabled(chkPositionRnd->isChecked()); });
    // clicked comes from the user and not from setChecked(), so loading settings or applying the
    // script's record doesn't redraw the background once per box. ReadSettings sets the enabled
    // states itself, and PrepareTable draws once at the end.
    connect(chkShowCanvas, &QCheckBox::clicked, this, [this] {
        chkCanvProp->setEnabled(chkShowCanvas->isChecked());
        DrawCanvasBackground(chkShowCanvas->isChecked(), chkCanvProp->isChecked());
    });
    connect(chkCanvProp, &QCheckBox::clicked, this,
            [this] { DrawCanvasBackground(chkShowCanvas->isChecked(), chkCanvProp->isChecked()); });
    connect(chkHideHandles, &QCheckBox::clicked, this, &TfrmTable::UpdateRubberBand);
    return panel;
}

// One list serves both reading and writing, so a key can't differ between the two. "Bring to
// front" is the one box that starts checked when the file has no entry.
std::vector<TfrmTable::TCheckSetting> TfrmTable::CheckSettings() const {
    return {{"table_rot", false, chkRotate},        {"table_pos_rnd", false, chkPositionRnd},
            {"table_rot_rnd", false, chkRotateRnd}, {"table_ali", false, chkAlignGrid},
            {"table_canvas", false, chkShowCanvas}, {"table_canvas_prop", false, chkCanvProp},
            {"table_aut", false, chkAutoSelect},    {"table_tag", false, chkShowTags},
            {"table_brf", true, chkBringFront},     {"table_stk", false, chkSticked},
            {"table_hhn", false, chkHideHandles}};
}

void TfrmTable::ReadSettings() {
    speNumDraw->setValue(ReadIniInteger(Section, QStringLiteral("table_ndr"), 1));
    // button() gives null for an id outside 0 to 3, so a stored 7 falls back to "Right" and one
    // side is checked in any case.
    if (QAbstractButton* radio = rgoPosition->button(ReadIniInteger(Section, QStringLiteral("table_pos"), 0)))
        radio->setChecked(true);
    else rgoPosition->button(0)->setChecked(true);
    trbPositionRnd->setValue(ReadIniInteger(Section, QStringLiteral("table_pos_trk"), 0));
    for (const TCheckSetting& setting : CheckSettings())
        setting.Box->setChecked(ReadIniBool(Section, QString::fromLatin1(setting.Key), setting.Default));
    // The click handlers don't run for values set by code, so the dependent controls are enabled
    // here.
    trbPositionRnd->setEnabled(chkPositionRnd->isChecked());
    chkCanvProp->setEnabled(chkShowCanvas->isChecked());
}

void TfrmTable::WriteSettings() const {
    (void)WriteIniInteger(Section, QStringLiteral("table_ndr"), speNumDraw->value());
    (void)WriteIniInteger(Section, QStringLiteral("table_pos"), rgoPosition->checkedId());
    (void)WriteIniInteger(Section, QStringLiteral("table_pos_trk"), trbPositionRnd->value());
    for (const TCheckSetting& setting : CheckSettings())
        (void)WriteIniBool(Section, QString::fromLatin1(setting.Key), setting.Box->isChecked());
}

// What the script's TABLE line set since the table was last shown.
void TfrmTable::ApplyRecordSettings() {
    // Each setting is optional. One that the script didn't give leaves its control as the user had
    // it.
    const TTableRecords& records = FEngine.TableRecords();
    if (records.DrawCount) speNumDraw->setValue(*records.DrawCount);
    if (records.DrawPosition) rgoPosition->button(static_cast<int>(*records.DrawPosition))->setChecked(true);
    // Indexed by TTableOption, so this order must follow that enumeration. It isn't the order of
    // CheckSettings: here "Align to grid" comes before "Rotate rand.".
    QCheckBox* const boxes[TableOptionCount] = {chkRotate,     chkPositionRnd, chkAlignGrid, chkRotateRnd,
                                                chkShowCanvas, chkCanvProp,    chkAutoSelect, chkShowTags,
                                                chkBringFront, chkSticked,     chkHideHandles};
    for (int option = 0; option < TableOptionCount; ++option)
        if (const std::optional<bool> on = records.Option(static_cast<TTableOption>(option))) boxes[option]->setChecked(*on);
}

// Copies the controls into the model, which doesn't look at the widgets itself. The resets and the
// background drawing call it first, so a changed box or spin value takes effect there without a
// signal of its own.
void TfrmTable::ReadOptions() {
    TTableOptions& options = FModel.Options();
    options.AlignToGrid = chkAlignGrid->isChecked();
    options.RotateRandom = chkRotateRnd->isChecked();
    options.ShowCanvas = chkShowCanvas->isChecked();
    options.Proportional = chkCanvProp->isChecked();
    options.BringToFront = chkBringFront->isChecked();
    options.MoveStacks = chkSticked->isChecked();
    options.ShowTags = chkShowTags->isChecked();
    options.DrawCount = speNumDraw->value();
    // checkedId() is -1 when no button is checked; that is raised to 0, the first side.
    options.Side = static_cast<TDealSide>(std::max(0, rgoPosition->checkedId()));
    options.RotateSide = chkRotate->isChecked();
    options.PositionRandom = chkPositionRnd->isChecked();
    options.PositionSpread = trbPositionRnd->value();
    // The view's size is taken along with the options, so the model learns of a resized window at
    // the next call.
    FModel.SetView(TTableView{imWork->width(), imWork->height(), ScrollBarSize, ScrollBarSize});
}

// Readies the table for the deck in the engine's records. The steps depend on each other: the deck
// is set first, then the script's settings go into the controls, and ReadOptions carries them to
// the model before the canvas area is computed and the objects are reset.
void TfrmTable::PrepareTable() {
    FModel.SetDeck(FEngine.TableRecords().Deck);
    ApplyRecordSettings();
    ReadOptions();
    if (chkCanvProp->isChecked()) FModel.ComputeCanvasArea();
    FModel.ClearBacks();
    actResetTableExecute();
    DrawCanvasBackground(chkShowCanvas->isChecked(), chkCanvProp->isChecked());
}

// Rebuilds the whole background picture, so hiding the canvas needs no erasing: the plain base
// colour is what remains. Options are read first because the surface size is asked of the model
// right after.
void TfrmTable::DrawCanvasBackground(bool show, bool proportional) {
    ReadOptions();
    const QSize surface = FModel.SurfaceSize();
    // An image without width or height would be null and couldn't be filled or painted on, so an
    // empty surface becomes one pixel.
    QImage picture(surface.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    picture.fill(imWork->palette().color(QPalette::Base));
    const QImage canvas = FModel.CanvasPicture();
    // Without a deck or a canvas picture the background stays plain, even with the box checked.
    if (show && FModel.Deck() != nullptr && !canvas.isNull()) {
        if (proportional) FModel.ComputeCanvasArea();
        // Proportional drawing uses the area computed by the model; otherwise the canvas is
        // stretched over the whole surface.
        const QRectF target = proportional ? FModel.CanvasArea() : QRectF(picture.rect());
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, canvas);
    }
    FSurface->setPixmap(QPixmap::fromImage(picture));
    // A fixed scene rectangle ties the scroll range to the surface. Left unset, it would grow with
    // objects that reach over the edge.
    FScene->setSceneRect(QRectF(picture.rect()));
}

// Replaces all the items with new ones made from the model's objects. Deleting an item also takes
// it out of the scene, so a pointer to an old item must not be kept across this call.
void TfrmTable::ShowObjects() {
    for (QGraphicsItem* item : FObjectItems) delete item;
    FObjectItems.clear();
    for (const std::unique_ptr<TTableObject>& object : FModel.Objects()) {
        const TTableLayer& layer = object->Layer;
        QPixmap pixmap = QPixmap::fromImage(layer.Picture);
        // Pixels of the layer's transparent colour become see-through. The comparison includes
        // alpha, so the colour is made opaque first: 0x0000FF00 is looked for as 0xFF00FF00.
        if (layer.DrawMode == TLayerDrawMode::Transparent)
            pixmap.setMask(QBitmap::fromImage(
                layer.Picture.createMaskFromColor(layer.TransparentColor | 0xFF000000, Qt::MaskInColor)));
        auto* item = FScene->addPixmap(pixmap);
        FObjectItems.push_back(item);
        item->setTransformationMode(Qt::SmoothTransformation);
        item->setPos(layer.Location.topLeft());
        // Stretches the picture to its place on the table: 400 pixels shown 200 wide get a factor
        // of 0.5. The test keeps an empty picture from causing a division by zero.
        if (!pixmap.isNull() && pixmap.width() > 0 && pixmap.height() > 0)
            item->setTransform(QTransform::fromScale(layer.Location.width() / pixmap.width(),
                                                     layer.Location.height() / pixmap.height()));
        item->setZValue(layer.Stacking);
    }
}

// The selection goes first, while the objects it refers to are still there. ShowObjects then
// removes the items of the emptied model.
void TfrmTable::ClearTable() {
    ClearSelection();
    FModel.ClearTable();
    ShowObjects();
    SetStatus(QString());
}

void TfrmTable::actResetTableExecute() {
    ReadOptions();
    ClearSelection();
    SetStatus(QString());
    const QString status = FModel.ResetTable(FEngine.TableRecords());
    // The line was already cleared above, so a reset with nothing to report leaves it empty.
    if (!status.isEmpty()) SetStatus(status);
    ShowPlay();
}

// The selected object is fetched before the selection may be cleared, since ResetDeck still needs
// it. It can be null. The selection is dropped for a deck and kept for another kind of object.
void TfrmTable::actResetDeckExecute() {
    TTableObject* selected = Selected();
    if (selected != nullptr && selected->IsDeck()) ClearSelection();
    ReadOptions();
    SetStatus(FModel.ResetDeck(selected));
    ShowPlay();
}

void TfrmTable::actResetDecksExecute() {
    ClearSelection();
    ReadOptions();
    FModel.ResetAllDecks();
    ShowPlay();
}

// Leaves the selection, the options and the status line alone, unlike the resets.
void TfrmTable::RefreshCardImages() {
    FModel.RefreshCardImages();
    ShowPlay();
}

// Shown without a time limit, so the text stays until another replaces it; an empty text clears
// the line.
void TfrmTable::SetStatus(const QString& text) { sbTable->showMessage(text); }
QString TfrmTable::StatusText() const { return sbTable->currentMessage(); }

// The horizontal factor stands for both directions, because SetScale gives them the same value.
double TfrmTable::Scale() const { return imWork->transform().m11(); }

// Replaces the transform instead of multiplying it, so repeated calls don't add up.
void TfrmTable::SetScale(double scale) { imWork->setTransform(QTransform::fromScale(scale, scale)); }

void TfrmTable::trbZoomChange() { SetScale(trbZoom->value() / 10.0); }

// Each step multiplies or divides by 1.1 within the track bar's limits of 0.2 and 10. From 1.0 two
// steps in give 1.21, while the track bar shows the rounded 12.
void TfrmTable::WheelZoom(bool zoomIn) {
    const double scale = zoomIn ? std::min(Scale() * 1.1, trbZoom->maximum() / 10.0)
                                : std::max(Scale() / 1.1, trbZoom->minimum() / 10.0);
    SetScale(scale);
    // Without the blocker, trbZoomChange would snap the view to the rounded value. From 0.2 a step
    // in gives 0.22, which rounds to 2 and would be set back to 0.2, so the wheel couldn't zoom in
    // from there.
    const QSignalBlocker blocker(trbZoom);
    trbZoom->setValue(qRound(scale * 10));
}

// An event that ViewportEvent handles stops here and doesn't reach the graphics view.
bool TfrmTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imWork->viewport() && ViewportEvent(event)) return true;
    return QWidget::eventFilter(watched, event);
}

void TfrmTable::actViewAllExecute() {
    // Set directly, because the track bar may already stand at 10 and then sends no signal.
    // Wheeling out 24 steps from 10.0, for example, leaves a scale of about 1.015 that also rounds
    // to 10.
    SetScale(1);
    trbZoom->setValue(10);
}

void TfrmTable::actSaveImageExecute() {
    QString fileName = QFileDialog::getSaveFileName(this, QStringLiteral("Save image"), QString(),
                                                    QStringLiteral("PNG (*.png);;Bitmap (*.bmp)"));
    if (fileName.isEmpty()) return;
    // A name typed without an extension becomes a bitmap, whichever filter was chosen.
    if (QFileInfo(fileName).suffix().isEmpty()) fileName += QStringLiteral(".bmp");
    if (const TFileResult saved = SaveImage(fileName); !saved) SetStatus(saved.Reason());
}

// Saves what the view shows at its current zoom and scroll position, not the whole table. The
// selection is cleared first to keep its marks out of the picture.
TFileResult TfrmTable::SaveImage(const QString& fileName) {
    ClearSelection();
    QImage picture(imWork->size(), QImage::Format_ARGB32);
    picture.fill(imWork->palette().color(QPalette::Base));
    {
        // The inner block ends the painter before the picture is converted and saved.
        QPainter painter(&picture);
        imWork->render(&painter, QRectF(), QRect(QPoint(0, 0), imWork->size()));
    }
    // The extension alone decides the format, in upper or lower case; anything but "png" is
    // written as BMP.
    const bool png = QFileInfo(fileName).suffix().toLower() == u"png";
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encodes into memory first, so a failed conversion returns before the file on disk is
    // touched. Both target formats drop the alpha channel.
    if (!picture.convertToFormat(png ? QImage::Format_RGB32 : QImage::Format_RGB888).save(&buffer, png ? "PNG" : "BMP"))
        return TFileResult::Failed(QStringLiteral("Unable to write to ") + fileName);
    return WriteFileReplacing(fileName, bytes);
}

void TfrmTable::showEvent(QShowEvent* event) {
    // Tells the engine's records that the table is on the screen; hideEvent takes it back. The
    // timer follows the same pair of events.
    FEngine.TableRecords().Shown = true;
    tmrTable->start();
    QWidget::showEvent(event);
}

void TfrmTable::hideEvent(QHideEvent* event) {
    FEngine.TableRecords().Shown = false;
    tmrTable->stop();
    QWidget::hideEvent(event);
}

void TfrmTable::closeEvent(QCloseEvent* event) {
    // Closing empties the table, while a plain hide() keeps its objects for the next time it is
    // shown.
    ClearTable();
    QWidget::closeEvent(event);
}

}  // namespace tavomir
