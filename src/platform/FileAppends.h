// Lines added to the end of a text file that several writers may be adding to at once (the card
// workers of one build, the child copies of a THREADS build): each line goes in whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// Appends the line and a line feed to the file, which is made (with its folder) when missing; a
// file whose last byte is no line feed gets one first. The bytes go in one write on a file opened
// for appending and locked while its end is looked at, so a line of another writer (a thread or a
// process) never lands inside this one and none is lost; the file is never read whole nor written
// anew. A name that something other than a regular file has is refused.
TFileResult AppendLineWhole(const QString& fileName, const QByteArray& line);

}  // namespace tavomir
