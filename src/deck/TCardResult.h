// TCardResult: what the lines of one card give the deck's run-wide lists and the windows, kept
// with the card and applied by the build in card order on its own thread, so that cards drawn side
// by side leave the same lists as cards drawn one after the other.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "deck/TCardFileLine.h"
#include "deck/TDeckJobs.h"
#include "deck/TDeckTraces.h"
#include "platform/TResult.h"

namespace tavomir {

class IHintPanel;
class IValidationSupport;
class TDeck;
class TLog;

// A file a line read: its name, the directive and the index of the script line that used it.
struct TUsedFileEntry {
    QString Name;
    QString Directive;
    int LineIndex = 0;
};

// A random seed a line drew, for the log window's list of seeds, with the cards it served.
struct TSeedEntry {
    std::uint32_t Seed = 0;
    QString Range;
    bool WithRange = true;
};

// The two measures HTMLTEXT found for a text, which later builds may start from.
struct TPrecomputedEntry {
    QString Html;
    double First = 0;
    double Second = 0;
};

// What a card pass does with its effects outside the card and its state (the lines of text files,
// so far). A pass on the build's own thread does them as its lines ask; a card worker keeps them in
// the result, for the build's thread to do in card order once it takes the card; a pass that only
// works out where the next card starts, or draws a card again unseen, does none of them. A child
// copy keeps them too: its parent does them, in card order, as it takes the child's cards.
enum class TOutsideEffects { Done, Kept, Dropped };

// A picture IMAGECREATE made: the key of the call and the file, which the deck deletes when the
// build ends.
struct TImageCreateEntry {
    QString Key;
    QString File;
};

struct TCardResult {
    TOutsideEffects OutsideEffects = TOutsideEffects::Done;
    // The file lines the pass kept, in the order its lines gave them.
    std::vector<TCardFileLine> FileLines;

    // In the order the lines used them; each joins the run's read files, which no output may
    // replace.
    std::vector<TUsedFileEntry> UsedFiles;
    QStringList UsedFonts;
    // Deleted after the card.
    QStringList TempFiles;
    // Files SAVE wrote that go into a zip archive when the build ends.
    std::vector<TZipPending> ZipPending;
    TDeckTraces Traces;
    // Built-in hints to show (each once, while still pending).
    std::vector<int> Hints;
    std::vector<TSeedEntry> SeedEntries;
    std::vector<TPrecomputedEntry> Precomputed;
    // The form fields PDFMODULE adds to PDF files when the build ends, in the order of the calls.
    std::vector<TModulePDF> PdfModules;
    std::vector<TImageCreateEntry> ImageCreateFiles;
    // Outputs the card's lines asked for and did not get (a child build that failed or was
    // refused, a PDF page that could not be read): the run fails with them.
    int UnwrittenOutputs = 0;
    // Lines a limit of the program refused (a size or a budget of work past its bound, RefuseLine):
    // what they should have drawn or made is missing, and batch mode fails the run with them.
    int LinesRefused = 0;

    void AddUsedFile(const QString& fileName, const QString& directive, int lineIndex) {
        UsedFiles.push_back({fileName, directive, lineIndex});
    }
    void AddUsedFont(const QString& name);
    void AddTempFile(const QString& fileName) { TempFiles.append(fileName); }
    void ShowHint(int hintNumber) { Hints.push_back(hintNumber); }
    // A line that a limit of the program refused: the message, which names the limit, goes to the
    // log with the line's origin, and the refusal is counted with the card.
    void RefuseLine(TLog& log, const QString& message, const QString& lineReference);
    // A failure logged with the line's origin; a refusal by a limit is counted as RefuseLine does.
    void LogFailure(TLog& log, const TResultBase& failure, const QString& lineReference);
    // Writes the line, keeps it or drops it as the pass says; log is the pass's log, which takes
    // the failure of a line written at once.
    void AddFileLine(TCardFileLine line, TLog& log);
    // The first pair of the text (letter case ignored) that this card found; none when it found none.
    std::optional<TPrecomputedEntry> FindPrecomputed(const QString& html) const;
};

// Writes a LOG line's text line, or deletes its file; a failure goes into the log. The run's whole
// log is taken from the log given.
void WriteCardFileLine(const TCardFileLine& line, TLog& log);

// The card's lists join the deck's: used files and fonts, temporary files, zip archives, traces,
// precomputed measures, PDF form fields, IMAGECREATE's pictures and the lines refused.
void ApplyCardResult(TDeck& deck, const TCardResult& result);
// The card's hints and seed entries go to the windows that show them; any of them may be null.
void ShowCardResult(const TCardResult& result, IHintPanel* hints, IValidationSupport* validation);

// Why the output may not be written: it is the script or a file the run read so far, this card's
// lines included; empty when it may.
QString OutputOverInputRefusal(const TDeck& deck, const TCardResult& result, const QString& outputName);

}  // namespace tavomir
