// A column of the deck comparison window.
#include "ui/TDeckView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "deck/store/TDMData.h"

namespace tavomir {

// Shows one deck's current card as a column of three widgets put on a parent it is given: picture,
// number and navigator. The store holds the position, and the column keeps no copy of it. A
// navigator click does not move the store by itself: it goes to the handler, and whoever handles
// it can call Move, which steps the store and then refreshes the widgets from it. Code that moves
// the store directly has to call Refresh itself.
TDeckView::TDeckView(QWidget& parent, TDMData& store, int tag, std::function<void(TNavigatorMove)> navigatorClick)
    : FStore(store), FNavigatorClick(std::move(navigatorClick)) {
    dbiCard = new QLabel(&parent);
    dbiCard->setObjectName(QStringLiteral("dbiCard%1").arg(tag));
    dbiCard->setScaledContents(true);
    dbtNum = new QLabel(&parent);
    dbtNum->setObjectName(QStringLiteral("dbtNum%1").arg(tag));
    dbtNum->setAlignment(Qt::AlignCenter);
    dbnCard = new QWidget(&parent);
    dbnCard->setObjectName(QStringLiteral("dbnCard%1").arg(tag));
    auto* buttons = new QHBoxLayout(dbnCard);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(AddNavigatorButton(QStringLiteral("|<"), TNavigatorMove::First));
    buttons->addWidget(AddNavigatorButton(QStringLiteral("<"), TNavigatorMove::Prior));
    buttons->addWidget(AddNavigatorButton(QStringLiteral(">"), TNavigatorMove::Next));
    buttons->addWidget(AddNavigatorButton(QStringLiteral(">|"), TNavigatorMove::Last));
    // Widgets added to a parent that is already visible stay hidden until they are shown.
    for (QWidget* part : {static_cast<QWidget*>(dbiCard), static_cast<QWidget*>(dbtNum), dbnCard.data()}) part->show();
}

// The parent may have destroyed its children first; the QPointers are then null and each delete
// does nothing. Deleting dbnCard also takes its buttons and their click connections along.
TDeckView::~TDeckView() {
    delete dbiCard;
    delete dbtNum;
    delete dbnCard;
}

QToolButton* TDeckView::AddNavigatorButton(const QString& caption, TNavigatorMove move) {
    auto* button = new QToolButton(dbnCard);
    button->setText(caption);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QObject::connect(button, &QToolButton::clicked, button, [this, move] {
        // Calling an empty std::function throws, so a column without a handler ignores clicks.
        if (FNavigatorClick) FNavigatorClick(move);
    });
    return button;
}

// With height 300 the number starts at y 300 and the navigator at 317, so the column ends at 347.
void TDeckView::Place(int left, int width, int height) {
    dbiCard->setGeometry(left, 0, width, height);
    dbtNum->setGeometry(left, height, width, NumberHeight);
    dbnCard->setGeometry(left, height + NumberHeight, width, NavigatorHeight);
}

int TDeckView::Left() const { return dbiCard->x(); }
int TDeckView::ImageWidth() const { return dbiCard->width(); }
int TDeckView::ImageHeight() const { return dbiCard->height(); }

void TDeckView::Move(TNavigatorMove move) {
    switch (move) {
    case TNavigatorMove::First: FStore.First(); break;
    case TNavigatorMove::Prior: FStore.Prior(); break;
    case TNavigatorMove::Next: FStore.Next(); break;
    case TNavigatorMove::Last: FStore.Last(); break;
    }
    Refresh();
}

// The card is read when it is shown and not kept: the store holds the deck's cards compressed.
void TDeckView::Refresh() {
    const bool hasCard = !FStore.IsEmpty();
    const QImage card = hasCard ? FStore.GetCardImage() : QImage();
    // An empty pixmap clears the previous card's picture when the store is empty or the image
    // can't be read.
    dbiCard->setPixmap(card.isNull() ? QPixmap() : QPixmap::fromImage(card));
    dbtNum->setText(hasCard ? QString::number(FStore.GetCardNum()) : QString());
}

}  // namespace tavomir
