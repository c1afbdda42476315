// SAVEPAGES: the printed pages of the built deck written as image files, one file per page, BMP
// or JPEG with the deck's resolution, or PNG through SAVE with its transparency.
#pragma once

#include <QString>

namespace tavomir {

class IBuildProgress;
class TDeck;
class TLog;
struct TSavePagesJob;

// The SAVE line that writes a whole page bitmap as a PNG file: the page's size in the deck's unit,
// undone from ZOOM, then the transparent colour and the mask when the job gives them.
QString PagePngSaveLine(const TDeck& deck, const QString& pageFile, const TSavePagesJob& job);

// Every SAVEPAGES job in script order. A job whose folder cannot be made is skipped; the number
// of jobs that could not write their pages, or wrote them without failed cards, comes back, each
// said in the log. The progress, when
// given, shows the pages written of each job and lets the window paint between pages.
int SaveDeckPages(TDeck& deck, TLog& log, IBuildProgress* progress = nullptr);

}  // namespace tavomir
