// Whether a name is taken in its folder, whatever it is, whether it is a regular file, whether
// nothing has it at all, and whether a folder on the way keeps it out of sight.
#pragma once

#include <QString>

namespace tavomir {

// True when anything has the name: a file, a folder, a FIFO, a device, or a symbolic link even
// when it leads nowhere or to itself. Only a name nothing has may be written without losing
// something of the user's.
bool HasPathEntry(const QString& path);

// True when the name leads, through any links, to a regular file: the only kind a reader may
// open.
bool IsRegularFile(const QString& path);

// True only when the system found that nothing can be under the name, through any links: no such
// entry, a link that leads nowhere, or a step of the path that is no folder. A look-up it refused
// (a folder on the way that may not be searched) tells nothing of what lies there, so a file it
// hides is not a missing one.
bool IsMissingPath(const QString& path);

// True when the look-up was refused for want of search permission on a folder on the way (or on
// the name's own folder): whatever lies under the name is out of sight, neither there nor
// missing.
bool IsOutOfSight(const QString& path);

}  // namespace tavomir
