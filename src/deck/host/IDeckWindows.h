// IDeckWindows: the narrow interface through which a deck reaches the three windows it owns
// (card preview and page layout, canvas view, log), and the factory that makes them.
#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TDeck;

// What validation and build computed, one text per tab of the log window, each line ended by a
// line break.
struct TTraceTexts {
    QString Counters;
    QString Conditions;
    QString LabelRanges;
    QString Colors;
    QString HtmlKeys;
    QString UsedFiles;
};

// The windows are named by TDeckWindow, as the main window's tool buttons are.
class IDeckWindows {
public:
    virtual ~IDeckWindows() = default;

    // Whether the window exists, that is, has not been released.
    virtual bool HasWindow(TDeckWindow window) const = 0;
    // Shows or hides the window; nothing happens for a released window.
    virtual void SetWindowVisible(TDeckWindow window, bool visible) = 0;
    // Releases the window: it goes once the messages already queued for it are handled.
    virtual void ReleaseWindow(TDeckWindow window) = 0;
    // The log window takes the texts of its tabs and shows them again; windowless stand-ins
    // have nowhere to show them, and say so, so that the texts (long for a large deck) are not
    // made for nothing.
    virtual bool ShowsTraces() const { return false; }
    virtual void ShowTraces(const TTraceTexts&) {}
};

// Makes the windows of a deck whose card store exists already, so that the preview can bind
// to it. None of the windows is shown.
using TDeckWindowsFactory = std::function<std::unique_ptr<IDeckWindows>(TDeck& deck)>;

// The windows' library installs its factory at start-up; without one, and after an empty
// factory is installed, decks get windowless stand-ins (batch mode, tests).
void SetDeckWindowsFactory(TDeckWindowsFactory factory);
std::unique_ptr<IDeckWindows> CreateDeckWindows(TDeck& deck);

}  // namespace tavomir
