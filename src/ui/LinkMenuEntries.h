// The entries of the main window's menu of linked files: the files the script's LINK lines name,
// with the separator and field names each editor is opened with.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavomir {

struct TLinkMenuEntry {
    enum TKind { TextFile, Workbook, SheetKey };

    TKind Kind = TextFile;
    // The file as the LINK line names it, before any "!".
    QString Caption;
    // The sheet after "!", empty for none.
    QString SheetName;
    // The separator text followed by "," and each field name of the LINK line.
    QString Hint;
};

// Each file once, in the order of the script. LINKSEP changes the separator of the LINK lines
// after it; comment lines and names holding brackets or braces (labels, expressions) are left
// out.
QList<TLinkMenuEntry> LinkMenuEntries(const QStringList& scriptLines, const std::function<bool(const QString&)>& isComment);

// What an entry's hint gives an editor: the first character of its first comma-text item is the
// field separator (a comma when there is none), the other items are the field names.
struct TLinkEditorSetup {
    QChar Separator = u',';
    QStringList FieldNames;
};
TLinkEditorSetup LinkEditorSetupOfHint(const QString& hint);

}  // namespace tavomir
