// External programs: running one and waiting for its exit code, opening a file with the program
// the desktop associates with it, and finding that program.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/ProcessRunner.h"

namespace tavomir {

// The program's exit code once it has ended; -1 when it could not be started, crashed, ran past
// the time limit or was cancelled. By default it waits without a limit, as an interactive
// program (the RTF editor) may take as long as its user.
int ExecuteAndWait(const TProcessCommand& command, const TProcessWait& wait = {});

// Opens the file (a program is started, an address or a document goes to the desktop's opener);
// nothing waits for it and the result is not checked.
void ShellOpen(const QString& file, const QStringList& parameters = {}, const QString& folder = {});

// The full path of the program associated with the file; empty when there is none.
QString FindAssociatedProgram(const QString& fileName);
// The program associated with files of the extension (".rtf"), found through an empty temporary
// file of that extension; empty when there is none or the file could not be written.
QString AssociatedProgramForExt(const QString& extension);

}  // namespace tavomir
