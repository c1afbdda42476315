// Frame groups and the names they share.
#include "visual/VisualFrameNames.h"

namespace tavomir {

QString FrameNameSuffix(const QString& frameName) {
    const qsizetype slash = frameName.indexOf(u'/');
    return slash < 0 ? frameName : frameName.mid(slash + 1);
}

bool InFrameGroup(const QString& frameName, const QString& group) {
    return !group.isEmpty() && frameName.startsWith(group + u'/');
}

}  // namespace tavomir
