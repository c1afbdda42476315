// How often an SVG document's filter effects are painted: librsvg paints every element that has a
// filter on a surface of the whole picture, so a document of many filtered elements costs their
// number times the picture's pixels (99,996 blurred rectangles ran for minutes).
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace tavomir {

// Filtered pixels one SVG picture may paint: the filter effects times the picture's pixels. A
// hundred blurred elements on an A4 page at 300 DPI take 870 million, a few seconds.
constexpr qint64 MaxSvgFilterPixels = 1'000'000'000;

// The filter effects the document paints, counted from above: every element with a filter
// (attribute or inline style), each once more for every <use> that shows it or a group holding it.
// A style sheet that names a filter may give one to every element, which then counts for each; a
// document the reader cannot follow counts each of its elements when it names a filter at all.
qint64 CountSvgFilterUses(const QByteArray& svgText);

}  // namespace tavomir
