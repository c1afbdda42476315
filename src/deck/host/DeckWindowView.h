// What the main window shows of a deck: its file in the status bar and on its tab, its card range
// in the range boxes and the card panel in the card's proportions. The deck knows no window: the
// code that changes one of these refreshes the window through the roles it was given.
#pragma once

namespace tavomir {

class IDeckControls;
class IRangeBoxes;
class TDeck;

// Status panels 0 ("Open folder" for a deck with a file) and 1 (the file), and the tab caption.
void ShowDeckFileName(IDeckControls* controls, const TDeck& deck);
// The deck's first or last card in its range box.
void ShowFirstCard(IRangeBoxes* boxes, const TDeck& deck);
void ShowLastCard(IRangeBoxes* boxes, const TDeck& deck);
// The card panel takes the card's proportions at the panel's width, but never so much of the
// main window that the editor disappears; a deck without a card size leaves it as it is.
void FitCardPanel(IDeckControls* controls, const TDeck& deck);

}  // namespace tavomir
