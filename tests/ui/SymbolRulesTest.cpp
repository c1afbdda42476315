// The symbol dialog's codes, inserted texts and grid measures.
#include <gtest/gtest.h>

#include "ui/SymbolRules.h"

namespace tavomir {
namespace {

// Checks the arithmetic behind the symbol grid without creating a dialog: cell to code, code to
// character and back, the inserted text and the cell sizes.
TEST(SymbolRulesTest, TheGridRunsFromCode32To255) {
    EXPECT_EQ(SymbolCodeOfCell(0, 0), 32);
    // Column first, then row, the reverse of QTableWidget's order: 32 + 2 * 16 + 1 = 65.
    EXPECT_EQ(SymbolCodeOfCell(1, 2), 65);
    EXPECT_EQ(SymbolCodeOfCell(SymbolColumns - 1, SymbolRows - 1), 255);
    EXPECT_EQ(SymbolOfCode(65), QStringLiteral("A"));
    EXPECT_EQ(SymbolOfCode(0xE9), QStringLiteral("\u00E9"));
    EXPECT_EQ(CodeOfSymbol(QStringLiteral("\u00E9")), 0xE9);
}

// An empty symbol gives empty text even in the code style, not a pair of bare backslashes.
TEST(SymbolRulesTest, InsertWritesTheCharacterOrItsCodeBetweenBackslashes) {
    const struct {
        QString Shown;
        TSymbolStyle Style;
        QString Expected;
    } rows[] = {
        {QStringLiteral("A"), TSymbolStyle::Symbol, QStringLiteral("A")},
        {QStringLiteral("A"), TSymbolStyle::AsciiCode, QStringLiteral("\\65\\")},
        {QStringLiteral("&"), TSymbolStyle::Symbol, QStringLiteral("&")},
        {QStringLiteral("\u00FF"), TSymbolStyle::AsciiCode, QStringLiteral("\\255\\")},
        {QString(), TSymbolStyle::AsciiCode, QString()},
    };
    for (const auto& row : rows) EXPECT_EQ(SymbolInsertText(row.Shown, row.Style), row.Expected) << row.Shown.toStdString();
}

TEST(SymbolRulesTest, TheCellsShareTheGridLessTwoPixels) {
    // The two pixels come off each cell, not the whole grid: 480 / 16 - 2 = 28 and 420 / 14 - 2 =
    // 28.
    const TSymbolGridMeasures measures = SymbolGridMeasures(480, 420);
    EXPECT_EQ(measures.ColumnWidth, 28);
    EXPECT_EQ(measures.RowHeight, 28);
    EXPECT_EQ(measures.FontSize, 11);
}

}  // namespace
}  // namespace tavomir
