// The names of the snippets of "shortcuts.txt" and where their buttons go on the custom panel.
// A snippet starts at a header line "<letter><name>:<first line>"; only the letter, the name and
// the header's ordinal among all header lines are read here.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace tavomir {

struct TSnippetName {
    QString Name;
    // The 1-based ordinal of the snippet's header line among all header lines; 0 = no snippet.
    int Ordinal = 0;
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

TSnippetNames ParseSnippetNames(const QString& text);
// Reads "shortcuts.txt" in the data folder; no file gives no snippets.
TSnippetNames ReadSnippetNames();
// One button per snippet whose ordinal is a row 1..22, row by row, lower-case letters before
// upper-case; captioned with the name, or the letter when the name is empty.
std::vector<TCustomButtonPlace> CustomButtonPlaces(const TSnippetNames& snippets);

}  // namespace tavomir
