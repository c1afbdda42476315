// Rectangles and coordinates written as texts: four-number comma texts, the size marker of a
// frame whose size is not known yet, sort keys of frames, frame position codes, and the
// rectangle lists of drawn areas.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

// Four numbers: x, y, w, h or left, top, right, bottom, as the caller reads them.
using TIntRectValues = std::array<int, 4>;
using TFloatRectValues = std::array<double, 4>;

// The stand-in for a width or height not known yet.
inline const QString SizeMarker = QStringLiteral(" 000 ");

// A comma text as the platform writes it: items holding a blank, a control character, a comma or
// a double quote are quoted (inner quotes doubled), items joined by ",".
QString WriteCommaText(const QStringList& items);
// A delimited text as the platform reads it: items end at the delimiter or a blank, double quotes
// group; a delimiter standing last adds an empty item, and a NUL ends the text.
QStringList SplitPlainDelimited(const QString& text, QChar delimiter);

// The first four items as integers (an item that is no integer gives 0); all 0 with fewer items.
TIntRectValues ParseIntRect(const QString& commaText);
QString IntRectText(int a, int b, int c, int d);
// Exactly four items read with "." as decimal point (a non-number gives 0); else all 0.
TFloatRectValues ParseFloatRect(const QString& commaText);
// "(a)(b)(c)(d)"
QString RectParenText(int a, int b, int c, int d);
// A frame's coordinates with the width and height replaced by the size marker.
QString MarkSizeUnknown(const QString& commaText);
bool HasTwoSizeMarks(const QString& text);

// Sixteen digits of the rectangle's centre in thousandths (rows first: y then x), then the text.
QString FrameSortKey(const QString& rectText, bool rowsFirst);
QString StripFrameSortKey(const QString& keyedText);

// The 46 frame position codes in table order, joined by ",".
QString AnchorCodeList();
// After every "O" is removed: empty, or a position code other than "TS", "BS", "SL" and "SR".
bool IsAnchorKeyword(const QString& text);

// Appends the rectangle as a TRectData.
void AddRectData(std::vector<TRectData>& list, const TRectLTRB& rectangle);
// Widens the rectangle over every entry, then empties the list.
void UnionOfRectList(std::vector<TRectData>& list, TRectLTRB& rectangle);

}  // namespace tavomir
