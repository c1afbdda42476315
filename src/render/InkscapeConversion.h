// SVG pictures turned into PNG files by the Inkscape program the settings name, for the picture
// directives that draw SVG files as bitmaps.
#pragma once

#include <QString>

#include "platform/TResult.h"

namespace tavomir {

class TDeck;
struct TCardResult;
struct TCardState;
struct TRunSettings;

// What is logged when an SVG file is to be drawn and the settings name no Inkscape program.
inline const QString InkscapeNotSetMessage = QStringLiteral("Inkscape exe path not set in Config");

// Whether the settings name an Inkscape program that exists.
bool InkscapeConfigured(const TRunSettings& settings);

// The PNG of the SVG file at 300 DPI, cut to the drawing, in the run's private temporary folder
// under a name made from a hash of the SVG's full path. Inkscape runs once a build for a file as
// it is (the deck's converted files): the cards and card workers that draw it later, or at the same
// time, read that PNG, which the card that made it hands to the build to delete when it ends. It
// runs for at most a minute and stops when the build is stopped. The failure names why no PNG
// appeared.
TResult<QString> ConvertSvgWithInkscape(const TDeck& deck, const TCardState& state, TCardResult& result,
                                        const QString& svgFile);

}  // namespace tavomir
