// Reading the copy map of LINKMULCOPY (the run's CardCopyMap): one entry per card in card order
// (entry i for card i + 1), "-1" for a card that is drawn, else the 0-based index of the card it
// repeats. The link pass appends the entries; the build copies the repeated cards' images.
#pragma once

#include <QStringList>

namespace tavomir {

// True when the index lies outside the map or its card is drawn.
bool IsFirstCopy(const QStringList& copyMap, int index);
// The 0-based index of the card the entry repeats (-1 for a drawn card); 0 outside the map or for
// an entry that is no number.
int CopySourceCard(const QStringList& copyMap, int index);

}  // namespace tavomir
