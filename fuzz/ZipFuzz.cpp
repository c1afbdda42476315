// Fuzzes the zip archives that zipped scripts and store files arrive in: every entry extracted,
// then one entry by name. Whatever the archive says, nothing may land outside the target folder
// or below it: the target stops the run when something does. The work folder is also the
// working folder, so that a name read as a relative path shows up there too.
#include "FuzzInput.h"

#include <QDir>

#include <cstdlib>

#include "platform/ZipArchive.h"

using namespace tavomir;

namespace {

// Only plain files, directly in the folder.
bool HoldsOnlyFiles(const QString& path) {
    return QDir(path).entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QDir::setCurrent(fuzz::FuzzFolder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QTemporaryDir& work = fuzz::FuzzFolder();
    const QString target = work.filePath(QStringLiteral("target"));
    fuzz::EmptyFolder(target);
    const QString zipName = fuzz::WriteFuzzFile(QStringLiteral("fuzz.zip"), data, size);
    if (zipName.isEmpty()) return 0;

    static_cast<void>(ExtractZipEntries(zipName, target));
    static_cast<void>(ExtractZipEntries(zipName, target, QStringLiteral("deck.tvm")));
    // The work folder holds the archive and the target folder, nothing else.
    const QStringList workEntries = QDir(work.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!HoldsOnlyFiles(target) || workEntries.size() != 2) std::abort();
    return 0;
}
