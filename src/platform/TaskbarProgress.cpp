// Progress on the program's taskbar button, kept for the whole process.
#include "platform/TaskbarProgress.h"

namespace tavomir {

namespace {

struct TTaskbarState {
    TTaskbarProgressFactory Factory;
    std::unique_ptr<TTaskbarProgressBackend> Backend;
};

TTaskbarState& State() {
    static TTaskbarState state;
    return state;
}

}  // namespace

void SetTaskbarProgressFactory(TTaskbarProgressFactory factory) { State().Factory = std::move(factory); }

bool InitTaskbarProgress() {
    TTaskbarState& state = State();
    if (!state.Backend && state.Factory) state.Backend = state.Factory();
    return state.Backend != nullptr;
}

bool HasTaskbarProgress() { return State().Backend != nullptr; }

bool SetTaskbarProgressState(int state) {
    TTaskbarProgressBackend* backend = State().Backend.get();
    return backend && backend->SetState(state);
}

bool SetTaskbarProgressValue(qint64 completed, qint64 total) {
    TTaskbarProgressBackend* backend = State().Backend.get();
    return backend && backend->SetValue(completed, total);
}

void ReleaseTaskbarProgress() { State().Backend.reset(); }

}  // namespace tavomir
