// TLinkPass: LINK lines. The first value is a "|" list of files (a file with "!" and a sheet, or
// the key of a sheet to download); the values after it name the fields. Without a value the rows
// follow inline, up to ENDLINK.
#include "linking/TLinkPass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/WindowRoles.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/DeckLabelFunctions.h"
#include "linking/ILinkWindow.h"
#include "linking/LinkLimits.h"
#include "linking/LinkedTextReader.h"
#include "linking/LinkedValues.h"
#include "linking/TDMExcelADO.h"
#include "linking/TDMExcelOEX.h"
#include "linking/TValidationRun.h"
#include "platform/Downloads.h"
#include "platform/FileOperations.h"
#include "platform/FileReads.h"
#include "platform/TempFiles.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Shown once, when a CSV or text file is linked.
constexpr int CsvFileHint = 6;
// Braces inside braces expand one level a round; no real entry needs more rounds than this.
constexpr int MaxBraceRounds = 100;

bool HoldsUnresolvedReference(const QString& value) {
    return value.contains(u'[') || value.contains(u']') || value.contains(u'{') || value.contains(u'}');
}

// The field names given for the entry: a value that is a "|" list names one field per file.
QStringList FieldsOfEntry(const TStringListD& values, int entryIndex) {
    QStringList fields;
    for (int index = 1; index < values.Count(); ++index) {
        const TStringListD names = SplitSequence(values[index]);
        fields.append(names.IsEmpty() ? QString() : names[entryIndex % names.Count()]);
    }
    return fields;
}

// Rows read with LINKCSV=ANSI: the lines as they stand, their fields separated by LINKSEP.
TLinkedSource AnsiSource(QStringList rows, const TDeckLink& link) {
    TLinkedSource source;
    source.Rows = std::move(rows);
    source.Separator = QChar(link.LinkSeparator);
    return source;
}

TResult<TLinkedSource> WithinLinkLimits(TLinkedSource source) {
    if (QString problem = SeparatedRowsProblem(source.Rows, source.Separator); !problem.isEmpty())
        return TResult<TLinkedSource>::Failed(std::move(problem));
    return source;
}

}  // namespace

void TLinkPass::ReadLinkLine(QString value) {
    value = Substituted(value);
    if (HasLabelFunction(value, false, FDeck.Run().Comments)) {
        FRun.Engine().SetLineReference(FDeck.ScriptLines()[FIndex].Origin);
        value = EvaluateLabelFunctionsOnDeck(FRun.Engine(), FDeck, value);
    }
    const TStringListD values = Values(value);
    const bool inlineData = values.IsEmpty();
    if (FStep == 1 && (FDeferred || HoldsUnresolvedReference(value))) return DeferLinkLine(inlineData);
    int linkCards = 0;
    if (inlineData) ReadInlineData(linkCards);
    else ReadLinkedFiles(values, linkCards);
    FCardCount = FOptions.Merge ? FCardCount + linkCards : std::max(FCardCount, linkCards);
}

// The line waits for the next call; inline rows wait with it, up to their ENDLINK.
void TLinkPass::DeferLinkLine(bool inlineData) {
    const int endIndex = inlineData ? TakeBlock(u"ENDLINK").EndIndex : FIndex;
    for (int index = FIndex; index <= endIndex; ++index) CopyLine(index);
    FIndex = endIndex;
}

void TLinkPass::ReadInlineData(int& linkCards) {
    const TBlock block = TakeBlock(u"ENDLINK");
    if (!block.Closed) ReportError(QStringLiteral("LINK closing keyword <ENDLINK> not found"));
    else {
        ShowHintWhenPending(CsvFileHint);
        TResult<TLinkedSource> source = TextSourceOfLines(block.Lines);
        if (source) AppendLinkedRows(std::move(source).Value(), {}, linkCards);
        else ReportError(QStringLiteral("LINK rows up to ENDLINK refused: %1").arg(source.Reason()));
    }
    FIndex = block.EndIndex;
}

// A missing file leaves the line for the next call in step 1 and stops the validation in step 2.
void TLinkPass::ReadLinkedFiles(const TStringListD& values, int& linkCards) {
    const TStringListD entries = SplitSequence(values[0]);
    bool downloadTried = false;
    bool lineKept = false;
    for (int entryIndex = 0; entryIndex < entries.Count(); ++entryIndex) {
        const TLinkEntry entry = ResolveEntry(entries[entryIndex], values.GetCommaText(), downloadTried);
        if (entry.Exists) {
            ReadLinkedFile(entry.File, entry.Sheet, FieldsOfEntry(values, entryIndex), linkCards);
        } else if (FStep == 1) {
            if (!lineKept) CopyLine(FIndex);
            lineKept = true;
        } else {
            ReportError(downloadTried ? QStringLiteral("Unable to link Google Sheet file")
                                      : QStringLiteral("Link file not found: ") + QFileInfo(entry.File).fileName());
            FRun.Engine().Log().AddMessage(QStringLiteral("Validation aborted"));
            FOk = false;
        }
    }
}

// entry -> file ["!" sheet] | sheet key
TLinkPass::TLinkEntry TLinkPass::ResolveEntry(QString entry, const QString& linkValue, bool& downloadTried) {
    for (int round = 0; round < MaxBraceRounds && entry.contains(u'{') && entry.contains(u'}'); ++round) {
        const QString expanded = ExpandBraces(entry, FDeck.Run().Counters, &FDeck.Labels(), false, FDeck.Run());
        if (expanded == entry) break;
        entry = expanded;
    }
    const qsizetype bang = entry.indexOf(u'!');
    TLinkEntry resolved;
    resolved.Sheet = bang < 0 ? QString() : entry.mid(bang + 1);
    const QString fileName = CleanFilePath(bang < 0 ? entry : entry.left(bang));
    resolved.File = FindLinkedFile(fileName);
    resolved.Exists = !resolved.File.isEmpty();
    if (resolved.Exists) {
        if (LowerFileExt(resolved.File) != u".csv" && FRun.LinkWindow)
            FRun.LinkWindow->SetDirectEditFile(resolved.File, resolved.Sheet);
        return resolved;
    }
    resolved.File = fileName;
    if (LowerFileExt(fileName).isEmpty()) {
        const QString downloaded = FetchGoogleSheet(fileName, downloadTried);
        resolved.Exists = !downloaded.isEmpty();
        if (resolved.Exists) resolved.File = downloaded;
    } else {
        NoteMissingFile(resolved, linkValue);
    }
    if (FRun.LinkWindow) FRun.LinkWindow->SetDirectEditFile(QString(), QString());
    return resolved;
}

// As written (from the work folder), in the folder of an unpacked zipped script, or in the
// script's folder; empty when none of them is a file.
QString TLinkPass::FindLinkedFile(const QString& fileName) const {
    if (fileName.isEmpty()) return {};
    if (const QString written = ResolveDeckPath(FDeck, fileName); QFileInfo(written).isFile()) return written;
    const QString bareName = QFileInfo(fileName).fileName();
    for (const QString& folder : {FDeck.Document().ZipFolder, FDeck.Document().WorkFolder}) {
        if (folder.isEmpty()) continue;
        const QString candidate = QDir(folder).filePath(bareName);
        if (QFileInfo(candidate).isFile()) return candidate;
    }
    return {};
}

// A name without extension is the key of a sheet of the sheet service, downloaded as a
// workbook: with LINKCACHE kept in the script's folder and used again, else fetched anew into
// the run's private folder. Only a key of letters, digits, "-" and "_" is fetched.
QString TLinkPass::FetchGoogleSheet(const QString& key, bool& downloadTried) {
    if (!IsGoogleSheetKey(key)) return {};
    QString local;
    if (FOptions.Cache) {
        local = QDir(FDeck.Document().WorkFolder).absoluteFilePath(GoogleSheetCacheName(key, TempInstanceTag()));
        if (QFileInfo(local).isFile()) {
            if (FRun.LinkWindow) FRun.LinkWindow->AddExistingFile(local);
            return local;
        }
    } else {
        local = MakeTempFileName(QStringLiteral("temp"), QStringLiteral(".xlsx"));
        QFile::remove(local);
    }
    downloadTried = true;
    const QString address = GoogleSheetExportUrl(key, FRun.SheetServiceAddress);
    if (!DownloadFile(address, local)) {
        FRun.Engine().Log().AddMessage(QStringLiteral("Unable to download file from <%1>").arg(address));
        return {};
    }
    return local;
}

// In step 1 a missing CSV file or workbook is offered for creation after the passes, with the
// fields the LINK line names as its columns.
void TLinkPass::NoteMissingFile(const TLinkEntry& entry, const QString& linkValue) {
    if (FStep != 1 || FRun.Roles().IsQuiet()) return;
    const QString extension = LowerFileExt(entry.File);
    if (extension == u".csv") {
        if (!FRun.MissingTextFiles.contains(entry.File)) FRun.MissingTextFiles.append(entry.File);
    } else if (extension == u".xls" || extension == u".xlsx") {
        if (!FRun.MissingSpreadsheets.contains(entry.File)) {
            FRun.MissingSpreadsheets.append(entry.File);
            FRun.MissingSheetNames.append(entry.Sheet);
        }
    } else {
        return;
    }
    FDeck.LinkFields().AddFieldNames(linkValue);
}

void TLinkPass::ReadLinkedFile(const QString& fileName, const QString& sheetName, const QStringList& fields,
                               int& linkCards) {
    FDeck.AddWatchedFile(fileName);
    QString readName = fileName;
    // A file another program holds open is read from a copy.
    if (!FDeck.Link().LinkAdo && IsFileLocked(fileName)) {
        const QString copy = TempFilePath(QFileInfo(fileName).fileName());
        if (CopyFileOverwriting(fileName, copy)) readName = copy;
    }
    const bool workbook = IsSpreadsheetFile(readName) || IsConnFile(readName);
    if (!workbook) ShowHintWhenPending(CsvFileHint);
    std::optional<TLinkedSource> source = workbook ? ReadWorkbookSource(readName, sheetName) : ReadTextSource(readName);
    if (!source) return;
    AppendLinkedRows(std::move(*source), fields, linkCards);
    FDeck.AddUsedFileOfLine(fileName, QStringLiteral("LINK"), FIndex);
}

std::optional<TLinkedSource> TLinkPass::ReadTextSource(const QString& fileName) {
    const TFileBytes read = ReadFileBounded(fileName);
    if (read.Check != TFileCheck::Readable) {
        const QString reason = RefusedFileReason(read.Check);
        ReportError(QStringLiteral("Unable to read linked file <%1>: %2")
                        .arg(fileName, reason.isEmpty() ? QStringLiteral("cannot be read") : reason));
        return std::nullopt;
    }
    const TDeckLink& link = FDeck.Link();
    TResult<TLinkedSource> source = link.CsvEncoding == CSV_ANSI
                                        ? WithinLinkLimits(AnsiSource(AnsiRowsOfBytes(read.Bytes, link.LinkEncodeCsvChars), link))
                                        : CsvSourceOfText(DecodeLinkedText(read.Bytes, link.CsvEncoding));
    if (!source) {
        ReportError(QStringLiteral("Unable to read linked file <%1>: %2").arg(fileName, source.Reason()));
        return std::nullopt;
    }
    return std::move(source).Value();
}

// A workbook's sheet, or a database table: through the database reader for ".conn" files and,
// with LINKADO, for XLS, XLSX and XLSM workbooks; through the spreadsheet reader otherwise.
std::optional<TLinkedSource> TLinkPass::ReadWorkbookSource(const QString& fileName, const QString& sheetName) {
    const TDeckLink& link = FDeck.Link();
    TSheetReadRules rules = SheetReadRulesOfLink(link);
    rules.Replacements = FOptions.Replacements;
    rules.RestoreLess = FOptions.RestoreLess;
    rules.RestoreGreater = FOptions.RestoreGreater;
    const bool throughDatabase = IsConnFile(fileName) || (link.LinkAdo && IsExcelFile(fileName));
    TSheetRead read = throughDatabase ? TDMExcelADO::ReadSheet(fileName, sheetName, rules)
                                      : TDMExcelOEX::ReadSheet(fileName, sheetName, rules);
    // A database's field, or a workbook's cell of an older format, may pass the field bound.
    if (read) read = WithinLinkLimits(std::move(read).Value());
    if (!read) {
        ReportError(QStringLiteral("Unable to read linked file <%1>: %2").arg(fileName, read.Reason()));
        return std::nullopt;
    }
    if (!read.Value().Notice.isEmpty())
        FRun.Engine().Log().AddMessage(QStringLiteral("Linked file <%1> read without its cell formats and formula results: %2")
                                           .arg(fileName, read.Value().Notice));
    return std::move(read).Value();
}

// Rows of text: with LINKCSV=ANSI the lines as they stand, separated by LINKSEP; otherwise CSV
// records whose cells become linked values, separated by tabs.
TResult<TLinkedSource> TLinkPass::TextSourceOfLines(const QStringList& lines) const {
    const TDeckLink& link = FDeck.Link();
    if (link.CsvEncoding == CSV_ANSI) return WithinLinkLimits(AnsiSource(AnsiRowsOfLines(lines, link.LinkEncodeCsvChars), link));
    return CsvSourceOfText(lines.join(u'\n'));
}

TResult<TLinkedSource> TLinkPass::CsvSourceOfText(const QString& text) const {
    const TDeckLink& link = FDeck.Link();
    TCsvCellRules rules = CsvCellRulesOfLink(link);
    rules.Replacements = FOptions.Replacements;
    rules.RestoreLess = FOptions.RestoreLess;
    rules.RestoreGreater = FOptions.RestoreGreater;
    TResult<QStringList> rows = CsvRowsOfText(text, rules);
    if (!rows) return TResult<TLinkedSource>::Failed(rows.Reason());
    TLinkedSource source;
    source.Rows = std::move(rows).Value();
    source.Separator = u'\t';
    return source;
}

void TLinkPass::AppendLinkedRows(TLinkedSource source, const QStringList& fields, int& linkCards) {
    TLinkedRows rows(FRun, FOptions, FIndex);
    AppendLines(rows.Convert(std::move(source), fields, linkCards));
}

}  // namespace tavomir
