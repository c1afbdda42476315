// The frame-function table and the conventions every frame function shares.
#include "labels/FrameFunctionConventions.h"

#include <QFileInfo>

#include <climits>

#include "geometry/Geometry.h"
#include "labels/LabelFunctionSkeleton.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// AcceptsArgumentCount tests a count with <=, so the largest int as the maximum leaves only the
// minimum to limit these functions.
constexpr int AnyCount = INT_MAX;

// Rows must stay in the enum's order: FrameFunctionInfo finds a row by its position and does not
// check the Function field, so a swapped pair would give each function the other's name, limits
// and flags. FRAMECLOCK refuses 10 arguments because the tenth is the start of the arc, and
// FrameClock reads start and end only as a pair, from 11 arguments on.
const std::array<TFrameFunctionInfo, FrameFunctionCount> FrameFunctions = {{
    {FRAMEFN_BOX, u"FRAMEBOX", 6, 9, 0, u"LNPCER.-_WB", u"L/N/P/C/E/R/./-/_/W/B", true, false, true},
    {FRAMEFN_HEX, u"FRAMEHEX", 5, 10, 0, u"LNPC2EOI.-_XSAMFT", u"L/N/P/C/2/E/O/I/./-/_/X/S/A/M/F/T", true, false, true},
    {FRAMEFN_LIST, u"FRAMELIST", 1, AnyCount, 0, u"", u"", false, true, false},
    {FRAMEFN_IMAGE, u"FRAMEIMAGE", 3, 5, 0, u"", u"", false, true, false},
    {FRAMEFN_LINE, u"FRAMELINE", 2, 2, 0, u"", u"", false, true, false},
    {FRAMEFN_DISK, u"FRAMEDISK", 2, 3, 0, u"OHCRA", u"O/H/C/R/A", false, true, false},
    {FRAMEFN_RECT, u"FRAMERECT", 2, 2, 0, u"", u"", false, true, false},
    {FRAMEFN_TRI, u"FRAMETRI", 3, 4, 0, u"OI", u"I/O", false, true, false},
    {FRAMEFN_MELD, u"FRAMEMELD", 1, AnyCount, 0, u"", u"", false, true, false},
    {FRAMEFN_PER, u"FRAMEPER", 2, 4, 0, u"1234VNE", u"1/2/3/4/V/N/E", false, true, false},
    {FRAMEFN_MAZE, u"FRAMEMAZE", 3, 7, 0, u"SME", u"S/M/E", false, true, false},
    {FRAMEFN_SUB, u"FRAMESUB", 2, 2, 0, u"", u"", false, true, false},
    {FRAMEFN_CLOCK, u"FRAMECLOCK", 7, 13, 10, u"ILRSP", u"I/L/R/S/P", true, true, true},
    {FRAMEFN_BAR, u"FRAMEBAR", 7, 8, 0, u"", u"", true, true, false},
    {FRAMEFN_BEZIER, u"FRAMEBEZIER", 11, 13, 0, u"", u"", true, true, false},
    // FRAMEMOSAIC reads its H, V and S and ignores any other letter, so its flags go unchecked.
    {FRAMEFN_MOSAIC, u"FRAMEMOSAIC", 5, 8, 0, u"", u"", true, true, false},
    {FRAMEFN_COUNT, u"FRAMECOUNT", 1, AnyCount, 0, u"", u"", false, false, false},
    {FRAMEFN_NET, u"FRAMENET", 2, 5, 0, u"LF1234", u"L/F/1/2/3/4", false, true, false},
    {FRAMEFN_TRANS, u"FRAMETRANS", 3, 8, 4, u"SCHVMRN", u"S/C/H/V/M/R/N", false, true, false},
    {FRAMEFN_PATH, u"FRAMEPATH", 2, 4, 0, u"FLDSET", u"F/L/D/S/E/T", false, true, false},
    {FRAMEFN_PATTERN, u"FRAMEPATTERN", 3, 4, 0, u"LNPCER.-_", u"L/N/P/C/E/R/./-/_", false, false, false},
}};

}  // namespace

const std::array<TFrameFunctionInfo, FrameFunctionCount>& FrameFunctionTable() { return FrameFunctions; }

const TFrameFunctionInfo& FrameFunctionInfo(TFrameFunction function) {
    // The function must be 1 to 21. FRAMEFN_NONE has no row, and its index 0 - 1 would wrap round
    // to the largest std::size_t.
    return FrameFunctions[std::size_t(function) - 1];
}

QString FrameFunctionName(TFrameFunction function) { return QString::fromUtf16(FrameFunctionInfo(function).Name); }

QString FrameFunctionSyntax(TFrameFunction function) {
    return FunctionSyntaxText(QString::fromUtf16(FrameFunctionInfo(function).Name));
}

QString JoinedFrameFnArguments(const TStringListD& arguments) {
    // The line feeds put between the arguments go out together with those inside them, so one pass
    // removes both: "a" and "b" become "ab".
    return RemoveLineBreaks(arguments.Items().join(u'\n'));
}

QString ExpandBracedArgument(const TCardContext& card, const QString& argument) {
    // Text that only contains braces somewhere is returned as it stands; ExpandArgument is the
    // variant that expands it too.
    if (!IsInBraces(argument)) return argument;
    return ExpandBracesForCard(card, argument, false);
}

int FrameFnInteger(const QString& text, int defaultValue) {
    bool isInteger = false;
    // The whole text has to be an integer that fits an int: "3.5", "12a", an empty text and an
    // overflowing number all give the default.
    const int value = text.toInt(&isInteger);
    return isInteger ? value : defaultValue;
}

double FrameFnReal(const QString& text, double defaultValue) {
    double value = 0;
    return TextToReal(text, value) ? value : defaultValue;
}

QString FrameFnFrameArgument(const QString& argument) { return StripAngleBrackets(argument); }

TFrameNaming ReadFrameNaming(const QString& flags, QStringView namingLetters) {
    TFrameNaming naming;
    // The order of namingLetters decides, not the order in the flags: with BoxNamingLetters the
    // flags "NL" give L. The match is case-sensitive, so the flags have to be upper-cased
    // beforehand.
    for (const QChar letter : namingLetters) {
        if (!flags.contains(letter)) continue;
        naming.Letter = letter;
        break;
    }
    // The separator is looked for independently of the letter, again in a fixed order: "_-" gives
    // "-". Without one it stays empty, which FrameNameSuffix takes as the sign to pad.
    for (const QChar separator : {u'.', u'-', u'_'}) {
        if (!flags.contains(separator)) continue;
        naming.Separator = separator;
        break;
    }
    return naming;
}

// A minus sign counts as a digit here, so 100 gives 3 and -5 gives 2; zero gives 1.
int DigitCount(int value) { return int(QString::number(value).size()); }

QString FrameNameSuffix(const TFrameNaming& naming, int number, int column, int row, const TFrameSuffixPadding& padding) {
    // Padding only lengthens: 7 at three digits is "007", while 1234 at three digits stays "1234".
    auto padded = [](int value, int digits) { return QString::number(value).rightJustified(digits, u'0'); };
    switch (naming.Letter.unicode()) {
        case u'L': return SpreadsheetColumnName(number);
        case u'N': return QString::number(number);
        case u'P': return padded(number, padding.NumberDigits);
        case u'C':
        case u'2':
            // A separator keeps the two numbers apart, so they go unpadded: column 3, row 12 and
            // "-" give "3-12".
            if (!naming.Separator.isEmpty()) return QString::number(column) + naming.Separator + QString::number(row);
            // Only the fixed widths tell column from row here. At one digit each, column 1 row 12
            // and column 11 row 2 would both be "112"; at two digits they are "0112" and "1102".
            return padded(column, padding.ColumnDigits) + padded(row, padding.RowDigits);
        case u'E': return SpreadsheetColumnName(column) + QString::number(row);
        // With 5 expected rows, row 1 is numbered 5 and row 5 is numbered 1. The caller must set
        // ExpectedRows, since its default of 0 would number row 1 as 0.
        case u'R': return SpreadsheetColumnName(column) + QString::number(padding.ExpectedRows - row + 1);
        default: return QString();
    }
}

// The text is split once, but its items keep their braces until Percent expands them for the frame
// at hand.
TZoomSequence::TZoomSequence(const QString& text) : FItems(SplitSequence(text).Items()) {}

double TZoomSequence::Percent(const TCardContext& card, int frameNumber) const {
    // An empty list leaves the frame at full size and must be caught before the modulo below
    // divides by the count.
    if (FItems.isEmpty()) return 100;
    const qsizetype count = FItems.size();
    // The remainder of a negative number is negative in C++, so the count is added and the modulo
    // taken again. With 3 items, frame 4 takes item 0 and frame 0 takes item 2.
    const QString item = FItems[((frameNumber - 1) % count + count) % count];
    return FrameFnReal(ExpandBracesForCard(card, item, false).trimmed(), 100);
}

QRectF ZoomFrameRect(const QRectF& rectangle, double percentX, double percentY) {
    return ScaleFloatRect(rectangle, percentX, percentY);
}

// The name is upper-cased here and for the mosaic label, but the pattern count label keeps its
// case: "Deck" gives "[DECK_ANG]" and "[Deck_COUNT]".
QString AngleLabelName(const QString& frameName) { return u'[' + frameName.toUpper() + QStringLiteral("_ANG]"); }

QString PatternCountLabelName(const QString& frameName) { return u'[' + frameName + QStringLiteral("_COUNT]"); }

QString MosaicPagesLabelName(const QString& frameName) { return u'[' + frameName.toUpper() + QStringLiteral("PAGES]"); }

QString MeldAverageFrameName(const QString& frameName) { return u'<' + frameName + QStringLiteral("_AVG>"); }

// The suffix follows the name directly, without the underscore the FRAMEMELD name has: "maze" with
// "START" is "<mazeSTART>".
QString MazeFrameName(const QString& frameName, const QString& suffix) { return u'<' + frameName + suffix + u'>'; }

QString BadFrameFlagsMessage(TFrameFunction function, const QString& flags) {
    // For FRAMEDISK and the flags "x" this reads "Invalid FRAMEDISK flags <X>, only O/H/C/R/A are
    // accepted".
    return QStringLiteral("Invalid ") + FrameFunctionName(function) + QStringLiteral(" flags <") + flags.toUpper() +
           QStringLiteral(">, only ") + QString::fromUtf16(FrameFunctionInfo(function).FlagLettersText) +
           QStringLiteral(" are accepted");
}

QString FramesNotInOneGroupMessage(TFrameFunction function) {
    return FrameFunctionName(function) + QStringLiteral(" function must use frames from the same group");
}

QString HexSizeMessage() { return QStringLiteral("The hex size must be greater than zero"); }

QString BadFrameCountMessage(TFrameFunction function, const QString& argument) {
    return QStringLiteral("Invalid ") + FrameFunctionName(function) + QStringLiteral(" number parameter: ") + argument;
}

QString MissingImageFileMessage(const QString& fileName) {
    return QStringLiteral("Missing image file <") + QFileInfo(fileName).fileName() + u'>';
}

}  // namespace tavomir
