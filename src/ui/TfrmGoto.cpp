// TfrmGoto: the line number's spin box and the program-wide wheel handling while it is open.
#include "ui/TfrmGoto.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <limits>

#include "ui/DialogButtons.h"

namespace tavomir {

// Asks for a line number in a spin box, which is the only place the number is kept: SetLine writes
// it and GetLine reads it back. From construction to destruction the dialog filters the events of
// the whole application, so wheel turns end up in eventFilter. The two buttons record the outcome
// in FConfirmed before closing the dialog.
TfrmGoto::TfrmGoto(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGoto"));
    setWindowTitle(QStringLiteral("Go to line"));
    speLine = new QSpinBox(this);
    speLine->setObjectName(QStringLiteral("speLine"));
    speLine->setRange(1, std::numeric_limits<int>::max());
    speLine->setValue(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(speLine);
    const std::vector<QPushButton*> buttons = AddDialogButtons(*this, *layout, {{"btnConfirm", "Go to"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmGoto::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmGoto::btnCancelClick);
    if (qApp != nullptr) qApp->installEventFilter(this);
}

TfrmGoto::~TfrmGoto() {
    // Undoes the constructor's installation; qApp is null once the application object is gone.
    if (qApp != nullptr) qApp->removeEventFilter(this);
}

void TfrmGoto::SetLine(int number) { speLine->setValue(number); }

int TfrmGoto::GetLine() const { return speLine->value(); }

void TfrmGoto::btnConfirmClick() {
    FConfirmed = true;
    accept();
}

void TfrmGoto::btnCancelClick() {
    FConfirmed = false;
    reject();
}

bool TfrmGoto::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QDialog::eventFilter(watched, event);
    const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (turn > 0) speLine->stepUp();
    else if (turn < 0) speLine->stepDown();
    // Returning true ends the delivery, so one turn steps once and scrolls nothing under the
    // pointer. A purely sideways turn has y 0: it steps nothing, yet is swallowed too.
    return true;
}

}  // namespace tavomir
