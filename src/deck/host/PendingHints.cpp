// Showing a built-in hint once.
#include "deck/host/PendingHints.h"

#include "deck/host/WindowRoles.h"

namespace tavomir {

// The overload taking roles passes their panel to this one, which shows the hint only while
// pending; null roles or panel show nothing.
void ShowHintWhenPending(IHintPanel* hints, int hintNumber) {
    if (hints != nullptr && hints->IsHintPending(hintNumber)) hints->ShowHintPanel(hintNumber);
}

void ShowHintWhenPending(const TWindowRoles* roles, int hintNumber) {
    if (roles != nullptr) ShowHintWhenPending(roles->Hints, hintNumber);
}

}  // namespace tavomir
