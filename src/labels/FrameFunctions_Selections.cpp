// The frame functions that pick frames among those defined: a list, those on a line, in a disk, a
// rectangle or a triangle, those of one group that are not in another, and how many there are.
#include "labels/FrameFunctions.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

#include "deck/CardFrameSelections.h"
#include "deck/CardFrames.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "geometry/FrameOrders.h"
#include "labels/FrameFunctionHelpers.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

// A FRAMELIST item: prefixes, a frame expression, and "&n" for every n-th frame.
struct TFrameListItem {
    QString Expression;
    int Step = 1;
    bool Reversed = false;   // "-"
    bool Numbered = false;   // "+"
    bool Snake = false;      // "$"
    bool RightToLeft = false;  // "£"
    bool ByColumn = false;   // "%"
};

// item -> {"-" | "+" | "$" | "£" | "%"} expression ["&" n]
TFrameListItem ReadFrameListItem(const QString& text) {
    TFrameListItem item;
    QString rest = text;
    const qsizetype ampersand = rest.indexOf(u'&');
    if (ampersand >= 0) {
        // A step of 0 or less would never move on.
        item.Step = qMax(1, FrameFnInteger(rest.mid(ampersand + 1).trimmed(), 1));
        rest.truncate(ampersand);
    }
    qsizetype prefixEnd = 0;
    for (; prefixEnd < rest.size(); ++prefixEnd) {
        switch (rest[prefixEnd].unicode()) {
            case u'-': item.Reversed = true; continue;
            case u'+': item.Numbered = true; continue;
            case u'$': item.Snake = true; continue;
            case u'\u00A3': item.RightToLeft = true; continue;
            case u'%': item.ByColumn = true; continue;
            default: break;
        }
        break;
    }
    item.Expression = FrameFnFrameArgument(rest.mid(prefixEnd));
    return item;
}

void OrderFrameListItem(const TFrameListItem& item, QStringList& frames) {
    if (item.ByColumn) {
        if (item.Snake) OrderFramesSnakeByColumn(frames);
        else if (item.RightToLeft) OrderFramesReversedByColumn(frames);
        else OrderFramesByColumn(frames);
        return;
    }
    if (item.Snake) OrderFramesSnake(frames);
    if (item.RightToLeft) OrderFramesReversed(frames);
}

// FRAMELIST(item, item, ...): the frames of every item in turn, each item ordered and thinned
// on its own; "a1..a3" stands for a1, a2 and a3.
TFrameFnResult FrameList(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    QStringList& items = call.Arguments.Items();
    for (int index = int(items.size()) - 1; index >= 0; --index)
        if (items[index].contains(QStringLiteral(".."))) ExpandNumberedNames(items, index);
    QStringList defined;
    for (const QString& text : items) {
        if (text.isEmpty()) continue;
        const TFrameListItem item = ReadFrameListItem(text);
        QStringList frames = ExpandFrameList(card.State, item.Expression);
        OrderFrameListItem(item, frames);
        std::vector<qsizetype> chosen;
        const qsizetype count = frames.size();
        if (item.Reversed)
            for (qsizetype position = count - item.Step; position >= 0; position -= item.Step) chosen.push_back(position);
        else
            for (qsizetype position = item.Step - 1; position < count; position += item.Step) chosen.push_back(position);
        int counter = 1;
        for (const qsizetype position : chosen) {
            const QString name = call.FrameName + (item.Numbered ? QString::number(counter) : QString());
            evaluator.DefineFrame(card, u'<' + name + u'>', frames[position], true, call.FrameName);
            defined.append(frames[position]);
            ++counter;
        }
    }
    return {defined.join(u'|')};
}

using TTwoFrameSelection = QStringList (*)(TCardState&, const QString&, const QString&);

// The frames a selection finds between two frames of one group.
TFrameFnResult SelectBetweenTwoFrames(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call,
                                      TTwoFrameSelection selection) {
    const auto frames = ReadGroupSelection(evaluator, card, call, 2);
    if (!frames) return TFunctionEvaluator::FrameFnErrorResult(call);
    DefineFramesUnderName(evaluator, card, call, selection(card.State, frames->Names[0], frames->Names[1]));
    return JoinedArgumentsResult(call);
}

// FRAMELINE(start, end): the frames of the group on the way from one frame to the other.
TFrameFnResult FrameLine(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    return SelectBetweenTwoFrames(evaluator, card, call, &FramesOnLine);
}

// FRAMERECT(top left, bottom right)
TFrameFnResult FrameRect(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    return SelectBetweenTwoFrames(evaluator, card, call, &FramesInRect);
}

// FRAMEDISK(centre, radius{, flags}): the frames within the distance of the radius frame,
// straight or in hexagon steps, or only those at that distance or on the lines through the centre.
TFrameFnResult FrameDisk(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const auto disk = ReadGroupSelection(evaluator, card, call, 2);
    if (!disk) return TFunctionEvaluator::FrameFnErrorResult(call);
    const QString& flags = disk->Flags;
    DefineFramesUnderName(evaluator, card, call,
                          FramesInDisk(card.State, disk->Names[0], disk->Names[1], flags.contains(u'H'),
                                       flags.contains(u'C'), flags.contains(u'R'), flags.contains(u'A')));
    return JoinedArgumentsResult(call);
}

// FRAMETRI(frame 1, frame 2, frame 3{, flags}): the frames inside the triangle (unless I) and on
// its edges (unless O).
TFrameFnResult FrameTri(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const auto triangle = ReadGroupSelection(evaluator, card, call, 3);
    if (!triangle) return TFunctionEvaluator::FrameFnErrorResult(call);
    const QStringList& names = triangle->Names;
    if (!triangle->Flags.contains(u'I'))
        DefineFramesUnderName(evaluator, card, call, FramesInTriangle(card.State, names[0], names[1], names[2]));
    if (!triangle->Flags.contains(u'O'))
        for (int edge = 0; edge < 3; ++edge)
            DefineFramesUnderName(evaluator, card, call, FramesOnLine(card.State, names[edge], names[(edge + 1) % 3]));
    return JoinedArgumentsResult(call);
}

// FRAMESUB(frames, frames): the frames of the first that are not in the second.
TFrameFnResult FrameSub(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const QStringList kept = ExpandFrameList(card.State, call.Arguments[0]);
    QSet<QString> taken;
    for (const QString& frame : ExpandFrameList(card.State, call.Arguments[1])) taken.insert(frame.toLower());
    QStringList left;
    for (const QString& frame : kept)
        if (!taken.contains(frame.toLower())) left.append(frame);
    DefineFramesUnderName(evaluator, card, call, left);
    return JoinedArgumentsResult(call);
}

// FRAMECOUNT(mask, mask, ...): how many frames the masks select together.
TFrameFnResult FrameCount(TFunctionEvaluator&, const TCardContext& card, TFrameFnCall& call) {
    int count = 0;
    for (const QString& mask : call.Arguments) count += CountFrames(card.State, FrameFnFrameArgument(mask));
    return {QString::number(count)};
}

constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_LIST, &FrameList},
    {FRAMEFN_LINE, &FrameLine},
    {FRAMEFN_DISK, &FrameDisk},
    {FRAMEFN_RECT, &FrameRect},
    {FRAMEFN_TRI, &FrameTri},
    {FRAMEFN_SUB, &FrameSub},
    {FRAMEFN_COUNT, &FrameCount},
};

}  // namespace

std::span<const TFrameFunctionEntry> SelectionFrameFunctions() { return Entries; }

}  // namespace tavomir
