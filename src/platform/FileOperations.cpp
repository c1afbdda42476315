// File and folder operations.
#include "platform/FileOperations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <sys/file.h>

#include "platform/TCheckedSaveFile.h"
#include "platform/TProcessWide.h"

namespace tavomir {

namespace {

// Files are copied in blocks of 1 MiB, so memory use does not grow with the file.
constexpr qint64 CopyBlockSize = 1 << 20;

// The windows install their folder dialog once; runs on any thread may ask for it.
TProcessWide<TFolderPrompt>& FolderPromptStore() {
    static TProcessWide<TFolderPrompt> prompt;
    return prompt;
}

std::filesystem::path NativePath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

// Moves within one file system by renaming, replacing the target in one step.
bool RenameOver(const QString& fileName, const QString& targetName) {
    // The error_code overload reports failure instead of throwing, which lets MoveToWideName go on
    // to its copy.
    std::error_code error;
    std::filesystem::rename(NativePath(fileName), NativePath(targetName), error);
    return !error;
}

}  // namespace

// The source is opened first, so an unreadable one fails before the target is touched. The loop
// stops early once a write has failed, and the commit then reports the reason.
TFileResult CopyFileOverwriting(const QString& source, const QString& target) {
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) return TFileResult::Failed(UnableToRead(source, input.errorString()));
    TCheckedSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) return TFileResult::Failed(UnableToWrite(target, output.errorString()));
    while (!input.atEnd() && output.WriteFailure().isEmpty()) {
        const QByteArray block = input.read(CopyBlockSize);
        // An empty block alone may just be the end of the file; only with an error set is it a
        // failed read. The output is then cancelled so that a partial copy does not replace the
        // target.
        if (block.isEmpty() && input.error() != QFileDevice::NoError) {
            output.cancelWriting();
            return TFileResult::Failed(UnableToRead(source, input.errorString()));
        }
        (void)output.write(block);  // a failed write fails the commit
    }
    if (const TFileResult committed = output.CommitChecked(); !committed)
        return TFileResult::Failed(UnableToWrite(target, committed.Reason()));
    return {};
}

// Unlike CopyFileOverwriting, this writes straight under the final name, so each failure after the
// target is opened has to remove the partial file.
TFileResult CopyFileToNew(const QString& source, const QString& target) {
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) return TFileResult::Failed(UnableToRead(source, input.errorString()));
    QFile output(target);
    // NewOnly opens with O_EXCL, which refuses an existing name and never follows a link.
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return TFileResult::Failed(UnableToWrite(target, output.errorString()));
    // Defined only after the open succeeded: a target that was refused because it exists belongs
    // to someone else and must not be removed. Callers build the reason before the call, so it
    // words the failed step and not the removal.
    const auto failed = [&output](const QString& reason) {
        output.remove();
        return TFileResult::Failed(reason);
    };
    while (!input.atEnd()) {
        const QByteArray block = input.read(CopyBlockSize);
        if (block.isEmpty() && input.error() != QFileDevice::NoError) return failed(UnableToRead(source, input.errorString()));
        if (output.write(block) != block.size()) return failed(UnableToWrite(target, output.errorString()));
    }
    // Buffered bytes may reach the disk only now, so a full disk can first show here.
    if (!output.flush()) return failed(UnableToWrite(target, output.errorString()));
    output.close();
    if (output.error() != QFileDevice::NoError) return failed(UnableToWrite(target, output.errorString()));
    return {};
}

// Only the files directly inside are deleted, without hidden ones, and rmdir takes only an empty
// folder. A folder with subfolders therefore stays, though its listed files are gone, and the
// caller is not told.
void DeleteFolder(const QString& folder) {
    QDir directory(folder);
    for (const QString& name : directory.entryList(QDir::Files)) directory.remove(name);
    QDir().rmdir(folder);
}

// A missing file counts as unlocked, and one that cannot be opened for reading and writing counts
// as locked. Otherwise only flock locks are seen, such as the one AppendLineWhole holds. The
// answer is true only for the moment of the call.
bool IsFileLocked(const QString& fileName) {
    if (!QFileInfo::exists(fileName)) return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite)) return true;
    // LOCK_NB makes the probe return at once instead of waiting for the holder.
    const bool locked = ::flock(file.handle(), LOCK_EX | LOCK_NB) != 0;
    if (!locked) ::flock(file.handle(), LOCK_UN);
    return locked;
}

bool IsZipFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // A file shorter than four bytes yields a shorter block and compares unequal.
    return file.read(4) == QByteArray("PK\x03\x04", 4);
}

TFileResult MoveToWideName(const QString& fileName, const QString& targetName) {
    if (!QDir().mkpath(QFileInfo(targetName).absolutePath()))
        return TFileResult::Failed(UnableToWrite(targetName, QStringLiteral("cannot create its folder")));
    // The target's folder must exist by now, as a rename does not create it.
    if (RenameOver(fileName, targetName)) return {};
    // Another file system: copy beside the target first, so the old target survives a failure.
    TFileResult copied = CopyFileOverwriting(fileName, targetName);
    // The source is removed only after a complete copy. If that removal fails, the result is a
    // failure although the target is already in place.
    if (!copied) return copied;
    QFile source(fileName);
    if (!source.remove())
        return TFileResult::Failed(QStringLiteral("Unable to remove <%1>: %2").arg(fileName, source.errorString()));
    return {};
}

QString WithTrailingSlash(const QString& folder) { return folder.endsWith(u'/') ? folder : folder + u'/'; }

QString LowerFileExt(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const qsizetype slash = fileName.lastIndexOf(u'/');
    // A dot before the last slash belongs to a folder: "dir.d/file" gives nothing, while
    // "dir/Photo.JPG" gives ".jpg" with its dot.
    if (dot < 0 || dot < slash) return {};
    return fileName.mid(dot).toLower();
}

QString GetExeName() { return QCoreApplication::applicationFilePath(); }

QString GetExeFileName() { return QFileInfo(GetExeName()).fileName(); }

void SetFolderPrompt(TFolderPrompt prompt) { FolderPromptStore().Set(std::move(prompt)); }

bool PromptForFolder(const QString& caption, QString& folder) {
    // Held in a local, so the dialog runs on its own copy even if another thread installs a new
    // prompt meanwhile.
    const TFolderPrompt prompt = FolderPromptStore().Get();
    if (!prompt) return false;
    const std::optional<QString> chosen = prompt(caption, folder);
    // The caller's folder is changed only when one was chosen; without a prompt or a choice it
    // keeps its value.
    if (!chosen) return false;
    folder = *chosen;
    return true;
}

}  // namespace tavomir
