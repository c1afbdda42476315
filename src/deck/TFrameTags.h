// TFrameTags: the free text tags TAGFRAME gives frames by name, which colour VORONOI seeds and
// BACKGROUND pieces and which the function gives back.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/TKeyedList.h"
#include "vocabulary/ValueHolders.h"

namespace tavomir {

class TFrameTags {
public:
    void Clear() { FTags.Clear(); }
    void SetFrameTag(const QString& name, const QString& tag);
    // Empty for a frame without a tag.
    QString GetFrameTag(const QString& name) const;
    // The frames in turn take the items, from the first item again when they run out; a frame
    // without a name takes none but uses up its item.
    void TagFrames(const QStringList& names, const QStringList& items);
    // The frames' tags joined by "|".
    QString GetFrameTags(const QStringList& names) const;

private:
    TKeyedList<TObjString> FTags{true};  // sorted for the lookups of thousands of frames
};

}  // namespace tavomir
