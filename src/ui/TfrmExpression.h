// TfrmExpression ("Insert expression"): tries label functions and braces on the current deck and
// card, and hands the confirmed text back to the caller.
#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace tavomir {

class TDeck;
class TFunctionEvaluator;

class TfrmExpression : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpression(QWidget* parent = nullptr);
    ~TfrmExpression() override;

    void SetDeck(TDeck* deck) { FDeck = deck; }
    void SetEngine(TFunctionEvaluator* engine) { FEngine = engine; }
    void SetCardNumber(int number) { FCardNumber = number; }
    void SetResultText(const QString& text) { FResultText = text; }
    // The confirmed text; empty when the dialog was cancelled.
    const QString& ResultText() const { return FResultText; }

    // "Evaluate": the result goes below the earlier ones and the text into the history.
    void btnEvaluateClick();
    void btnConfirmClick();
    void btnCancelClick();
    // Escape cancels as the button does.
    void reject() override;

private:
    QComboBox* cboExp = nullptr;
    QPlainTextEdit* memExp = nullptr;
    TDeck* FDeck = nullptr;
    TFunctionEvaluator* FEngine = nullptr;
    int FCardNumber = 1;
    QString FResultText;
};

}  // namespace tavomir
