// The zip layer's progress handed to the zip meters of the window that shows the progress.
#include "deck/host/ZipProgressReport.h"

#include <QtMath>

#include "deck/host/IZipMeters.h"
#include "deck/host/WindowRoles.h"

namespace tavomir {

TZipProgressReport ZipProgressReport(IBuildProgress* progress) {
    auto* meters = dynamic_cast<IZipMeters*>(progress);
    if (meters == nullptr) return {};
    return [meters](double archive, double entry) { meters->SetZipProgress(qRound(archive * 100), qRound(entry * 100)); };
}

}  // namespace tavomir
