// The frame tags of TAGFRAME: one free text per frame name.
#include "deck/TFrameTags.h"

namespace tavomir {

// A name tagged before has its tag replaced; names match with letter case ignored.
void TFrameTags::SetFrameTag(const QString& name, const QString& tag) { FTags.SetValueOf(name, tag); }

QString TFrameTags::GetFrameTag(const QString& name) const {
    const TObjString* entry = FTags.ObjectOf(name);
    return entry ? entry->Value : QString();
}

void TFrameTags::TagFrames(const QStringList& names, const QStringList& items) {
    if (items.isEmpty()) return;
    // With names A, an empty name and B, and items x and y, A takes x, the empty name uses up y,
    // and B at position 2 takes item 2 % 2 = 0, x again.
    for (qsizetype position = 0; position < names.size(); ++position)
        if (!names[position].isEmpty()) SetFrameTag(names[position], items[position % items.size()]);
}

QString TFrameTags::GetFrameTags(const QStringList& names) const {
    QStringList tags;
    for (const QString& name : names) tags.append(GetFrameTag(name));
    return tags.join(u'|');
}

}  // namespace tavomir
