// The chain of child builds a TAVOMIR line continues: a script run by the line of another, which
// may itself have been started by a third. A chain that comes back to one of its scripts would
// start copies without end, and every link costs a whole program, so both are refused.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// Child builds may nest this many levels below the script a user started.
constexpr int MaxChildBuildDepth = 8;

// Why the script may not run child as a child build, given the scripts that started the script
// (outermost first): child is the script itself, one of those before it (a cycle, all of them
// named in order), or one level too deep. Empty when it may. Scripts are compared by their
// canonical paths.
QString ChildBuildRefusal(const QStringList& parentScripts, const QString& script, const QString& child);

}  // namespace tavomir
