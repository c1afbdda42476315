// The data versions of a deck read by index, as the main window's version list shows them.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;

// The text or the time of the version at the index; empty outside the list.
QString GetScriptVersionName(const TDeck& deck, int index);
QString GetScriptVersionTime(const TDeck& deck, int index);

}  // namespace tavomir
