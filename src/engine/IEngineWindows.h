// IEngineWindows: what the engine asks of the windows it fills besides the main window: the
// virtual table and the placeholders window.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TDeck;

// The windowed program implements it; without windows (batch mode, tests) the engine has none
// and skips these calls.
class IEngineWindows {
public:
    virtual ~IEngineWindows() = default;

    // The virtual table works on the deck and forgets its deck, token and draw entries, which the
    // directive checker fills again.
    virtual void ResetTable(TDeck& deck) = 0;
    virtual void HidePlaceholders() = 0;
    // Empties the placeholders window, gives it the deck and its missing image files in order,
    // and shows it.
    virtual void ShowPlaceholders(TDeck& deck, const QStringList& fileNames) = 0;
};

}  // namespace tavomir
