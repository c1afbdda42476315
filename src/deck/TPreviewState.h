// TPreviewState: what the preview and page-layout window keeps for the engine, held by the
// deck so that a build draws and lays out pages without any window.
#pragma once

#include <cstdint>

#include "deck/TDeckProperties.h"
#include "deck/TPageDecorations.h"

namespace tavomir {

struct TPreviewState {
    // The paper of the page layout in cm, and its orientation (1 portrait, 0 landscape).
    double PaperWidth = 21;
    double PaperHeight = 29.7;
    std::uint8_t PaperOrientation = 1;
    // The OVERSAMPLE factor the page layout works with.
    double Oversample = 1;
    // The page header and footer labels and the watermark, as the last validation recorded them.
    TPageLabelList HeaderLabels;
    TPageLabelList FooterLabels;
    TPageWatermark PageImage;

    // No labels and no watermark, as every validation starts.
    void ClearPageDecorations();
};

}  // namespace tavomir
