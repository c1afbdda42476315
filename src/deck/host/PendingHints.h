// Showing a built-in hint once: only while the hint panel says it is still pending.
#pragma once

namespace tavomir {

class IHintPanel;

// Shows hint n (1 to 20) when there is a hint panel and the hint has not been shown yet.
void ShowHintWhenPending(IHintPanel* hints, int hintNumber);

}  // namespace tavomir
