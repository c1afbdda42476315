/*
 * Turns the keyword and function tables into sorted menu entries with column breaks. Both public
 * builders collect the names of their table and pass them, with the matching lookup, to
 * InsertMenuNames, which sorts, filters and lays them out.
 */
#include "ui/InsertMenus.h"

#include "vocabulary/Vocabulary.h"

namespace tavomir {

std::vector<TInsertMenuName> InsertMenuNames(QStringList names, const std::function<int(QStringView)>& numberOf) {
    names.sort();
    std::vector<TInsertMenuName> items;
    // Starting at 9, the 16th kept name brings the counter to 25 and the 17th opens a new column.
    int counter = InsertMenuFirstColumnCount;
    for (const QString& name : names) {
        const int number = numberOf(name);
        // Skipped before counting, so a dropped name takes no room in a column.
        if (number == 0) continue;
        TInsertMenuName item{name, number, false};
        if (++counter > InsertMenuColumnLength) {
            item.ColumnBreak = true;
            counter = 1;
        }
        items.push_back(item);
    }
    return items;
}

std::vector<TInsertMenuName> DirectiveMenuNames() {
    QStringList names;
    for (const TKeyword& row : KeywordTable) names.append(QString::fromUtf16(row.Name));
    return InsertMenuNames(names, [](QStringView name) { return FindKeywordIndex(name); });
}

std::vector<TInsertMenuName> FunctionMenuNames() {
    QStringList names;
    for (const TFunction& row : FunctionTable) names.append(QString::fromUtf16(row.Name));
    return InsertMenuNames(names, [](QStringView name) { return FindFunctionIndex(name); });
}

}  // namespace tavomir
