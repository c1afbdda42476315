// Showing a built-in hint once: only while the hint panel says it is still pending.
#pragma once

namespace tavomir {

class IHintPanel;
struct TWindowRoles;

// Shows hint n (1 to 20) when there is a hint panel and the hint has not been shown yet.
void ShowHintWhenPending(IHintPanel* hints, int hintNumber);
// The same through the hint panel of a step's roles, when there are roles.
void ShowHintWhenPending(const TWindowRoles* roles, int hintNumber);

}  // namespace tavomir
