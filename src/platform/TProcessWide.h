// A value that belongs to the whole process rather than to one run (a hook the windows install
// at start, a table of what was loaded into a process-wide service), readable and replaceable
// from any thread.
#pragma once

#include <mutex>
#include <utility>

namespace tavomir {

// Every access holds the value's lock; Get hands out a copy, so that a hook can be called after
// the lock is released.
template <typename T>
class TProcessWide {
public:
    T Get() const {
        const std::lock_guard lock(FMutex);
        return FValue;
    }
    void Set(T value) {
        const std::lock_guard lock(FMutex);
        FValue = std::move(value);
    }
    // Runs the action on the value while holding the lock, for reads and changes that must not
    // interleave with another thread's.
    template <typename TAction>
    auto With(TAction&& action) {
        const std::lock_guard lock(FMutex);
        return std::forward<TAction>(action)(FValue);
    }

private:
    mutable std::mutex FMutex;
    T FValue{};
};

}  // namespace tavomir
