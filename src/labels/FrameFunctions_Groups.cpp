// The frame functions that make frames from whole groups: one frame enclosing several, the side
// frames around a group, a frame for every near pair of two groups, and a group shifted, resized,
// mirrored or rotated.
#include "labels/FrameFunctions.h"

#include <QSet>
#include <QStringList>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "deck/CardFrames.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "geometry/Geometry.h"
#include "labels/FrameFunctionHelpers.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// A frame's coordinate text converted to the deck's unit; none unless it has four values.
std::optional<TFloatRectValues> ParseFrameText(const TCardContext& card, const QString& text) {
    const QStringList items = text.split(u',');
    if (items.size() != 4) return std::nullopt;
    return TFloatRectValues{ParseCardCoordX(card, items[0]), ParseCardCoordY(card, items[1]),
                            ParseCardCoordX(card, items[2]), ParseCardCoordY(card, items[3])};
}

QPointF FrameCentre(const TFloatRectValues& frame) { return {frame[0] + frame[2] / 2, frame[1] + frame[3] / 2}; }

// FRAMEMELD's work: the box around every frame met, and the centres of those frames.
class TFrameMeld {
public:
    explicit TFrameMeld(const TCardContext& card) : FCard(card) {}

    void Add(const QString& frame) {
        if (FBox.isEmpty()) {
            FBox = frame;
            return;
        }
        const auto box = ParseFrameText(FCard, FBox);
        const auto next = ParseFrameText(FCard, frame);
        if (!box || !next) return;
        if (FCentres.empty()) FCentres.push_back(FrameCentre(*box));
        FCentres.push_back(FrameCentre(*next));
        const double left = qMin((*box)[0], (*next)[0]), top = qMin((*box)[1], (*next)[1]);
        const double right = qMax((*box)[0] + (*box)[2], (*next)[0] + (*next)[2]);
        const double bottom = qMax((*box)[1] + (*box)[3], (*next)[1] + (*next)[3]);
        FBox = PointFloatRectText({left, top, right - left, bottom - top});
    }
    const QString& Box() const { return FBox; }
    // The square around the mean centre, its half side twice the centres' mean distance from it;
    // none for a single frame, which has no spread.
    QString AverageFrame() const {
        if (FCentres.empty()) return QString();
        QPointF mean;
        for (const QPointF& centre : FCentres) mean += centre;
        mean /= double(FCentres.size());
        double distance = 0;
        for (const QPointF& centre : FCentres) distance += FloatPointDistance(centre, mean, 0);
        const double half = 2 * distance / double(FCentres.size());
        return PointFloatRectText({RoundToEightPlaces(mean.x() - half), RoundToEightPlaces(mean.y() - half),
                                   RoundToEightPlaces(2 * half), RoundToEightPlaces(2 * half)});
    }

private:
    TCardContext FCard;
    QString FBox;
    std::vector<QPointF> FCentres;
};

// FRAMEMELD(frames, frames, ...): one frame around all of them, and one around their mean centre.
TFrameFnResult FrameMeld(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    TFrameMeld meld(card);
    for (const QString& argument : call.Arguments)
        for (const QString& frame : ExpandFrameList(card.State, argument)) meld.Add(frame);
    if (!meld.Box().isEmpty()) {
        evaluator.DefineFrame(card, u'<' + call.FrameName + u'>', meld.Box(), true, call.FrameName);
        const QString average = meld.AverageFrame();
        if (!average.isEmpty())
            evaluator.DefineFrame(card, MeldAverageFrameName(call.FrameName), average, true, call.FrameName);
    }
    return JoinedArgumentsResult(call);
}

// A side frame of the given thickness centred on one edge of the frame (1 top, 2 right, 3
// bottom, 4 left), shortened at both ends by the margin; empty unless the frame has four values.
QString BuildFramePerSide(const TCardContext& card, const QString& frameText, double thickness, int side,
                          double margin) {
    const auto frame = ParseFrameText(card, frameText);
    if (!frame) return QString();
    const auto [x, y, w, h] = *frame;
    const double t = thickness, m = margin;
    switch (side) {
        case 1: return PointFloatRectText({x - t / 2 + m, y - t / 2, w + t - 2 * m, t});
        case 2: return PointFloatRectText({x + w - t / 2, y - t / 2 + m, t, h + t - 2 * m});
        case 3: return PointFloatRectText({x - t / 2 + m, y + h - t / 2, w + t - 2 * m, t});
        default: return PointFloatRectText({x - t / 2, y - t / 2 + m, t, h + t - 2 * m});
    }
}

struct TFramePerOptions {
    QString Sides = QStringLiteral("1234");
    bool Vertical = false;    // V: column by column instead of row by row
    bool OwnNames = false;    // N: each side named after its frame and its compass letter
    bool OuterOnly = false;   // E: a side two frames share is dropped
};

// FRAMEPER(group, thickness{, flags, margin}): the sides of every frame of the group, a side two
// frames share made once, row by row (or column by column) by their centres.
TFrameFnResult FramePer(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    TFramePerOptions options;
    if (call.Arguments.Count() > 2) {
        QString flags = call.Arguments[2].toUpper();
        options.Vertical = flags.contains(u'V');
        options.OwnNames = flags.contains(u'N');
        options.OuterOnly = flags.contains(u'E');
        flags.remove(u'V').remove(u'N').remove(u'E');
        if (!evaluator.CheckFrameFnFlags(FRAMEFN_PER, flags)) return TFunctionEvaluator::FrameFnErrorResult(call);
        if (!flags.isEmpty()) options.Sides = flags;
    }
    const double margin = FrameFnReal(OptionalArgument(call, 3, QString()), 0);
    const double thickness = ParseCardCoordX(card, call.Arguments[1]);
    static constexpr char16_t SideLetters[] = u"NESW";

    QSet<QString> made;
    std::multimap<QString, QString> sorted;  // sort key -> the side's own name
    for (const QString& frame : ExpandFrameList(card.State, call.Arguments[0])) {
        const QString frameName = options.OwnNames ? card.State.Carried.Frames.FindNameByExactCoords(frame) : QString();
        for (int side = 1; side <= 4; ++side) {
            if (!options.Sides.contains(QChar(u'0' + side))) continue;
            const QString sideText = BuildFramePerSide(card, frame, thickness, side, margin);
            if (sideText.isEmpty()) continue;
            const QString key = FrameSortKey(sideText, !options.Vertical);
            if (!made.contains(sideText)) {
                if (!options.OwnNames) made.insert(sideText);
                sorted.emplace(key, frameName + QChar(SideLetters[side - 1]));
            } else if (options.OuterOnly) {
                made.remove(sideText);
                if (const auto entry = sorted.find(key); entry != sorted.end()) sorted.erase(entry);
            }
        }
    }
    for (const auto& [key, ownName] : sorted) {
        const QString name = options.OwnNames ? ownName : call.FrameName;
        evaluator.DefineFrame(card, u'<' + name + u'>', StripFrameSortKey(key), true, call.FrameName);
    }
    return JoinedArgumentsResult(call);
}

struct TFrameNetOptions {
    double MinimumDistance = 0;
    double MaximumDistance = 999999;
    QString Quadrants;   // the accepted ones among "1234"; all when empty
    bool AsLine = true;  // a frame from centre to centre; otherwise the second frame itself
};

// Quadrants as seen from A with y growing downwards: 1 upper right, 2 lower right, 3 lower left,
// 4 upper left.
int Quadrant(QPointF from, QPointF to) {
    if (to.x() >= from.x()) return to.y() <= from.y() ? 1 : 2;
    return to.y() >= from.y() ? 3 : 4;
}

QString BuildFrameNet(const TCardContext& card, const QString& frameA, const QString& frameB,
                      const TFrameNetOptions& options) {
    const auto a = ParseFrameText(card, frameA);
    const auto b = ParseFrameText(card, frameB);
    if (!a || !b) return QString();
    const QPointF centreA = FrameCentre(*a), centreB = FrameCentre(*b);
    const double distance = FloatPointDistance(centreA, centreB, 0);
    if (options.MinimumDistance > distance || distance > options.MaximumDistance) return QString();
    if (!options.Quadrants.isEmpty() && !options.Quadrants.contains(QChar(u'0' + Quadrant(centreA, centreB))))
        return QString();
    if (!options.AsLine) return frameB;
    return PointFloatRectText(
        {centreA.x(), centreA.y(), centreB.x() - centreA.x(), centreB.y() - centreA.y()});
}

// FRAMENET(group 1, group 2{, minimum, maximum, flags}): a frame for every pair of frames of the
// two groups whose centres lie within the distances, in the quadrants the flags accept.
TFrameFnResult FrameNet(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const QString flags = OptionalArgument(call, 4, QString()).toUpper();
    if (!evaluator.CheckFrameFnFlags(FRAMEFN_NET, flags)) return TFunctionEvaluator::FrameFnErrorResult(call);
    TFrameNetOptions options;
    options.MinimumDistance = ParseCardCoordX(card, OptionalArgument(call, 2, QStringLiteral("0")));
    options.MaximumDistance = ParseCardCoordX(card, OptionalArgument(call, 3, QStringLiteral("999999")));
    for (const QChar quadrant : QStringLiteral("1234"))
        if (flags.contains(quadrant)) options.Quadrants += quadrant;
    options.AsLine = flags.contains(u'L') || !flags.contains(u'F');
    const QStringList groupA = ExpandFrameList(card.State, call.Arguments[0]);
    const QStringList groupB = ExpandFrameList(card.State, call.Arguments[1]);
    QStringList net;
    for (const QString& frameA : groupA)
        for (const QString& frameB : groupB) {
            if (frameA == frameB) continue;
            const QString frame = BuildFrameNet(card, frameA, frameB, options);
            if (!frame.isEmpty()) net.append(frame);
        }
    DefineFramesUnderName(evaluator, card, call, net);
    return JoinedArgumentsResult(call);
}

// Item i of a "|" sequence, the items taken round and round.
class TCyclingSequence {
public:
    explicit TCyclingSequence(const QString& text) : FItems(SplitSequence(text).Items()) {}
    QString Item(qsizetype index) const { return FItems.isEmpty() ? QString() : FItems[index % FItems.size()]; }

private:
    QStringList FItems;
};

// FRAMETRANS(group, x offset, y offset{, horizontal change, vertical change, flags, angle, root}):
// a moved, resized, mirrored or rotated copy of every frame; every value may be a sequence that
// goes round the frames. With a root, each copy keeps its frame's name with the root replaced.
TFrameFnResult FrameTrans(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const bool withChanges = call.Arguments.Count() >= 5;
    QString flags = OptionalArgument(call, 5, QString()).toUpper();
    evaluator.CheckFrameFnFlags(FRAMEFN_TRANS, flags);  // a bad flag is reported; the copies are made all the same
    if (flags.isEmpty()) flags = QStringLiteral("S");
    const QString root = OptionalArgument(call, 7, QString()).toUpper();
    const TCyclingSequence offsetX(call.Arguments[1]), offsetY(call.Arguments[2]), flagItems(flags);
    const TCyclingSequence changeX(withChanges ? call.Arguments[3] : QStringLiteral("0"));
    const TCyclingSequence changeY(withChanges ? call.Arguments[4] : QStringLiteral("0"));
    const TCyclingSequence angle(OptionalArgument(call, 6, QStringLiteral("0")));
    const QStringList frames = ExpandFrameList(card.State, call.Arguments[0]);
    for (qsizetype index = 0; index < frames.size(); ++index) {
        QString name = call.FrameName;
        if (!root.isEmpty()) {
            name = card.State.Carried.Frames.FindNameByCoords(frames[index]);
            if (const qsizetype at = name.indexOf(root); at >= 0) name.replace(at, root.size(), call.FrameName);
        }
        const QString moved = evaluator.TransformFrames(card, frames[index], offsetX.Item(index), offsetY.Item(index),
                                                        flagItems.Item(index), changeX.Item(index), changeY.Item(index),
                                                        angle.Item(index));
        if (!moved.isEmpty()) evaluator.DefineFrame(card, u'<' + name + u'>', moved, true, call.FrameName);
    }
    return JoinedArgumentsResult(call);
}

constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_MELD, &FrameMeld},
    {FRAMEFN_PER, &FramePer},
    {FRAMEFN_NET, &FrameNet},
    {FRAMEFN_TRANS, &FrameTrans},
};

}  // namespace

std::span<const TFrameFunctionEntry> GroupFrameFunctions() { return Entries; }

}  // namespace tavomir
