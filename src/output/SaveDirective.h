// SAVE: the card, the canvas or an area of it written as an image file while the card is built,
// and the files it leaves for the end of the build (zipped, or deleted as temporary).
#pragma once

#include "render/DirectiveExecutors.h"

namespace tavomir {

class TDeck;
class TLog;

// The executor of SAVE lines; the build, DISPLAY and batch mode call it with a target bitmap.
// False only when the card lies outside the line's range.
bool ExecSave(const TExecutorCall& call);

// Every listed file that exists goes into its zip (a zip name without folder is in the
// script's folder), each entry under its bare name; failures are logged. The list is emptied.
void ZipSavedFiles(TDeck& deck, TLog& log);
// With allFiles on, every file of the deck's temporary-file list that exists is deleted and the
// list emptied; otherwise only its ".html" files are deleted and the list kept.
void DeleteTempFiles(TDeck& deck, bool allFiles);

}  // namespace tavomir
