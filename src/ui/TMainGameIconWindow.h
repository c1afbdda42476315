// TMainGameIconWindow: the game-icon role of the main window, served by the game-icon window
// once it is set; without it no icon font is loaded and no icon picture is written.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmGameIcons;

class TMainGameIconWindow : public IGameIconWindow {
public:
    void SetWindow(TfrmGameIcons* window) { FWindow = window; }
    TfrmGameIcons* Window() const { return FWindow; }

    bool IsIconFontLoaded() const override;
    bool PrepareIconFont(const QString& text, bool mayAskToDownload) override;
    QString IconGlyph(const QString& text) const override;
    TFileResult SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels,
                              const QString& colorText) override;

private:
    TfrmGameIcons* FWindow = nullptr;
};

}  // namespace tavomir
