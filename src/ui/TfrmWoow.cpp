// TfrmWoow: the animation window's timers, mouse and keys.
#include "ui/TfrmWoow.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace tavomir {

namespace {

// Two timers drive the window: tmrOne checks once a second and starts the animation if it is not
// running, and FSliceTimer runs StepsPerSlice steps at a time and asks for a repaint.
// StartAnimation stops first, so a click restarts cleanly at the current window size.
constexpr int StepsPerSlice = 20;

}  // namespace

TfrmWoow::TfrmWoow(QWidget* parent) : QDialog(parent), FAnimation(QRandomGenerator::global()->generate()) {
    setObjectName(QStringLiteral("frmWoow"));
    setWindowTitle(QStringLiteral("Click to restart - press a key to close"));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);
    setWindowState(Qt::WindowMaximized);
    tmrOne = new QTimer(this);
    tmrOne->setInterval(1000);
    connect(tmrOne, &QTimer::timeout, this, &TfrmWoow::tmrOneTimer);
    tmrOne->start();
    FSliceTimer = new QTimer(this);
    // An interval of 0 fires whenever the event loop has nothing else to do, so painting and input
    // get their turn between slices.
    FSliceTimer->setInterval(0);
    connect(FSliceTimer, &QTimer::timeout, this, &TfrmWoow::RunSlice);
}

void TfrmWoow::tmrOneTimer() {
    if (!FRunning) StartAnimation();
}

void TfrmWoow::StartAnimation() {
    StopAnimation();
    FAnimation.Start(size());
    FRunning = true;
    FSliceTimer->start();
    update();
}

void TfrmWoow::StopAnimation() {
    FSliceTimer->stop();
    FRunning = false;
}

void TfrmWoow::RunSlice() {
    for (int step = 0; step < StepsPerSlice; ++step) FAnimation.Step();
    update();
}

void TfrmWoow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Before the first start the picture may still be null; the window is then plain black.
    if (!FAnimation.Picture().isNull()) painter.drawImage(0, 0, FAnimation.Picture());
}

void TfrmWoow::mousePressEvent(QMouseEvent*) { StartAnimation(); }

void TfrmWoow::keyPressEvent(QKeyEvent*) {
    StopAnimation();
    // Without this, the next tick would start the animation again.
    tmrOne->stop();
    accept();
}

}  // namespace tavomir
