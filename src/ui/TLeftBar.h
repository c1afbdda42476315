// TLeftBar: the bar of command buttons left of the editor, each showing a window action, laid out
// in rows that follow the bar's height, with the Cancel button of running work over it.
#pragma once

#include <QObject>

#include <vector>

class QPushButton;
class QWidget;

namespace tavomir {

class TfrmMain;

class TLeftBar : public QObject {
public:
    explicit TLeftBar(TfrmMain& window);

    // The empty bar and the hidden Cancel button, whose click stops the run.
    QWidget* Create();
    // One button per entry of the bar, once the actions exist; "vbbuttons" 1 shows the single
    // Validate + Build button, 0 the two apart.
    void CreateButtons(int validateBuildButtons);
    // The rows follow the bar's height; a bar not laid out yet has its least height.
    void PlaceButtons();
    // From now on the rows follow every resize of the bar.
    void WatchResizes();
    // Row 7 of the bar: between the Exit button and the (single or first) Validate button.
    void PlaceCancelButton();
    void ShowCancelButton(bool shown);
    // 0 shows Validate and Build apart, 1 the one Validate + Build; other values change nothing.
    void SetValidateBuildButtons(int mode);
    bool IsSingleValidateBuildButton() const;
    QWidget* Panel() const { return pnLeft; }
    QPushButton* Button(const char* name) const;

private:
    // A button of the bar with its row and slot.
    struct TLeftButton {
        QPushButton* Button;
        int Row;
        int Slot;
    };

    TfrmMain& FWindow;
    QWidget* pnLeft = nullptr;
    QPushButton* btnCancel = nullptr;
    std::vector<TLeftButton> FLeftButtons;
};

}  // namespace tavomir
