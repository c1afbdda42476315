// Whether a name is taken in its folder, whatever it is.
#pragma once

#include <QString>

namespace tavomir {

// True when anything has the name: a file, a folder, a FIFO, a device, or a symbolic link even
// when it leads nowhere or to itself. Only a name nothing has may be written without losing
// something of the user's.
bool HasPathEntry(const QString& path);

}  // namespace tavomir
