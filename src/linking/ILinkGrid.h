// ILinkGrid: the records of a linked file as its editor shows them in a grid: field names,
// records of texts, and the edits a grid makes.
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// Records and fields count from 0. An edit that reaches the file at once (a workbook sheet)
// comes back with the reason when the file could not be written; the record then stays as it was.
class ILinkGrid {
public:
    virtual ~ILinkGrid() = default;

    virtual int RecordCount() const = 0;
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int field) const = 0;
    virtual QString Value(int record, int field) const = 0;
    // Whether edits are taken at all (a workbook our writer cannot write back is shown only).
    virtual bool IsWritable() const { return true; }

    virtual TFileResult SetValue(int record, int field, const QString& value) = 0;
    // An empty record before the one at that place (at the end for RecordCount()).
    virtual TFileResult InsertRecord(int record) = 0;
    virtual TFileResult DeleteRecord(int record) = 0;
};

}  // namespace tavomir
