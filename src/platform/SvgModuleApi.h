// The functions of the SVG module ("tavomir-svg.so"), which paints SVG documents through librsvg
// and cairo; TSvgDocument loads it when the first SVG is read.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "platform/OptionalModule.h"

namespace tavomir {

constexpr int SvgModuleVersion = 1;

struct TSvgModuleApi {
    static constexpr const char* FileName = "tavomir-svg.so";
    static constexpr const char* Entry = "TavomirSvgModule";

    int Version = SvgModuleVersion;  // first, where the loader looks for it
    // The parsed document, or nullptr with the parser's reason in error; relative addresses are
    // looked for beside baseFile.
    void* (*Parse)(const QByteArray& svgText, const QString& baseFile, QString& error) = nullptr;
    // The width and height the document gives itself in pixels, else its view box's.
    QSizeF (*Size)(const void* document) = nullptr;
    // Stretched to the size, turned by the angle (degrees, clockwise) about the centre, alpha times
    // the opacity; ARGB32, null when it could not be painted.
    QImage (*Paint)(const void* document, QSize size, double angle, double opacity) = nullptr;
    void (*Release)(void* document) = nullptr;
};

// Loaded by the first SVG of the run.
using TSvgModule = TOptionalModule<TSvgModuleApi>;

}  // namespace tavomir
