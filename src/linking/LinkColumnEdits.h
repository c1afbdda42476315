// The column edits of the linked-file editor, made on the file's lines: a column added, deleted
// or renamed in the header line (or in the field names of the LINK line) and in every record.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace tavomir {

// The lines of a linked file with its separator and the field names of its LINK line (empty:
// line 0 is the header).
struct TLinkFileLines {
    QStringList Lines;
    QChar Separator = u',';
    QStringList GivenFields;

    QStringList FieldNames() const;
};

// What "Column parameters" refuses: "The name is empty", "There is a space in the name", "The
// size is zero"; empty when the name and size are fine.
QString ColumnParameterProblem(const QString& name, int size);

// The name, or when a field has it already (letter case ignored) the name with the smallest
// number from 1 that makes it new: "Size" beside "size" becomes "Size1".
QString UniqueColumnName(const QString& name, const QStringList& fieldNames);

// The new field after the last one: its name made unique; in the first record a cell of as many
// blanks as the size, in the others an empty cell. The name given to the field.
QString AddLinkColumn(TLinkFileLines& file, const QString& name, int size);
// The first field of that name goes, with its cell in every record; false when there is none.
bool DeleteLinkColumn(TLinkFileLines& file, const QString& name);
// The first field of that name is called the new name; false when there is none.
bool RenameLinkColumn(TLinkFileLines& file, const QString& oldName, const QString& newName);

}  // namespace tavomir
