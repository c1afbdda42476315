// The deck's frame references and lookups: a reference written into a directive line (and the
// log of the references that resolved to several frames, by which the visual tools find the
// frames a line came from), the coordinates of the n-th match, counts, lists, and the storage,
// deletion and renaming of frames.
#include "deck/TDeck.h"

#include <QSet>

#include <algorithm>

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
    const int count = comma < 0 ? 4 : AreaCoordinateCount(compact.mid(comma + 1));
    return QStringList(count, QStringLiteral("-10")).join(u',');
}

}  // namespace

void TDeck::ClearFrames() {
    FFrames->Clear();
    FFrameReferences.clear();
    FFrameRefGroups.clear();
    FFrameRefCommaless.clear();
    FFrameTags.Clear();
    FFlow.FrameRefPadding = 2;
}

void TDeck::ClearSnaps() { FFrames->ClearSnaps(); }

// Every multi-frame substitution gets blanks around its commas that no earlier one got, so that
// each one written into a line during a validation is a text of its own: the first references
// one blank more on every side than the one before; from then on the blanks before the commas
// cycle and those after the first comma grow one for every cycle, so that a script with
// thousands of references does not carry thousands of blanks in every line.
QString TDeck::PadFrameCommas(const QString& text) {
    constexpr int Cycle = 64;
    constexpr int CycleStart = 2 + Cycle;
    const int number = FFlow.FrameRefPadding++;
    const int before = number < CycleStart ? number : 2 + (number - CycleStart) % Cycle;
    const int firstAfter = number < CycleStart ? number : CycleStart + (number - CycleStart) / Cycle;
    const QString blanks(before, u' ');
    QString padded;
    padded.reserve(text.size() + 2 * before * text.count(u','));
    bool first = true;
    for (const QChar character : text) {
        if (character != u',') {
            padded += character;
            continue;
        }
        padded += blanks + u',' + QString(first ? firstAfter : before, u' ');
        first = false;
    }
    return padded;
}

namespace {

qsizetype BlanksBefore(QStringView text, qsizetype position) {
    qsizetype count = 0;
    while (position - count > 0 && text[position - count - 1] == u' ') ++count;
    return count;
}

qsizetype BlanksAfter(QStringView text, qsizetype position) {
    qsizetype count = 0;
    while (position + count + 1 < text.size() && text[position + count + 1] == u' ') ++count;
    return count;
}

}  // namespace

quint64 TDeck::FrameRefKey(qsizetype blanksBefore, qsizetype blanksAfter) {
    return (quint64(blanksBefore) << 32) | quint64(blanksAfter);
}

// A padded text starts with its first coordinate, which holds no blank at its ends; so the
// blanks around its first comma are the same wherever the text stands.
void TDeck::AddFrameRefRows(const QString& padded, qsizetype firstRow) {
    const qsizetype comma = padded.indexOf(u',');
    if (comma < 0) {
        FFrameRefCommaless.push_back(firstRow);
        return;
    }
    FFrameRefGroups.insert(FrameRefKey(BlanksBefore(padded, comma), BlanksAfter(padded, comma)), firstRow);
}

std::vector<qsizetype> TDeck::FrameRefGroupsWithKey(quint64 key) const {
    std::vector<qsizetype> groups;
    for (auto group = FFrameRefGroups.constFind(key); group != FFrameRefGroups.constEnd() && group.key() == key; ++group)
        groups.push_back(*group);
    return groups;
}

std::vector<qsizetype> TDeck::FrameRefRowsIn(const QString& line) const {
    std::vector<qsizetype> groups = FFrameRefCommaless;
    if (!FFrameRefGroups.isEmpty())
        for (qsizetype comma = line.indexOf(u','); comma >= 0; comma = line.indexOf(u',', comma + 1)) {
            const std::vector<qsizetype> found =
                FrameRefGroupsWithKey(FrameRefKey(BlanksBefore(line, comma), BlanksAfter(line, comma)));
            groups.insert(groups.end(), found.begin(), found.end());
        }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    std::vector<qsizetype> rows;
    for (const qsizetype first : groups) {
        const QString& padded = FFrameReferences[first].Padded;
        if (padded.isEmpty() || !line.contains(padded)) continue;
        for (qsizetype row = first; row < qsizetype(FFrameReferences.size()) && FFrameReferences[row].Padded == padded;
             ++row)
            rows.push_back(row);
    }
    // After a reset of the padding two groups may share a text and run into each other.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QString TDeck::ResolveFrameReference(const QString& reference) {
    const QStringList entries = FFrames->ExpandReference(reference, true, FRun.Counters, &FLabels, FRun);
    if (entries.isEmpty()) return QString();
    if (entries.size() == 1) return EntryCoords(entries.front());
    const bool braced = !FFlow.FrameReferenceText.isEmpty();
    const QString firstCoords = EntryCoords(entries.front());
    const QString padded = PadFrameCommas(braced ? MarkSizeUnknown(firstCoords) : firstCoords);
    const QString referenceText = braced ? FFlow.FrameReferenceText.toUpper() : QString();
    // Rows already logged for this padded text; the padding differs with every call, so they
    // can only come from an earlier call after the padding was reset.
    QSet<QString> logged;
    for (const qsizetype row : FrameRefRowsIn(padded))
        if (FFrameReferences[row].Padded == padded)
            logged.insert(FFrameReferences[row].Coords + NameSeparator + FFrameReferences[row].Name);
    const qsizetype firstRow = qsizetype(FFrameReferences.size());
    for (qsizetype index = braced ? 0 : 1; index < entries.size(); ++index) {
        const QString coords = EntryCoords(entries[index]);
        const QString name = EntryName(entries[index]).toUpper();
        if (logged.contains(coords + NameSeparator + name)) continue;
        logged.insert(coords + NameSeparator + name);
        FFrameReferences.push_back(TFrameReference{padded, coords, referenceText, name, entries.front()});
    }
    if (qsizetype(FFrameReferences.size()) > firstRow) AddFrameRefRows(padded, firstRow);
    return padded;
}

// A frame expression may come with its angle brackets.
QStringList TDeck::ExpandFrameList(const QString& reference) {
    return FFrames->ExpandReference(StripAngleBrackets(reference), false, FRun.Counters, &FLabels, FRun);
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

int TDeck::CountFrames(const QString& mask) { return int(FFrames->SelectByMask(mask, FRun.Counters, &FLabels, FRun).size()); }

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
