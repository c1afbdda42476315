// Conditions, sorting and shuffling of linked rows.
#include "linking/LinkFilters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "linking/TrimUnlessMarked.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TProgramRandom.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// In the order in which they are looked for: "<>" before "<" and ">", "==" before "=".
constexpr std::array<const char16_t*, 9> FilterOperators{u"<>", u">=", u"<=", u"==", u"=", u">", u"<", u"@", u"#"};

struct TFilterParts {
    QString Field;
    QString Operator;
    QString Value;
};

// The order of the list decides, not the place in the text: "Price>=10" splits at ">=" into
// "Price" and "10", because ">=" is tried before "=" and ">". No operator at all gives no parts.
std::optional<TFilterParts> SplitCondition(const QString& condition) {
    for (const char16_t* candidate : FilterOperators) {
        const QStringView op(candidate);
        const qsizetype position = condition.indexOf(op);
        if (position < 0) continue;
        return TFilterParts{TrimUnlessMarked(QStringView(condition).left(position)), op.toString(),
                            StripOuterQuotes(TrimUnlessMarked(QStringView(condition).mid(position + op.size())))};
    }
    return std::nullopt;
}

// -1, 0 or 1: integers, numbers or texts, whichever both sides are.
int CompareCell(const QString& cell, const QString& value) {
    const std::optional<int> cellInteger = ParseInteger(cell);
    const std::optional<int> valueInteger = ParseInteger(value);
    // The difference of two comparisons gives -1, 0 or 1 and cannot overflow as subtracting the
    // numbers could. "10" against "9" gives 1 here, where a comparison as texts would give -1.
    if (cellInteger && valueInteger) return (*cellInteger > *valueInteger) - (*cellInteger < *valueInteger);
    double cellNumber = 0;
    double valueNumber = 0;
    if (TextToReal(cell, cellNumber) && TextToReal(value, valueNumber))
        return (cellNumber > valueNumber) - (cellNumber < valueNumber);
    const int order = cell.compare(value, Qt::CaseSensitive);
    // QString's compare promises only a sign, so the result is reduced to -1, 0 or 1 like the
    // numeric ones.
    return (order > 0) - (order < 0);
}

bool Holds(const QString& op, const QString& cell, const QString& value) {
    // The search runs in the value, not in the cell: cell "b" holds for the value "a,b,c", and so
    // does "a,b". The empty cell needs its own test because every text contains the empty text.
    // "#" is the exact opposite.
    if (op == u"@") return !cell.isEmpty() && value.contains(cell);
    if (op == u"#") return cell.isEmpty() || !value.contains(cell);
    const int order = CompareCell(cell, value);
    if (op == u"<>") return order != 0;
    if (op == u">=") return order >= 0;
    if (op == u"<=") return order <= 0;
    if (op == u">") return order > 0;
    if (op == u"<") return order < 0;
    // Only "=" and "==" get this far, and they mean the same.
    return order == 0;
}

QString SortKey(const QString& row, int column, QChar separator) {
    const QStringList cells = SplitLinkedRow(row, separator);
    if (column >= 0 && column < cells.size()) return cells[column];
    // An empty key comes back when the row has no cells at all.
    return cells.value(0);
}

// Numeric keys become their distance from the smallest, in thousandths, as 15 digits, so that
// they sort as texts in the order of their values; other keys stay as they are.
void MakeNumericKeys(std::vector<std::pair<QString, QString>>& keyedRows) {
    // A start value for the minimum. If every number is larger, it stays as the base, and the
    // distances are still not negative and keep their order.
    double smallest = std::numeric_limits<std::int32_t>::max();
    for (const auto& [key, row] : keyedRows)
        if (double number = 0; TextToReal(key, number)) smallest = std::min(smallest, number);
    for (auto& [key, row] : keyedRows) {
        double number = 0;
        // A key that is no number stays as text and is sorted among the digit strings by its
        // characters.
        if (!TextToReal(key, number)) continue;
        constexpr double LargestKey = 999999999999999.0;  // 15 digits
        // For the keys 2, 10 and -1 the smallest is -1, and the scaled values are 3000, 11000 and
        // 0. The clamp keeps the result within 15 digits, as a longer key would break the order as
        // texts. Values that round to the same thousandth become equal keys.
        const std::int64_t scaled = RoundHalfEven(std::clamp((number - smallest) * 1000.0, 0.0, LargestKey));
        key = QStringLiteral("%1").arg(scaled, 15, 10, QChar(u'0'));
    }
}

}  // namespace

bool IsLinkFilterExpression(const QString& value) {
    if (value.toUpper() == u"CLEAR") return true;
    return std::any_of(FilterOperators.begin(), FilterOperators.end(),
                       [&value](const char16_t* op) { return value.contains(QStringView(op)); });
}

bool MatchLinkFilter(const QStringList& cells, const QString& condition, const TFieldColumn& column) {
    const std::optional<TFilterParts> parts = SplitCondition(condition);
    // A condition without an operator, such as "CLEAR", lets the row through.
    if (!parts) return true;
    const int index = column(parts->Field);
    if (index < 0) return false;
    // A row too short for the column is compared as if its cell were empty.
    return Holds(parts->Operator, StripOuterQuotes(cells.value(index)), parts->Value);
}

void SortLinkedRows(QStringList& rows, int column, bool descending, bool numeric, QChar separator) {
    // With fewer than two rows after row 0 there is nothing to order; this also keeps the size
    // minus one below from going under zero.
    if (rows.size() < 3) return;
    std::vector<std::pair<QString, QString>> keyedRows;
    keyedRows.reserve(static_cast<std::size_t>(rows.size()) - 1);
    for (qsizetype index = 1; index < rows.size(); ++index)
        keyedRows.emplace_back(SortKey(rows[index], column, separator), rows[index]);
    if (numeric) MakeNumericKeys(keyedRows);
    // Rows with equal keys keep their order in the file, also when descending, because the
    // comparison is then a strict "greater" and not a reversed result.
    std::stable_sort(keyedRows.begin(), keyedRows.end(), [descending](const auto& first, const auto& second) {
        const int order = first.first.compare(second.first, Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
    for (std::size_t index = 0; index < keyedRows.size(); ++index)
        rows[static_cast<qsizetype>(index) + 1] = std::move(keyedRows[index].second);
}

void ShuffleLinkedRows(QStringList& rows, TProgramRandom& random) {
    // Returning here also leaves the random generator untouched. Otherwise one number is drawn for
    // each row after row 0, the last one included, so the same generator state gives the same
    // order.
    if (rows.size() < 3) return;
    QStringList remaining = rows.mid(1);
    QStringList shuffled{rows.first()};
    while (!remaining.isEmpty()) shuffled.append(remaining.takeAt(random.Below(static_cast<int>(remaining.size()))));
    rows = std::move(shuffled);
}

// Filtering by cells and sorting need the same idea of a cell: with a comma as separator, a comma
// inside double quotes does not start a new one.
QStringList SplitLinkedRow(const QString& row, QChar separator) {
    TStringListD cells(separator);
    cells.SetDelimitedText(row);
    return cells.Items();
}

}  // namespace tavomir
