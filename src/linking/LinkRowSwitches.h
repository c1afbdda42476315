// Rows of linked data switched off and on: a row whose first field begins with ";" (after one
// leading double quote, when there is one) is skipped by the link pass.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

namespace tavomir {

class ILinkGrid;

bool IsDisabledRowValue(const QString& firstField);
// The first field with the ";" put in front; unchanged when the row is disabled already.
QString DisabledRowValue(const QString& firstField);
// The first field without its ";"; unchanged when the row is not disabled.
QString EnabledRowValue(const QString& firstField);

// The record's first field switched; the reason when the grid could not take it. A record that
// is already in the state asked for is left alone.
TFileResult SwitchRecord(ILinkGrid& grid, int record, bool enabled);
// Every record switched; stops at the first failure.
TFileResult SwitchAllRecords(ILinkGrid& grid, bool enabled);

// The distinct texts of the field over all records, sorted: what the field's pick list offers.
QStringList DistinctFieldValues(const ILinkGrid& grid, int field);

}  // namespace tavomir
