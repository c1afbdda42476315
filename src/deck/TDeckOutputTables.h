// TDeckOutputTables: the output jobs and page decorations a deck collects during a validation or
// a build (DISPLAY grids, STORESAVE files, HTMLKEY entries, SAVEPAGES, page shapes and texts,
// per-card HTML values, FLAGS defaults and the PDF jobs), each table behind the operations
// that keep its rules.
#pragma once

#include <QString>

#include <vector>

#include "deck/TDisplayData.h"
#include "deck/TKeyedList.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/ValueHolders.h"

namespace tavomir {

// One SAVEPAGES line: the file its pages go to and how they are written.
struct TSavePagesJob {
    QString FileName;
    QString ColorSwitch;
    QString ColorProfile;
    QString TransparentColor;
    QString MaskFile;
};

// One PDF merge job: the file made, its source files, their page ranges and rotations.
struct TPdfMergeJob {
    QString Result;
    QString Sources;
    QString Ranges;
    QString Rotations;

    // The job as one text; two jobs with the same key (letter case ignored) are one job.
    QString Key() const { return Result + u'|' + Sources + u'|' + Ranges + u'|' + Rotations; }
};

class TDeckOutputTables {
public:
    // DISPLAY grids, in the order of their lines. Index getters give none (or an empty name)
    // out of range.
    void ClearDisplays();
    void AddDisplay(const QString& fileName, const TDisplayData& values);
    TDisplayData* GetDisplay(int index) const;
    QString GetDisplayName(int index) const;
    int GetDisplayCount() const;
    // The card list of the last grid whose file, without folder and extension, has the name.
    QString GetDisplayCardList(const QString& name) const;

    // STORESAVE files.
    void ClearStoreFiles();
    void AddStoreFile(const QString& fileName);
    int GetStoreFileCount() const;
    QString GetStoreFile(int index) const;

    // HTMLKEY entries in the order they were defined; the build counts its finds in the entries themselves.
    const TKeyedList<TObjStrBool>& HtmlKeys() const { return FHtmlKeys; }
    void ClearHtmlKeys();
    int GetHtmlKeyCount() const;
    // The entry's replacement, texts and switches; its cards and count are kept for a known key.
    void SetHtmlKey(const QString& key, const TObjStrBool& values);
    void DeleteHtmlKey(const QString& key, bool caseSensitive);

    // SAVEPAGES jobs, and the shapes and texts drawn on pages, keyed by their flags in upper case.
    const std::vector<TSavePagesJob>& SavePages() const { return FSavePages; }
    void AddSavePages(const QString& fileName, const QString& colorSwitch, const QString& colorProfile,
                      const QString& transparentColor, const QString& maskFile);
    void ClearSavePages();
    int GetSavePagesCount() const;
    const TKeyedList<TObjShape>& PageShapes() const { return FPageShapes; }
    void AddPageShape(const QString& flagsKey, const TObjShape& values);
    void ClearPageShapes();
    const TKeyedList<TObjText>& PageTexts() const { return FPageTexts; }
    void AddPageText(const QString& text, const QString& flagsKey, const TObjText& values);
    void ClearPageTexts();

    // One HTML value per card, keyed by the card number in eight digits; 0 for a card without.
    const TKeyedList<TObjFloat>& HtmlCardValues() const { return FHtmlCardValues; }
    void ClearCardHtmlValues();
    void SetCardHtmlValue(int card, double value);
    double GetCardHtmlValue(int card) const;

    // FLAGS defaults, one entry per directive.
    const TKeyedList<TObjString>& FlagDefaults() const { return FFlagDefaults; }
    void ClearFlagDefaults();
    void SetFlagDefaults(const QString& directive, const QString& letters);
    QString MergeFlags(const QString& flags, const QString& directive) const;

    // PDF merge jobs, each made once however many cards name it, and PDF outputs by file.
    const std::vector<TPdfMergeJob>& PdfMerges() const { return FPdfMerges; }
    void AddPdfMerge(const QString& result, const QString& sources, const QString& ranges, const QString& rotations);
    void ClearPdfMerges();
    int GetPdfMergeCount() const;
    void AddPdfOutput(const QString& fileName, const TPDFData& values);
    void ClearPdfOutputs();
    int GetPdfOutputCount() const;
    QString GetPdfOutputName(int index) const;
    // None out of range.
    TPDFData* GetPdfOutput(int index) const;

private:
    TKeyedList<TDisplayData> FDisplays;
    QStringList FStoreFiles;
    TKeyedList<TObjStrBool> FHtmlKeys{false, true};
    std::vector<TSavePagesJob> FSavePages;
    TKeyedList<TObjShape> FPageShapes;
    TKeyedList<TObjText> FPageTexts;
    TKeyedList<TObjFloat> FHtmlCardValues{true, false, TDuplicates::Error};
    TKeyedList<TObjString> FFlagDefaults{true};
    std::vector<TPdfMergeJob> FPdfMerges;
    TKeyedList<TPDFData> FPdfOutputs;
};

}  // namespace tavomir
