// The 21 frame functions in the order they are looked for, and the conventions they share:
// accepted argument counts, flag letters, the names and suffixes of the frames they define,
// zoom sequences, the extra labels and frames some of them make, and their messages.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringView>

#include <array>

#include "vocabulary/TStringListD.h"

namespace tavomir {

struct TCardContext;

// The frame functions by their place in the evaluation order.
enum TFrameFunction {
    FRAMEFN_NONE = 0,
    FRAMEFN_BOX, FRAMEFN_HEX, FRAMEFN_LIST, FRAMEFN_IMAGE, FRAMEFN_LINE, FRAMEFN_DISK, FRAMEFN_RECT,
    FRAMEFN_TRI, FRAMEFN_MELD, FRAMEFN_PER, FRAMEFN_MAZE, FRAMEFN_SUB, FRAMEFN_CLOCK, FRAMEFN_BAR,
    FRAMEFN_BEZIER, FRAMEFN_MOSAIC, FRAMEFN_COUNT, FRAMEFN_NET, FRAMEFN_TRANS, FRAMEFN_PATH, FRAMEFN_PATTERN,
};
inline constexpr int FrameFunctionCount = FRAMEFN_PATTERN;

struct TFrameFunctionInfo {
    TFrameFunction Function;
    const char16_t* Name;  // "FRAMEBOX"
    int MinArguments;
    int MaxArguments;
    int RefusedArguments;       // a count inside the range that is not accepted; 0 for none
    const char16_t* FlagLetters;  // the letters its flag argument may hold; empty when it has none
    const char16_t* FlagLettersText;  // as the message lists them
    bool UpperCaseName;         // the frames are named after the upper-cased label name
    bool ReplaceRule;           // a "/" in the label name replaces the frames instead of adding
    bool AreaReference;         // a call beginning "<" with a ">" in the value is left alone

    bool AcceptsArgumentCount(int count) const {
        return count >= MinArguments && count <= MaxArguments && count != RefusedArguments;
    }
    QString SearchedText() const { return QString::fromUtf16(Name) + u'('; }
};

// In evaluation order: entry n - 1 is function n.
const std::array<TFrameFunctionInfo, FrameFunctionCount>& FrameFunctionTable();
const TFrameFunctionInfo& FrameFunctionInfo(TFrameFunction function);
QString FrameFunctionName(TFrameFunction function);
// The syntax text of the messages: "FRAMEBOX(pos x, pos y, ...)".
QString FrameFunctionSyntax(TFrameFunction function);

// What a call is replaced by after an error and by most functions: the arguments as the function
// holds them, run together without separators or line breaks.
QString JoinedFrameFnArguments(const TStringListD& arguments);
// An argument wholly in braces, expanded with the deck's counters and labels; others unchanged.
QString ExpandBracedArgument(const TCardContext& card, const QString& argument);
// Strict readings of numbers; "." is the decimal point.
int FrameFnInteger(const QString& text, int defaultValue);
double FrameFnReal(const QString& text, double defaultValue);
// A frame argument may be written with or without its angle brackets.
QString FrameFnFrameArgument(const QString& argument);

// The suffix that names the frames of a grid: the first naming letter found in the flags and
// the first separator.
struct TFrameNaming {
    QChar Letter;  // null: every frame takes the frame name itself
    QString Separator;

    bool GivesOwnNames() const { return !Letter.isNull(); }
};
// The naming letters a function knows, in the order they are looked for.
inline constexpr QStringView BoxNamingLetters = u"LNPCER";
inline constexpr QStringView HexNamingLetters = u"LNPC2E";
TFrameNaming ReadFrameNaming(const QString& flags, QStringView namingLetters);

struct TFrameSuffixPadding {
    int NumberDigits = 1;  // P: the digits of the largest running number
    int ColumnDigits = 1;  // C and 2 without a separator
    int RowDigits = 1;
    int ExpectedRows = 0;  // R counts rows from the bottom of this many
};
// The suffix of the frame with running number, column and row (all from 1). "2" is written
// like "C"; the builder passes the doubled line number in place of its coordinate.
QString FrameNameSuffix(const TFrameNaming& naming, int number, int column, int row, const TFrameSuffixPadding& padding);
int DigitCount(int value);

// A "|" sequence of percentages, one per frame in turn: frame k takes item (k - 1) modulo the
// count, expanded and read as a number (100 when it is none).
class TZoomSequence {
public:
    explicit TZoomSequence(const QString& text);
    double Percent(const TCardContext& card, int frameNumber) const;

private:
    QStringList FItems;
};
// The rectangle scaled about its centre by the two percentages.
QRectF ZoomFrameRect(const QRectF& rectangle, double percentX, double percentY);

// The labels and frames some functions make beside the frames named after the label.
QString AngleLabelName(const QString& frameName);    // FRAMECLOCK, FRAMEBEZIER with a schema
QString PatternCountLabelName(const QString& frameName);  // FRAMEPATTERN
QString MosaicPagesLabelName(const QString& frameName);   // FRAMEMOSAIC
QString MeldAverageFrameName(const QString& frameName);   // FRAMEMELD
// FRAMEMAZE: suffix "START", "STARTEDGE", "END", "ENDEDGE", "SOLUTION" or "MAP".
QString MazeFrameName(const QString& frameName, const QString& suffix);

// The messages of the frame functions.
QString BadFrameFlagsMessage(TFrameFunction function, const QString& flags);
QString FramesNotInOneGroupMessage(TFrameFunction function);
QString HexSizeMessage();
QString BadFrameCountMessage(TFrameFunction function, const QString& argument);
QString MissingImageFileMessage(const QString& fileName);  // names the file without its folder

}  // namespace tavomir
