// The tags of the script tabs, the names of new script versions and when the save question comes.
#include "ui/TScriptTabs.h"

#include <QFileInfo>

#include <algorithm>

namespace tavomir {

// The new tag equals the number of tabs before the call. Close shifts the larger tags down and
// Move only reorders them, so the tags are always 0 to Count() - 1, each once, in any order.
int TScriptTabs::Add() {
    FTags.push_back(Count());
    return FTags.back();
}

int TScriptTabs::Close(int position) {
    const int closed = TagAt(position);
    if (closed < 0) return -1;
    FTags.erase(FTags.begin() + position);
    // With tags 1, 0, 2, closing position 0 removes tag 1 and leaves 0, 2, which become 0, 1.
    for (int& tag : FTags)
        if (tag > closed) --tag;
    return closed;
}

void TScriptTabs::Move(int from, int to) {
    if (TagAt(from) < 0 || TagAt(to) < 0 || from == to) return;
    const int tag = FTags[static_cast<std::size_t>(from)];
    FTags.erase(FTags.begin() + from);
    // The insertion counts in the shortened list, so the tab ends up at "to" in both directions:
    // 0, 1, 2 moved from 0 to 2 gives 1, 2, 0.
    FTags.insert(FTags.begin() + to, tag);
}

int TScriptTabs::TagAt(int position) const {
    return position >= 0 && position < Count() ? FTags[static_cast<std::size_t>(position)] : -1;
}

int TScriptTabs::PositionOfTag(int tag) const {
    const auto found = std::find(FTags.begin(), FTags.end(), tag);
    return found == FTags.end() ? -1 : static_cast<int>(found - FTags.begin());
}

QString NextVersionFileName(const QString& fileName, const std::function<bool(const QString&)>& exists) {
    if (fileName.isEmpty()) return {};
    const QFileInfo file(fileName);
    const QString suffix = file.suffix();
    // A name ending in a bare dot keeps it as its extension, so "deck3." leads to "deck4." when
    // "deck3." is taken.
    const QString extension = suffix.isEmpty() && !file.fileName().endsWith(u'.') ? QString() : u'.' + suffix;
    QString base = fileName.left(fileName.size() - extension.size());
    qsizetype digitsStart = base.size();
    while (digitsStart > 0 && base.at(digitsStart - 1) >= u'0' && base.at(digitsStart - 1) <= u'9') --digitsStart;
    bool readable = false;
    const qint64 start = base.mid(digitsStart).toLongLong(&readable);
    base.truncate(digitsStart);
    // Digits too many to read as a number count from 1, like a name without digits.
    for (qint64 number = readable ? start : 1;; ++number) {
        const QString candidate = base + QString::number(number) + extension;
        if (!exists(candidate)) return candidate;
    }
}

bool AsksSaveQuestion(bool modified, bool always, bool newTabNewOpen) {
    if (!modified) return false;
    return always || !newTabNewOpen;
}

}  // namespace tavomir
