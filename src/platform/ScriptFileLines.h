// The lines of a script or text file, decoded the way the script editor opens a script.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/TextLines.h"

namespace tavomir {

// The lines of a file's bytes (read with ReadFileBounded). A byte-order mark chooses UTF-8,
// UTF-16 or UTF-32; without one the text is UTF-8, or Latin-1 when it is not valid UTF-8
// (scripts written by older programs in a Western code page). Lines end at CR LF, LF or CR; a
// final line break adds no empty line.
QStringList ScriptTextLines(const QByteArray& bytes);

}  // namespace tavomir
