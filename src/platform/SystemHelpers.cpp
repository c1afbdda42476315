// File-name and folder helpers, the work area and the layer resamplers.
#include "platform/SystemHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace tavomir {

QString RemoveFileExt(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Both kinds of separator count, so a dot in a folder name is not taken for an extension:
    // "a.b/c" stays whole, "a.b/c.txt" becomes "a.b/c". Without a separator this is -1 and any dot
    // passes.
    const qsizetype separator = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    if (dot < 0 || dot < separator) return fileName;
    return fileName.left(dot);
}

QStringList ListFilesByExt(const QString& folder, const QString& extension) {
    const QDir directory(folder);
    const QStringList names =
        directory.entryList({u'*' + extension}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // An empty folder adds no slash, since "/name" would point to the root instead of the current
    // folder.
    const QString prefix = folder.endsWith(u'/') || folder.isEmpty() ? folder : folder + u'/';
    QStringList paths;
    for (const QString& name : names) paths.append(prefix + name);
    return paths;
}

QRect GetWorkArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// Both makers hand the caller a new object with the default filter, STRETCH_LINEAR, the same one
// the two filter functions below return.
std::unique_ptr<TResampler> NewLinearResampler() { return std::make_unique<TResampler>(); }
std::unique_ptr<TResampler> CreateLinearResampler() { return std::make_unique<TResampler>(); }
TStretchFilter TableStretchFilter() { return STRETCH_LINEAR; }
TStretchFilter VisualStretchFilter() { return STRETCH_LINEAR; }

}  // namespace tavomir
