// Rows of linked data switched off and on, and the pick lists of the editors' fields.
#include "linking/LinkRowSwitches.h"

#include <algorithm>

#include "linking/ILinkGrid.h"
#include "vocabulary/TextHelpers.h"

namespace tavomir {

// Switches records by rewriting their first field, where a leading semicolon is the mark. Setting
// and clearing both ask the same test first, so repeating a switch changes nothing. The grid is
// written only when the field's text really changes.
bool IsDisabledRowValue(const QString& firstField) { return StartsWithSemicolon(firstField); }

QString DisabledRowValue(const QString& firstField) {
    if (IsDisabledRowValue(firstField)) return firstField;
    return u';' + firstField;
}

// The ";" goes from behind the leading double quote when it stands there.
QString EnabledRowValue(const QString& firstField) {
    if (!IsDisabledRowValue(firstField)) return firstField;
    QString enabled = firstField;
    // Only one semicolon goes: ";;A" becomes ";A" and still counts as disabled.
    enabled.remove(firstField.startsWith(u'"') ? 1 : 0, 1);
    return enabled;
}

TFileResult SwitchRecord(ILinkGrid& grid, int record, bool enabled) {
    // A record out of range or a grid without fields is no failure, so the caller's loop goes on.
    if (record < 0 || record >= grid.RecordCount() || grid.FieldCount() == 0) return {};
    const QString first = grid.Value(record, 0);
    const QString switched = enabled ? EnabledRowValue(first) : DisabledRowValue(first);
    if (switched == first) return {};
    return grid.SetValue(record, 0, switched);
}

// Records switched before a failure stay switched; nothing is rolled back.
TFileResult SwitchAllRecords(ILinkGrid& grid, bool enabled) {
    for (int record = 0; record < grid.RecordCount(); ++record)
        if (TFileResult switched = SwitchRecord(grid, record, enabled); !switched) return switched;
    return {};
}

QStringList DistinctFieldValues(const ILinkGrid& grid, int field) {
    QStringList values;
    for (int record = 0; record < grid.RecordCount(); ++record) values.append(grid.Value(record, field));
    // std::unique drops only equal neighbours, hence the sort before it.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

}  // namespace tavomir
