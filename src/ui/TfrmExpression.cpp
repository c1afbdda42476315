// TfrmExpression: the expression tester's controls and buttons.
#include "ui/TfrmExpression.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "ui/DialogButtons.h"
#include "ui/ExpressionText.h"

namespace tavomir {

namespace {

// Evaluates typed expressions for a deck and card, and keeps the final text for the caller. The
// deck, engine and card number are set from outside and are used at each Evaluate, which logs the
// result in memExp. FResultText carries the outcome: Confirm stores the current text there, and
// reject empties it.
const QString PlacementSection = QStringLiteral("form_exp");

}  // namespace

TfrmExpression::TfrmExpression(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExpression"));
    setWindowTitle(QStringLiteral("Insert expression"));
    cboExp = new QComboBox(this);
    cboExp->setObjectName(QStringLiteral("cboExp"));
    cboExp->setEditable(true);
    // The history grows only through Evaluate, not by Enter in the box.
    cboExp->setInsertPolicy(QComboBox::NoInsert);
    memExp = new QPlainTextEdit(this);
    memExp->setObjectName(QStringLiteral("memExp"));
    memExp->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cboExp);
    layout->addWidget(memExp, 1);
    const std::vector<QPushButton*> buttons = AddDialogButtons(
        *this, *layout, {{"btnEvaluate", "Evaluate"}, {"btnConfirm", "Confirm"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmExpression::btnEvaluateClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmExpression::btnConfirmClick);
    connect(buttons[2], &QPushButton::clicked, this, &TfrmExpression::btnCancelClick);
    RestoreFormPlacement(*this, PlacementSection, 520, 300);
    // Removes only the maximized flag from the restored state, so the dialog opens at its normal
    // size.
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

TfrmExpression::~TfrmExpression() { (void)SaveFormPlacement(*this, PlacementSection); }

void TfrmExpression::btnEvaluateClick() {
    const QString text = cboExp->currentText();
    memExp->appendPlainText(EvaluateExpressionText(text, FCardNumber, FDeck, FEngine));
    // The exact, case-sensitive match keeps repeats out of the history, while texts that differ
    // only in case get entries of their own.
    if (cboExp->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cboExp->addItem(text);
    cboExp->setEditText(text);
}

void TfrmExpression::btnConfirmClick() {
    FResultText = cboExp->currentText();
    accept();
}

void TfrmExpression::btnCancelClick() { reject(); }

void TfrmExpression::reject() {
    // Clearing here instead of in btnCancelClick also covers closing the window, which QDialog
    // turns into reject. A text given through SetResultText is dropped as well.
    FResultText.clear();
    QDialog::reject();
}

}  // namespace tavomir
