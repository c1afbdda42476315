// TMainDirectEditHost: what the linked-record window asks of the main window: the automatic
// build, the quiet rebuild after a change, its "Edit" toggle and the deck's work folder.
#pragma once

#include "ui/CardPanelWindows.h"

namespace tavomir {

class TfrmMain;

class TMainDirectEditHost : public IDirectEditHost {
public:
    explicit TMainDirectEditHost(TfrmMain& window) : FWindow(window) {}

    bool IsAutoBuild() const override;
    void RefreshAfterDirectEdit() override;
    void BuildCardAfterDirectEdit() override;
    void DirectEditClosed() override;
    QString DirectEditWorkFolder() const override;

private:
    TfrmMain& FWindow;
};

}  // namespace tavomir
