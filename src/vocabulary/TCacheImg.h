// One entry of a deck's image cache: a loaded picture with the file name and date it came from.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace tavomir {

// Holds exactly one picture: an opaque (24-bit) one or one with an alpha channel.
class TCacheImg {
public:
    explicit TCacheImg(bool opaque);

    // Drops the picture and forgets the file.
    void Clear();
    // Bytes the cache counts for the entry: width times height times 3, whichever picture it holds.
    qint64 MemorySize() const;

    QString FileName;
    double Date = 0.0;                // the file's modification date and time when read, in days
    std::optional<QImage> Bitmap24;   // QImage::Format_RGB32
    std::optional<QImage> Bitmap32;   // QImage::Format_ARGB32
};

}  // namespace tavomir
