// TfrmTestKeys: a fixed-size window that reports each key combination pressed in it.
#include "ui/TfrmTestKeys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ShortcutCodes.h"
#include "ui/ScreenCentre.h"

namespace tavomir {

TfrmTestKeys::TfrmTestKeys(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTestKeys"));
    setWindowTitle(QStringLiteral("Test keys"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("Press a key (or a combination of keys)"), this);
    prompt->setAlignment(Qt::AlignCenter);
    labResult = new QLabel(this);
    labResult->setObjectName(QStringLiteral("labResult"));
    labResult->setAlignment(Qt::AlignCenter);
    layout->addWidget(prompt);
    layout->addWidget(labResult);
    setFixedSize(320, 100);
    CentreOnScreen(*this);
}

QString TfrmTestKeys::ResultText() const { return labResult->text(); }

// Every key goes to the result line, Escape and Enter too, so that they can be tested.
void TfrmTestKeys::keyPressEvent(QKeyEvent* event) {
    labResult->setText(QStringLiteral("Code: ") + QString::number(ShortcutCode(event->key(), event->modifiers())));
    event->accept();
}

void TfrmTestKeys::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    labResult->clear();
    event->accept();
}

}  // namespace tavomir
