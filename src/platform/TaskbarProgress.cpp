// Progress on the program's taskbar button, kept for the whole process: there is one button, which
// every run reports to, from whichever thread it runs on.
#include "platform/TaskbarProgress.h"

#include "platform/TProcessWide.h"

namespace tavomir {

namespace {

struct TTaskbarState {
    TTaskbarProgressFactory Factory;
    std::unique_ptr<TTaskbarProgressBackend> Backend;
};

TProcessWide<TTaskbarState>& State() {
    static TProcessWide<TTaskbarState> state;
    return state;
}

}  // namespace

void SetTaskbarProgressFactory(TTaskbarProgressFactory factory) {
    State().With([&](TTaskbarState& state) { state.Factory = std::move(factory); });
}

bool InitTaskbarProgress() {
    return State().With([](TTaskbarState& state) {
        if (!state.Backend && state.Factory) state.Backend = state.Factory();
        return state.Backend != nullptr;
    });
}

bool HasTaskbarProgress() {
    return State().With([](TTaskbarState& state) { return state.Backend != nullptr; });
}

bool SetTaskbarProgressState(int value) {
    return State().With([value](TTaskbarState& state) { return state.Backend && state.Backend->SetState(value); });
}

bool SetTaskbarProgressValue(qint64 completed, qint64 total) {
    return State().With([&](TTaskbarState& state) { return state.Backend && state.Backend->SetValue(completed, total); });
}

void ReleaseTaskbarProgress() {
    State().With([](TTaskbarState& state) { state.Backend.reset(); });
}

}  // namespace tavomir
