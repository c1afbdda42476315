// Small routines shared across the program: padding, parentheses and replacing outside quotes, random colour
// digits, time stamps, near-square factors, frame texts as extents and pixel rectangles, and the
// colour coverage of a bitmap area.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

// Texts.
int LastPos(QStringView sub, QStringView text);
QString PadLeft(const QString& text, int width, QChar character);
QString PadRight(const QString& text, int width, QChar character);
// The 1-based position of the ")" that closes the first "(" outside quotes; 0 when it never
// comes or a ")" comes first.
int FindClosingParenthesis(QStringView text);
QString ReplaceCharOutsideQuotes(QString text, QChar oldCharacter, QChar newCharacter);
QChar RandomHexDigit(TProgramRandom& random);
// Local date and time as yyyyMMddHHmmss and three digits of milliseconds.
QString TimeStampText();

// Numbers and geometry.
inline QPoint SetPointXY(int x, int y) { return QPoint(x, y); }

struct TFactorPair {
    int Larger = 1;
    int Smaller = 1;
    bool operator==(const TFactorPair&) const = default;
};
TFactorPair FactorNearSquare(int count);
int PercentToByte(double percent, bool clampNegative, bool capAbove100);
bool IsNearVerticalAngle(double degrees);
// The largest x + width and y + height over the texts that are four numbers "x,y,w,h".
QPointF FramesExtent(const QStringList& frameTexts);
// A frame text "x,y,w,h" in source units scaled to a pixel rectangle of the target; the rectangle's
// right edge is left() + width() and its bottom edge top() + height(). Anything else gives (0,0,0,0).
QRect FrameToPixelRect(QSize target, QSizeF source, const QString& frameText);
// Fraction of the rectangle's pixels inside the bitmap whose colour lies within the tolerance of the
// colour, as a rounded L*a*b* distance; 0 when no pixel of the rectangle lies in the bitmap.
double ColorMatchRatio(const QImage& bitmap, const QRect& area, TColor color, int tolerance);
void ClearHtmlTags(THtmlTags& tags);

}  // namespace tavomir
