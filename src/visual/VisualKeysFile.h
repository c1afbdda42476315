// The visual editor's shortcut file "keys_ve.txt": one line per action, its name, "," and the
// shortcut as text (Ctrl+Y) or as the decimal number of its shortcut code (16473).
#pragma once

#include <QKeySequence>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace tavomir {

inline constexpr const char* VisualKeysFileName = "keys_ve.txt";

// The shortcuts by upper-cased action name. A shortcut that reads as neither leaves its action
// with none (an empty sequence); lines without "," are skipped.
std::map<QString, QKeySequence> ParseVisualKeys(const QString& text);

// The file's text: one line per named shortcut, each ended by a line break.
QString VisualKeysText(const std::vector<std::pair<QString, QKeySequence>>& shortcuts);

}  // namespace tavomir
