// The label functions on what a card shows: colours and gradients, fonts and icons, measures, and
// the coordinates and tags of frames.
#include "labels/LabelFunctions.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>

#include "deck/CardCoordinates.h"
#include "deck/CardFrameSelections.h"
#include "deck/CardFrames.h"
#include "deck/MeasureRun.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CanExpandNow.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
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
QString FrameCoordinates(const TCardContext& card, int n, const TStringListD& reference) {
    return GetFrameCoords(card.State, n, reference.GetCommaText().toUpper(), false);
}

// COOFRAME(frame)
QString LabelFnCooFrame(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_COOFRAME, args, OneOrMore, argumentText)) return QString();
    return FrameCoordinates(card, 1, args);
}

// COOFRAMES(number, frame): without a leading number the first frame, and the first argument
// is part of the reference.
QString LabelFnCooFrames(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_COOFRAMES, args, TwoOrMore, argumentText)) return QString();
    const std::optional<int> number = ParseInteger(args[0].trimmed());
    if (number) args.Delete(0);
    return FrameCoordinates(card, number.value_or(1), args);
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
QString LabelFnCooIcon(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_COOICON, WrittenArguments(argumentText), u"1-5", argumentText))
        return QStringLiteral(",,,");
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText);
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
    const auto toUnit = [&card](int pixels, bool vertical) {
        return vertical ? card.Deck.PixelToUnitY(pixels) : card.Deck.PixelToUnitX(pixels);
    };
    return card.State.Icons.IconBoxPoint(args[0], type, index, height, width, toUnit);
}

// MEASURE(pos x, pos y, direction): how far the colour under the point reaches, in the deck's
// unit. Not quoted, like the coordinates it is used with.
QString LabelFnMeasure(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const QString trimmedText = argumentText.trimmed();
    const TStringListD args = evaluator.SplitLabelFnArguments(card, trimmedText);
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
    const TDeckGeometry& units = card.Deck.Geometry();
    const int x = UnitToPixelX(units, card.State, false, ParseCoordX(units, card.State, args[0].trimmed()));
    const int y = UnitToPixelY(units, card.State, false, ParseCoordY(units, card.State, args[1].trimmed()));
    const auto measure = TMeasureDirection(direction);
    const int pixels = MeasureRun(card.State.TargetImage(), x, y, measure);
    const bool vertical = measure == MEASURE_UP || measure == MEASURE_DOWN;
    return FloatToPointText(vertical ? card.Deck.PixelToUnitY(pixels) : card.Deck.PixelToUnitX(pixels));
}

// TAGFRAME(frame{, tag}): tags the frames the mask selects, one tag of the sequence after the
// other, and gives the tags of the frames it selects.
QString LabelFnTagFrame(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_TAGFRAME, WrittenArguments(argumentText), u"1-2", argumentText))
        return QString();
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText);
    // Without tags to give the frames are not selected, so a random mask draws nothing.
    const QStringList tags = args.Count() == 2 ? SplitSequence(args[1]).Items() : QStringList();
    if (!tags.isEmpty()) card.State.Carried.FrameTags.TagFrames(FrameNamesByMask(card.State, args[0]), tags);
    return QuoteIfNeeded(card.State.Carried.FrameTags.GetFrameTags(FrameNamesByMask(card.State, args[0])));
}

// A COLRGB argument as a sequence of values: a single value is one numeric expression
// ("100+50"), so it is expanded in braces; a sequence is expanded as it stands.
TStringListD ColourChannelValues(const TCardContext& card, const QString& argument) {
    QString text = argument;
    if (CanExpandNow(card.State.Carried.Run.Counters, text)) {
        if (!text.contains(u'|')) text = u'{' + text + u'}';
        text = ExpandBracesForCard(card, text, false);
    }
    return SplitSequence(text);
}

// A channel value rounded (halves to even) into 0..255; nothing when it is no number.
std::optional<std::uint8_t> ChannelByte(const QString& text) {
    double value = 0;
    if (!TextToReal(text.trimmed(), value)) return std::nullopt;
    return static_cast<std::uint8_t>(std::clamp(RoundHalfEvenInt(value), 0, 255));
}

// COLRGB(red, green, blue): one colour per item of the longest sequence, the shorter ones
// reused from their start; an item with a value that is no number is empty.
QString LabelFnColRgb(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD written = WrittenArguments(argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_COLRGB, written, u"3", argumentText))
        return TFunctionEvaluator::LabelFnErrorResult(written);
    const std::array<TStringListD, 3> channels{ColourChannelValues(card, written[0]),
                                               ColourChannelValues(card, written[1]),
                                               ColourChannelValues(card, written[2])};
    const int count = std::max({channels[0].Count(), channels[1].Count(), channels[2].Count()});
    TBoundedText result;
    for (int index = 0; index < count; ++index) {
        const auto red = ChannelByte(CyclicItem(channels[0], index));
        const auto green = ChannelByte(CyclicItem(channels[1], index));
        const auto blue = ChannelByte(CyclicItem(channels[2], index));
        const bool numbers = red && green && blue;
        if (!result.AddItem(numbers ? ColorToHex(RgbBytesToColor(*red, *green, *blue)) : QString())) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_COLRGB, argumentText, result, written);
}

// A gradient text: colours of seven characters ("#RRGGBB") one after the other, then a suffix
// such as "@90" that every gradient made from it keeps.
struct TGradientText {
    std::vector<TRgbBytes> Colours;
    QString Suffix;
};

TGradientText ReadGradientText(const QString& text) {
    TGradientText gradient;
    qsizetype position = 0;
    while (position + ColorTextLength <= text.size() && text[position] == u'#') {
        gradient.Colours.push_back(ColorTextChannels(QStringView(text).mid(position, ColorTextLength)));
        position += ColorTextLength;
    }
    while (position < text.size() && text[position] == u'#') ++position;
    gradient.Suffix = text.mid(position);
    return gradient;
}

// The colour at the cut point t from 0 to 1, the colours spread evenly over that span.
QString GradientColourAt(const std::vector<TRgbBytes>& colours, double t) {
    const double span = double(colours.size() - 1);
    std::size_t pair = 0;
    while (pair + 2 < colours.size() && t > (pair + 1) / span) ++pair;
    const double start = pair / span;
    const double fraction = (t - start) / ((pair + 1) / span - start);
    const TRgbBytes rgb = InterpolateRgb(colours[pair], colours[pair + 1], fraction);
    return ColorToHex(RgbBytesToColor(rgb.Red, rgb.Green, rgb.Blue));
}

// Piece k of n, counted from the gradient's end: the colours at the cut points n - k and
// n - k + 1, and the suffix.
QString GradientPiece(const TGradientText& gradient, int pieces, int piece) {
    const auto cutPoint = [pieces](int cut) { return cut == pieces ? 1.0 : double(cut) / pieces; };
    return GradientColourAt(gradient.Colours, cutPoint(pieces - piece)) +
           GradientColourAt(gradient.Colours, cutPoint(pieces - piece + 1)) + gradient.Suffix;
}

// GRADIENTSEQ(gradient, number{, element}): the gradient cut into number smaller ones, listed
// from its end to its start, or only the one at the element's place.
QString LabelFnGradientSeq(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_GRADIENTSEQ, u"2-3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const std::optional<int> pieces = ParseInteger(args[1].trimmed());
    if (!pieces) {
        evaluator.ReportLabelFnSyntaxError(LABELFN_GRADIENTSEQ, argumentText);
        return TFunctionEvaluator::LabelFnErrorResult(args);
    }
    const int element = args.Count() > 2 ? LabelFnIntegerOr(args[2], 0) : 0;
    const TGradientText gradient = ReadGradientText(args[0].trimmed());
    if (*pieces < 2 || gradient.Colours.size() < 2) return QString();
    TBoundedText result;
    if (element != 0) {
        if (element >= 1 && element <= *pieces) result.Append(GradientPiece(gradient, *pieces, element));
    } else {
        for (int piece = 1; piece <= *pieces; ++piece)
            if (!result.AddItem(GradientPiece(gradient, *pieces, piece))) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_GRADIENTSEQ, argumentText, result, args);
}

// FONTNAME(number): the installed font family at the 1-based place of the sorted list.
QString LabelFnFontName(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_FONTNAME, u"1", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const std::optional<int> number = ParseInteger(checked.Arguments[0].trimmed());
    if (!number) {
        evaluator.ReportLabelFnSyntaxError(LABELFN_FONTNAME, argumentText);
        return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    }
    const QStringList families = QFontDatabase::families();
    if (*number < 1 || *number > families.size()) return QString();
    return QuoteIfNeeded(families[*number - 1]);
}

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_COLRGB, &LabelFnColRgb},
    {LABELFN_COOFRAME, &LabelFnCooFrame},
    {LABELFN_COOFRAMES, &LabelFnCooFrames},
    {LABELFN_COOICON, &LabelFnCooIcon},
    {LABELFN_FONTNAME, &LabelFnFontName},
    {LABELFN_GRADIENTSEQ, &LabelFnGradientSeq},
    {LABELFN_MEASURE, &LabelFnMeasure},
    {LABELFN_TAGFRAME, &LabelFnTagFrame},
};

}  // namespace

std::span<const TLabelFunctionEntry> TextAndColourLabelFunctions() { return Entries; }

}  // namespace tavomir
