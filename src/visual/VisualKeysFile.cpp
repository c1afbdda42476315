// Reading and writing the visual editor's shortcut file.
#include "visual/VisualKeysFile.h"

#include <QStringList>

#include "platform/ShortcutCodes.h"

namespace tavomir {

std::map<QString, QKeySequence> ParseVisualKeys(const QString& text) {
    std::map<QString, QKeySequence> shortcuts;
    for (const QString& line : text.split(u'\n')) {
        // Only the first comma separates, so a shortcut that itself contains one, such as Ctrl+,
        // stays whole.
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) continue;
        const QString name = line.left(comma).trimmed().toUpper();
        // Assignment lets a later line for the same name replace an earlier one.
        shortcuts[name] = ShortcutOfText(line.mid(comma + 1).trimmed());
    }
    return shortcuts;
}

QString VisualKeysText(const std::vector<std::pair<QString, QKeySequence>>& shortcuts) {
    QString text;
    // Actions without a shortcut get no line at all.
    for (const auto& [name, shortcut] : shortcuts)
        if (!shortcut.isEmpty()) text += name + u',' + shortcut.toString(QKeySequence::PortableText) + u'\n';
    return text;
}

}  // namespace tavomir
