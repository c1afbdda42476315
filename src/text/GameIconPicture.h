// One glyph of the game-icon font as a square PNG with alpha at 300 DPI: the glyph laid out by
// the HTML engine on white, and each pixel's alpha read from how near it is to the glyph's colour
// rather than to the white.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// The page that shows the character reference, in the colour and family, centred in a square of
// the size in pixels at 300 DPI.
QString GameIconPage(const QString& reference, const QString& family, int sizeInPixels, const QString& colorText);

// 0 for white (and for anything when the colour is white itself), 255 for the colour, and in
// between by the squared distances of the pixel from the two.
int GameIconAlpha(QRgb pixel, QRgb iconColor);

// The picture painted on white with its alpha from GameIconAlpha; ARGB32.
QImage GameIconWithAlpha(const QImage& paintedOnWhite, QRgb iconColor);

// The page painted into a white square of the size.
QImage PaintGameIconPage(const QString& page, int sizeInPixels);

// Writes the glyph as a PNG of 300 DPI with alpha, replacing the file only once it is whole.
TFileResult RenderGameIconPng(const QString& fileName, const QString& reference, const QString& family,
                              int sizeInPixels, const QString& colorText);

}  // namespace tavomir
