// TSessionRange: the card range of one deck's tab.
#include "session/TSessionRange.h"

namespace tavomir {

// Keeps a tab's range texts and passes them on to the boxes showing it, if there are any.
void TSessionRange::SetRangeStart(const QString& text) {
    FStart = text;
    if (FShownIn) FShownIn->SetRangeStart(text);
}

void TSessionRange::SetRangeEnd(const QString& text) {
    FEnd = text;
    if (FShownIn) FShownIn->SetRangeEnd(text);
}

void TSessionRange::ShowIn(IRangeBoxes* boxes) {
    if (boxes == FShownIn) return;
    // Typed text lives in the old boxes alone, so it must be read before they are let go.
    if (FShownIn) {
        FStart = FShownIn->GetRangeStart();
        FEnd = FShownIn->GetRangeEnd();
    }
    FShownIn = boxes;
    if (!FShownIn) return;
    FShownIn->SetRangeStart(FStart);
    FShownIn->SetRangeEnd(FEnd);
}

}  // namespace tavomir
