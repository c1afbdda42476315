// The rules of the symbol dialog that need no window: which character a cell of the grid holds,
// the text "Insert" writes in either style, and the grid's measures for its size.
#pragma once

#include <QString>

namespace tavomir {

inline constexpr int SymbolColumns = 16;
inline constexpr int SymbolRows = 14;
inline constexpr int FirstSymbolCode = 32;
inline constexpr int LastSymbolCode = FirstSymbolCode + SymbolColumns * SymbolRows - 1;  // 255

// The styles of "Insert", as the main window remembers them.
enum class TSymbolStyle { Symbol = 0, AsciiCode = 1 };

// The code of the cell, 32 at the top left, rising along each row.
int SymbolCodeOfCell(int column, int row);
// The character of a code of the single-byte table: codes 32 to 255 are the Latin-1 characters.
QString SymbolOfCode(int code);
// The code of the text's first character; 0 for an empty text.
int CodeOfSymbol(const QString& shown);

// "Symbol" gives the character itself, "ASCII code" its decimal code between two backslashes
// (A gives \65\); an empty preview gives an empty text.
QString SymbolInsertText(const QString& shown, TSymbolStyle style);

struct TSymbolGridMeasures {
    int ColumnWidth = 0;
    int RowHeight = 0;
    int FontSize = 0;
};
// The cells fill the grid, two pixels kept for the lines, and the font grows with the height.
TSymbolGridMeasures SymbolGridMeasures(int gridWidth, int gridHeight);

}  // namespace tavomir
