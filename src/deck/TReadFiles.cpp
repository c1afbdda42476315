// The files a run has read, by their canonical paths.
#include "deck/TReadFiles.h"

#include <QFileInfo>

#include "platform/FileResult.h"

namespace tavomir {

void TReadFiles::Add(const QString& fileName) {
    if (fileName.isEmpty() || FNames.contains(fileName)) return;
    FNames.insert(fileName);
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    // The canonical path is empty for a file that does not exist. When two spellings lead to the
    // same file, the first one added stays, and ReadAs answers with it.
    if (!canonical.isEmpty() && !FByCanonical.contains(canonical)) FByCanonical.insert(canonical, fileName);
}

QString TReadFiles::ReadAs(const QString& outputName) const {
    const QString canonical = QFileInfo(outputName).canonicalFilePath();
    // An output that does not exist yet has no canonical path, so it cannot be one of the files
    // read.
    return canonical.isEmpty() ? QString() : FByCanonical.value(canonical);
}

QString ReadFileRefusal(const QString& outputName, const QString& input) {
    return UnableToWrite(outputName, QStringLiteral("it is <%1>, which the run reads").arg(input));
}

}  // namespace tavomir
