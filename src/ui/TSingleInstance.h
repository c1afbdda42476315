// The rule "just_one": one copy of the program at a time, kept by a lock file that lives as
// long as the process holding it (a crashed holder's lock is taken over).
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace tavomir {

class TSingleInstance {
public:
    // The lock file of the user's copies of the program.
    static QString DefaultLockFileName();

    explicit TSingleInstance(const QString& lockFileName = DefaultLockFileName());
    // True when this process holds the lock now; false when another copy holds it.
    bool TryAcquire();

private:
    std::unique_ptr<QLockFile> FLock;
};

}  // namespace tavomir
