// Files made from others once a build and shared by its cards.
#include "deck/TConvertedFiles.h"

namespace tavomir {

TResult<QString> TConvertedFiles::FindOrMake(const QString& key, const std::function<TResult<QString>()>& make) {
    std::unique_lock lock(FLock);
    for (;;) {
        const auto found = FEntries.find(key);
        if (found == FEntries.end()) break;
        const std::shared_ptr<TEntry> entry = found->second;
        if (entry->Made) return *entry->Made;
        FMade.wait(lock);
    }
    const auto entry = std::make_shared<TEntry>();
    FEntries[key] = entry;
    lock.unlock();
    TResult<QString> made = TResult<QString>::Cancelled();
    try {
        made = make();
    } catch (...) {
        lock.lock();
        FEntries.erase(key);
        FMade.notify_all();
        throw;
    }
    lock.lock();
    if (made.IsCancelled()) FEntries.erase(key);
    else entry->Made = made;
    FMade.notify_all();
    return made;
}

void TConvertedFiles::Clear() {
    const std::lock_guard lock(FLock);
    // An entry still being made belongs to a build that has not ended: only the finished ones go.
    std::erase_if(FEntries, [](const auto& entry) { return entry.second->Made.has_value(); });
}

}  // namespace tavomir
