// Settings of the system the program runs on.
#include "platform/SystemSettings.h"

#include <array>
#include <utility>

#include "platform/TProcessWide.h"

namespace tavomir {

namespace {

// The values here hold until SetFontSmoothing or SetScrollBarMetrics replaces them.
struct TSystemState {
    bool FontSmoothing = true;
    int HorizontalScrollBar = 17;
    int VerticalScrollBar = 17;
};

// The system's own settings, read by the windows at start and the same for every run.
TProcessWide<TSystemState>& State() {
    // Built on the first call, so it exists whichever function asks first.
    static TProcessWide<TSystemState> state;
    return state;
}

}  // namespace

int WindowsVersionCode(int major, int minor) {
    // The position is the result: {5, 1} at index 4 gives 5, so inserting or moving an entry
    // renumbers the classes after it.
    static constexpr std::array<std::pair<int, int>, 8> knownVersions = {
        {{4, 0}, {4, 1}, {4, 9}, {5, 0}, {5, 1}, {5, 2}, {6, 0}, {6, 1}}};
    for (std::size_t index = 0; index < knownVersions.size(); ++index)
        if (knownVersions[index] == std::pair{major, minor}) return static_cast<int>(index) + 1;
    // Pairs compare the major number first, so 10.0 lies above 6.2. An unlisted version below
    // that, such as 5.3, gives 0.
    return std::pair{major, minor} >= std::pair{6, 2} ? 9 : 0;
}

int GetWindowsVersionCode() { return 9; }

bool GetFontSmoothing() { return State().Get().FontSmoothing; }

void SetFontSmoothing(bool smoothing) {
    State().With([smoothing](TSystemState& state) { state.FontSmoothing = smoothing; });
}

int HorizontalScrollBarHeight() { return State().Get().HorizontalScrollBar; }

int VerticalScrollBarWidth() { return State().Get().VerticalScrollBar; }

void SetScrollBarMetrics(int horizontalHeight, int verticalWidth) {
    // Both sizes are set within one With call, and the smoothing switch keeps its value.
    State().With([&](TSystemState& state) {
        state.HorizontalScrollBar = horizontalHeight;
        state.VerticalScrollBar = verticalWidth;
    });
}

}  // namespace tavomir
