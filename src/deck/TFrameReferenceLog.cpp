// The log of the frame references that resolved to several frames: the padding that keeps their
// texts apart, and the lookup of the rows a line holds by the blanks around its commas.
#include "deck/TFrameReferenceLog.h"

#include <QSet>

#include <algorithm>

namespace tavomir {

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

// What tells two frames of one padded text apart.
QString FrameIdentity(const TFrameReference& frame) { return frame.Coords + u'¦' + frame.Name; }

}  // namespace

void TFrameReferenceLog::Clear() {
    FReferences.clear();
    FGroups.clear();
    FCommaless.clear();
}

// Every multi-frame substitution gets blanks around its commas that no earlier one got, so that
// each one written into a line during a validation is a text of its own: the first references
// one blank more on every side than the one before; from then on the blanks before the commas
// cycle and those after the first comma grow one for every cycle, so that a script with
// thousands of references does not carry thousands of blanks in every line.
QString TFrameReferenceLog::PadCommas(const QString& text, int number) {
    constexpr int Cycle = 64;
    constexpr int CycleStart = 2 + Cycle;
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

// Frames logged for the padded text already can only come from an earlier reference after the
// padding was reset, since the padding differs with every reference.
void TFrameReferenceLog::Add(const std::vector<TFrameReference>& frames) {
    if (frames.empty()) return;
    const QString& padded = frames.front().Padded;
    QSet<QString> logged;
    for (const qsizetype row : RowsIn(padded))
        if (FReferences[row].Padded == padded) logged.insert(FrameIdentity(FReferences[row]));
    const qsizetype firstRow = qsizetype(FReferences.size());
    for (const TFrameReference& frame : frames) {
        const QString identity = FrameIdentity(frame);
        if (logged.contains(identity)) continue;
        logged.insert(identity);
        FReferences.push_back(frame);
    }
    if (qsizetype(FReferences.size()) > firstRow) AddRows(padded, firstRow);
}

quint64 TFrameReferenceLog::Key(qsizetype blanksBefore, qsizetype blanksAfter) {
    return (quint64(blanksBefore) << 32) | quint64(blanksAfter);
}

// A padded text starts with its first coordinate, which holds no blank at its ends; so the
// blanks around its first comma are the same wherever the text stands.
void TFrameReferenceLog::AddRows(const QString& padded, qsizetype firstRow) {
    const qsizetype comma = padded.indexOf(u',');
    if (comma < 0) {
        FCommaless.push_back(firstRow);
        return;
    }
    FGroups.insert(Key(BlanksBefore(padded, comma), BlanksAfter(padded, comma)), firstRow);
}

std::vector<qsizetype> TFrameReferenceLog::GroupsWithKey(quint64 key) const {
    std::vector<qsizetype> groups;
    for (auto group = FGroups.constFind(key); group != FGroups.constEnd() && group.key() == key; ++group)
        groups.push_back(*group);
    return groups;
}

std::vector<qsizetype> TFrameReferenceLog::RowsIn(const QString& line) const {
    std::vector<qsizetype> groups = FCommaless;
    if (!FGroups.isEmpty())
        for (qsizetype comma = line.indexOf(u','); comma >= 0; comma = line.indexOf(u',', comma + 1)) {
            const std::vector<qsizetype> found = GroupsWithKey(Key(BlanksBefore(line, comma), BlanksAfter(line, comma)));
            groups.insert(groups.end(), found.begin(), found.end());
        }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    std::vector<qsizetype> rows;
    for (const qsizetype first : groups) {
        const QString& padded = FReferences[first].Padded;
        if (padded.isEmpty() || !line.contains(padded)) continue;
        for (qsizetype row = first; row < qsizetype(FReferences.size()) && FReferences[row].Padded == padded; ++row)
            rows.push_back(row);
    }
    // After a reset of the padding two groups may share a text and run into each other.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QString TFrameReferenceLog::FillNameMarker(const QString& line, QChar marker) const {
    if (!line.contains(marker)) return line;
    for (const qsizetype row : RowsIn(line)) {
        const QString& first = FReferences[row].First;
        QString filled = line;
        filled.replace(marker, first.mid(first.indexOf(u'¦') + 1));
        return filled;
    }
    return line;
}

QString TFrameReferenceLog::WithReferencesWritten(const QString& line) const {
    QString written = line;
    for (const qsizetype row : RowsIn(line)) written.replace(FReferences[row].Padded, FReferences[row].Written);
    return written;
}

}  // namespace tavomir
