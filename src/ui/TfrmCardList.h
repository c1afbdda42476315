// TfrmCardList: the dialog "Select a card", which shows one thumbnail per card of a deck and
// gives back the card the user double-clicks.
#pragma once

#include <QDialog>

class QListWidget;

namespace tavomir {

class TfrmCardList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCardList(QWidget* parent = nullptr);
    ~TfrmCardList() override;

    // The thumbnails' size; set before adding cards.
    void SetImageSize(QSize size);
    // A thumbnail captioned "Card " and the number padded with zeros to the width.
    void AddCard(const QImage& bitmap, int cardNumber, int width);
    // The chosen card in 8 digits; empty when none was chosen.
    const QString& SelectedCard() const { return FSelectedCard; }
    void SetSelectedCard(const QString& text) { FSelectedCard = text; }
    QListWidget* CardList() const { return lsvCardList; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void lsvCardListDblClick();

    QListWidget* lsvCardList = nullptr;
    QString FSelectedCard;
};

}  // namespace tavomir
