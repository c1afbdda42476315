// Frame definition: the one way a named frame enters the deck, the frames made from the cells
// and walls of a maze, and the new position and size of one frame of FRAMETRANS.
#include "labels/TFunctionEvaluator.h"

#include <cmath>
#include <numbers>

#include "deck/CardCoordinates.h"
#include "deck/ScriptLimits.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "labels/FrameFunctionHelpers.h"
#include "labels/MazeWalls.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/RectTexts.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Brings named frames into the deck and calculates their geometry. Frame lines and maze frames all
// pass through DefineFrame, which checks the form, applies the frame limit and stores position and
// size as texts. The maze methods turn wall rectangles into such a text first, while
// TransformFrames only returns new coordinates and stores nothing. Values travel as
// comma-separated x, y, width and height, so this order must be the same wherever they are joined
// or split.
const QString FrameSyntaxMessage =
    QStringLiteral("Invalid frame definition, syntax: <name> = position x, position y, width, height");

QString JoinScriptFloats(const TFloatRectValues& values) {
    return FormatScriptFloat(values[0]) + u',' + FormatScriptFloat(values[1]) + u',' + FormatScriptFloat(values[2]) +
           u',' + FormatScriptFloat(values[3]);
}

// A change is added to its base in the expression text itself: "2" and "1.5" give "2+1.5".
QString JoinWithSign(const QString& base, const QString& change) {
    // A negative change brings its own sign: "2" and "-1.5" give "2-1.5". The sign must be the
    // first character, so changes are trimmed before they come here.
    return change.startsWith(u'-') ? base + change : base + u'+' + change;
}

}  // namespace

// nameText -> {char} "<" name ">" {char}
// valueText -> x "," y "," width "," height ["," tag]
void TFunctionEvaluator::DefineFrame(const TCardContext& card, const QString& nameText, const QString& valueText,
                                     bool append, const QString& group) {
    const qsizetype open = nameText.indexOf(u'<');
    const qsizetype close = nameText.indexOf(u'>');
    TStringListD values;
    values.SetCommaText(valueText);
    // A missing ">" is caught by close < open too, since its position is then -1.
    if (open < 0 || close < open || (values.Count() != 4 && values.Count() != 5)) {
        ReportLabelFnError(FrameSyntaxMessage);
        return;
    }
    const QString name = nameText.mid(open + 1, close - open - 1);
    // Whatever made them, the deck's frames stay within bounds; the first frame refused says so.
    TCarriedState& carried = card.State.Carried;
    if (carried.Frames.Count() >= ScriptLimits::MaxFrames && carried.Frames.IndexOfName(name) < 0) {
        // The refusal clears the ok flag, which keeps the refusals after it quiet. A flag already
        // cleared by another error has the same effect.
        if (Valid())
            ReportLabelFnRefusal(QStringLiteral("More than %1 frames: <%2> not made").arg(ScriptLimits::MaxFrames).arg(name));
        return;
    }
    // The four values are only trimmed, not evaluated, so expressions stay expressions.
    carried.Frames.Store(name, values[0].trimmed(), values[1].trimmed(), values[2].trimmed(), values[3].trimmed(),
                         append, group);
    // The tag is kept apart from the frame, by name; with four values the tags are not touched
    // here.
    if (values.Count() == 5) carried.FrameTags.SetFrameTag(name, values[4]);
}

void TFunctionEvaluator::DefineFrameLine(const TCardContext& card, const QString& nameText, const QString& valueText) {
    const qsizetype open = nameText.indexOf(u'<');
    const bool replaces = open >= 0 && nameText.trimmed().startsWith(QStringLiteral("</"));
    // A text without "<" also goes this way, and DefineFrame reports its syntax error.
    if (!replaces) {
        DefineFrame(card, nameText, valueText, true, QString());
        return;
    }
    QString name = nameText;
    // Only the "/" after the "<" is removed: " </a>" becomes " <a>", with open at 1 and the
    // removal at 2.
    DefineFrame(card, name.remove(open + 1, 1), valueText, false, QString());
}

void TFunctionEvaluator::DefineMazeCellFrame(const TCardContext& card, const QStringList& wallFrames, int width,
                                             int height, int column, int row, const QString& name, bool append,
                                             const QString& group) {
    if (column < 1 || column > width || row < 1 || row > height) return;
    TFloatRectValues walls[4];
    for (int side = MAZE_TOP; side <= MAZE_LEFT; ++side) {
        // Columns and rows count from 1 in the script but from 0 for the wall number, and sides
        // from 1 but the array from 0. All four walls must exist before anything is defined.
        const int wall = MazeWallNumber(width, column - 1, row - 1, side);
        if (wall >= wallFrames.size()) return;
        walls[side - 1] = ParseFloatRect(wallFrames[wall]);
    }
    const TFloatRectValues& top = walls[0];
    const TFloatRectValues& right = walls[1];
    const TFloatRectValues& bottom = walls[2];
    const TFloatRectValues& left = walls[3];
    // The cell is the space between the walls, without their thickness. A left wall at x 0 with
    // width 1 and a right wall at x 10 give x = 1 and width 10 - 1 = 9; top and bottom work the
    // same way for y and height.
    const double x = left[0] + left[2], y = top[1] + top[3];
    DefineFrame(card, name, JoinScriptFloats({x, y, right[0] - x, bottom[1] - y}), append, group);
}

void TFunctionEvaluator::DefineMazeWallFrame(const TCardContext& card, const QStringList& wallFrames, int width,
                                             int height, int column, int row, int side, const QString& name,
                                             bool append, const QString& group) {
    if (column < 1 || column > width || row < 1 || row > height) return;
    const int wall = MazeWallNumber(width, column - 1, row - 1, side);
    // The side comes from the caller here, not from a loop over the four sides, so a negative wall
    // number is turned away as well.
    if (wall < 0 || wall >= wallFrames.size()) return;
    DefineFrame(card, name, JoinScriptFloats(ParseFloatRect(wallFrames[wall])), append, group);
}

// Every value is an expression over the frame's own texts, evaluated with the deck's counters;
// offsets and changes given in percent are first turned into the deck's unit.
QString TFunctionEvaluator::TransformFrames(const TCardContext& card, const QString& frameValue, const QString& offsetX,
                                            const QString& offsetY, const QString& flag, const QString& changeX,
                                            const QString& changeY, const QString& angle) {
    TStringListD values;
    values.SetCommaText(frameValue);
    // Exactly four values are accepted; a fifth one, the tag of a frame line, is an error here.
    if (values.Count() != 4) {
        ReportLabelFnError(FrameSyntaxMessage);
        return QString();
    }
    const TDeckGeometry& units = card.Deck.Geometry();
    auto inUnit = [&](const QString& text, bool horizontal) {
        const QString trimmed = text.trimmed();
        if (!trimmed.endsWith(u'%')) return trimmed;
        return FloatToPointText(horizontal ? ParseCoordX(units, card.State, trimmed)
                                           : ParseCoordY(units, card.State, trimmed));
    };
    const QString moveX = inUnit(offsetX, true), moveY = inUnit(offsetY, false);
    // The changes are converted before the flag is looked at, so a mirror axis or a rotation
    // centre may be given in percent too.
    const QString growX = inUnit(changeX, true), growY = inUnit(changeY, false);
    const QString baseX = values[0].trimmed(), baseY = values[1].trimmed();
    const QString baseWidth = values[2].trimmed(), baseHeight = values[3].trimmed();
    auto evaluate = [&card](const QString& text) { return EvaluateWithCounters(card.State, text); };
    auto changed = [&](const QString& base, const QString& change) {
        // Only the exact text "0" leaves the base alone; any other change is joined to it and
        // evaluated as one expression.
        return evaluate(change == u"0" ? base : JoinWithSign(base, change));
    };

    // The move comes first, and resizing, mirroring and rotating all start from the moved
    // position.
    double x = changed(baseX, moveX), y = changed(baseY, moveY);
    double width = evaluate(baseWidth), height = evaluate(baseHeight);
    if (flag == u"S" || flag == u"C") {
        width = changed(baseWidth, growX);
        height = changed(baseHeight, growY);
        // Half of the growth is taken off the position so that the centre stays: a width of 10
        // growing by 4 becomes 14 and x goes back by 2.
        if (flag == u"C" && growX != u"0") x -= evaluate(growX) / 2;
        if (flag == u"C" && growY != u"0") y -= evaluate(growY) / 2;
    } else if (flag == u"H" || flag == u"M") {
        // For mirroring, the change is the position of the axis, not a growth. A frame at x 10
        // with width 20 mirrored at 50 lands at 2 * 50 - 10 - 20 = 70.
        x = 2 * evaluate(growX) - x - width;
    }
    // This test stands apart from the chain above because M mirrors both ways and must reach it
    // after H's step.
    if (flag == u"V" || flag == u"M") y = 2 * evaluate(growY) - y - height;
    if (flag == u"R") {
        const double centreX = evaluate(growX), centreY = evaluate(growY);
        const double radians = evaluate(angle.trimmed()) * std::numbers::pi / 180;
        // The rotation moves the frame's centre around the given point and leaves width and height
        // as they are. Both distances are taken before x is overwritten, since y needs the old
        // one. A centre 10 to the right of the point, turned by 90 degrees, ends at dx 0 and dy
        // 10.
        const double dx = x + width / 2 - centreX, dy = y + height / 2 - centreY;
        x = centreX + dx * std::cos(radians) - dy * std::sin(radians) - width / 2;
        y = centreY + dx * std::sin(radians) + dy * std::cos(radians) - height / 2;
    }
    const bool knownFlag = flag == u"S" || flag == u"C" || flag == u"H" || flag == u"V" || flag == u"M" ||
                           flag == u"R" || flag == u"N";
    // Flags are compared exactly, so a lower-case letter counts as unknown: the moved position is
    // returned with size 0 and no message.
    if (!knownFlag) width = height = 0;
    // Rounding removes the tiny remainders of the angle functions, such as a cosine of 90 degrees
    // that is not quite 0.
    return FloatToPointText(RoundToEightPlaces(x)) + u',' + FloatToPointText(RoundToEightPlaces(y)) + u',' +
           FloatToPointText(RoundToEightPlaces(width)) + u',' + FloatToPointText(RoundToEightPlaces(height));
}

}  // namespace tavomir
