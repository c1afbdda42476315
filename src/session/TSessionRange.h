// TSessionRange: the card range of one deck's tab, as the range boxes hold it: the texts the
// user typed or a step set, kept by the tab's session and shown in the main window's boxes only
// while that tab is the current one.
#pragma once

#include <QString>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TSessionRange : public IRangeBoxes {
public:
    // While shown, the boxes are the range: what the user types there is read from them, and
    // what a step sets goes into them.
    QString GetRangeStart() const override { return FShownIn ? FShownIn->GetRangeStart() : FStart; }
    QString GetRangeEnd() const override { return FShownIn ? FShownIn->GetRangeEnd() : FEnd; }
    void SetRangeStart(const QString& text) override;
    void SetRangeEnd(const QString& text) override;

    // Shows the range in the boxes (its tab became the current one), or, with none, keeps what
    // the boxes it was shown in hold and stops showing it there (another tab became current).
    void ShowIn(IRangeBoxes* boxes);
    bool IsShown() const { return FShownIn != nullptr; }

private:
    QString FStart;
    QString FEnd;
    IRangeBoxes* FShownIn = nullptr;
};

}  // namespace tavomir
