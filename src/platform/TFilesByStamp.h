// What was made of a few files lately, each kept while the file stays as it was on disk.
#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/FileStamp.h"

namespace tavomir {

// The values made of the files used last, the latest first, each with the stamp its file had: a
// value is found only while its file keeps that stamp, and the oldest goes once there are more
// files than the limit. Shared by threads: it locks itself.
template <typename TValue>
class TFilesByStamp {
public:
    explicit TFilesByStamp(std::size_t maxFiles) : FMaxFiles(maxFiles) {}

    // The value kept for the file at that stamp, now the latest used; null when there is none.
    std::shared_ptr<TValue> Find(const QString& fileName, const TFileStamp& stamp) {
        const std::lock_guard lock(FLock);
        return FindLocked(fileName, stamp);
    }

    // Keeps the value for the file at that stamp, in place of one kept for it before.
    void Keep(const QString& fileName, const TFileStamp& stamp, std::shared_ptr<TValue> value) {
        const std::lock_guard lock(FLock);
        KeepLocked(fileName, stamp, std::move(value));
    }

    // The value kept for the file at that stamp, or the one make gives, kept from now on: threads
    // asking for one file at once get the same value.
    template <typename TMake>
    std::shared_ptr<TValue> FindOrMake(const QString& fileName, const TFileStamp& stamp, TMake make) {
        const std::lock_guard lock(FLock);
        if (std::shared_ptr<TValue> kept = FindLocked(fileName, stamp)) return kept;
        std::shared_ptr<TValue> made = make();
        KeepLocked(fileName, stamp, made);
        return made;
    }

    void Clear() {
        const std::lock_guard lock(FLock);
        FEntries.clear();
    }

private:
    struct TEntry {
        QString FileName;
        TFileStamp Stamp;
        std::shared_ptr<TValue> Value;
    };

    std::shared_ptr<TValue> FindLocked(const QString& fileName, const TFileStamp& stamp) {
        const auto found = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& entry) {
            return entry.FileName == fileName && entry.Stamp == stamp;
        });
        if (found == FEntries.end()) return nullptr;
        std::rotate(FEntries.begin(), found, found + 1);
        return FEntries.front().Value;
    }

    void KeepLocked(const QString& fileName, const TFileStamp& stamp, std::shared_ptr<TValue> value) {
        std::erase_if(FEntries, [&fileName](const TEntry& entry) { return entry.FileName == fileName; });
        if (FEntries.size() >= FMaxFiles) FEntries.pop_back();
        FEntries.insert(FEntries.begin(), TEntry{fileName, stamp, std::move(value)});
    }

    const std::size_t FMaxFiles;
    std::mutex FLock;
    std::vector<TEntry> FEntries;  // the latest used first
};

}  // namespace tavomir
