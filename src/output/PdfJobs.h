// The PDF jobs at the end of a build: MERGEPDF puts pages of PDF files together into a new one,
// turning them on request; MODULEPDF writes a copy of a PDF with editable form fields added.
#pragma once

#include <QString>

#include <vector>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TDeck;
class TLog;
struct TBuildSteps;

// The pages a MERGEPDF range names in a document of pageCount pages, in written order:
// range -> item {"," item}; item -> page | page "-" [page] | page "#" count. An empty range and an
// open end run to the last page; numbers that are not pages are passed over by the merge.
std::vector<int> PagesOfRange(const QString& range, int pageCount);
// The quarter turns of a MERGEPDF angle: from 45 up to 135 degrees one, up to 225 two, up to 315
// three; anything else (less, more, negative or no number) none.
int QuarterTurnsOf(const QString& angle);

// Every MERGEPDF job in the order of its lines; each result is written to a temporary name and
// renamed over the file. The number of results not written. Written files are named to the
// roles' progress, and a target that cannot be replaced is told to their user.
int MergePdfFiles(TDeck& deck, TLog& log, const TWindowRoles& roles = {});
// Every MODULEPDF result, its source written again with the fields of its lines named "field1",
// "field2"... in their order; a missing source is passed over. The number of results not written.
int AddPdfModuleFields(TDeck& deck, TLog& log, const TWindowRoles& roles = {});

// MERGEPDF and MODULEPDF after the other outputs of a complete build; the log must outlive the
// build.
void AddPdfJobSteps(TBuildSteps& steps, TLog& log);

}  // namespace tavomir
