// TfrmGoto ("Go to line"): asks for a line number; while it is open, the mouse wheel anywhere in
// the program steps the number.
#pragma once

#include <QDialog>

class QSpinBox;

namespace tavomir {

class TfrmGoto : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGoto(QWidget* parent = nullptr);
    ~TfrmGoto() override;

    void SetLine(int number);
    int GetLine() const;
    bool Confirmed() const { return FConfirmed; }

    void btnConfirmClick();
    void btnCancelClick();

protected:
    // A forward turn of the wheel adds one, a backward turn takes one away; the turn reaches
    // nothing else.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSpinBox* speLine = nullptr;
    bool FConfirmed = false;
};

}  // namespace tavomir
