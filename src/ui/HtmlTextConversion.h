// Converting a script's FONT and TEXT lines into HTMLFONT, HTMLMARGINS and HTMLTEXT lines.
#pragma once

#include <QStringList>

namespace tavomir {

// The script's lines with every FONT of four or more values turned into an HTMLFONT line named
// "font1", "font2"... followed by a new HTMLMARGINS line of that font, and every TEXT in a frame
// or with a position and size into an HTMLTEXT line with the background of the last FONT (white
// without one), the angle, the flags the font's style asks for, the alpha and the font's name. The
// first TEXT after a FONT also gives that font its horizontal alignment and its margins the
// vertical one. Lines without "=" and other directives stay as they are.
QStringList ConvertTextToHtmlText(const QStringList& lines);

}  // namespace tavomir
