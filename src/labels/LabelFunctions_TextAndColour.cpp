// The label functions on what a card shows: colours and gradients, fonts and icons, measures, and
// the coordinates and tags of frames.
#include "labels/LabelFunctions.h"

#include "deck/MeasureRun.h"
#include "deck/TDeck.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr QStringView OneOrMore = u"1-2147483647";
constexpr QStringView TwoOrMore = u"2-2147483647";

// The arguments as written, before any of them is expanded.
TStringListD WrittenArguments(const QString& argumentText) {
    TStringListD arguments;
    arguments.SetCommaText(argumentText);
    return arguments;
}

// The coordinates of the n-th frame a reference selects. The reference may hold commas of its
// own (a frame name and an anchor), so the arguments are joined again. The result is not quoted:
// its commas must separate the parameters of the line it goes into.
QString FrameCoordinates(TDeck& deck, int n, const TStringListD& reference) {
    return deck.GetFrameCoords(n, reference.GetCommaText().toUpper(), false);
}

// COOFRAME(frame)
QString LabelFnCooFrame(TFunctionEvaluator& evaluator, TDeck& deck, const QString& argumentText) {
    const TStringListD args = evaluator.SplitLabelFnArguments(deck, argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_COOFRAME, args, OneOrMore, argumentText)) return QString();
    return FrameCoordinates(deck, 1, args);
}

// COOFRAMES(number, frame): without a leading number the first frame, and the first argument
// is part of the reference.
QString LabelFnCooFrames(TFunctionEvaluator& evaluator, TDeck& deck, const QString& argumentText) {
    TStringListD args = evaluator.SplitLabelFnArguments(deck, argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_COOFRAMES, args, TwoOrMore, argumentText)) return QString();
    const std::optional<int> number = ParseInteger(args[0].trimmed());
    if (number) args.Delete(0);
    return FrameCoordinates(deck, number.value_or(1), args);
}

// The area codes of COOICON; an "O" anywhere is a flag of its own and is not part of the code.
bool IsIconAreaCode(const QString& type) {
    static const QStringList codes = QStringLiteral(
        "TL TC TR CL CC CR BL BC BR TW CW BW HL HC HR PTL PTC PTR PCL PCC PCR PBL PBC PBR HTL HTR HBL HBR "
        "TTL TTC TTR TCL TCR TBL TBC TBR ET EB EL ER ED EG").split(u' ');
    return type.isEmpty() || codes.contains(QString(type).remove(u'O'));
}

// COOICON(key{, type, width, height, index}): the area of the icons of the key drawn so far on
// the card. A wrong type is reported but the area of the whole box is still given.
QString LabelFnCooIcon(TFunctionEvaluator& evaluator, TDeck& deck, const QString& argumentText) {
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_COOICON, WrittenArguments(argumentText), u"1-5", argumentText))
        return QStringLiteral(",,,");
    const TStringListD args = evaluator.SplitLabelFnArguments(deck, argumentText);
    const auto argument = [&](int index) { return index < args.Count() ? args[index].trimmed() : QString(); };
    QString type = argument(1).toUpper();
    if (!IsIconAreaCode(type)) {
        const bool valid = evaluator.Valid();
        evaluator.ReportLabelFnSyntaxError(LABELFN_COOICON, argumentText);
        evaluator.SetValid(valid);
        type.clear();
    }
    const QString width = args.Count() > 2 ? argument(2) : QStringLiteral("100");
    const QString height = args.Count() > 3 ? argument(3) : width;
    const int index = ParseInteger(argument(4)).value_or(0);
    return deck.IconBoxPoint(args[0], type, index, height, width);
}

// MEASURE(pos x, pos y, direction): how far the colour under the point reaches, in the deck's
// unit. Not quoted, like the coordinates it is used with.
QString LabelFnMeasure(TFunctionEvaluator& evaluator, TDeck& deck, const QString& argumentText) {
    const QString trimmedText = argumentText.trimmed();
    const TStringListD args = evaluator.SplitLabelFnArguments(deck, trimmedText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_MEASURE, args, u"3", trimmedText))
        return TFunctionEvaluator::LabelFnErrorResult(args);
    static const QStringList directions{QStringLiteral("UP"), QStringLiteral("RIGHT"), QStringLiteral("DOWN"),
                                        QStringLiteral("LEFT")};
    const QString directionText = args[2].trimmed().toUpper();
    const int direction = int(directions.indexOf(directionText)) + 1;
    if (direction == 0) {
        evaluator.ReportLabelFnError(QStringLiteral("Invalid MEASURE parameter <") + directionText +
                                     QStringLiteral(">, only UP/RIGHT/DOWN/LEFT are accepted"));
        return TFunctionEvaluator::LabelFnErrorResult(args);
    }
    const int x = deck.UnitToPixelX(false, deck.ParseCoordX(args[0].trimmed()));
    const int y = deck.UnitToPixelY(false, deck.ParseCoordY(args[1].trimmed()));
    const auto measure = TMeasureDirection(direction);
    const int pixels = MeasureRun(deck.TargetBitmap(), x, y, measure);
    const bool vertical = measure == MEASURE_UP || measure == MEASURE_DOWN;
    return FloatToPointText(vertical ? deck.PixelToUnitY(pixels) : deck.PixelToUnitX(pixels));
}

// TAGFRAME(frame{, tag}): tags the frames the mask selects, one tag of the sequence after the
// other, and gives the tags of the frames it selects.
QString LabelFnTagFrame(TFunctionEvaluator& evaluator, TDeck& deck, const QString& argumentText) {
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_TAGFRAME, WrittenArguments(argumentText), u"1-2", argumentText))
        return QString();
    const TStringListD args = evaluator.SplitLabelFnArguments(deck, argumentText);
    if (args.Count() == 2) deck.TagFrames(args[0], args[1]);
    return QuoteIfNeeded(deck.GetFrameTags(args[0]));
}

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    NotYetAvailable<LABELFN_COLRGB>(),
    {LABELFN_COOFRAME, &LabelFnCooFrame},
    {LABELFN_COOFRAMES, &LabelFnCooFrames},
    {LABELFN_COOICON, &LabelFnCooIcon},
    NotYetAvailable<LABELFN_FONTNAME>(),
    NotYetAvailable<LABELFN_GAMEICONS>(),
    NotYetAvailable<LABELFN_GRADIENTSEQ>(),
    {LABELFN_MEASURE, &LabelFnMeasure},
    {LABELFN_TAGFRAME, &LabelFnTagFrame},
};

}  // namespace

std::span<const TLabelFunctionEntry> TextAndColourLabelFunctions() { return Entries; }

}  // namespace tavomir
