// What the main window shows of a deck.
#include "deck/host/DeckWindowView.h"

#include <QFileInfo>

#include <algorithm>

#include "deck/TDeck.h"
#include "deck/host/WindowRoles.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The card panel leaves this much of the main window's height to the editor and the log.
constexpr int MainWindowReserve = 300;

}  // namespace

void ShowDeckFileName(IDeckControls* controls, const TDeck& deck) {
    if (controls == nullptr) return;
    const QString& fileName = deck.Document().FileName;
    controls->SetStatusPanel(0, fileName.isEmpty() ? QString() : QStringLiteral("Open folder"));
    controls->SetStatusPanel(1, fileName);
    controls->SetTabCaption(deck, QFileInfo(fileName).fileName());
}

void ShowFirstCard(IRangeBoxes* boxes, const TDeck& deck) {
    if (boxes != nullptr) boxes->SetRangeStart(QString::number(deck.Cards().FirstCard));
}

void ShowLastCard(IRangeBoxes* boxes, const TDeck& deck) {
    if (boxes != nullptr) boxes->SetRangeEnd(QString::number(deck.Cards().LastCard));
}

void FitCardPanel(IDeckControls* controls, const TDeck& deck) {
    const TDeckGeometry& geometry = deck.Geometry();
    if (controls == nullptr || geometry.CardWidth <= 0) return;
    const double height = controls->CardPanelWidth() * geometry.CardHeight / geometry.CardWidth;
    const std::int64_t limit = controls->MainWindowHeight() - MainWindowReserve;
    controls->SetCardPanelHeight(static_cast<int>(std::min(RoundHalfEven(height), limit)));
}

}  // namespace tavomir
