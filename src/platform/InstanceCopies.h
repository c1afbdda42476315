// Private copies of image files for a child copy of the program, so that copies building side by
// side never share an open file.
#pragma once

#include <QString>

namespace tavomir {

// The file copied into the run's private temporary folder under the instance tag, a key of its
// full path and modification time, and its name; made once and reused while the file stays as
// it was, so a file written again (even to the same size) gets a fresh copy. The file itself
// when there is no tag, no private folder or the copy failed.
QString CopyToInstanceTemp(const QString& fileName, const QString& instanceTag);

}  // namespace tavomir
