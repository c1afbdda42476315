// TDeckLinkFields: the lists the LINK options fill for the link pass: the row filters, the
// LINKMULTI, LINKMULDIS and LINKEXEC fields, the LINKCOLOR labels and the names of the linked fields.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace tavomir {

class TDeckLinkFields {
public:
    // Row conditions, each once (letter case ignored); "CLEAR" empties the list.
    const QStringList& Filters() const { return FFilters; }
    void ClearFilters() { FFilters.clear(); }
    void AddFilter(const QString& text);

    // LINKMULDIS fields, in the order given, repeats kept.
    const QStringList& MulDisFields() const { return FMulDisFields; }
    void AddMulDisField(const QString& field) { FMulDisFields.append(field); }
    void ClearMulDisFields() { FMulDisFields.clear(); }

    // LINKEXEC fields, in the order given, repeats kept.
    const QStringList& ExecFields() const { return FExecFields; }
    void AddExecField(const QString& field) { FExecFields.append(field); }
    void ClearExecFields() { FExecFields.clear(); }

    // LINKCOLOR labels. Kinds: 0 font colour, 1 background colour, 2 font name, 3 font size; an
    // entry of another kind is not kept. FindColor gives the last entry of the kind whose column,
    // kept in upper case, equals the column as given; -1 when none does.
    void AddColor(const QString& label, const QString& column, int kind);
    void ClearColors();
    int FindColor(const QString& column, int kind) const;
    QString GetColorLabel(int index, int kind) const;

    // LINKMULTI entries, each once (letter case ignored).
    const QStringList& MultiFields() const { return FMultiFields; }
    void ClearMultiFields() { FMultiFields.clear(); }
    void AddMultiField(const QString& field);
    int IndexOfMultiField(const QString& field) const;
    // The entries, each followed by "\r\n".
    QString GetMultiFieldsText() const;

    // The linked fields' names, each once (letter case ignored).
    void ClearFieldNames() { FFieldNames.clear(); }
    void AddFieldName(const QString& name);
    // The names of a comma list whose first item is the file.
    void AddFieldNames(const QString& text);
    // The names joined by ","; "Field1,Field2,Field3" while there is none.
    QString GetFieldNames() const;

private:
    QStringList FFilters;
    QStringList FMulDisFields;
    QStringList FExecFields;
    std::array<QStringList, 4> FColorLists;
    QStringList FMultiFields;
    QStringList FFieldNames;
};

}  // namespace tavomir
