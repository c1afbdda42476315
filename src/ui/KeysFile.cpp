// "keys.txt": reading and writing the shortcuts of the main window's actions.
#include "ui/KeysFile.h"

#include <QStringList>

#include "platform/ShortcutCodes.h"

namespace tavomir {

std::vector<TKeysFileEntry> ParseKeysFile(const QString& text) {
    std::vector<TKeysFileEntry> entries;
    for (QString line : text.split(u'\n')) {
        // Splitting at "\n" leaves the "\r" of a Windows line end, which would otherwise become
        // part of the shortcut text.
        if (line.endsWith(u'\r')) line.chop(1);
        // Only the first comma separates, so a shortcut that itself contains one, such as
        // "Ctrl+,", is passed on whole.
        const qsizetype comma = line.indexOf(u',');
        if (comma < 0) continue;
        entries.push_back({line.left(comma).toUpper(), ShortcutOfText(line.mid(comma + 1))});
    }
    return entries;
}

QString KeysFileText(const std::vector<std::pair<QString, QKeySequence>>& actions) {
    QString text;
    for (const auto& [name, keys] : actions)
        text += name + u',' + keys.toString(QKeySequence::PortableText) + QStringLiteral("\n");
    return text;
}

}  // namespace tavomir
