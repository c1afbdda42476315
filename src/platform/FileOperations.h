// File and folder operations: copying and moving without losing the old file, deleting a
// folder's files, lock and zip tests, extensions, the program's own name and the folder prompt.
#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "platform/FileResult.h"

namespace tavomir {

// Copies the file, replacing an existing target only once the copy is complete; the reason, naming
// the file, when it failed.
TFileResult CopyFileOverwriting(const QString& source, const QString& target);
// Copies the file into a new file of the target's name, which must not exist yet: a name that a
// file or a link has (one that leads nowhere too) is refused, so nothing is written through a link.
// A failed copy removes what it began.
TFileResult CopyFileToNew(const QString& source, const QString& target);
// Deletes the ordinary (not hidden) files directly in the folder, then the folder when it is
// empty; sub-folders and what they hold stay. Nothing is reported.
void DeleteFolder(const QString& folder);
// The file exists and cannot be opened for reading and writing, or another program holds a
// lock on it.
bool IsFileLocked(const QString& fileName);
// The file begins with "PK", 3, 4.
bool IsZipFile(const QString& fileName);
// Moves the file to the target (any Unicode name), making the target's folders and replacing
// an existing target; the reason, naming the file, when it did not move.
TFileResult MoveToWideName(const QString& fileName, const QString& targetName);
// The extension with its dot, in lower case; empty when there is none.
QString LowerFileExt(const QString& fileName);
// The folder with a "/" at its end, ready for a file name to be appended.
QString WithTrailingSlash(const QString& folder);
// The program's full file name, and the name without its folder.
QString GetExeName();
QString GetExeFileName();

// The folder dialog of the windows layer: the chosen folder, or nothing when cancelled.
using TFolderPrompt = std::function<std::optional<QString>(const QString& caption, const QString& folder)>;
void SetFolderPrompt(TFolderPrompt prompt);
// Shows the folder dialog starting at the folder; true and the folder changed when one was
// chosen, false and the folder unchanged when cancelled or when no dialog can be shown.
bool PromptForFolder(const QString& caption, QString& folder);

}  // namespace tavomir
