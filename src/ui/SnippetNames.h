// The snippets of "shortcuts.txt": their letters, names and texts, and where their buttons go on
// the custom panel. A snippet starts at a header line "<letter><name>:<first line>"; the lines
// after it that are no header lines continue its text.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace tavomir {

struct TSnippetName {
    QString Name;
    // The 1-based ordinal of the snippet's header line among all header lines; 0 = no snippet.
    int Ordinal = 0;
    // The lines of the snippet joined by "\n"; the editor writes them with its own line ends.
    QString Text;
};

struct TSnippetNames {
    std::array<TSnippetName, 26> Lower;  // a..z
    std::array<TSnippetName, 26> Upper;  // A..Z
};

struct TCustomButtonPlace {
    QString Caption;
    int Row = 0;
};

inline constexpr int CustomPanelRows = 22;

// The file "shortcuts.txt" a missing one is written with.
QString DefaultSnippetsText();

TSnippetNames ParseSnippetNames(const QString& text);
// Reads "shortcuts.txt" in the data folder; no file gives no snippets.
TSnippetNames ReadSnippetNames();
// Writes the defaults first when "shortcuts.txt" is missing from the data folder, then reads it.
TSnippetNames LoadSnippetsFile();
// The text of the snippet of Ctrl+Alt+letter (lower set) or Shift+Ctrl+Alt+letter (upper set);
// empty when the letter has none.
QString SnippetOfLetter(const TSnippetNames& snippets, QChar letter, bool upperSet);
// The snippet a custom button's caption names: a lower entry whose name or letter is the caption,
// then an upper one; the last match wins. Empty when none matches.
QString SnippetOfCaption(const TSnippetNames& snippets, const QString& caption);
// One button per snippet whose ordinal is a row 1..22, row by row, lower-case letters before
// upper-case; captioned with the name, or the letter when the name is empty.
std::vector<TCustomButtonPlace> CustomButtonPlaces(const TSnippetNames& snippets);

}  // namespace tavomir
