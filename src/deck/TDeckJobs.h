// TDeckJobs: the job lists a validation and a build collect for what runs after them: BATCH files,
// MODULEPDF fields, to-do items, data versions, files decoded from IMAGEENC blocks, the files SAVE
// leaves for a zip archive and the temporary ones.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

#include "deck/TCardFileLine.h"
#include "deck/TCardImageOutput.h"
#include "deck/TKeyedList.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// A file waiting to be added to a zip archive, with that archive.
struct TZipPending {
    QString File;
    QString Archive;
};

// One version of the script kept by the tab, with the time it was taken. A version of linked data
// holds every row of the files; it is kept packed and read back whole only when asked for.
class TScriptVersion {
public:
    TScriptVersion(const QString& name, QString time);

    QString Name() const;
    // Whether the version's text is this one, letter case aside.
    bool IsNamed(const QString& name) const;

    QString Time;

private:
    QByteArray FPackedName;
    qsizetype FNameSize = 0;
};

// What keeping a data version did: the version's index, and whether it is new.
struct TScriptVersionAdded {
    int Index = -1;
    bool Added = false;
};

// What a child copy hands its parent with each card besides the card's picture: the image-file
// settings its lines left, and the lines its LOG lines kept for text files, which the parent writes
// in card order.
struct TCardHandover {
    TCardImageOutput ImageOutput;
    std::vector<TCardFileLine> FileLines;
};

// A BATCH file with its flag letters.
struct TBatchFile {
    QString FileName;
    QString Flags;
};

class TDeckJobs {
public:
    const std::vector<TBatchFile>& Batches() const { return FBatches; }
    void ClearBatches() { FBatches.clear(); }
    void AddBatch(const QString& fileName, const QString& flags) { FBatches.push_back(TBatchFile{fileName, flags}); }

    const TKeyedList<TModulePDF>& PdfModules() const { return FPdfModules; }
    void ClearPdfModules() { FPdfModules.Clear(); }
    // A MODULEPDF field, listed under its result and source files ("result|source"); fields of the
    // same two files all stay, in the order given.
    void AddPdfModule(const TModulePDF& field);

    const QStringList& TodoItems() const { return FTodoItems; }
    void ClearTodoItems() { FTodoItems.clear(); }
    void AddTodoItem(const QString& text) { FTodoItems.append(text); }
    // The to-do items, one a line.
    QString GetTodoText() const;

    // Data versions: each distinct text of the linked data once (letter case ignored), with the
    // time of day it was first kept. Whether the text was added, and the index of its version;
    // the caller refreshes or checks the main window's version list.
    const std::vector<TScriptVersion>& ScriptVersions() const { return FScriptVersions; }
    TScriptVersionAdded AddScriptVersion(const QString& text);
    // Every version's time, one a line.
    QString GetScriptVersionTimes() const;

    // Files decoded from IMAGEENC blocks during the run.
    const QStringList& GeneratedFiles() const { return FGeneratedFiles; }
    void ClearGeneratedFiles() { FGeneratedFiles.clear(); }
    void AddGeneratedFile(const QString& fileName) { FGeneratedFiles.append(fileName); }

    // Files SAVE wrote: those that go into a zip archive when the build ends, and temporary ones.
    void AddZipPending(const QString& file, const QString& archive) { FZipPending.push_back({file, archive}); }
    std::vector<TZipPending> TakeZipPending() { return std::exchange(FZipPending, {}); }
    void ClearZipPending() { FZipPending.clear(); }
    // A child copy's handovers, by card number, from its build to the card files it writes.
    void KeepHandover(int card, TCardHandover handover) { FHandovers[card] = std::move(handover); }
    const TCardHandover* Handover(int card) const {
        const auto found = FHandovers.find(card);
        return found == FHandovers.end() ? nullptr : &found->second;
    }
    void ClearHandovers() { FHandovers.clear(); }
    const QStringList& TempFiles() const { return FTempFiles; }
    void AddTempFile(const QString& fileName) { FTempFiles.append(fileName); }
    void ClearTempFiles() { FTempFiles.clear(); }

private:
    std::vector<TBatchFile> FBatches;
    TKeyedList<TModulePDF> FPdfModules;
    QStringList FTodoItems;
    std::vector<TScriptVersion> FScriptVersions;
    QStringList FGeneratedFiles;
    std::vector<TZipPending> FZipPending;
    QStringList FTempFiles;
    std::map<int, TCardHandover> FHandovers;
};

}  // namespace tavomir
