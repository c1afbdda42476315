// Toggling and cycling the visual editor's groups.
#include "visual/VisualGroups.h"

namespace tavomir {

QString ToggledGroup(const QString& current, const QString& name) { return current == name ? QString() : name; }

std::vector<TVisualObject*> ToggleGroupAll(const std::vector<TVisualCommand>& commands, const QString& name) {
    std::vector<TVisualObject*> layered;
    for (const TVisualCommand& command : commands)
        if (command.Object->Layer() != nullptr) layered.push_back(command.Object);
    // The list is complete before any group is set, because whether to assign or to clear depends
    // on all the objects together.
    std::vector<TVisualObject*> changed;
    for (TVisualObject* object : layered)
        if (object->Group() != name) changed.push_back(object);
    const bool clearing = changed.empty();
    if (clearing) changed = layered;
    for (TVisualObject* object : changed) object->SetGroup(clearing ? QString() : name);
    return changed;
}

QString NextGroupInCycle(const QString& current, const QStringList& sortedNames) {
    if (sortedNames.isEmpty()) return current;
    // An object without a group and one whose group is not in the list both give -1 and start at
    // the first name. With One and Two in use, repeated calls go One, Two, none, One.
    const qsizetype position = current.isEmpty() ? -1 : sortedNames.indexOf(current);
    if (position < 0) return sortedNames.first();
    return position + 1 < sortedNames.size() ? sortedNames[position + 1] : QString();
}

// An empty group name selects the objects that have a layer but no group.
std::vector<TVisualObject*> GroupMembers(const std::vector<TVisualCommand>& commands, const QString& group) {
    std::vector<TVisualObject*> members;
    for (const TVisualCommand& command : commands)
        if (command.Object->Layer() != nullptr && command.Object->Group() == group) members.push_back(command.Object);
    return members;
}

}  // namespace tavomir
