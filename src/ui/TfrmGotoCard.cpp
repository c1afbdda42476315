// TfrmGotoCard: the card number's edit box, slider and range label.
#include "ui/TfrmGotoCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"

namespace tavomir {

// Lets the user choose a card by typing or by sliding. A slider move runs through trbCardChange,
// which calls the caller's handler and copies the number into the edit box, while typing alone
// moves nothing. FCard changes only in SetCard, which btnConfirmClick calls with the typed number,
// so after a cancel Card() still gives the number set before.
TfrmGotoCard::TfrmGotoCard(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGotoCard"));
    setWindowTitle(QStringLiteral("Go to card"));
    labCard = new QLabel(QStringLiteral("Card x-y"), this);
    labCard->setObjectName(QStringLiteral("labCard"));
    edtCard = new QLineEdit(this);
    edtCard->setObjectName(QStringLiteral("edtCard"));
    trbCard = new QSlider(Qt::Horizontal, this);
    trbCard->setObjectName(QStringLiteral("trbCard"));
    trbCard->setRange(1, 1);
    connect(trbCard, &QSlider::valueChanged, this, &TfrmGotoCard::trbCardChange);
    auto* top = new QHBoxLayout;
    top->addWidget(labCard);
    top->addWidget(edtCard, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(trbCard);
    const std::vector<QPushButton*> buttons =
        AddDialogButtons(*this, *layout, {{"btnConfirm", "Go to card"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmGotoCard::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmGotoCard::btnCancelClick);
    resize(320, sizeHint().height());
}

// Placing the slider is no move by the user, so the card store stays where it is.
void TfrmGotoCard::SetCard(int number) {
    FCard = number;
    edtCard->setText(QString::number(number));
    const QSignalBlocker quiet(trbCard);
    trbCard->setValue(number);
}

void TfrmGotoCard::SetMinCard(int number) {
    // Raising the minimum above the slider's position makes Qt shift its value, for example from 1
    // to 5 for a minimum of 5. Blocked signals keep that shift from reaching the handler as if the
    // user had moved the slider.
    const QSignalBlocker quiet(trbCard);
    trbCard->setMinimum(number);
    ShowRange();
}

void TfrmGotoCard::SetMaxCard(int number) {
    const QSignalBlocker quiet(trbCard);
    trbCard->setMaximum(number);
    ShowRange();
}

QString TfrmGotoCard::RangeText() const {
    return QStringLiteral("Card %1-%2").arg(trbCard->minimum()).arg(trbCard->maximum());
}

void TfrmGotoCard::ShowRange() { labCard->setText(RangeText()); }

void TfrmGotoCard::trbCardChange(int number) {
    // The handler is optional; an empty std::function would throw when called.
    if (FCardMoved) FCardMoved(number);
    edtCard->setText(QString::number(number));
}

// A number that is no integer keeps the card given before.
void TfrmGotoCard::btnConfirmClick() {
    bool isNumber = false;
    const int number = edtCard->text().trimmed().toInt(&isNumber);
    // Spaces around the number are accepted, but "12a" fails to convert and leaves FCard alone;
    // the dialog is confirmed either way.
    if (isNumber) SetCard(number);
    FConfirmed = true;
    accept();
}

void TfrmGotoCard::btnCancelClick() {
    FConfirmed = false;
    reject();
}

}  // namespace tavomir
