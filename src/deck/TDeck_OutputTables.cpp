// TDeck's tables of output jobs and per-card values: DISPLAY grids, STORESAVE files, HTMLKEY
// entries, SAVEPAGES, page shapes and texts, per-card HTML values, FLAGS defaults, PDF jobs,
// and the GRADIENTS, POLY and CHROMAKEY lists.
#include "deck/TDeck.h"

#include <QFileInfo>

#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// Indexes into SavePagesTables, a set of parallel lists: the entries at one position in the five
// lists together describe one output.
enum TSavePagesList { SAVEPAGES_FILE, SAVEPAGES_COLOR, SAVEPAGES_PROFILE, SAVEPAGES_TRANSPARENT, SAVEPAGES_MASK };
// Indexes into PdfMergeJobs, parallel lists in the same way. MERGE_KEY holds the joined text of a
// job, by which AddPdfMerge recognises a repeated one.
enum TPdfMergeList { MERGE_RESULT, MERGE_SOURCES, MERGE_RANGES, MERGE_ROTATIONS, MERGE_KEY };

// Brings flags to one spelling for use as a table key, so that " ab" and "AB" give the same key.
QString PageFlagsKey(const QString& flags) { return flags.toUpper().trimmed(); }

}  // namespace

// Display grids

void TDeck::ClearDisplays() { Displays.Clear(); }

// The table stores its own copy; later changes to the caller's values do not reach it.
void TDeck::AddDisplay(const QString& fileName, const TDisplayData& values) {
    Displays.Add(fileName, std::make_unique<TDisplayData>(values));
}

// The table keeps ownership: the pointer must not be used after ClearDisplays. An index out of
// range gives null.
TDisplayData* TDeck::GetDisplay(int index) const {
    return index >= 0 && index < Displays.Count() ? Displays.Object(index) : nullptr;
}

QString TDeck::GetDisplayName(int index) const {
    return index >= 0 && index < Displays.Count() ? Displays.Key(index) : QString();
}

int TDeck::GetDisplayCount() const { return Displays.Count(); }

// The grid is named by its file without folder and extension.
QString TDeck::GetDisplayCardList(const QString& name) const {
    // The walk runs from the end, so of several grids with the same base name the last in the
    // table is used. A grid stored as "out/grid.v2.png" is found as "grid.v2", since just the last
    // extension is dropped, and case does not matter.
    for (int index = Displays.Count() - 1; index >= 0; --index) {
        const TDisplayData* grid = Displays.Object(index);
        if (grid && QFileInfo(Displays.Key(index)).completeBaseName().compare(name, Qt::CaseInsensitive) == 0)
            return grid->CardList;
    }
    return {};
}

// Store files

void TDeck::ClearStoreFiles() { StoreFiles.clear(); }
// Names are not compared with those already listed, so a file added twice is counted twice.
void TDeck::AddStoreFile(const QString& fileName) { StoreFiles.append(fileName); }
int TDeck::GetStoreFileCount() const { return int(StoreFiles.size()); }

// An index out of range gives an empty name.
QString TDeck::GetStoreFile(int index) const {
    return index >= 0 && index < StoreFiles.size() ? StoreFiles[index] : QString();
}

// HTML keys

void TDeck::ClearHtmlKeys() { HtmlKeys.Clear(); }
int TDeck::GetHtmlKeyCount() const { return HtmlKeys.Count(); }

// Keys are upper case unless they are case-sensitive or patterns.
void TDeck::SetHtmlKey(const QString& key, const TObjStrBool& values) {
    // A pattern has to keep its case, because upper-casing would change its meaning: "\d" matches
    // a digit, "\D" anything else.
    const QString storedKey = values.CaseSensitive || values.RegularExpression ? key : key.toUpper();
    TObjStrBool* entry = HtmlKeys.ObjectOf(storedKey);
    if (!entry) {
        auto added = std::make_unique<TObjStrBool>(values);
        // A new key starts with no cards and a count of 0, whatever the caller's values carry in
        // those two fields.
        added->Cards.clear();
        added->Count = 0;
        HtmlKeys.Add(storedKey, std::move(added));
        return;
    }
    // The cards and the count gathered so far belong to the entry, not to the definition. The
    // assignment below overwrites the whole entry, so they are set aside first and put back after
    // it.
    const QString cards = entry->Cards;
    const int count = entry->Count;
    *entry = values;
    entry->Cards = cards;
    entry->Count = count;
}

// Pass caseSensitive as true for a pattern as well, since SetHtmlKey stored it as written. A key
// that is not in the table is ignored.
void TDeck::DeleteHtmlKey(const QString& key, bool caseSensitive) {
    const int index = HtmlKeys.IndexOf(caseSensitive ? key : key.toUpper());
    if (index >= 0) HtmlKeys.Delete(index);
}

// Page outputs and decorations

void TDeck::AddSavePages(const QString& fileName, const QString& colorSwitch, const QString& colorProfile,
                         const QString& transparentColor, const QString& maskFile) {
    // Every call appends to all five lists, also when a value is empty; skipping one would shift
    // the later outputs against each other.
    SavePagesTables[SAVEPAGES_FILE].append(fileName);
    SavePagesTables[SAVEPAGES_COLOR].append(colorSwitch);
    SavePagesTables[SAVEPAGES_PROFILE].append(colorProfile);
    SavePagesTables[SAVEPAGES_TRANSPARENT].append(transparentColor);
    SavePagesTables[SAVEPAGES_MASK].append(maskFile);
}

void TDeck::ClearSavePages() {
    // All lists are emptied together, which keeps their positions in step.
    for (QStringList& list : SavePagesTables) list.clear();
}

int TDeck::GetSavePagesCount() const { return int(SavePagesTables[SAVEPAGES_FILE].size()); }

void TDeck::AddPageShape(const QString& flagsKey, const TObjShape& values) {
    PageShapes.Add(PageFlagsKey(flagsKey), std::make_unique<TObjShape>(values));
}

void TDeck::ClearPageShapes() { PageShapes.Clear(); }

void TDeck::AddPageText(const QString& text, const QString& flagsKey, const TObjText& values) {
    auto entry = std::make_unique<TObjText>(values);
    // The text argument takes the place of any text carried in the values.
    entry->Text = text;
    PageTexts.Add(PageFlagsKey(flagsKey), std::move(entry));
}

void TDeck::ClearPageTexts() { PageTexts.Clear(); }

// Per-card HTML values

void TDeck::ClearCardHtmlValues() { HtmlCardValues.Clear(); }

// The card number becomes a text key through ZeroPadInt8; GetCardHtmlValue must build its key the
// same way to find the value.
void TDeck::SetCardHtmlValue(int card, double value) {
    HtmlCardValues.SetValueOf(ZeroPadInt8(card), value);
}

// A card without a stored value gives 0, which the caller cannot tell from a stored 0.
double TDeck::GetCardHtmlValue(int card) const {
    const TObjFloat* stored = HtmlCardValues.ObjectOf(ZeroPadInt8(card));
    return stored ? stored->Value : 0.0;
}

// Flag defaults

void TDeck::ClearFlagDefaults() { FlagDefaults.Clear(); }

void TDeck::SetFlagDefaults(const QString& directive, const QString& letters) {
    FlagDefaults.SetValueOf(directive, letters);
}

// defaults -> { letter | "-" letter }
// A letter is added to the line's flags; a letter after "-" is taken out of them wherever it is.
QString TDeck::MergeFlags(const QString& flags, const QString& directive) const {
    QString merged = flags;
    const TObjString* defaults = FlagDefaults.ObjectOf(directive);
    // A directive without defaults leaves the line's flags unchanged.
    if (!defaults) return merged;
    bool removing = false;
    // The defaults are applied from left to right, so their order counts. Flags "AB" with defaults
    // "C-A" become "ABC" and then "BC"; with "-AA" the A is taken out and then added again at the
    // end, giving "BA".
    for (const QChar letter : defaults->Value) {
        if (removing) {
            // Takes out every occurrence, including letters the defaults added earlier. Case must
            // match: "-a" leaves an "A" in place.
            merged.remove(letter, Qt::CaseSensitive);
            removing = false;
        } else if (letter == u'-') {
            // A "-" at the very end has no letter after it and so has no effect.
            removing = true;
        } else {
            // The letter is appended even when the flags already hold it, so the result can
            // contain it twice.
            merged += letter;
        }
    }
    return merged;
}

// PDF jobs

// The same job met on several cards is made once.
void TDeck::AddPdfMerge(const QString& result, const QString& sources, const QString& ranges,
                        const QString& rotations) {
    const QString key = result + u'|' + sources + u'|' + ranges + u'|' + rotations;
    // The comparison ignores case, so jobs that differ just in the case of a file name count as
    // one and the first spelling is kept. A job with other ranges or rotations is a separate one.
    if (PdfMergeJobs[MERGE_KEY].contains(key, Qt::CaseInsensitive)) return;
    PdfMergeJobs[MERGE_RESULT].append(result);
    PdfMergeJobs[MERGE_SOURCES].append(sources);
    PdfMergeJobs[MERGE_RANGES].append(ranges);
    PdfMergeJobs[MERGE_ROTATIONS].append(rotations);
    PdfMergeJobs[MERGE_KEY].append(key);
}

void TDeck::ClearPdfMerges() {
    for (QStringList& list : PdfMergeJobs) list.clear();
}

// Any of the parallel lists would give the same count, as AddPdfMerge appends to all of them or to
// none.
int TDeck::GetPdfMergeCount() const { return int(PdfMergeJobs[MERGE_KEY].size()); }

void TDeck::AddPdfOutput(const QString& fileName, const TPDFData& values) {
    PdfEntries.Add(fileName, std::make_unique<TPDFData>(values));
}

void TDeck::ClearPdfOutputs() { PdfEntries.Clear(); }
int TDeck::GetPdfOutputCount() const { return PdfEntries.Count(); }

// The same index gives the name here and the data in GetPdfOutput; out of range, the name is empty
// and the data null.
QString TDeck::GetPdfOutputName(int index) const {
    return index >= 0 && index < PdfEntries.Count() ? PdfEntries.Key(index) : QString();
}

TPDFData* TDeck::GetPdfOutput(int index) const {
    return index >= 0 && index < PdfEntries.Count() ? PdfEntries.Object(index) : nullptr;
}

// Drawing lists

void TDeck::ClearGradientBands() { GradientBands.Clear(); }

void TDeck::AddGradientBand(const QString& key, const QPoint& point, double factor, double angle, double rotation) {
    GradientBands.Add(key, std::make_unique<TObjBand>(point, factor, angle, rotation));
}

void TDeck::ClearPolyPoints() { PolyPoints.clear(); }
void TDeck::AddPolyPoint(int x, int y) { PolyPoints.emplace_back(x, y); }
int TDeck::GetPolyPointCount() const { return int(PolyPoints.size()); }

// The new list replaces the former one rather than adding to it.
void TDeck::SetChromaColors(const QString& text) {
    ChromaKeyColors.clear();
    for (const QString& item : SplitAtBar(text)) ChromaKeyColors.push_back(ParseColor(item));
}

void TDeck::SetChromaTolerances(const QString& text) {
    ChromaKeyLevels.clear();
    // An item that is not an integer is stored as 0 instead of being skipped, so the later levels
    // keep their positions: "10|x|30" gives 10, 0 and 30.
    for (const QString& item : SplitAtBar(text)) ChromaKeyLevels.push_back(ParseInteger(item).value_or(0));
}

}  // namespace tavomir
