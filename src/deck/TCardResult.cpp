// What a card's lines give the deck and the windows, and how it joins them.
#include "deck/TCardResult.h"

#include <QFile>
#include <QFileInfo>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/FileAppends.h"
#include "deck/host/PendingHints.h"
#include "deck/host/WindowRoles.h"
#include "deck/TReadFiles.h"
#include "vocabulary/ListHelpers.h"

namespace tavomir {

void TCardResult::AddUsedFont(const QString& name) { AppendWhenAbsent(UsedFonts, name); }

void TCardResult::RefuseLine(TLog& log, const QString& message, const QString& lineReference) {
    log.AddLineMessage(message, lineReference);
    ++LinesRefused;
}

void TCardResult::LogFailure(TLog& log, const TResultBase& failure, const QString& lineReference) {
    // RefuseLine logs the reason itself, so either branch writes one message and only a refusal
    // raises LinesRefused.
    if (failure.IsRefused()) RefuseLine(log, failure.Reason(), lineReference);
    else log.AddLineMessage(failure.Reason(), lineReference);
}

void TCardResult::AddFileLine(TCardFileLine line, TLog& log) {
    switch (OutsideEffects) {
        case TOutsideEffects::Done:
            WriteCardFileLine(line, log);
            return;
        case TOutsideEffects::Kept:
            // The position is taken now, while the pass's log holds just the lines that came
            // before: after three kept log lines it is 3, and lines logged later follow the file
            // line.
            line.LogPosition = log.KeptCount();
            FileLines.push_back(std::move(line));
            return;
        case TOutsideEffects::Dropped:
            return;
    }
}

void WriteCardFileLine(const TCardFileLine& line, TLog& log) {
    if (line.Deletes) {
        // A path that is missing or names a folder is left alone without a message.
        if (QFileInfo(line.Path).isFile()) QFile::remove(line.Path);
        return;
    }
    // The log is read at the moment of writing, so a kept line gets the log as it stands when the
    // build's thread reaches it, not as it stood when the card asked.
    const QString text = line.WholeRunLog ? log.GetText() : line.Text;
    if (const TFileResult appended = AppendLineWhole(line.Path, text.toUtf8()); !appended)
        log.AddMessage(appended.Reason());
}

std::optional<TPrecomputedEntry> TCardResult::FindPrecomputed(const QString& html) const {
    // The earliest entry wins when a text was measured twice. It is returned as a copy, so it
    // stays valid when Precomputed grows.
    for (const TPrecomputedEntry& entry : Precomputed)
        if (entry.Html.compare(html, Qt::CaseInsensitive) == 0) return entry;
    return std::nullopt;
}

// Entries are added in the order the card's lines gave them, so the deck's lists follow the order
// in which cards are applied. Hints and seed entries are left to ShowCardResult, and the kept
// FileLines and UnwrittenOutputs are not touched here.
void ApplyCardResult(TDeck& deck, const TCardResult& result) {
    for (const TUsedFileEntry& file : result.UsedFiles) deck.AddUsedFileOfLine(file.Name, file.Directive, file.LineIndex);
    for (const QString& font : result.UsedFonts) deck.AddUsedFont(font);
    for (const QString& file : result.TempFiles) deck.Jobs().AddTempFile(file);
    for (const TZipPending& pending : result.ZipPending) deck.Jobs().AddZipPending(pending.File, pending.Archive);
    deck.Traces().Append(result.Traces);
    for (const TPrecomputedEntry& entry : result.Precomputed)
        deck.AddPrecomputed(entry.Html, entry.First, entry.Second);
    for (const TModulePDF& field : result.PdfModules) deck.Jobs().AddPdfModule(field);
    for (const TImageCreateEntry& image : result.ImageCreateFiles) deck.AddImageCreateFile(image.Key, image.File);
    // Added, not assigned: cards with 2 and 3 refused lines leave 5, and applying one result twice
    // would count its lines twice.
    deck.Document().LinesRefused += result.LinesRefused;
}

void ShowCardResult(const TCardResult& result, IHintPanel* hints, IValidationSupport* validation) {
    for (const int hint : result.Hints) ShowHintWhenPending(hints, hint);
    // Tested only after the hints, so a missing validation window does not hold them back.
    if (validation == nullptr) return;
    for (const TSeedEntry& seed : result.SeedEntries) validation->AddSeedEntry(seed.Seed, seed.Range, seed.WithRange);
}

QString OutputOverInputRefusal(const TDeck& deck, const TCardResult& result, const QString& outputName) {
    // This card's files reach the deck only through ApplyCardResult, so they are checked here from
    // the result; otherwise a card could replace a picture that one of its own lines had read.
    TReadFiles cardFiles;
    for (const TUsedFileEntry& file : result.UsedFiles) cardFiles.Add(file.Name);
    // A match with the card's own files decides at once; without one, the deck's answer stands.
    if (const QString input = cardFiles.ReadAs(outputName); !input.isEmpty()) return ReadFileRefusal(outputName, input);
    return deck.OutputOverInputRefusal(outputName);
}

}  // namespace tavomir
