// What tells one state of a file on disk from another without reading it: its place on the disk,
// its size and the times of its last changes.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace tavomir {

struct TFileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;  // since the epoch
    std::int64_t ChangedNs = 0;   // of the file's status, which nobody can set back

    bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file the name leads to (through links); none when nothing is there.
std::optional<TFileStamp> ReadFileStamp(const QString& fileName);

// Whether a file of this stamp may yet change without its stamp changing: the file system keeps
// its times in ticks of up to a few milliseconds (two seconds on some), so a write in the same tick
// as the last one leaves size and times as they were. Every write sets the modification time to
// the clock's: one that lay well before the moment the stamp was read changes with any later write.
bool MayChangeUnseen(const TFileStamp& stamp, std::int64_t readAtNs);

// The system's clock now, as the file system counts its times.
std::int64_t FileClockNowNs();

}  // namespace tavomir
