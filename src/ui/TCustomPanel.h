// TCustomPanel: the custom panel beside the editor with one button per snippet row of
// "shortcuts.txt", docked left or right of the editor or hidden, and its row layout.
#pragma once

#include <QObject>

class QBoxLayout;
class QWidget;

namespace tavomir {

class TfrmMain;

class TCustomPanel : public QObject {
public:
    explicit TCustomPanel(TfrmMain& window);

    QWidget* Create();
    // Docks the panel by the settings and makes one full-width button per snippet row, the row
    // being the button's tag.
    void CreateButtons();
    // "custom_panel": 0 docked left, 1 docked right, 2 hidden; any other value leaves it as designed
    // (docked left).
    void Place();
    // 0 docks the panel left, 1 right, 2 hides it; other values change nothing.
    void SetPlace(int place);
    // The width the user wants; the window shows the panel at it as far as its own width allows.
    void SetWidth(int width);
    int Width() const;
    // What the widest button's caption needs.
    int NeededWidth() const;
    // The buttons, each in the row of its tag, as high as the rows of the left bar and as wide as the panel.
    void PlaceRows();
    // From now on the rows follow every resize of the panel.
    void WatchResizes();
    QWidget* Panel() const { return pnCustom; }

private:
    QBoxLayout* PanelColumns() const;

    TfrmMain& FWindow;
    QWidget* pnCustom = nullptr;
};

}  // namespace tavomir
