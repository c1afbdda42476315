// The label functions that reach outside the script: files and folders, linked sheets and the
// environment.
#include "labels/LabelFunctions.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImageReader>
#include <QProcessEnvironment>

#include <limits>

#include "deck/DeckFileLookup.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/host/WindowRoles.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "platform/FileReads.h"
#include "platform/ImageReaders.h"
#include "platform/ScriptFileLines.h"
#include "platform/WildcardMask.h"
#include "platform/WorkbookFiles.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

bool HasWildcard(QStringView text) { return text.contains(u'*') || text.contains(u'?'); }

// A path as the script wrote it, read with "/" between its parts.
QString ScriptPath(const QString& text) { return QString(text).replace(u'\\', u'/'); }

// The folder part of a path, with its closing "/"; empty for a bare name.
QString FolderPart(const QString& path) { return path.left(path.lastIndexOf(u'/') + 1); }

// The folders and files of one folder (from the work folder) whose names match the mask, sorted
// by name. Linked folders are not entered, so that a link back to a parent cannot make the
// listing endless.
QFileInfoList EntriesMatching(const TCardContext& card, const QString& folder, const QString& mask,
                              QDir::Filters kinds) {
    QDir directory(ResolveDeckPath(card.Deck, folder.isEmpty() ? QStringLiteral(".") : folder));
    QFileInfoList matching;
    for (const QFileInfo& entry : directory.entryInfoList(kinds | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (MatchesMask(entry.fileName(), mask)) matching.append(entry);
    return matching;
}

// The files of the folder that match the masks, those of its subfolders first; a subfolder
// is entered when its name matches the subfolder mask (by default names without an extension).
// A mask without wildcards is an extension. The files are named as the folder was written.
void ListFolderFiles(const TCardContext& card, const QString& folderText, const TStringListD& masks,
                     TBoundedText& result) {
    QString folder = folderText;
    QString subfolderMask = QStringLiteral("*.");
    if (HasWildcard(folderText)) {
        folder = FolderPart(folderText);
        subfolderMask = folderText.mid(folder.size());
    } else if (!folder.isEmpty() && !folder.endsWith(u'/')) {
        folder += u'/';
    }
    // "*." stands for names without a dot, as it does in the masks users know from file dialogs.
    const bool withoutExtension = subfolderMask == u"*.";
    const QString folderMask = withoutExtension ? QStringLiteral("*") : subfolderMask;
    for (const QFileInfo& subfolder : EntriesMatching(card, folder, folderMask, QDir::Dirs | QDir::NoSymLinks)) {
        if (withoutExtension && subfolder.fileName().contains(u'.')) continue;
        ListFolderFiles(card, folder + subfolder.fileName(), masks, result);
        if (result.Overflowed()) return;
    }
    for (const QString& mask : masks) {
        const QString pattern = HasWildcard(mask) ? mask : QStringLiteral("*.") + mask;
        for (const QFileInfo& file : EntriesMatching(card, folder, pattern, QDir::Files | QDir::System))
            if (!result.AddItem(folder + file.fileName())) return;
    }
}

// DIRFILES(path, extension): the files of the folders, their subfolders included; with one
// argument a path may end in a mask ("img/*.png").
QString LabelFnDirFiles(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_DIRFILES, u"1-2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const TStringListD paths = SplitSequence(ScriptPath(args[0]));
    const TStringListD extensions = SplitSequence(args.Count() > 1 ? args[1] : QString());
    TBoundedText result;
    for (int index = 0; index < paths.Count() && !result.Overflowed(); ++index) {
        QString folder = paths[index];
        TStringListD masks;
        if (args.Count() > 1) {
            masks = SplitSequence(CyclicItem(extensions, index));
        } else {
            const QString namePart = folder.mid(folder.lastIndexOf(u'/') + 1);
            const bool masked = HasWildcard(namePart);
            if (masked) folder.chop(namePart.size());
            masks.Add(masked ? namePart : QStringLiteral("*"));
        }
        TBoundedText files;
        ListFolderFiles(card, folder, masks, files);
        if (files.Overflowed()) result.SetOverflowed();
        else if (files.ItemCount() > 0) result.AddItem(files.Text());
    }
    // File names with brackets must not read as label references.
    if (result.Overflowed()) return FinishLabelFnResult(evaluator, LABELFN_DIRFILES, argumentText, result, args);
    TBoundedText escaped;
    escaped.Append(EscapeCharsAsCodes(result.Text(), u"[]"));
    return FinishLabelFnResult(evaluator, LABELFN_DIRFILES, argumentText, escaped, args);
}

// The value of the variable, its name compared without regard to case when no variable has it
// in upper case: names of the script are case-insensitive.
QString EnvironmentValue(const QString& name) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(name)) return environment.value(name);
    for (const QString& key : environment.keys())
        if (key.compare(name, Qt::CaseInsensitive) == 0) return environment.value(key);
    return QString();
}

// ENVIRONMENT(variable): the argument is taken as written, not expanded.
QString LabelFnEnvironment(TFunctionEvaluator& evaluator, const TCardContext&, const QString& argumentText) {
    TStringListD args;
    args.SetCommaText(argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_ENVIRONMENT, args, u"1", argumentText)) return QString();
    return QuoteIfNeeded(EnvironmentValue(args[0].trimmed().toUpper()));
}

// One file's lines joined by the separator, quotes, commas and semicolons as codes, the whole
// in double quotes; nothing when the file cannot be read (the reason is reported).
std::optional<QString> FileLinesText(TFunctionEvaluator& evaluator, const QString& fileName,
                                     const QString& separator) {
    const TFileBytes read = ReadFileBounded(fileName);
    if (read.Check != TFileCheck::Readable) {
        const QString reason = RefusedFileReason(read.Check);
        evaluator.ReportLabelFnError(QStringLiteral("Unable to read file <%1>: %2")
                                         .arg(fileName, reason.isEmpty() ? QStringLiteral("cannot be read") : reason));
        return std::nullopt;
    }
    const QStringList lines = ScriptTextLines(read.Bytes);
    QStringList escaped;
    escaped.reserve(lines.size());
    for (const QString& line : lines) escaped.append(EscapeCharsAsCodes(line, u"\",;"));
    return u'"' + escaped.join(separator) + u'"';
}

// FILEREAD(filename, separator): the text of each file, its lines joined by the separator.
QString LabelFnFileRead(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_FILEREAD, u"1-2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString separator = args.Count() > 1 ? StripOuterQuotes(args[1]) : QString();
    TBoundedText result;
    for (const QString& written : SplitSequence(args[0])) {
        const QString name = CleanFilePath(written);
        const QString found = FindDeckFile(card.Deck, name);
        QString text;
        if (!found.isEmpty()) {
            text = FileLinesText(evaluator, found, separator).value_or(TFunctionEvaluator::LabelFnErrorResult(args));
        } else if (!(name.contains(u'{') && name.contains(u'}'))) {
            // A name still holding braces waits for the card that expands them.
            evaluator.ReportLabelFnError(QStringLiteral("File not found <") + name + u'>');
            text = TFunctionEvaluator::LabelFnErrorResult(args);
        }
        if (!result.AddItem(text)) break;
    }
    if (!result.Overflowed()) return result.Text();
    evaluator.ReportLabelFnTooLarge(LABELFN_FILEREAD, argumentText);
    return TFunctionEvaluator::LabelFnErrorResult(args);
}

QString UnitName(int unit) {
    switch (unit) {
    case UNIT_CM: return QStringLiteral("cm");
    case UNIT_MM: return QStringLiteral("mm");
    case UNIT_INCH: return QStringLiteral("inch");
    default: return QStringLiteral("unknown");
    }
}

// Seconds since 1970-01-01 00:00 with the clock's local time taken as if it were universal time.
qint64 LocalSecondsSince1970(const QDateTime& now) { return now.toSecsSinceEpoch() + now.offsetFromUtc(); }

// The value of one INFO flag; any other character stands for itself.
QString InfoValue(const TCardContext& card, const IScriptCounters* counters, QChar flag, const QDateTime& now) {
    const auto& geometry = card.Deck.Geometry();
    switch (flag.unicode()) {
    case u'S': return QFileInfo(card.Deck.Document().FileName).completeBaseName();
    case u'F': return card.Deck.Document().FileName;
    case u'P': return QCoreApplication::applicationDirPath() + u'/';
    case u'C': return QString::number(card.State.Carried.Run.Counters.CardNumber);
    case u'N': return QString::number(card.Deck.Cards().CardCount);
    case u'R': return QStringLiteral("1-") + QString::number(card.Deck.Cards().CardCount);
    case u'W': return FloatToPointText(CmToUnit(geometry.Unit, geometry.CardWidth));
    case u'H': return FloatToPointText(CmToUnit(geometry.Unit, geometry.CardHeight));
    case u'D': return QString::number(geometry.Dpi);
    case u'U': return UnitName(geometry.Unit);
    case u'Y': return now.toString(QStringLiteral("yyyy"));
    case u'M': return now.toString(QStringLiteral("MM"));
    case u'A': return now.toString(QStringLiteral("dd"));
    case u'O': return now.toString(QStringLiteral("HH"));
    case u'I': return now.toString(QStringLiteral("mm"));
    case u'E': return now.toString(QStringLiteral("ss"));
    case u'X': return QString::number(LocalSecondsSince1970(now));
    case u'L': return QString::number(counters ? counters->RunBuildCount() : 0);
    case u'G': return QString::number(counters ? counters->TotalBuildCount() : 0);
    case u'B': return QString::number(counters ? counters->SectionLoop() : 0);
    case u'Z': return QString::number(card.State.Carried.Run.Random.LastSeed());
    case u'T': return QString::number(QFontDatabase::families().size());
    default: return QString(flag);
    }
}

// INFO(flags SFPCNRWHDUYMAOIEXLGBZT): the values of the flags, in the order written.
QString LabelFnInfo(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_INFO, u"1", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const QDateTime now = QDateTime::currentDateTime();
    TBoundedText result;
    for (const QChar flag : checked.Arguments[0].toUpper())
        if (!result.Append(InfoValue(card, evaluator.StepRoles().Counters, flag, now))) break;
    return FinishLabelFnResult(evaluator, LABELFN_INFO, argumentText, result, checked.Arguments);
}

// INFOFIELDS(filename1{, filename2, ...filenameN}): the column names of the data files, each
// name once; "file!sheet" names a workbook's sheet.
QString LabelFnInfoFields(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_INFOFIELDS, OneOrMoreArguments,
                                                       argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    QStringList names;
    for (const QString& argument : checked.Arguments)
        for (const QString& element : SplitSequence(argument)) {
            const qsizetype mark = element.indexOf(u'!');
            const QString fileName =
                ResolveDeckPath(card.Deck, CleanFilePath(mark < 0 ? element : element.left(mark)));
            evaluator.ReadLinkFileHeader(card.Deck, fileName, names, mark < 0 ? QString() : element.mid(mark + 1));
        }
    TBoundedText result;
    for (const QString& name : names)
        if (!result.AddItem(name)) break;
    return FinishLabelFnResult(evaluator, LABELFN_INFOFIELDS, argumentText, result, checked.Arguments);
}

// The width and height of the picture in pixels; 0 and 0 for a file that is no readable
// picture. Only regular files are opened: a FIFO would hold the build for ever.
QSize PictureSize(const QString& fileName) {
    if (CheckFileToRead(fileName, std::numeric_limits<qint64>::max()) != TFileCheck::Readable) return QSize(0, 0);
    QImageReader reader(fileName);
    const QSize size = reader.size();
    if (size.isValid()) return size;
    const TLoadedImage loaded = LoadImageFile(fileName);
    return loaded.Picture.isNull() ? QSize(0, 0) : loaded.Picture.size();
}

// One file's item of INFOFILE: E existence, W width and H height, every other flag itself.
QString FileInfoItem(const QString& fileName, const QString& flags) {
    const bool exists = QFileInfo::exists(fileName);
    const QSize size = exists && (flags.contains(u'W') || flags.contains(u'H')) ? PictureSize(fileName) : QSize(0, 0);
    QString item;
    for (const QChar flag : flags) {
        if (flag == u'E') item += exists ? u'1' : u'0';
        else if (flag == u'W') item += QString::number(size.width());
        else if (flag == u'H') item += QString::number(size.height());
        else item += flag;
    }
    return item;
}

// INFOFILE(flag, filename): existence and picture size of each file of the sequence.
QString LabelFnInfoFile(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_INFOFILE, u"2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const QString flags = args[0].trimmed().toUpper();
    TBoundedText result;
    for (const QString& fileName : SplitSequence(args[1]))
        if (!result.AddItem(FileInfoItem(ResolveDeckPath(card.Deck, CleanFilePath(fileName)), flags))) break;
    return FinishLabelFnResult(evaluator, LABELFN_INFOFILE, argumentText, result, args);
}

// INFOSHEETS(filename): "file!sheet" for every sheet of the workbook, the file as written;
// nothing for a missing file or one that is no workbook.
QString LabelFnInfoSheets(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_INFOSHEETS, u"1", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const QString written = checked.Arguments[0].trimmed();
    const QString fileName = ResolveDeckPath(card.Deck, CleanFilePath(written));
    if (CheckFileToRead(fileName, std::numeric_limits<qint64>::max()) != TFileCheck::Readable) return QString();
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    if (!read) return QString();
    TBoundedText result;
    for (const TWorksheet& sheet : read.Value().Sheets)
        if (!result.AddItem(written + u'!' + sheet.Name)) break;
    return FinishLabelFnResult(evaluator, LABELFN_INFOSHEETS, argumentText, result, checked.Arguments);
}

// By function number.
constexpr TLabelFunctionEntry Entries[] = {
    {LABELFN_DIRFILES, &LabelFnDirFiles},
    {LABELFN_ENVIRONMENT, &LabelFnEnvironment},
    {LABELFN_FILEREAD, &LabelFnFileRead},
    {LABELFN_INFO, &LabelFnInfo},
    {LABELFN_INFOFIELDS, &LabelFnInfoFields},
    {LABELFN_INFOFILE, &LabelFnInfoFile},
    {LABELFN_INFOSHEETS, &LabelFnInfoSheets},
};

}  // namespace

std::span<const TLabelFunctionEntry> FileAndSystemLabelFunctions() { return Entries; }

}  // namespace tavomir
