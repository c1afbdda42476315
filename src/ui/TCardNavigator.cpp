// TCardNavigator: the card panel's moves through the card store.
#include "ui/TCardNavigator.h"

#include <QtCore/qnamespace.h>

#include <algorithm>
#include <cstdint>

#include "deck/store/TDMData.h"

namespace tavomir {

TNavigationEnabled TCardNavigator::Enabled(bool storeEmpty) const {
    if (storeEmpty) return {};
    const bool atFirst = FStore.IsFirstRecord();
    const bool atLast = FStore.IsLastCard();
    return {!atFirst, !atFirst, !atLast, !atLast};
}

void TCardNavigator::Step(TNavigationStep step) {
    switch (step) {
        case TNavigationStep::First: FStore.First(); break;
        case TNavigationStep::Prior: FStore.Prior(); break;
        case TNavigationStep::Next: FStore.Next(); break;
        case TNavigationStep::Last: FStore.Last(); break;
    }
}

void TCardNavigator::SkipIdentical(TNavigationStep direction) {
    const bool forward = direction == TNavigationStep::Next;
    const std::uint32_t shownHash = FStore.GetCardHash();
    // The ends are tested by record number, not by the table's end flags: a step at the last
    // record sets the end flag but stays there, which would otherwise end the walk one card early.
    const auto atEnd = [this, forward] { return forward ? FStore.IsLastCard() : FStore.IsFirstRecord(); };
    while (!atEnd()) {
        Step(forward ? TNavigationStep::Next : TNavigationStep::Prior);
        if (FStore.GetCardHash() != shownHash) return;
    }
}

bool TCardNavigator::GoToTypedCard(const QString& text, int cardCount) {
    bool isNumber = false;
    const int typed = text.trimmed().toInt(&isNumber);
    if (!isNumber) return false;
    FStore.LocateCard(std::clamp(typed, 1, std::max(cardCount, 1)));
    return true;
}

std::vector<TNavigationStep> NavigationStepsForKey(int key) {
    switch (key) {
        case Qt::Key_Left: return {TNavigationStep::Prior};
        case Qt::Key_Right: return {TNavigationStep::Next};
        case Qt::Key_PageUp: return std::vector<TNavigationStep>(10, TNavigationStep::Prior);
        case Qt::Key_PageDown: return std::vector<TNavigationStep>(10, TNavigationStep::Next);
        case Qt::Key_Home: return {TNavigationStep::First};
        case Qt::Key_End: return {TNavigationStep::Last};
        default: return {};
    }
}

}  // namespace tavomir
