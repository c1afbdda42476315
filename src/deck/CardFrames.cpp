// The frames of the card state as a card's lines read them.
#include "deck/CardFrames.h"

#include "deck/TDeckIcons.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// What a lookup past the last match gives: as many numbers as the anchor code after the last
// comma asks for, each far off the card.
QString FramePlaceholder(const QString& reference) {
    QString compact = reference.toUpper();
    compact.remove(u' ');
    const qsizetype comma = compact.lastIndexOf(u',');
    const int count = comma < 0 ? 4 : AreaCoordinateCount(compact.mid(comma + 1));
    return QStringList(count, QStringLiteral("-10")).join(u',');
}

}  // namespace

// A frame expression may come with its angle brackets.
QStringList ExpandFrameList(TCardState& state, const QString& reference) {
    TCarriedState& carried = state.Carried;
    return carried.Frames.ExpandReference(StripAngleBrackets(reference), false, carried.Run.Counters,
                                          &carried.Labels.List(), carried.Run);
}

int CountFrameMatches(TCardState& state, const QString& reference) {
    return int(ExpandFrameList(state, reference).size());
}

int CountFrames(TCardState& state, const QString& mask) {
    TCarriedState& carried = state.Carried;
    return int(carried.Frames.SelectByMask(mask, carried.Run.Counters, &carried.Labels.List(), carried.Run).size());
}

QString GetFrameCoords(TCardState& state, int n, const QString& frameExpression, bool wrap) {
    const QString reference = StripAngleBrackets(frameExpression);
    const QStringList entries = ExpandFrameList(state, reference);
    const int count = int(entries.size());
    if (wrap && count > 0 && n > count) n = (n - 1) % count + 1;
    if (n < 1 || n > count) return FramePlaceholder(reference);
    return entries[n - 1];
}

}  // namespace tavomir
