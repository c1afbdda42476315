// File names built from script text, cleaned of characters no file name should hold.
#include "platform/FileNameCleaning.h"

namespace tavomir {

namespace {

// Separators, the colon and "|" are missing here because NormalizeFilePath passes whole paths
// through this set.
constexpr QStringView RemovedCharacters = u"*?\"<>";
constexpr QStringView ReplacedCharacters = u"\\/:*?\"<>|";

}  // namespace

// "a/b?.png" becomes "a/b.png" with removing on and "a_b_.png" without.
QString SanitizeFileName(const QString& name, bool removing) {
    QString cleaned = name.trimmed();
    const QStringView characters = removing ? RemovedCharacters : ReplacedCharacters;
    QString result;
    result.reserve(cleaned.size());
    for (const QChar character : cleaned) {
        if (!characters.contains(character)) result.append(character);
        else if (!removing) result.append(u'_');
    }
    return result;
}

QString NormalizeFilePath(const QString& path) {
    QString cleaned = SanitizeFileName(path, true);
    cleaned.replace(u'\\', u'/');
    // Tested after the backslashes are turned, so a path starting with two of them counts as a
    // network path too.
    const bool networkPath = cleaned.startsWith(QStringLiteral("//"));
    QString result = networkPath ? QStringLiteral("//") : QString();
    // A pair is skipped as one, so "a//b" gives "a/b" but "a///b" gives "a//b".
    for (qsizetype index = networkPath ? 2 : 0; index < cleaned.size(); ++index) {
        result.append(cleaned[index]);
        if (cleaned[index] == u'/' && index + 1 < cleaned.size() && cleaned[index + 1] == u'/') ++index;
    }
    return result;
}

}  // namespace tavomir
