// The visual editor's cards: stepping through them, by the buttons or Ctrl with the wheel, and
// adding or removing one at the end.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QGraphicsView>
#include <QSignalBlocker>
#include <QSlider>
#include <QWheelEvent>

#include "visual/VisualCardCommands.h"

namespace tavomir {

// Steps the visual editor from card to card and changes how many cards there are. Actions found by
// name and the wheel with Ctrl end in the same handlers, which check the range, 1 to CardCount,
// before they call ShowCard. ShowCard sets the current card first, and only then refreshes the
// check marks and pictures.
void TfrmVisual::ConnectAction(const char* name, void (TfrmVisual::*handler)()) {
    connect(Action(QLatin1String(name)), &QAction::triggered, this, handler);
}

void TfrmVisual::ConnectCardCommands() {
    ConnectAction("actFirst", &TfrmVisual::actFirstExecute);
    ConnectAction("actPrior", &TfrmVisual::actPriorExecute);
    ConnectAction("actNext", &TfrmVisual::actNextExecute);
    ConnectAction("actLast", &TfrmVisual::actLastExecute);
    ConnectAction("actCardAdd", &TfrmVisual::actCardAddExecute);
    ConnectAction("actCardDel", &TfrmVisual::actCardDelExecute);
    ConnectAction("actViewAll", &TfrmVisual::actViewAllExecute);
    ConnectAction("actUndo", &TfrmVisual::actUndoExecute);
    ConnectAction("actRedo", &TfrmVisual::actRedoExecute);
}

// Objects whose picture depends on the card are drawn again for the card now shown.
void TfrmVisual::ShowCard(int cardNumber) {
    SetCurrentCard(cardNumber);
    RefreshCardChecks();
    FState->RenderDynamicObjects();
    // RefreshCardChecks has already shown the layers once, but before the pictures were drawn
    // again.
    ShowLayers();
}

void TfrmVisual::actFirstExecute() {
    if (FState->CurrentCard() != 1) ShowCard(1);
}

void TfrmVisual::actPriorExecute() {
    if (FState->CurrentCard() >= 2) ShowCard(FState->CurrentCard() - 1);
}

void TfrmVisual::actNextExecute() {
    if (FState->CurrentCard() < FState->CardCount()) ShowCard(FState->CurrentCard() + 1);
}

void TfrmVisual::actLastExecute() {
    if (FState->CurrentCard() != FState->CardCount()) ShowCard(FState->CardCount());
}

void TfrmVisual::AddCards(int count) {
    AddVisualCards(*FState, count);
    // This also switches Next and Last back on: after 1 / 1 becomes 1 / 2 there is a card to go
    // to.
    UpdateCardLabel();
}

void TfrmVisual::actCardAddExecute() { AddCards(1); }

void TfrmVisual::actCardDelExecute() {
    if (FState->CardCount() < 2) return Tell(QStringLiteral("You can't delete the last card"));
    // Leaves the last card before it goes: with card 5 of 5 shown, card 4 is shown first, then 5
    // is deleted.
    if (FState->CurrentCard() == FState->CardCount()) actPriorExecute();
    (void)DeleteLastVisualCard(*FState);
    UpdateCardLabel();
}

void TfrmVisual::actViewAllExecute() {
    SetScale(1);
    // The scale is already set, so the slider must not report its move as a new zoom.
    const QSignalBlocker blocker(trbZoom);
    trbZoom->setValue(10);
}

bool TfrmVisual::FormMouseWheel(const QWheelEvent& event) {
    if (!event.modifiers().testFlag(Qt::ControlModifier)) return false;
    if (event.angleDelta().y() <= 0) actNextExecute();
    else actPriorExecute();
    // Taken even on the first or last card, where no step happens, so the dialog does not handle
    // it too.
    return true;
}

void TfrmVisual::wheelEvent(QWheelEvent* event) {
    if (FormMouseWheel(*event)) event->accept();
    else QDialog::wheelEvent(event);
}

}  // namespace tavomir
