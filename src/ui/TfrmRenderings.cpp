// The RENDER list window: its entries, a click that chooses a range and a double click that
// builds it.
#include "ui/TfrmRenderings.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "platform/FormPlacement.h"
#include "ui/TCardPanel.h"
#include "ui/TRunSwitches.h"
#include "ui/TfrmMain.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

const QString PlacementSection = QStringLiteral("form_ren");
constexpr int DesignedWidth = 220;
constexpr int DesignedHeight = 260;

}  // namespace

TfrmRenderings::TfrmRenderings(TfrmMain& mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), FMain(mainWindow) {
    setObjectName(QStringLiteral("frmRenderings"));
    setWindowTitle(QStringLiteral("Render"));
    setMinimumSize(100, 150);
    lboRenderings = new QListWidget(this);
    lboRenderings->setObjectName(QStringLiteral("lboRenderings"));
    lboRenderings->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lboRenderings, &QListWidget::itemClicked, this, [this] { lboRenderingsClick(); });
    connect(lboRenderings, &QListWidget::itemDoubleClicked, this, [this] { lboRenderingsDblClick(); });
    labBottom = new QLabel(QStringLiteral("Click: select range - Dbl click: build range"), this);
    labBottom->setObjectName(QStringLiteral("labBottom"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lboRenderings, 1);
    layout->addWidget(labBottom);
    RestoreFormPlacement(*this, PlacementSection, DesignedWidth, DesignedHeight, false);
}

// "/NOINISAVE" keeps the window's placement out of the file as it keeps the main window's.
TfrmRenderings::~TfrmRenderings() {
    if (DMBase() != nullptr && DMBase()->NoIniSave()) return;
    // The placement is a convenience: a settings file that refuses it keeps the old one.
    static_cast<void>(SaveFormPlacement(*this, PlacementSection));
}

int TfrmRenderings::AddRendering(const QString& caption) {
    lboRenderings->addItem(caption);
    return lboRenderings->count() - 1;
}

void TfrmRenderings::ClearRenderings() { lboRenderings->clear(); }

void TfrmRenderings::SelectRendering(int index) { lboRenderings->setCurrentRow(index); }

// List item k shows the deck's entry k.
void TfrmRenderings::ApplySelection() {
    const int index = lboRenderings->currentRow();
    TDeck* deck = FMain.CurrentDeck();
    if (index < 0 || lboRenderings->currentItem() == nullptr || !lboRenderings->currentItem()->isSelected() ||
        deck == nullptr)
        return;
    const TRenderCards cards = deck->GetRenderCards(index);
    FMain.Switches().SetRangeStart(QString::number(cards.First));
    FMain.Switches().SetRangeEnd(QString::number(cards.Last));
    deck->Cards().RenderRange = deck->GetRenderRangeText(index);
}

// Validation lists the entries again: the same place in the new list is built, when there is
// one, and the preview goes to the first card built.
void TfrmRenderings::lboRenderingsDblClick() {
    const int index = lboRenderings->currentRow();
    FMain.actValidateExecute();
    if (index < 0 || index >= lboRenderings->count()) return;
    SelectRendering(index);
    ApplySelection();
    FMain.actBuildExecute();
    const std::optional<int> firstCard = ParseInteger(FMain.Switches().RangeStart());
    TDeck* deck = FMain.CurrentDeck();
    if (!firstCard || deck == nullptr) return;
    deck->CardStore().LocateCard(*firstCard);
    FMain.CardPanel().RefreshNavigation(true);
}

}  // namespace tavomir
