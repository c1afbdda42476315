// What a card's lines give the deck and the windows, and how it joins them.
#include "deck/TCardResult.h"

#include "deck/TDeck.h"
#include "deck/host/PendingHints.h"
#include "deck/host/WindowRoles.h"
#include "deck/TReadFiles.h"
#include "vocabulary/ListHelpers.h"

namespace tavomir {

void TCardResult::AddUsedFont(const QString& name) { AppendWhenAbsent(UsedFonts, name); }

std::optional<TPrecomputedEntry> TCardResult::FindPrecomputed(const QString& html) const {
    for (const TPrecomputedEntry& entry : Precomputed)
        if (entry.Html.compare(html, Qt::CaseInsensitive) == 0) return entry;
    return std::nullopt;
}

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
}

void ShowCardResult(const TCardResult& result, IHintPanel* hints, IValidationSupport* validation) {
    for (const int hint : result.Hints) ShowHintWhenPending(hints, hint);
    if (validation == nullptr) return;
    for (const TSeedEntry& seed : result.SeedEntries) validation->AddSeedEntry(seed.Seed, seed.Range, seed.WithRange);
}

QString OutputOverInputRefusal(const TDeck& deck, const TCardResult& result, const QString& outputName) {
    TReadFiles cardFiles;
    for (const TUsedFileEntry& file : result.UsedFiles) cardFiles.Add(file.Name);
    if (const QString input = cardFiles.ReadAs(outputName); !input.isEmpty()) return ReadFileRefusal(outputName, input);
    return deck.OutputOverInputRefusal(outputName);
}

}  // namespace tavomir
