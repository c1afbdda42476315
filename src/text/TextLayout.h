// Laying a text out in a rectangle before it is drawn: the format bits of a text placement, the
// font a work bitmap's font description stands for, lines of nearly equal length, the box a text
// covers, and the lines of a text placed in a box, which drawing and measuring share.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>

#include <vector>

#include "deck/TWorkBitmaps.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// How a text is placed in its box; combined as bits of a format word.
enum TTextFormat : unsigned {
    TEXT_CENTER = 0x1,
    TEXT_RIGHT = 0x2,
    TEXT_VCENTER = 0x4,      // single line only
    TEXT_BOTTOM = 0x8,       // single line only
    TEXT_WORDBREAK = 0x10,   // lines break between words at the box's right edge
    TEXT_SINGLELINE = 0x20,  // line breaks are shown as blanks
    TEXT_NOCLIP = 0x100,     // drawing may leave the box
    TEXT_NOPREFIX = 0x800,   // "&" is an ordinary character (always so here)
};

// The font a work bitmap's font description draws with: its family through the installed fonts
// (a metric-compatible stand-in for a common family this system lacks), its size in points at the
// screen's resolution as pixels, antialiased when smoothing (the card's FONTALIAS switch). A size
// other than 0 replaces the description's.
QFont CanvasQFont(const TCanvasFont& description, bool smoothing, int size = 0);

/* BalanceTextLines: the characters of the text in lines of nearly equal length, as many lines as
   characters per line where the count allows; wide puts the larger factor across. A prime count
   of four or more is laid out for one more character, the middle line one short. Lines are joined
   by CR LF, or by "<br>" for html. */
QString BalanceTextLines(const QString& text, bool wide, bool html);

// The width of a line grown by the parts of its first and last glyph that stick out of their cells.
int TextWidthWithOverhang(const QFont& font, const QString& text, int width);

// One line of a placed text: its characters and the top-left corner of its cell.
struct TPlacedLine {
    QString Text;
    QPointF TopLeft;
};

// The lines of the text placed in the box by the format (CR, LF and CR LF break lines unless the
// format asks for a single line), each as high as the font's text height.
std::vector<TPlacedLine> PlaceTextLines(const QFont& font, const QString& text, const TRectLTRB& box,
                                        unsigned format);

// The rectangle the text covers when it is placed in the box: its lines measured (an empty line
// as one blank; wide text without the overhang and the extra pixel), placed by the horizontal
// code (0 left, 1 centre, 2 right) and the vertical code (0 top, 1 centre, 2 bottom); with word
// break also grown to the wrapped lines, and with widen over their left, right and top too.
TRectLTRB CalcTextBounds(const QFont& font, const QString& text, const TRectLTRB& box, bool widen, unsigned format,
                         int verticalCode, int horizontalCode, bool wide);

}  // namespace tavomir
