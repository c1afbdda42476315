// TfrmRenderings ("Render"): the small window that lists the named RENDER ranges of the current
// script; a click puts an entry's range into the main window's range boxes, a double click
// validates the script again and builds exactly that range.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace tavomir {

class TfrmMain;

class TfrmRenderings : public QWidget {
    Q_OBJECT
public:
    // Placed as "form_ren" remembers.
    explicit TfrmRenderings(TfrmMain& mainWindow);
    // Saves the placement of "form_ren", unless "/NOINISAVE" was given.
    ~TfrmRenderings() override;

    // The index of the new list item.
    int AddRendering(const QString& caption);
    void ClearRenderings();
    void SelectRendering(int index);
    // The selected entry's first and last card into the range boxes, its range text into the
    // current deck's RENDER range; nothing without a selection.
    void ApplySelection();
    void lboRenderingsClick() { ApplySelection(); }
    void lboRenderingsDblClick();

private:
    TfrmMain& FMain;
    QListWidget* lboRenderings = nullptr;
    QLabel* labBottom = nullptr;
};

}  // namespace tavomir
