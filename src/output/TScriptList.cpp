// TScriptList: the list file and its run.
#include "output/TScriptList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include "platform/FileReads.h"
#include "platform/TextLines.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

// Run divides elapsed milliseconds by this to hand FormatDuration a fraction of a day: 43,200,000
// ms becomes 0.5.
constexpr double MillisecondsADay = 24.0 * 60 * 60 * 1000;

}  // namespace

// The codes are numbered differently from the enum, so they are mapped one by one and can't be
// cast: code 0 is Bmp, whose enum value is 3, and code 8 is Printer, whose value is 0.
TScriptListOutput ScriptListOutputForCode(int code) {
    switch (code) {
        case 0: return TScriptListOutput::Bmp;
        case 1: return TScriptListOutput::Jpeg;
        case 2: return TScriptListOutput::Png;
        case 3: return TScriptListOutput::Gif;
        case 4: return TScriptListOutput::Tiff;
        case 5: return TScriptListOutput::TiffCmyk;
        case 6: return TScriptListOutput::Pdf;
        case 7: return TScriptListOutput::PdfA;
        case 8: return TScriptListOutput::Printer;
        default: return TScriptListOutput::None;
    }
}

// Here the enum's own values are the indexes, so a cast is enough. The range test relies on None
// staying the last enumerator.
TScriptListOutput ScriptListOutputAt(int index) {
    if (index < 0 || index > static_cast<int>(TScriptListOutput::None)) return TScriptListOutput::None;
    return static_cast<TScriptListOutput>(index);
}

void TScriptList::Clear() {
    FFileName.clear();
    FScripts.clear();
    FModified = false;
}

TFileResult TScriptList::Load(const QString& fileName) {
    const TFileBytes read = ReadFileBounded(fileName);
    // A refused file returns before any member is touched, so the list in hand survives a failed
    // load.
    if (read.Check != TFileCheck::Readable)
        return TFileResult::Failed(QStringLiteral("I can't load the list file <%1>: %2").arg(fileName, RefusedFileReason(read.Check)));
    QStringList scripts;
    for (const QString& line : SplitScriptLines(QString::fromUtf8(read.Bytes)))
        if (!line.trimmed().isEmpty()) scripts.append(line.trimmed());
    FScripts = scripts;
    FFileName = fileName;
    FModified = false;
    return {};
}

TFileResult TScriptList::Save(const QString& fileName) {
    QByteArray bytes;
    // Each name ends in CR LF, the last one too; an empty list gives an empty file.
    for (const QString& script : FScripts) bytes += script.toUtf8() + "\r\n";
    const TFileResult written = WriteFileReplacing(fileName, bytes);
    // After a failed write the list keeps its old name and its modified mark.
    if (!written) return written;
    FFileName = fileName;
    FModified = false;
    return {};
}

void TScriptList::AddScripts(QStringList fileNames) {
    // Only the added names are sorted, in the method's own copy; the scripts already listed keep
    // their order, and duplicates stay.
    fileNames.sort();
    FScripts += fileNames;
    FModified = true;
}

void TScriptList::RemoveScript(int index) {
    if (index < 0 || index >= FScripts.size()) return;
    FScripts.removeAt(index);
    FModified = true;
}

void TScriptList::Sort() {
    FScripts.sort();
    FModified = true;
}

void TScriptList::ReplaceScripts(const QStringList& fileNames) {
    FScripts = fileNames;
    FModified = true;
}

QString TScriptList::ResolveScript(const QString& listed) const {
    // A list without a file name resolves against the process's current folder. With the list in
    // /jobs, "../x.txt" becomes "/x.txt", while an absolute name keeps its own folder.
    const QDir listFolder = FFileName.isEmpty() ? QDir::current() : QFileInfo(FFileName).absoluteDir();
    return QDir::cleanPath(listFolder.absoluteFilePath(listed));
}

TScriptListRunResult TScriptList::Run(const std::function<TListedScriptRun(const QString&)>& runScript) const {
    QElapsedTimer clock;
    clock.start();
    TScriptListRunResult result;
    for (const QString& listed : FScripts) {
        const QString script = ResolveScript(listed);
        // A folder of that name counts as missing too.
        if (!QFileInfo(script).isFile()) {
            result.Missing.append(script);
            continue;
        }
        const TListedScriptRun outcome = runScript(script);
        // A stopped script counts as failed as well as setting Stopped; the scripts after it
        // appear in no count.
        if (outcome == TListedScriptRun::Done) ++result.Done;
        else ++result.Failed;
        if (outcome == TListedScriptRun::Stopped) {
            result.Stopped = true;
            break;
        }
    }
    result.CompletedMessage =
        QStringLiteral("List completed (%1)").arg(FormatDuration(static_cast<double>(clock.elapsed()) / MillisecondsADay));
    return result;
}

}  // namespace tavomir
