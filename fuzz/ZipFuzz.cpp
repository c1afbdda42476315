// Fuzzes the zip archives that zipped scripts and store files arrive in: every entry extracted,
// then one entry by name. Whatever the archive says, nothing may land outside the target folder
// or below it: the target stops the run when something does.
#include "FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/ZipArchive.h"

using namespace tavomir;

namespace {

void EmptyFolder(const QString& path) {
    QDir folder(path);
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
}

// Only plain files, directly in the folder.
bool HoldsOnlyFiles(const QString& path) {
    return QDir(path).entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir work;
    const QString zipName = work.filePath(QStringLiteral("fuzz.zip"));
    const QString target = work.filePath(QStringLiteral("target"));
    EmptyFolder(target);
    QFile file(zipName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    file.close();

    ExtractZipEntries(zipName, target);
    ExtractZipEntries(zipName, target, QStringLiteral("deck.tvm"));
    // The work folder holds the archive and the target folder, nothing else.
    const QStringList workEntries = QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!HoldsOnlyFiles(target) || workEntries.size() != 2) std::abort();
    return 0;
}
