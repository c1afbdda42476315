// MERGEPDF and MODULEPDF: the jobs validation recorded, run on the PDF files once the build is
// complete.
#include "output/PdfJobs.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>

#include "deck/DeckFileLookup.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "deck/TReadFiles.h"
#include "platform/PdfFieldWriting.h"
#include "platform/TCheckedSaveFile.h"
#include "platform/TPdfMerger.h"
#include "render/TBuildRun.h"
#include "render/TBuildSteps.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

QString UnableToCreate(const QString& fileName) {
    return QStringLiteral("Unable to create <") + fileName +
           QStringLiteral(">\nPlease check if the file is already open in your PDF Viewer");
}

// The writer fills the device; its failure, or the file's, comes back. A name that something other
// than a regular file has is never written over.
TFileResult WriteReplacing(const QString& fileName, const std::function<TFileResult(QIODevice&)>& write) {
    const QFileInfo target(fileName);
    if ((target.exists() || target.isSymLink()) && !target.isFile())
        return TFileResult::Failed(UnableToCreate(fileName));
    TCheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToCreate(fileName));
    if (const TFileResult written = write(file); !written) {
        file.cancelWriting();
        if (!file.WriteFailure().isEmpty()) return TFileResult::Failed(UnableToWrite(fileName, file.WriteFailure()));
        return written;
    }
    if (const TFileResult committed = file.CommitChecked(); !committed)
        return TFileResult::Failed(file.WriteFailure().isEmpty() ? UnableToCreate(fileName)
                                                                 : UnableToWrite(fileName, committed.Reason()));
    return {};
}

// The target that cannot be replaced is told to the user, who may have it open; other failures go
// to the log with the file. A written file joins the run's saved files.
int Report(const TWindowRoles& roles, TLog& log, const QString& fileName, const TFileResult& result) {
    if (result) {
        if (IBuildProgress* progress = roles.Progress) progress->AddSavedFile(fileName);
        return 0;
    }
    IUserQuestions* user = roles.User;
    if (result.Reason().startsWith(QStringLiteral("Unable to create <")) && user) user->ShowMessage(result.Reason());
    else log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(fileName, result.Reason()));
    return 1;
}

QString JobFile(const TDeck& deck, const QString& written) { return ResolveDeckPath(deck, CleanFilePath(written)); }

// Why the job's result may not be written: it is the script, a file the run read, or one of the
// job's own sources; empty when it may.
QString ResultOverInputRefusal(const TDeck& deck, const QString& resultFile, const QStringList& sources) {
    if (QString refused = deck.OutputOverInputRefusal(resultFile); !refused.isEmpty()) return refused;
    TReadFiles jobFiles;
    for (const QString& source : sources) jobFiles.Add(source);
    if (const QString source = jobFiles.ReadAs(resultFile); !source.isEmpty()) return ReadFileRefusal(resultFile, source);
    return {};
}

// The refusal logged with the result's name; the job counts as not written.
int RefuseJob(TLog& log, const QString& resultFile, const QString& refused) {
    log.AddMessage(QStringLiteral("...<%1> not saved: %2").arg(resultFile, refused));
    return 1;
}

// One MERGEPDF job: source a (cycling through the sources) with range a and angle a, for as many
// rounds as the longest of the three lists. A source that cannot be read is reported and its
// pages left out.
int MergeJob(TDeck& deck, TLog& log, const TPdfMergeJob& job, const TWindowRoles& roles) {
    const QString resultFile = JobFile(deck, job.Result);
    const TStringListD sources = SplitSequence(job.Sources);
    const TStringListD ranges = SplitSequence(job.Ranges);
    const TStringListD angles = SplitSequence(job.Rotations);
    const int rounds = std::max({sources.Count(), ranges.Count(), angles.Count()});
    QStringList sourceFiles;
    for (int index = 0; index < sources.Count(); ++index) sourceFiles.append(JobFile(deck, sources[index]));
    if (const QString refused = ResultOverInputRefusal(deck, resultFile, sourceFiles); !refused.isEmpty())
        return RefuseJob(log, resultFile, refused);
    TPdfMerger merger;
    int unread = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString source = JobFile(deck, sources[round % sources.Count()]);
        const TResult<int> pageCount = merger.LoadSource(source);
        if (!pageCount) {
            log.AddMessage(QStringLiteral("...<%1>: %2").arg(resultFile, UnableToRead(source, pageCount.Reason())));
            ++unread;
            continue;
        }
        const QString range = ranges[round % ranges.Count()];
        merger.AppendPages(PagesOfRange(range, pageCount.Value()), QuarterTurnsOf(angles[round % angles.Count()]));
    }
    // A document without pages is no PDF a reader accepts: the old file stays.
    if (merger.PageCount() == 0) {
        log.AddMessage(QStringLiteral("...<%1> not saved: no pages to merge").arg(resultFile));
        return 1;
    }
    const TFileResult written = WriteReplacing(resultFile, [&merger](QIODevice& target) {
        if (merger.Write(target)) return TFileResult();
        return TFileResult::Failed(QStringLiteral("the PDF could not be written"));
    });
    return Report(roles, log, resultFile, written) + (unread > 0 ? 1 : 0);
}

std::uint32_t Channel(std::uint32_t color, int shift) { return (color >> shift) & 0xFFu; }

// Colours keep red in the lowest byte.
QColor ColorOf(std::uint32_t color) {
    return QColor(int(Channel(color, 0)), int(Channel(color, 8)), int(Channel(color, 16)));
}

Qt::Alignment AlignmentOf(const QString& alignment) {
    if (alignment.compare(QStringLiteral("CENTER"), Qt::CaseInsensitive) == 0) return Qt::AlignHCenter;
    if (alignment.compare(QStringLiteral("RIGHT"), Qt::CaseInsensitive) == 0) return Qt::AlignRight;
    return Qt::AlignLeft;
}

TPdfNewField NewField(const TModulePDF& entry, int number) {
    TPdfNewField field;
    field.Name = QStringLiteral("field") + QString::number(number);
    field.Value = entry.DefaultText;
    field.CheckBox = entry.Type == 1;
    field.Page = entry.Page;
    field.Area = QRectF(entry.X, entry.Y, entry.Width, entry.Height);
    field.FontName = entry.FontName;
    field.FontSize = entry.FontSize;
    field.FontColor = ColorOf(entry.FontColor);
    if (!entry.Transparent) field.BackColor = ColorOf(entry.BackgroundColor);
    field.Alignment = AlignmentOf(entry.Alignment);
    field.Multiline = entry.Multiline;
    return field;
}

// The fields listed under the key ("result|source"), numbered from 1 in the order of their lines.
std::vector<TPdfNewField> FieldsOfKey(const TKeyedList<TModulePDF>& modules, const QString& key) {
    std::vector<TPdfNewField> fields;
    for (int index = 0; index < modules.Count(); ++index) {
        const TModulePDF* entry = modules.Object(index);
        if (entry && modules.Key(index) == key) fields.push_back(NewField(*entry, int(fields.size()) + 1));
    }
    return fields;
}

}  // namespace

std::vector<int> PagesOfRange(const QString& range, int pageCount) {
    QStringList items = range.trimmed().isEmpty() ? QStringList{QStringLiteral("1-")} : range.split(u',');
    for (QString& item : items) {
        item = item.trimmed();
        if (item.endsWith(u'-')) item += QString::number(pageCount);
    }
    std::vector<int> pages;
    for (const QString& item : RangeToList(items.join(u','), false))
        if (const std::optional<int> page = ParseInteger(item.trimmed())) pages.push_back(*page);
    return pages;
}

int QuarterTurnsOf(const QString& angle) {
    double degrees = 0;
    if (!TextToReal(angle.trimmed(), degrees)) return 0;
    if (degrees >= 45 && degrees < 135) return 1;
    if (degrees >= 135 && degrees < 225) return 2;
    if (degrees >= 225 && degrees < 315) return 3;
    return 0;
}

int MergePdfFiles(TDeck& deck, TLog& log, const TWindowRoles& roles) {
    int unwritten = 0;
    for (const TPdfMergeJob& job : deck.OutputTables().PdfMerges()) unwritten += MergeJob(deck, log, job, roles);
    return unwritten;
}

int AddPdfModuleFields(TDeck& deck, TLog& log, const TWindowRoles& roles) {
    const TKeyedList<TModulePDF>& modules = deck.Jobs().PdfModules();
    QStringList keys;
    for (int index = 0; index < modules.Count(); ++index)
        if (!keys.contains(modules.Key(index))) keys.append(modules.Key(index));
    int unwritten = 0;
    for (const QString& key : keys) {
        const qsizetype bar = key.indexOf(u'|');
        const QString resultFile = JobFile(deck, key.left(bar));
        const QString sourceFile = JobFile(deck, key.mid(bar + 1));
        if (!QFileInfo(sourceFile).isFile()) continue;
        if (const QString refused = ResultOverInputRefusal(deck, resultFile, {sourceFile}); !refused.isEmpty()) {
            unwritten += RefuseJob(log, resultFile, refused);
            continue;
        }
        const std::vector<TPdfNewField> fields = FieldsOfKey(modules, key);
        const TFileResult written = WriteReplacing(resultFile, [&sourceFile, &fields](QIODevice& target) {
            return WritePdfWithFields(sourceFile, fields, target);
        });
        unwritten += Report(roles, log, resultFile, written);
    }
    return unwritten;
}

void AddPdfJobSteps(TBuildSteps& steps, TLog& log) {
    steps.SaveCompleteDeckOutputs = [&log, earlier = steps.SaveCompleteDeckOutputs](TDeck& deck, TBuildRun& run) {
        if (earlier) earlier(deck, run);
        run.UnwrittenOutputs += MergePdfFiles(deck, log, run.Roles);
        if (deck.Jobs().PdfModules().Count() > 0) run.UnwrittenOutputs += AddPdfModuleFields(deck, log, run.Roles);
    };
}

}  // namespace tavomir
