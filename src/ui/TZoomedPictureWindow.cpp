// The shared side of the card preview and the canvas view: the top panel, the zoom, the fit, the
// dragging, the saved picture and the window's place.
#include "ui/TZoomedPictureWindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "deck/TDMBase.h"
#include "platform/FileResult.h"
#include "platform/FormPlacement.h"
#include "platform/PngWriter.h"
#include "platform/SettingsFile.h"
#include "render/DrawingSupport.h"
#include "ui/ScreenCentre.h"
#include "ui/TCardImageView.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

constexpr int DesignedWidth = 420;
constexpr int DesignedHeight = 560;
constexpr int PanelHeight = 28;

QToolButton* MakeButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    return button;
}

}  // namespace

TZoomedPictureWindow::TZoomedPictureWindow(const TWindowNames& names, TfrmMain& mainWindow)
    : QWidget(&mainWindow, Qt::Window | Qt::WindowStaysOnTopHint), FMain(mainWindow), FNames(names) {
    setObjectName(names.Window);
    CreateTopPanel();
    CreateScrollBox();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnTop);
    layout->addWidget(FScrollBox, 1);

    // Until the user chooses otherwise the window shows the whole card, fitted.
    FStretch = ReadIniBool(QStringLiteral("main"), names.StretchKey, true);
    btnStretch->setChecked(FStretch);
    btnStretch->setText(FStretch ? QStringLiteral("Zoom to fit") : QStringLiteral("Actual size"));
    FPlaced = HasFormPlacement(names.PlacementSection);
    RestoreFormPlacement(*this, names.PlacementSection, DesignedWidth, DesignedHeight, false);
    FRememberedPosition = pos();
    // Connected last: setting the range moved the value, and the picture can be shown only once
    // the whole window is made.
    connect(trbZoom, &QSlider::valueChanged, this, [this] { ShowPicture(); });
}

void TZoomedPictureWindow::CreateTopPanel() {
    pnTop = new QWidget(this);
    pnTop->setObjectName(QStringLiteral("pnTop"));
    pnTop->setFixedHeight(PanelHeight);
    pnTop->installEventFilter(this);
    btnSave = MakeButton(pnTop, QStringLiteral("btnSave"), QStringLiteral("Save as..."));
    connect(btnSave, &QToolButton::clicked, this, [this] { btnSaveClick(); });
    btnStretch = MakeButton(pnTop, QStringLiteral("btnStretch"), QStringLiteral("Actual size"));
    btnStretch->setCheckable(true);
    connect(btnStretch, &QToolButton::clicked, this, [this] { btnStretchClick(); });
    trbZoom = new QSlider(Qt::Horizontal, pnTop);
    trbZoom->setObjectName(QStringLiteral("trbZoom"));
    trbZoom->setRange(MinPreviewZoom, MaxPreviewZoom);
    trbZoom->setValue(MinPreviewZoom);
    trbZoom->setPageStep(1);
}

void TZoomedPictureWindow::CreateScrollBox() {
    FScrollBox = new QScrollArea(this);
    FScrollBox->setObjectName(FNames.ScrollBox);
    FScrollBox->setWidgetResizable(false);
    FScrollBox->viewport()->installEventFilter(this);
    FPicture = new TCardImageView;
    FPicture->setObjectName(FNames.Picture);
    FScrollBox->setWidget(FPicture);
}

TZoomedPictureWindow::~TZoomedPictureWindow() = default;

// Both are conveniences: a settings file that refuses them keeps the old values. "/NOINISAVE"
// keeps them out of the file as it keeps the main window's.
void TZoomedPictureWindow::SaveSettings() const {
    if (DMBase() != nullptr && DMBase()->NoIniSave()) return;
    static_cast<void>(WriteIniBool(QStringLiteral("main"), FNames.StretchKey, FStretch));
    static_cast<void>(SaveFormPlacement(*this, FNames.PlacementSection));
}

void TZoomedPictureWindow::SetStretch(bool on) {
    FStretch = on;
    btnStretch->setChecked(on);
    btnStretch->setText(on ? QStringLiteral("Zoom to fit") : QStringLiteral("Actual size"));
    ShowPicture();
}

void TZoomedPictureWindow::SetZoom(int position) { trbZoom->setValue(position); }

int TZoomedPictureWindow::GetZoom() const { return trbZoom->value(); }

void TZoomedPictureWindow::LayoutButtons() { SpreadInQuarters(*pnTop, {btnSave, btnStretch, trbZoom}); }

void TZoomedPictureWindow::SpreadInQuarters(QWidget& panel, const std::vector<QWidget*>& controls) {
    const int quarter = panel.width() / 4;
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const int left = static_cast<int>(index) * quarter;
        const int width = index + 1 == controls.size() ? panel.width() - left : quarter;
        controls[index]->setGeometry(left, 0, width, panel.height());
    }
}

// A fitted picture needs no scroll bars, so it may take the box's whole inside.
TPictureFit TZoomedPictureWindow::FitPicture(QSize bitmap, double oversample) {
    const TPictureFit fit = ZoomedPictureFit(bitmap, oversample, GetZoom(), FStretch, FScrollBox->maximumViewportSize());
    const Qt::ScrollBarPolicy policy = fit.Fitted ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    FScrollBox->setHorizontalScrollBarPolicy(policy);
    FScrollBox->setVerticalScrollBarPolicy(policy);
    FPicture->resize(fit.Size);
    return fit;
}

void TZoomedPictureWindow::SavePictureAs(const QImage& picture, int dpi) {
    if (picture.isNull()) return;
    TDMBase& module = FMain.Module();
    TFileDialogState dialog = module.SavePictureDialogState();
    dialog.Filter = QStringLiteral("PNG image (*.png)|*.png");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("png");
    dialog.FileName = FirstFreeClipboardName(DesktopFolder());
    if (!module.RunWindowFileDialog(TFileDialogKind::Save, dialog)) return;
    TPngOptions options;
    options.DotsPerMeter = DpiToDotsPerMeter(dpi);
    const QByteArray file = EncodePng(picture.convertToFormat(QImage::Format_RGB32), options).File;
    const TFileResult written = WriteFileReplacing(dialog.FileName, file);
    if (!written) FMain.User().ShowMessage(QStringLiteral("Image not saved <%1>: %2").arg(dialog.FileName, written.Reason()));
}

void TZoomedPictureWindow::StartDrag() {
    FDragging = true;
    FDragCursor = QCursor::pos();
    FDragScroll = {FScrollBox->horizontalScrollBar()->value(), FScrollBox->verticalScrollBar()->value()};
}

void TZoomedPictureWindow::DragTo() {
    if (!FDragging) return;
    const QPoint travel = FDragCursor - QCursor::pos();
    FScrollBox->horizontalScrollBar()->setValue(FDragScroll.x() + travel.x());
    FScrollBox->verticalScrollBar()->setValue(FDragScroll.y() + travel.y());
}

void TZoomedPictureWindow::PreviewKeys() {
    for (QWidget* control : findChildren<QWidget*>()) control->installEventFilter(this);
}

bool TZoomedPictureWindow::PreviewKeyEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsPreviewedKey(key->key())) return false;
    if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) KeyUp(key->key());
    return true;
}

bool TZoomedPictureWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWatchedMain || watched == FWatchedTabs) {
        // The layout of the main window has not settled yet when its own move or resize comes.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(this, [this] { KeepClearOfTabStrip(); }, Qt::QueuedConnection);
        return false;
    }
    if (PreviewKeyEvent(event)) return true;
    if (watched == pnTop && event->type() == QEvent::Resize) LayoutButtons();
    if (FScrollBox != nullptr && watched == FScrollBox->viewport()) {
        if (event->type() == QEvent::Wheel && WheelTurned(static_cast<QWheelEvent*>(event)->angleDelta().y())) return true;
        if (event->type() == QEvent::MouseButtonRelease) ScrollBoxMouseUp(static_cast<QMouseEvent*>(event)->button());
    }
    return QWidget::eventFilter(watched, event);
}

void TZoomedPictureWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!PreviewKeyEvent(event)) QWidget::keyReleaseEvent(event);
}

void TZoomedPictureWindow::showEvent(QShowEvent* event) {
    if (!FPlaced) FRememberedPosition = FirstPlace();
    FPlaced = true;
    move(FRememberedPosition);
    QWidget::showEvent(event);
    if (FSeenTabStrip.isNull()) WatchTabStrip();
    else KeepClearOfTabStrip();
}

// Before the window is first shown its place is that of its own rectangle, and the manager's frame
// comes round it, the title bar above.
QPoint TZoomedPictureWindow::FirstPlace() const {
    if (!FMain.isVisible()) return FRememberedPosition;
    return PlaceClearOfTabStrip(FRememberedPosition);
}

QRect TZoomedPictureWindow::TabStripOnScreen() const {
    const QTabWidget& tabs = FMain.Tabs();
    const QTabBar* strip = tabs.tabBar();
    return {tabs.mapToGlobal(QPoint(0, strip->y())), QSize(tabs.width(), strip->height())};
}

// The manager's frame once the window has been shown; before, the usual one stands in.
QMargins TZoomedPictureWindow::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    if (frame != inside && frame.contains(inside))
        return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(), frame.bottom() - inside.bottom()};
    const QSize allowance = TScreenLayout::Current().FrameAllowance.expandedTo(QSize(0, 0));
    const int border = allowance.width() / 2;
    return {border, allowance.height() - border, border, border};
}

QPoint TZoomedPictureWindow::PlaceClearOfTabStrip(QPoint place) const {
    const QMargins frame = FrameMargins();
    const QRect framed = QRect(place, size()).marginsAdded(frame);
    return PlaceClearOf(framed, TabStripOnScreen(), TScreenLayout::Current().Room).topLeft() + QPoint(frame.left(), frame.top());
}

void TZoomedPictureWindow::WatchTabStrip() {
    FSeenTabStrip = TabStripOnScreen();
    FMain.installEventFilter(this);
    FMain.Tabs().installEventFilter(this);
    FWatchedMain = &FMain;
    FWatchedTabs = &FMain.Tabs();
}

// The strip moves under the window when a hint comes above the editor or the main window is tiled,
// and while the window is out of sight. A window the user put over the strip stays there.
void TZoomedPictureWindow::KeepClearOfTabStrip() {
    if (!isVisible() || !FMain.isVisible()) return;
    const QRect strip = TabStripOnScreen();
    const bool wasClear = !geometry().marginsAdded(FrameMargins()).intersects(FSeenTabStrip);
    FSeenTabStrip = strip;
    if (!wasClear) return;
    const QPoint place = PlaceClearOfTabStrip(geometry().topLeft());
    // move() places the frame of a window that has one.
    if (place != geometry().topLeft()) move(place - (geometry().topLeft() - pos()));
}

void TZoomedPictureWindow::hideEvent(QHideEvent* event) {
    FRememberedPosition = pos();
    QWidget::hideEvent(event);
}

void TZoomedPictureWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) WindowClosed();
}

void TZoomedPictureWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutButtons();
    if (FStretch) ShowPicture();
}

}  // namespace tavomir
