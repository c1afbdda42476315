// Frame names of the visual editor: a frame named group "/" name belongs to that frame group, and
// frames of different groups that share the part after the "/" stand for the same place.
#pragma once

#include <QString>

namespace tavomir {

// The part after the first "/"; the whole name when it has none, so that an ungrouped frame
// stands for the same place as the grouped frames of its name.
QString FrameNameSuffix(const QString& frameName);
// The name begins with the group and "/".
bool InFrameGroup(const QString& frameName, const QString& group);

}  // namespace tavomir
