// OfficeConversion: LibreOffice started headless on a private copy of a workbook, the XLSX copies
// kept for the run, and rows appended through such a copy.
#include "platform/OfficeConversion.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <unistd.h>

#include "platform/FileReads.h"
#include "platform/PrivateTempFolder.h"
#include "platform/ProcessRunner.h"
#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"

namespace tavomir {

namespace {

// A workbook holds at most what the readers take; the converted file is read whole.
constexpr qint64 MaxConvertedBytes = 512LL * 1024 * 1024;

struct TFormatNames {
    const char* Extension;
    const char* Filter;  // LibreOffice's export filter
};

TFormatNames NamesOf(TOfficeFormat format) {
    switch (format) {
    case TOfficeFormat::Xls: return {"xls", "MS Excel 97"};
    case TOfficeFormat::Ods: return {"ods", "calc8"};
    case TOfficeFormat::Xlsx: break;
    }
    return {"xlsx", "Calc MS Excel 2007 XML"};
}

// LibreOffice runs a graphics self-test at every start of a profile that has not recorded a
// version, which costs ten times the conversion; the private profile records one.
const QByteArray ProfileSettings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\">"
    "<value>99.9</value></prop></item>\n"
    "</oor:items>\n";

bool PrepareProfile(const QString& profileFolder) {
    const QString userFolder = profileFolder + QStringLiteral("/user");
    if (!QDir().mkpath(userFolder)) return false;
    QFile settings(userFolder + QStringLiteral("/registrymodifications.xcu"));
    return settings.open(QIODevice::WriteOnly) && settings.write(ProfileSettings) == ProfileSettings.size();
}

// The copy LibreOffice reads: a plain name, so that no file name reaches its command line, and the
// extension of the file's own format where it has one, which LibreOffice's detection starts from.
QString InputCopyName(const QString& fileName) {
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const char* known : {"xls", "xlsx", "xlsm", "ods"})
        if (extension == QLatin1String(known)) return QStringLiteral("workbook.") + extension;
    return QStringLiteral("workbook");
}

// The last line LibreOffice wrote on its error output, which says why a conversion failed.
QString LastErrorLine(QProcess& process) {
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString trimmed = line->trimmed();
        // A note of its start-up that every run writes.
        if (!trimmed.isEmpty() && !trimmed.contains(QStringLiteral("javaldx"))) return trimmed;
    }
    return {};
}

// Runs the program in a session of its own, so that the time limit ends the office process it
// starts as well as the starter. What it said last on its error output.
TResult<QString> RunOffice(const QString& program, const QStringList& arguments, const QString& workFolder, int timeLimitMs,
                        const QString& fileName) {
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SAL_USE_VCLPLUGIN"), QStringLiteral("svp"));
    environment.insert(QStringLiteral("TMPDIR"), workFolder);
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] { ::setsid(); });
    process.start();
    if (!process.waitForStarted())
        return TResult<QString>::Failed(QStringLiteral("LibreOffice <%1> could not be started: %2").arg(program, process.errorString()));
    const qint64 group = process.processId();
    if (!process.waitForFinished(timeLimitMs)) {
        ::kill(-pid_t(group), SIGKILL);
        process.waitForFinished(5000);
        return TResult<QString>::Failed(
            QStringLiteral("LibreOffice did not convert <%1> within %2 seconds").arg(fileName).arg(timeLimitMs / 1000));
    }
    const QString said = LastErrorLine(process);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return TResult<QString>::Failed(QStringLiteral("LibreOffice could not convert <%1> (exit code %2)%3")
                                         .arg(fileName)
                                         .arg(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1)
                                         .arg(said.isEmpty() ? QString() : QStringLiteral(": ") + said));
    }
    return said;
}

QString RunTempFolder() {
    const QString folder = PrivateTempFolder();
    return folder.isEmpty() ? QDir::tempPath() + u'/' : folder;
}

// The cache's name for a version of the file.
QString VersionKey(const QString& fileName) {
    const QFileInfo file(fileName);
    const QByteArray identity = file.absoluteFilePath().toUtf8() + '\n' +
                                QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n' +
                                QByteArray::number(file.size());
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex());
}

// Files written into the cache appear whole: a temporary name, then a rename.
bool PutIntoCache(const QString& source, const QString& target) {
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(source, partial)) return false;
    QFile::remove(target);
    return QFile::rename(partial, target);
}

void RememberFailure(const QString& failureFile, const QString& reason) {
    QFile file(failureFile + QStringLiteral(".part"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(reason.toUtf8()) >= 0) {
        file.close();
        QFile::remove(failureFile);
        QFile::rename(file.fileName(), failureFile);
    }
}

// An XLS file's VBA project is a stream of its compound file, named in UTF-16; an ODS file keeps
// its macros in a folder of the archive.
bool HoldsMacros(const QString& fileName, TOfficeFormat format) {
    if (format == TOfficeFormat::Ods) {
        TWorkbookArchive archive(fileName);
        return archive.Has(QStringLiteral("Basic/script-lc.xml")) || archive.Has(QStringLiteral("Scripts/"));
    }
    const TFileBytes read = ReadFileBounded(fileName, MaxConvertedBytes);
    const QString streamName = QStringLiteral("_VBA_PROJECT");
    const QByteArray utf16(reinterpret_cast<const char*>(streamName.utf16()), streamName.size() * 2);
    return read.Bytes.contains(utf16);
}

// Why the converted workbook does not read; empty when it does.
QString WhyNotReadable(const QString& fileName, TOfficeFormat format) {
    if (format == TOfficeFormat::Xls) {
        TWorkbook values;
        const TResult<void> read = ReadXlsWorkbook(fileName, values);
        return read ? QString() : read.Reason();
    }
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    return read ? QString() : read.Reason();
}

}  // namespace

QString OfficeProgram() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
    return {};
}

TResult<QString> ConvertWorkbookInto(const QString& fileName, TOfficeFormat format, const QString& folder, int timeLimitMs) {
    const QString program = OfficeProgram();
    if (program.isEmpty())
        return TResult<QString>::Failed(
            QStringLiteral("LibreOffice (soffice) is not installed; the Debian package libreoffice-calc-nogui provides it"));
    QTemporaryDir work(RunTempFolder() + QStringLiteral("office-XXXXXX"));
    if (!work.isValid()) return TResult<QString>::Failed(QStringLiteral("no temporary folder for LibreOffice: %1").arg(work.errorString()));
    const QString input = work.filePath(InputCopyName(fileName));
    const QString output = work.filePath(QStringLiteral("out"));
    if (!QFile::copy(fileName, input)) return TResult<QString>::Failed(UnableToRead(fileName));
    if (!PrepareProfile(work.filePath(QStringLiteral("profile"))) || !QDir().mkpath(output))
        return TResult<QString>::Failed(QStringLiteral("no profile folder for LibreOffice in <%1>").arg(work.path()));
    const TFormatNames names = NamesOf(format);
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--nologo"), QStringLiteral("--nodefault"), QStringLiteral("--convert-to"),
        QString::fromLatin1(names.Extension) + u':' + QString::fromLatin1(names.Filter), QStringLiteral("--outdir"), output,
        input};
    const TResult<QString> ran = RunOffice(program, arguments, work.path(), timeLimitMs, fileName);
    if (!ran) return TResult<QString>::Failed(ran.Reason());
    const QString converted = output + QStringLiteral("/workbook.") + QString::fromLatin1(names.Extension);
    // LibreOffice ends with success also when it could not load the file; it then writes nothing
    // and says why on its error output.
    if (!QFileInfo(converted).isFile() || QFileInfo(converted).size() == 0)
        return TResult<QString>::Failed(QStringLiteral("LibreOffice could not convert <%1>: %2")
                                            .arg(fileName, !ran.Value().isEmpty() ? ran.Value()
                                                                                  : QStringLiteral("it wrote no %1 file")
                                                                                        .arg(QString::fromLatin1(names.Extension).toUpper())));
    const QString target = QDir(folder).filePath(QStringLiteral("workbook.") + QString::fromLatin1(names.Extension));
    QFile::remove(target);
    if (!QFile::copy(converted, target)) return TResult<QString>::Failed(UnableToWrite(target));
    return target;
}

TResult<QString> CachedXlsxCopy(const QString& fileName) {
    const QString cacheFolder = RunTempFolder() + QStringLiteral("office-copies/");
    if (!QDir().mkpath(cacheFolder)) return TResult<QString>::Failed(UnableToWrite(cacheFolder));
    const QString key = VersionKey(fileName);
    const QString copy = cacheFolder + key + QStringLiteral(".xlsx");
    const QString failure = cacheFolder + key + QStringLiteral(".failed");
    if (QFileInfo(copy).isFile()) return copy;
    if (const TFileBytes failed = ReadFileBounded(failure, 64 * 1024); failed.Check == TFileCheck::Readable)
        return TResult<QString>::Failed(QString::fromUtf8(failed.Bytes));
    QTemporaryDir folder(cacheFolder + QStringLiteral("new-XXXXXX"));
    if (!folder.isValid()) return TResult<QString>::Failed(UnableToWrite(cacheFolder));
    const TResult<QString> converted = ConvertWorkbookInto(fileName, TOfficeFormat::Xlsx, folder.path());
    if (!converted) {
        RememberFailure(failure, converted.Reason());
        return TResult<QString>::Failed(converted.Reason());
    }
    if (!PutIntoCache(converted.Value(), copy)) return TResult<QString>::Failed(UnableToWrite(copy));
    return copy;
}

TFileResult AppendRowsThroughOffice(const QString& fileName, TOfficeFormat format, const QString& sheetName,
                                    const TWorksheet& rows) {
    if (HoldsMacros(fileName, format))
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the workbook holds macros, which its conversion would lose")));
    QTemporaryDir work(RunTempFolder() + QStringLiteral("append-XXXXXX"));
    if (!work.isValid()) return TFileResult::Failed(UnableToWrite(fileName, work.errorString()));
    const TResult<QString> copy = CachedXlsxCopy(fileName);
    if (!copy) return TFileResult::Failed(UnableToWrite(fileName, copy.Reason()));
    const QString edited = work.filePath(QStringLiteral("edited.xlsx"));
    if (!QFile::copy(copy.Value(), edited)) return TFileResult::Failed(UnableToWrite(edited));
    if (TFileResult appended = AppendRowsToWorkbookFile(edited, sheetName, rows); !appended)
        return TFileResult::Failed(UnableToWrite(fileName, appended.Reason()));
    const TResult<QString> back = ConvertWorkbookInto(edited, format, work.path());
    if (!back) return TFileResult::Failed(UnableToWrite(fileName, back.Reason()));
    // The converted workbook must read before it takes the file's place (an XLS file by its values
    // alone: its formats would take another conversion).
    if (const QString reason = WhyNotReadable(back.Value(), format); !reason.isEmpty())
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("the converted workbook does not read: ") + reason));
    const TFileBytes bytes = ReadFileBounded(back.Value(), MaxConvertedBytes);
    if (bytes.Check != TFileCheck::Readable) return TFileResult::Failed(UnableToWrite(fileName, RefusedFileReason(bytes.Check, MaxConvertedBytes)));
    return WriteFileReplacing(fileName, bytes.Bytes);
}

}  // namespace tavomir
