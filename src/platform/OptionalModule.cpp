// Loading of the optional modules.
#include "platform/OptionalModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace tavomir {

namespace {

// Where the module may be: beside the program, as a user runs it, and where the build put it,
// which the tests and the benchmarks use.
QStringList ModuleCandidates(const QString& fileName) {
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates.append(QDir(QCoreApplication::applicationDirPath()).filePath(fileName));
    candidates.append(QDir(QStringLiteral(TAVOMIR_MODULE_FOLDER)).filePath(fileName));
    candidates.removeDuplicates();
    return candidates;
}

}  // namespace

TLoadedModule LoadOptionalModule(const QString& fileName, const char* entryFunction, int version) {
    TLoadedModule loaded;
    QString reason = QStringLiteral("not found");
    for (const QString& candidate : ModuleCandidates(fileName)) {
        if (!QFileInfo(candidate).isFile()) continue;
        QLibrary library(candidate);  // left loaded for the rest of the run
        using TEntry = const void* (*)();
        const auto entry = reinterpret_cast<TEntry>(library.resolve(entryFunction));
        if (!entry) {
            reason = library.errorString();
            continue;
        }
        const void* table = entry();
        if (!table || *static_cast<const int*>(table) != version) {
            reason = QStringLiteral("it was built for another version of the program");
            continue;
        }
        loaded.Table = table;
        return loaded;
    }
    loaded.Failure = QStringLiteral("Unable to load <%1>: %2").arg(fileName, reason);
    return loaded;
}

}  // namespace tavomir
