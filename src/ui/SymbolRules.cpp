// The symbol dialog's codes, inserted texts and grid measures.
#include "ui/SymbolRules.h"

namespace tavomir {

// Turns a grid cell into a character code, a code into a one-character text and a text back into a
// code, and builds the inserted text from these.
int SymbolCodeOfCell(int column, int row) { return FirstSymbolCode + row * SymbolColumns + column; }

QString SymbolOfCode(int code) { return QString(QChar(static_cast<char16_t>(code))); }

int CodeOfSymbol(const QString& shown) { return shown.isEmpty() ? 0 : shown.at(0).unicode(); }

QString SymbolInsertText(const QString& shown, TSymbolStyle style) {
    if (shown.isEmpty()) return {};
    if (style == TSymbolStyle::Symbol) return shown.left(1);
    return u'\\' + QString::number(CodeOfSymbol(shown)) + u'\\';
}

TSymbolGridMeasures SymbolGridMeasures(int gridWidth, int gridHeight) {
    // Integer division drops the remainder: a grid of 640 by 480 gives 640/16-2 = 38, 480/14-2 =
    // 32 and 480/32-2 = 13.
    return {gridWidth / SymbolColumns - 2, gridHeight / SymbolRows - 2, gridHeight / 32 - 2};
}

}  // namespace tavomir
