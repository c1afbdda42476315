// TTabStrip: the script tabs as the user handles them: the tab strip's mouse (drag to move, the
// middle button to close), its "Add new tab" button and pop-up menu, the next and previous tab,
// a new version of the script in a new tab, closing tabs, and the deck windows of the tab shown.
#pragma once

#include <QObject>

class QEvent;
class QToolButton;

namespace tavomir {

class TfrmMain;

class TTabStrip : public QObject {
public:
    explicit TTabStrip(TfrmMain& window);

    // "Add new version" and "Close current tab", the strip's "+" button and its pop-up menu.
    void CreateActions();
    // "Select next tab" and "Select previous tab".
    void CreateNavigationActions();
    // The strip's mouse, its moved tabs and the place of its "+" button.
    void WatchStrip();
    // The tab under a point of the tab strip, -1 for none.
    int TabIndexAt(int x, int y) const;
    void PlaceTabAddButton();
    // The strip lays its tabs out only after the event that changed it.
    void PlaceTabAddButtonSoon();
    // The copy keeps the script's text format and is saved at once under the next free number;
    // the copy of an untitled script stays untitled.
    void actTabVersionExecute();
    void actTabDelExecute();
    void actTabNextExecute();
    void actTabPrevExecute();
    // Closes every tab but the first, asking for each, and starts a new deck in the first, which
    // the window then shows; false when a question was cancelled.
    bool CloseExtraTabs();
    void ShowPreviewOfCurrentDeck(bool shown);
    void ShowCanvasOfCurrentDeck(bool shown);
    void ShowLogOfCurrentDeck(bool shown);

private:
    // A left press and its release over another tab moves the active tab there; the middle
    // button closes the tab under it. The strip's size follows its tabs, so a resize places the
    // button.
    bool HandleTabStripEvent(QEvent& event);
    void SelectTabAt(int position);

    TfrmMain& FWindow;
    QToolButton* btnTabAdd = nullptr;
    bool FTabDragging = false;
};

}  // namespace tavomir
