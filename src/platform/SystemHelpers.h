// File-name and folder helpers, the desktop's work area, and the resampler settings that the
// virtual table and the visual editor use for their layers.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

namespace tavomir {

QString RemoveFileExt(const QString& fileName);
// Full paths of the plain, visible files of the folder whose names end in the extension (letter
// case ignored), sorted by name; subfolders are not searched.
QStringList ListFilesByExt(const QString& folder, const QString& extension);
// The primary screen without the task bar, in screen pixels; empty without a screen.
QRect GetWorkArea();

// Stretch filters of layer drawing, by their numbers.
enum TStretchFilter {
    STRETCH_NEAREST = 0,
    STRETCH_DRAFT = 1,
    STRETCH_LINEAR = 2,
    STRETCH_COSINE = 3,
    STRETCH_SPLINE = 4,
    STRETCH_LANCZOS = 5,
    STRETCH_MITCHELL = 6,
};

// The resampling a layer uses when it is drawn scaled.
struct TResampler {
    TStretchFilter Filter = STRETCH_LINEAR;
};

// The virtual table's layers.
std::unique_ptr<TResampler> NewLinearResampler();
// The visual editor's layers.
std::unique_ptr<TResampler> CreateLinearResampler();
TStretchFilter TableStretchFilter();
TStretchFilter VisualStretchFilter();

}  // namespace tavomir
