// The deck's frame references and lookups: a reference written into a directive line (and the
// log of the references that resolved to several frames, by which the visual tools find the
// frames a line came from), the coordinates of the n-th match, counts, lists, and the storage,
// deletion and renaming of frames.
#include "deck/TDeck.h"

#include <QSet>

#include "vocabulary/RectTexts.h"
#include "vocabulary/TStringListD.h"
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

// What a lookup past the last match gives: as many numbers as the anchor code after the last
// comma asks for, each far off the card.
QString FramePlaceholder(const QString& reference) {
    QString compact = reference.toUpper();
    compact.remove(u' ');
    const qsizetype comma = compact.lastIndexOf(u',');
    const int count = comma < 0 ? 4 : TDeck::AreaCoordinateCount(compact.mid(comma + 1));
    return QStringList(count, QStringLiteral("-10")).join(u',');
}

}  // namespace

void TDeck::ClearFrames() {
    FFrames->Clear();
    FrameRefPadded.clear();
    FrameRefCoords.clear();
    FrameRefTexts.clear();
    FrameRefNames.clear();
    FrameRefFirst.clear();
    FrameTags.Clear();
    FFlow.FrameRefPadding = 2;
}

void TDeck::ClearSnaps() { FFrames->ClearSnaps(); }

// Every multi-frame substitution gets wider padding than the one before, so that each one
// written into a line during a validation is a text of its own.
QString TDeck::PadFrameCommas(const QString& text) {
    const QString blanks(FFlow.FrameRefPadding, u' ');
    QString padded = text;
    padded.replace(u',', blanks + u',' + blanks);
    ++FFlow.FrameRefPadding;
    return padded;
}

QString TDeck::ResolveFrameReference(const QString& reference) {
    const QStringList entries = FFrames->ExpandReference(reference, true, Counters, LabelTables(), FRun);
    if (entries.isEmpty()) return QString();
    if (entries.size() == 1) return EntryCoords(entries.front());
    const bool braced = !FFlow.FrameReferenceText.isEmpty();
    const QString firstCoords = EntryCoords(entries.front());
    const QString padded = PadFrameCommas(braced ? MarkSizeUnknown(firstCoords) : firstCoords);
    const QString referenceText = braced ? FFlow.FrameReferenceText.toUpper() : QString();
    // Rows already logged for this padded text; the padding grows with every call, so they can
    // only come from an earlier call after the padding was reset.
    QSet<QString> logged;
    for (qsizetype row = 0; row < FrameRefPadded.size(); ++row)
        if (FrameRefPadded[row] == padded) logged.insert(FrameRefCoords[row] + NameSeparator + FrameRefNames[row]);
    for (qsizetype index = braced ? 0 : 1; index < entries.size(); ++index) {
        const QString coords = EntryCoords(entries[index]);
        const QString name = EntryName(entries[index]).toUpper();
        if (logged.contains(coords + NameSeparator + name)) continue;
        logged.insert(coords + NameSeparator + name);
        FrameRefPadded.append(padded);
        FrameRefCoords.append(coords);
        FrameRefTexts.append(referenceText);
        FrameRefNames.append(name);
        FrameRefFirst.append(entries.front());
    }
    return padded;
}

// A frame expression may come with its angle brackets.
QStringList TDeck::ExpandFrameList(const QString& reference) {
    return FFrames->ExpandReference(StripAngleBrackets(reference), false, Counters, LabelTables(), FRun);
}

int TDeck::CountFrameMatches(const QString& reference) { return int(ExpandFrameList(reference).size()); }

QString TDeck::GetFrameCoords(int n, const QString& frameExpression, bool wrap) {
    const QString reference = StripAngleBrackets(frameExpression);
    const QStringList entries = ExpandFrameList(reference);
    const int count = int(entries.size());
    if (wrap && count > 0 && n > count) n = (n - 1) % count + 1;
    if (n < 1 || n > count) return FramePlaceholder(reference);
    return entries[n - 1];
}

int TDeck::CountFrames(const QString& mask) { return int(FFrames->SelectByMask(mask, Counters, LabelTables(), FRun).size()); }

QStringList TDeck::GetFrameRefs() const { return FFrames->GetFrameRefs(); }

QStringList TDeck::GetFrameDefs() const { return FFrames->GetFrameDefs(); }

QString TDeck::FindFrameByCoords(const QString& text) const {
    QString compact = text;
    compact.remove(u' ');
    for (int index = FFrames->Count() - 1; index >= 0; --index) {
        const TFrame& frame = FFrames->GetFrame(index);
        if (frame.JoinFrameValue().contains(compact)) return frame.Name;
    }
    return QString();
}

QString TDeck::FindFrameByExactCoords(const QString& text) const {
    TStringListD items;
    items.SetCommaText(text);
    if (items.Count() != 4) return QString();
    const QStringList& values = items.Items();
    for (int index = 0; index < FFrames->Count(); ++index) {
        const TFrame& frame = FFrames->GetFrame(index);
        if (frame.Left == values[0] && frame.Top == values[1] && frame.Width == values[2] && frame.Height == values[3])
            return frame.Name;
    }
    return QString();
}

// With duplicates allowed a name may stand for several frames (a frame function's whole
// group); an identical second definition is still one frame.
void TDeck::StoreFrame(const QString& name, const QString& left, const QString& top, const QString& width,
                       const QString& height, bool allowDuplicates, const QString& group) {
    const int index = FFrames->IndexOfName(name);
    if (index < 0) {
        FFrames->Add(TFrame(name, left, top, width, height, group));
        return;
    }
    TFrame& frame = FFrames->GetFrame(index);
    if (!allowDuplicates) {
        frame.Left = left;
        frame.Top = top;
        frame.Width = width;
        frame.Height = height;
        frame.Group = group;
        return;
    }
    const bool same = frame.Left == left && frame.Top == top && frame.Width == width && frame.Height == height &&
                      frame.Group == group;
    if (!same) FFrames->Add(TFrame(name, left, top, width, height, group));
}

void TDeck::DeleteFrames(const QString& name) { FFrames->DeleteIndexes(FFrames->IndexesOfName(name)); }

void TDeck::RenameFrames(const QString& name, const QString& newName) {
    for (const int index : FFrames->IndexesOfName(name)) FFrames->SetName(index, newName);
}

QString TDeck::GetFrameGroup(const QString& name) const {
    const int index = FFrames->IndexOfName(name);
    return index < 0 ? QString() : FFrames->GetFrame(index).Group;
}

}  // namespace tavomir
