// Whether a name is taken in its folder, whatever it is, and whether it is a regular file.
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

}  // namespace tavomir
