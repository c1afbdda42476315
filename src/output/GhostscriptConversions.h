// The two conversions Ghostscript does for the outputs: a finished RGB PDF into a CMYK copy with an
// optional proof profile, and the pages of a PDF into numbered image files. Ghostscript runs
// straight from an argument vector; the CMYK command comes from the user's template, split once.
#pragma once

#include <QChar>
#include <QString>

#include <optional>

#include "platform/ProcessRunner.h"

namespace tavomir {

class IBuildProgress;
class TDeck;
class TLog;

// The command template of the CMYK copy that "gscript_cmd" holds unless the user changed it; the
// part between braces is the proof profile's.
QString DefaultGhostscriptCommand();
// "gscript_cmd" as the settings file holds it now (its quotes stored as \"), or the default.
QString GhostscriptCommandSetting();

// What every caller says when Ghostscript's program is not set or is no file.
QString GhostscriptNotFoundText();
// Whether the program the settings name can be run: set, and a regular file.
bool IsGhostscriptPresent(const QString& ghostscriptProgram);

// The CMYK copy of a PDF: beside it, its name without extension, "_CMYK" and ".pdf".
QString CmykPdfFileName(const QString& pdfFile);

/* template -> item {blank item}, where an item may sit inside one "{ ... }" profile part.
   Placeholders, letter case ignored: #GSCRIPT#, #ICC_PATH#, #ICC_PROFILE#, #PDF_CMYK#, #PDF_RGB#,
   #STDOUT#, #STDERR#. With a profile the braces go and their content stays; without one the text
   from the first "{" to the first "}" after it goes. The braces are handled in the template before
   it is split, so a brace in a file name is never taken for one. Nothing for a template that does
   not split (empty, unbalanced quotes, a redirection without a file). */
std::optional<TProcessCommand> GhostscriptCmykCommand(const QString& commandTemplate, const QString& ghostscriptProgram,
                                                      const QString& iccProfile, const QString& pdfFile);

// The Ghostscript device that writes pages in the format of the pattern's extension: "png16m"
// for ".png" and unknown extensions, "bmp16m", "jpeg" for ".jpg" and ".jpeg", "tiff24nc" for
// ".tif" and ".tiff".
QString GhostscriptImageDevice(const QString& pattern);

// The command that renders every page of the PDF at the resolution into files named by the
// pattern, where each sequence character stands for the page number (a "%" of the name stays a
// "%").
TProcessCommand GhostscriptImagesCommand(const QString& ghostscriptProgram, const QString& pdfFile,
                                         const QString& pattern, int dpi, QChar sequenceChar);

// Runs the CMYK conversion and waits (Cancel stops it). Ghostscript's own result is not judged:
// the caller looks for the CMYK file. Fails when the template does not split or the program did
// not start.
TProcessResult ConvertPdfToCmyk(const QString& commandTemplate, const QString& ghostscriptProgram,
                                const QString& iccProfile, const QString& pdfFile, const TProcessWait& wait = {});
// Runs the page conversion and waits (Cancel stops it).
TProcessResult ConvertPdfToImages(const QString& ghostscriptProgram, const QString& pdfFile, const QString& pattern,
                                  int dpi, QChar sequenceChar, const TProcessWait& wait = {});

enum class TCmykCopy { Written, NoGhostscript, Failed };

struct TCmykCopyRequest {
    QString Program;          // Ghostscript's
    QString CommandTemplate;  // empty: the default one
    QString PdfFile;
    QString IccProfile;  // empty: no proof profile
};

// The CMYK copy of a written PDF, logged, and named to the progress as a saved file when there is
// one. Without Ghostscript the RGB PDF stays alone and the log says why; Failed when Ghostscript
// ran and wrote no new copy (or was cancelled).
TCmykCopy WriteCmykCopy(TLog& log, const TCmykCopyRequest& request, const TProcessWait& wait, IBuildProgress* progress);
// SAVEPDF's C: the same with the run's Ghostscript settings; the run's Cancel stops it.
TCmykCopy WriteCmykCopy(TDeck& deck, TLog& log, const QString& pdfFile, const QString& iccProfile,
                        IBuildProgress* progress);

}  // namespace tavomir
