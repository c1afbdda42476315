// The names offered by the editor's two insert menus (directives and functions): sorted, each
// with its number, laid out in columns so that a long list stays on the screen.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tavomir {

struct TInsertMenuName {
    QString Name;
    int Number = 0;
    // The item opens a new column of the menu.
    bool ColumnBreak = false;
};

// The column layout counts the edit items above the names: the first column takes 16 names
// below the ten edit items, every further column 25 names.
inline constexpr int InsertMenuFirstColumnCount = 9;
inline constexpr int InsertMenuColumnLength = 25;

// A sorted copy of the names, keeping those whose number is found (non-zero).
std::vector<TInsertMenuName> InsertMenuNames(QStringList names, const std::function<int(QStringView)>& numberOf);
// The directive names, sorted, with their directive numbers.
std::vector<TInsertMenuName> DirectiveMenuNames();
// The function names, sorted, with their function numbers.
std::vector<TInsertMenuName> FunctionMenuNames();

}  // namespace tavomir
