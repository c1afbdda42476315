// TDeckView: one column of the deck comparison window: a deck's card image, its card number
// below it and a navigator with the buttons first, prior, next and last, all following the
// deck's card store.
#pragma once

#include <QPointer>

#include <functional>

class QLabel;
class QToolButton;
class QWidget;

namespace tavomir {

class TDMData;

enum class TNavigatorMove { First, Prior, Next, Last };

class TDeckView {
public:
    static constexpr int NumberHeight = 17;
    static constexpr int NavigatorHeight = 30;

    // Creates the image, the number and the navigator on the parent; the column's tag names them
    // ("dbiCard0", "dbtNum0", "dbnCard0"). A navigator click goes to the handler.
    TDeckView(QWidget& parent, TDMData& store, int tag, std::function<void(TNavigatorMove)> navigatorClick);
    // Frees the image, the number and the navigator; the store belongs to its deck.
    ~TDeckView();
    TDeckView(const TDeckView&) = delete;
    TDeckView& operator=(const TDeckView&) = delete;

    // The image at that place and size, the number and the navigator below it as wide.
    void Place(int left, int width, int height);
    int Left() const;
    int ImageWidth() const;
    int ImageHeight() const;
    // Moves the store and shows the card it lands on.
    void Move(TNavigatorMove move);
    // Shows the store's current card and its number.
    void Refresh();

    TDMData& Store() const { return FStore; }

private:
    QToolButton* AddNavigatorButton(const QString& caption, TNavigatorMove move);

    TDMData& FStore;
    std::function<void(TNavigatorMove)> FNavigatorClick;
    QPointer<QLabel> dbiCard;
    QPointer<QLabel> dbtNum;
    QPointer<QWidget> dbnCard;
};

}  // namespace tavomir
