// The chain of child builds a TAVOMIR line continues.
#include "deck/ChildBuildChain.h"

#include <QFileInfo>

namespace tavomir {

namespace {

// The canonical path of an existing file, else the cleaned absolute one.
QString ComparablePath(const QString& fileName) {
    const QFileInfo file(fileName);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? file.absoluteFilePath() : canonical;
}

QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

QString ChildBuildRefusal(const QStringList& parentScripts, const QString& script, const QString& child) {
    const QString childPath = ComparablePath(child);
    const QString refused = QStringLiteral("TAVOMIR <%1> refused: ").arg(child);
    if (childPath == ComparablePath(script)) return refused + QStringLiteral("the script runs itself");
    const QStringList chain = parentScripts + QStringList{script, child};
    for (const QString& parent : parentScripts) {
        if (ComparablePath(parent) != childPath) continue;
        QStringList names;
        for (const QString& link : chain) names.append(FileNameOf(link));
        return refused + QStringLiteral("the child builds run in a cycle (%1)").arg(names.join(QStringLiteral(" -> ")));
    }
    if (parentScripts.size() >= MaxChildBuildDepth)
        return refused + QStringLiteral("child builds nest no more than %1 levels deep").arg(MaxChildBuildDepth);
    return {};
}

}  // namespace tavomir
