// Progress on the program's taskbar button, where the desktop offers such an interface; without
// one every call reports false and changes nothing.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace tavomir {

// One desktop's taskbar-progress interface; the windows layer supplies it where one exists.
class TTaskbarProgressBackend {
public:
    virtual ~TTaskbarProgressBackend() = default;
    // 1 indeterminate, 2 normal, 3 error, 4 paused, any other value no progress.
    virtual bool SetState(int state) = 0;
    virtual bool SetValue(qint64 completed, qint64 total) = 0;
};

// Makes the backend, or nothing when the desktop has no interface or it failed to start.
using TTaskbarProgressFactory = std::function<std::unique_ptr<TTaskbarProgressBackend>()>;

// The factory InitTaskbarProgress asks; none is installed by default.
void SetTaskbarProgressFactory(TTaskbarProgressFactory factory);

// Keeps a backend when none is kept yet and the factory gives one; whether one is kept.
bool InitTaskbarProgress();
bool HasTaskbarProgress();
// False when no backend is kept, else whether the backend accepted the call.
bool SetTaskbarProgressState(int state);
bool SetTaskbarProgressValue(qint64 completed, qint64 total);
// Drops the kept backend (at program end).
void ReleaseTaskbarProgress();

}  // namespace tavomir
