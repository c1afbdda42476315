// TfrmGotoCard ("Go to card"): picks a card number with an edit box or a slider; the slider shows
// each card in the main window while it moves.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QSlider;

namespace tavomir {

class TfrmGotoCard : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGotoCard(QWidget* parent = nullptr);

    void SetCard(int number);
    void SetMinCard(int number);
    void SetMaxCard(int number);
    int Card() const { return FCard; }
    bool Confirmed() const { return FConfirmed; }
    // What a move of the slider does besides writing the number: the caller moves its card store
    // (and the linked-record window) to that card.
    void SetCardMovedHandler(std::function<void(int)> handler) { FCardMoved = std::move(handler); }
    // "Card x-y" with the limits given.
    QString RangeText() const;

    void btnConfirmClick();
    void btnCancelClick();
    void trbCardChange(int number);

private:
    void ShowRange();

    QLineEdit* edtCard = nullptr;
    QSlider* trbCard = nullptr;
    QLabel* labCard = nullptr;
    std::function<void(int)> FCardMoved;
    int FCard = 1;
    bool FConfirmed = false;
};

}  // namespace tavomir
