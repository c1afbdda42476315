// The program the desktop opens a kind of file with, read from the freedesktop.org association
// files (mimeapps.list, defaults.list, mimeinfo.cache) and the applications' .desktop entries.
#pragma once

#include <QString>

namespace tavomir {

// The full path of the program associated with the file (the file itself when it is a program);
// empty when the file does not exist or no program is associated with its kind.
QString AssociatedProgramOfFile(const QString& fileName);

// The full path of the default program for a MIME type or one of its parent types; empty when none.
QString DefaultProgramForMimeType(const QString& mimeType);

}  // namespace tavomir
