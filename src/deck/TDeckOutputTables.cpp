// The tables of output jobs and page decorations of a deck.
#include "deck/TDeckOutputTables.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

#include "vocabulary/CardRanges.h"

namespace tavomir {

namespace {

// Stores the output settings of a deck in independent tables that are filled line by line and read
// back by index, key or whole list. Records are copied on the way in, so a caller's later changes
// to its own record do not reach the table. Keys are normalised before storing, and a lookup has
// to build its key the same way. HTML keys and PDF merges have rules for repeats: a known HTML key
// is updated in place, and a known merge is ignored. MergeFlags stores nothing and works out a
// line's flags from the defaults set before it.
QString PageFlagsKey(const QString& flags) { return flags.toUpper().trimmed(); }

}  // namespace

// Display grids

void TDeckOutputTables::ClearDisplays() { FDisplays.Clear(); }

void TDeckOutputTables::AddDisplay(const QString& fileName, const TDisplayData& values) {
    FDisplays.Add(fileName, std::make_unique<TDisplayData>(values));
}

// The table keeps ownership of the grid, so the pointer must not be used after ClearDisplays.
TDisplayData* TDeckOutputTables::GetDisplay(int index) const {
    return index >= 0 && index < FDisplays.Count() ? FDisplays.Object(index) : nullptr;
}

QString TDeckOutputTables::GetDisplayName(int index) const {
    return index >= 0 && index < FDisplays.Count() ? FDisplays.Key(index) : QString();
}

int TDeckOutputTables::GetDisplayCount() const { return FDisplays.Count(); }

QString TDeckOutputTables::GetDisplayCardList(const QString& name) const {
    // Searching from the end lets a later grid win over an earlier one with the same base name.
    for (int index = FDisplays.Count() - 1; index >= 0; --index) {
        const TDisplayData* grid = FDisplays.Object(index);
        // Only the last extension is dropped and letter case is ignored, so "out/Grid.v2.png"
        // answers to "grid.v2" but not to "grid".
        if (grid && QFileInfo(FDisplays.Key(index)).completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return grid->CardList;
    }
    return {};
}

// Store files

void TDeckOutputTables::ClearStoreFiles() { FStoreFiles.clear(); }
void TDeckOutputTables::AddStoreFile(const QString& fileName) { FStoreFiles.append(fileName); }
int TDeckOutputTables::GetStoreFileCount() const { return int(FStoreFiles.size()); }

QString TDeckOutputTables::GetStoreFile(int index) const {
    return index >= 0 && index < FStoreFiles.size() ? FStoreFiles[index] : QString();
}

// HTML keys

void TDeckOutputTables::ClearHtmlKeys() { FHtmlKeys.Clear(); }
int TDeckOutputTables::GetHtmlKeyCount() const { return FHtmlKeys.Count(); }

// Keys are upper case unless they are case-sensitive or patterns.
void TDeckOutputTables::SetHtmlKey(const QString& key, const TObjStrBool& values) {
    // Upper-casing a pattern could change its meaning, for example \d (a digit) into \D (anything
    // else), so such keys keep their letters.
    const QString storedKey = values.CaseSensitive || values.RegularExpression ? key : key.toUpper();
    TObjStrBool* entry = FHtmlKeys.ObjectOf(storedKey);
    if (!entry) {
        auto added = std::make_unique<TObjStrBool>(values);
        // A new key starts with no finds, whatever cards and count the given values carry.
        added->Cards.clear();
        added->Count = 0;
        FHtmlKeys.Add(storedKey, std::move(added));
        return;
    }
    // The assignment below overwrites the whole record, so the finds made so far are set aside
    // first and put back after it.
    const QString cards = entry->Cards;
    const int count = entry->Count;
    *entry = values;
    entry->Cards = cards;
    entry->Count = count;
}

void TDeckOutputTables::DeleteHtmlKey(const QString& key, bool caseSensitive) {
    // The flag must fit the way the key was stored. With false, "abc" is looked up as "ABC", so a
    // pattern stored with small letters needs true. An unknown key changes nothing.
    const int index = FHtmlKeys.IndexOf(caseSensitive ? key : key.toUpper());
    if (index >= 0) FHtmlKeys.Delete(index);
}

// Page outputs and decorations

void TDeckOutputTables::AddSavePages(const QString& fileName, const QString& colorSwitch, const QString& colorProfile,
                                     const QString& transparentColor, const QString& maskFile) {
    FSavePages.push_back(TSavePagesJob{fileName, colorSwitch, colorProfile, transparentColor, maskFile});
}

void TDeckOutputTables::ClearSavePages() { FSavePages.clear(); }
int TDeckOutputTables::GetSavePagesCount() const { return int(FSavePages.size()); }

void TDeckOutputTables::AddPageShape(const QString& flagsKey, const TObjShape& values) {
    FPageShapes.Add(PageFlagsKey(flagsKey), std::make_unique<TObjShape>(values));
}

void TDeckOutputTables::ClearPageShapes() { FPageShapes.Clear(); }

void TDeckOutputTables::AddPageText(const QString& text, const QString& flagsKey, const TObjText& values) {
    auto entry = std::make_unique<TObjText>(values);
    // The text argument replaces any text already in the values.
    entry->Text = text;
    FPageTexts.Add(PageFlagsKey(flagsKey), std::move(entry));
}

void TDeckOutputTables::ClearPageTexts() { FPageTexts.Clear(); }

// Per-card HTML values

void TDeckOutputTables::ClearCardHtmlValues() { FHtmlCardValues.Clear(); }

void TDeckOutputTables::SetCardHtmlValue(int card, double value) {
    // The fixed width makes text order agree with card order: "00000002" comes before "00000010",
    // whereas "10" would come before "2".
    FHtmlCardValues.SetValueOf(ZeroPadInt8(card), value);
}

double TDeckOutputTables::GetCardHtmlValue(int card) const {
    const TObjFloat* stored = FHtmlCardValues.ObjectOf(ZeroPadInt8(card));
    // A stored 0 and a card without a value look the same to the caller.
    return stored ? stored->Value : 0.0;
}

// Flag defaults

void TDeckOutputTables::ClearFlagDefaults() { FFlagDefaults.Clear(); }

void TDeckOutputTables::SetFlagDefaults(const QString& directive, const QString& letters) {
    FFlagDefaults.SetValueOf(directive, letters);
}

// defaults -> { letter | "-" letter }
// A letter is added to the line's flags; a letter after "-" is taken out of them wherever it is.
QString TDeckOutputTables::MergeFlags(const QString& flags, const QString& directive) const {
    QString merged = flags;
    const TObjString* defaults = FFlagDefaults.ObjectOf(directive);
    // A directive without defaults leaves the line's flags as they are.
    if (!defaults) return merged;
    bool removing = false;
    // The letters act from left to right on the result so far. Flags "AB" with defaults "C-A"
    // become "ABC" and then "BC". Order matters: "C-C" leaves no C, while "-CC" ends with one.
    for (const QChar letter : defaults->Value) {
        if (removing) {
            // All occurrences go, in this exact letter case. A second "-" straight after the first
            // lands here too and is taken as the letter to remove.
            merged.remove(letter, Qt::CaseSensitive);
            removing = false;
        } else if (letter == u'-') {
            removing = true;
        } else {
            // Letters are added without a test for presence, so "A" with default "A" gives "AA".
            merged += letter;
        }
    }
    return merged;
}

// PDF jobs

void TDeckOutputTables::AddPdfMerge(const QString& result, const QString& sources, const QString& ranges,
                                    const QString& rotations) {
    const TPdfMergeJob job{result, sources, ranges, rotations};
    const QString key = job.Key();
    // The key covers all four texts, so the same files with other ranges or rotations make a
    // separate job. Of jobs differing only in letter case, the first stays as written.
    const bool known = std::any_of(FPdfMerges.begin(), FPdfMerges.end(), [&key](const TPdfMergeJob& merge) {
        return merge.Key().compare(key, Qt::CaseInsensitive) == 0;
    });
    if (!known) FPdfMerges.push_back(job);
}

void TDeckOutputTables::ClearPdfMerges() { FPdfMerges.clear(); }
int TDeckOutputTables::GetPdfMergeCount() const { return int(FPdfMerges.size()); }

void TDeckOutputTables::AddPdfOutput(const QString& fileName, const TPDFData& values) {
    FPdfOutputs.Add(fileName, std::make_unique<TPDFData>(values));
}

void TDeckOutputTables::ClearPdfOutputs() { FPdfOutputs.Clear(); }
int TDeckOutputTables::GetPdfOutputCount() const { return FPdfOutputs.Count(); }

QString TDeckOutputTables::GetPdfOutputName(int index) const {
    return index >= 0 && index < FPdfOutputs.Count() ? FPdfOutputs.Key(index) : QString();
}

// The pointer belongs to the table and must not be used after ClearPdfOutputs.
TPDFData* TDeckOutputTables::GetPdfOutput(int index) const {
    return index >= 0 && index < FPdfOutputs.Count() ? FPdfOutputs.Object(index) : nullptr;
}

}  // namespace tavomir
