// The zip meters of a window that shows the progress of long work: how far a zip job has come.
#pragma once

namespace tavomir {

class IZipMeters {
public:
    virtual ~IZipMeters() = default;
    // The whole archive and the file at hand, each in percent, while the meters are shown.
    virtual void SetZipProgress(int archivePercent, int filePercent) = 0;
};

}  // namespace tavomir
