// The visual editor's groups of objects: toggling one object's or every object's group, cycling
// an object through the groups in use, and the members a group command works on.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "visual/TVisualEditorState.h"

namespace tavomir {

// The group names of the actions G1, G2 and G3.
inline const QStringList ActionGroupNames = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};

// The object's group after toggling the name: the name, or none when it had that name already.
QString ToggledGroup(const QString& current, const QString& name);

// Every object with a layer that has another group takes the name; when none had another, every
// object with a layer loses its group. Gives the objects whose group changed.
std::vector<TVisualObject*> ToggleGroupAll(const std::vector<TVisualCommand>& commands, const QString& name);

// The group after the object's own in the sorted names in use: the first for an object without
// group or with a group not in use, none after the last.
QString NextGroupInCycle(const QString& current, const QStringList& sortedNames);

// The objects of the commands list that have a layer and the group, in list order.
std::vector<TVisualObject*> GroupMembers(const std::vector<TVisualCommand>& commands, const QString& group);

}  // namespace tavomir
