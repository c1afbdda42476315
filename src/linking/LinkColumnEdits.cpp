// The column edits of the linked-file editor on the file's lines.
#include "linking/LinkColumnEdits.h"

#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

QStringList CellsOf(const QString& line, QChar separator) {
    TStringListD cells(separator);
    cells.SetDelimitedText(line);
    return cells.Items();
}

QString LineOf(const QStringList& cells, QChar separator) {
    TStringListD joined(separator);
    joined.Items() = cells;
    return joined.GetDelimitedText();
}

int RecordLine(const TLinkFileLines& file) { return file.GivenFields.isEmpty() ? 1 : 0; }

// The field names as the edit changes them: the given names, or the header line's cells, which
// are written back into line 0.
template <typename TEdit>
void EditFieldNames(TLinkFileLines& file, TEdit edit) {
    // With given names only the list changes; the file's lines hold no header to keep in step.
    if (!file.GivenFields.isEmpty()) {
        edit(file.GivenFields);
        return;
    }
    QStringList header = file.Lines.isEmpty() ? QStringList() : CellsOf(file.Lines.first(), file.Separator);
    edit(header);
    if (file.Lines.isEmpty()) file.Lines.append(QString());
    file.Lines[0] = LineOf(header, file.Separator);
}

// Letter case counts here, unlike in UniqueColumnName: "size" does not find "Size". Of duplicate
// names the first one wins.
int IndexOfName(const QStringList& names, const QString& name) {
    for (int index = 0; index < names.size(); ++index)
        if (names[index] == name) return index;
    return -1;
}

}  // namespace

QStringList TLinkFileLines::FieldNames() const {
    if (!GivenFields.isEmpty()) return GivenFields;
    return Lines.isEmpty() ? QStringList() : CellsOf(Lines.first(), Separator);
}

// The first problem found is the one reported. Only a size of exactly zero is refused; a negative
// one passes.
QString ColumnParameterProblem(const QString& name, int size) {
    if (name.isEmpty()) return QStringLiteral("The name is empty");
    if (name.contains(u' ')) return QStringLiteral("There is a space in the name");
    if (size == 0) return QStringLiteral("The size is zero");
    return {};
}

QString UniqueColumnName(const QString& name, const QStringList& fieldNames) {
    const auto taken = [&fieldNames](const QString& candidate) {
        return fieldNames.contains(candidate, Qt::CaseInsensitive);
    };
    if (!taken(name)) return name;
    // The loop needs no limit, as the finite list of names must leave some number free: "Size"
    // beside "size" and "SIZE1" becomes "Size2".
    for (int number = 1;; ++number)
        if (const QString numbered = name + QString::number(number); !taken(numbered)) return numbered;
}

// The new cell goes right after the fields, before any cells a ragged record has past them.
QString AddLinkColumn(TLinkFileLines& file, const QString& name, int size) {
    const QStringList names = file.FieldNames();
    const QString unique = UniqueColumnName(name, names);
    // Counted before the name is appended, so this is the index of the new column: 3 when the file
    // had three fields.
    const qsizetype column = names.size();
    EditFieldNames(file, [&unique](QStringList& fieldNames) { fieldNames.append(unique); });
    // Short records are padded with empty cells first, so that the insert lands in the right
    // column. With three fields, a record of one cell gets two empty ones and then the new cell at
    // index 3; a record of five cells keeps its last two, moved to indexes 4 and 5.
    for (qsizetype line = RecordLine(file); line < file.Lines.size(); ++line) {
        QStringList cells = CellsOf(file.Lines[line], file.Separator);
        while (cells.size() < column) cells.append(QString());
        const bool firstRecord = line == RecordLine(file);
        // A negative size counts as 0 here and gives an empty cell.
        cells.insert(column, firstRecord ? QString(std::max(size, 0), u' ') : QString());
        file.Lines[line] = LineOf(cells, file.Separator);
    }
    return unique;
}

bool DeleteLinkColumn(TLinkFileLines& file, const QString& name) {
    const int column = IndexOfName(file.FieldNames(), name);
    if (column < 0) return false;
    EditFieldNames(file, [column](QStringList& fieldNames) { fieldNames.removeAt(column); });
    for (qsizetype line = RecordLine(file); line < file.Lines.size(); ++line) {
        QStringList cells = CellsOf(file.Lines[line], file.Separator);
        // A record too short to reach the column has nothing to remove and keeps its cells.
        if (column < cells.size()) cells.removeAt(column);
        file.Lines[line] = LineOf(cells, file.Separator);
    }
    return true;
}

// Records are left alone, since cells belong to a field by position. The new name goes in as
// given, without the checks of ColumnParameterProblem or UniqueColumnName.
bool RenameLinkColumn(TLinkFileLines& file, const QString& oldName, const QString& newName) {
    const int column = IndexOfName(file.FieldNames(), oldName);
    if (column < 0) return false;
    EditFieldNames(file, [column, &newName](QStringList& fieldNames) { fieldNames[column] = newName; });
    return true;
}

}  // namespace tavomir
