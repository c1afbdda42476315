// TfrmWoow: the black window of the about box's hidden animation. It starts by itself a second
// after opening; a click restarts it with new emitters and a key closes the window.
#pragma once

#include <QDialog>

#include "ui/TWoowAnimation.h"

class QTimer;

namespace tavomir {

class TfrmWoow : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWoow(QWidget* parent = nullptr);

    bool IsRunning() const { return FRunning; }
    const TWoowAnimation& Animation() const { return FAnimation; }
    void StartAnimation();
    void StopAnimation();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void tmrOneTimer();
    // A slice of steps, so that the window stays responsive between slices.
    void RunSlice();

    TWoowAnimation FAnimation;
    QTimer* tmrOne = nullptr;
    QTimer* FSliceTimer = nullptr;
    bool FRunning = false;
};

}  // namespace tavomir
