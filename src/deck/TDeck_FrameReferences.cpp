// The deck's frame references and lookups: a reference written into a directive line (logged in
// the frame reference log when it resolved to several frames), the coordinates of the n-th
// match, counts, and the storage of frames.
#include "deck/TDeck.h"

#include "deck/CardFrames.h"

#include "vocabulary/RectTexts.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// An expanded entry with names is the coordinate text, "¦" and the frame's name.
constexpr QChar NameSeparator = u'¦';

QString EntryCoords(const QString& entry) {
    const qsizetype separator = entry.lastIndexOf(NameSeparator);
    return separator < 0 ? entry : entry.left(separator);
}

QString EntryName(const QString& entry) {
    const qsizetype separator = entry.lastIndexOf(NameSeparator);
    return separator < 0 ? QString() : entry.mid(separator + 1);
}

}  // namespace

void TDeck::ClearFrames() {
    Frames().Clear();
    FFrameReferenceLog.Clear();
    FrameTags().Clear();
    FFlow.FrameRefPadding = 2;
}

QString TDeck::ResolveFrameReference(TCardState& state, const QString& reference) {
    TCarriedState& carried = state.Carried;
    const QStringList entries =
        carried.Frames.ExpandReference(reference, true, carried.Run.Counters, &carried.Labels.List(), carried.Run);
    if (entries.isEmpty()) return QString();
    if (entries.size() == 1) return EntryCoords(entries.front());
    const bool braced = !FFlow.FrameReferenceText.isEmpty();
    const QString firstCoords = EntryCoords(entries.front());
    const QString padded =
        TFrameReferenceLog::PadCommas(braced ? MarkSizeUnknown(firstCoords) : firstCoords, FFlow.FrameRefPadding++);
    const QString referenceText = braced ? FFlow.FrameReferenceText.toUpper() : QString();
    // A braced reference was looked up with its braces made wildcards.
    const QString written = u'<' + (braced ? FFlow.FrameReferenceText : reference) + u'>';
    std::vector<TFrameReference> frames;
    for (qsizetype index = braced ? 0 : 1; index < entries.size(); ++index)
        frames.push_back(TFrameReference{padded, EntryCoords(entries[index]), referenceText,
                                         EntryName(entries[index]).toUpper(), entries.front(), written});
    FFrameReferenceLog.Add(frames);
    return padded;
}

QStringList TDeck::ExpandFrameList(const QString& reference) {
    return tavomir::ExpandFrameList(CardState(), reference);
}
int TDeck::CountFrameMatches(const QString& reference) { return tavomir::CountFrameMatches(CardState(), reference); }
QString TDeck::GetFrameCoords(int n, const QString& frameExpression, bool wrap) {
    return tavomir::GetFrameCoords(CardState(), n, frameExpression, wrap);
}

int TDeck::CountFrames(const QString& mask) { return tavomir::CountFrames(CardState(), mask); }

void TDeck::StoreFrame(const QString& name, const QString& left, const QString& top, const QString& width,
                       const QString& height, bool allowDuplicates, const QString& group) {
    Frames().Store(name, left, top, width, height, allowDuplicates, group);
}

}  // namespace tavomir
