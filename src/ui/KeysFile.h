// "keys.txt": the user's shortcuts for the main window's actions, one line per action: its name,
// ",", and the shortcut in the toolkit's portable text ("Ctrl+B", "F5"; nothing after the comma
// for none). A shortcut may also be written as the number of a Windows-era key code: the
// virtual-key code plus 8192 for Shift, 16384 for Ctrl and 32768 for Alt.
#pragma once

#include <QKeySequence>
#include <QString>

#include <utility>
#include <vector>

namespace tavomir {

struct TKeysFileEntry {
    QString ActionName;  // upper case
    QKeySequence Shortcut;
};

// Every line that holds a ","; a shortcut text that is neither a shortcut nor a key code gives
// no shortcut.
std::vector<TKeysFileEntry> ParseKeysFile(const QString& text);
// One line per action, in the order given.
QString KeysFileText(const std::vector<std::pair<QString, QKeySequence>>& actions);

}  // namespace tavomir
