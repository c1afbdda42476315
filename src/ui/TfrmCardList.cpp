// The card list dialog of the virtual table.
#include "ui/TfrmCardList.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "engine/ParameterTests.h"
#include "platform/FormPlacement.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

// Shows a deck's cards as captioned thumbnails and turns a double click on one into the selected
// card. The caller sets the image size, adds the cards and runs the dialog; the choice travels
// through the caption text alone, which AddCard builds from CaptionPrefix and the double click
// takes apart again. The window's placement is restored on construction and saved on destruction.
const QString PlacementSection = QStringLiteral("form_crd");
const QString CaptionPrefix = QStringLiteral("Card ");

}  // namespace

TfrmCardList::TfrmCardList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCardList"));
    setWindowTitle(QStringLiteral("Select a card"));
    lsvCardList = new QListWidget(this);
    lsvCardList->setObjectName(QStringLiteral("lsvCardList"));
    lsvCardList->setViewMode(QListView::IconMode);
    lsvCardList->setResizeMode(QListView::Adjust);
    lsvCardList->setMovement(QListView::Static);
    lsvCardList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list sorts by caption text, so the padded numbers keep card order whatever the order of
    // adding: at width 3, "Card 002" comes before "Card 010", while unpadded "Card 10" would
    // precede "Card 2".
    lsvCardList->setSortingEnabled(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lsvCardList);
    connect(lsvCardList, &QListWidget::itemDoubleClicked, this, [this] { lsvCardListDblClick(); });
    RestoreFormPlacement(*this, PlacementSection, 600, 400);
}

TfrmCardList::~TfrmCardList() { (void)SaveFormPlacement(*this, PlacementSection); }

void TfrmCardList::SetImageSize(QSize size) { lsvCardList->setIconSize(size); }

void TfrmCardList::AddCard(const QImage& bitmap, int cardNumber, int width) {
    const QSize size = lsvCardList->iconSize();
    const QPixmap thumbnail = QPixmap::fromImage(bitmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    lsvCardList->addItem(new QListWidgetItem(QIcon(thumbnail), CaptionPrefix + PadLeft(QString::number(cardNumber), width, u'0')));
}

void TfrmCardList::showEvent(QShowEvent* event) {
    // Counted at each show, so cards added before that are included.
    setWindowTitle(QStringLiteral("Select a card (") + QString::number(lsvCardList->count()) + u')');
    QDialog::showEvent(event);
}

// The caption after "Card " is the card's number.
void TfrmCardList::lsvCardListDblClick() {
    const QListWidgetItem* item = lsvCardList->currentItem();
    if (item == nullptr) return;
    // "Card 007" leaves "007", read as 7; text that is no number leaves the dialog open.
    const std::optional<int> card = ParseWholeNumber(item->text().mid(CaptionPrefix.size()));
    if (!card) return;
    FSelectedCard = ZeroPadInt8(*card);
    accept();
}

}  // namespace tavomir
