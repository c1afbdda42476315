// The entries of the main window's menu of linked files.
#include "ui/LinkMenuEntries.h"

#include "linking/LinkedValues.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// Turns LINK lines into menu entries, and an entry's hint back into the setup of its editor. The
// hint carries the data between the two: LinkMenuEntries writes it as comma text and
// LinkEditorSetupOfHint reads it with the same list class, so both must keep the same item order.
// The lines are read in one pass from top to bottom.
bool HasBracketOrBrace(const QString& text) {
    for (const QChar character : {u'[', u']', u'{', u'}'})
        if (text.contains(character)) return true;
    return false;
}

TLinkMenuEntry::TKind KindOfFile(const QString& fileName) {
    if (IsCsvFile(fileName)) return TLinkMenuEntry::TextFile;
    if (IsSpreadsheetFile(fileName)) return TLinkMenuEntry::Workbook;
    return TLinkMenuEntry::SheetKey;
}

}  // namespace

QList<TLinkMenuEntry> LinkMenuEntries(const QStringList& scriptLines, const std::function<bool(const QString&)>& isComment) {
    QList<TLinkMenuEntry> entries;
    // The comma is kept in quotes so that it reads back as one item: with the fields A and B the
    // hint is ",",A,B.
    QString separatorText = QStringLiteral("\",\"");
    for (const QString& line : scriptLines) {
        if (isComment(line)) continue;
        const qsizetype equals = line.indexOf(u'=');
        const QString name = (equals < 0 ? line : line.left(equals)).trimmed().toUpper();
        const QString value = equals < 0 ? QString() : line.mid(equals + 1).trimmed();
        if (name == u"LINKSEP") {
            // An empty value leaves the former separator in force.
            if (!value.isEmpty()) separatorText = value.left(1);
            continue;
        }
        if (name != u"LINK") continue;
        TStringListD items;
        items.SetCommaText(value);
        if (items.IsEmpty()) continue;
        QString file = items[0].trimmed();
        if (HasBracketOrBrace(file)) continue;
        TLinkMenuEntry entry;
        // The sheet is split off before the kind is chosen, so that the kind is judged by the bare
        // file name.
        if (const qsizetype mark = file.indexOf(u'!'); mark >= 0) {
            entry.SheetName = file.mid(mark + 1);
            file = file.left(mark);
        }
        entry.Caption = file;
        entry.Kind = KindOfFile(file);
        entry.Hint = separatorText;
        for (int item = 1; item < items.Count(); ++item) entry.Hint += u',' + items[item];
        // The first line naming a file wins with its sheet and hint. Captions are compared with
        // letter case, so "Data.csv" and "data.csv" are two entries.
        const bool listed = std::any_of(entries.cbegin(), entries.cend(),
                                        [&file](const TLinkMenuEntry& other) { return other.Caption == file; });
        if (!listed) entries.append(entry);
    }
    return entries;
}

TLinkEditorSetup LinkEditorSetupOfHint(const QString& hint) {
    TStringListD items;
    items.SetCommaText(hint);
    TLinkEditorSetup setup;
    if (items.IsEmpty()) return setup;
    if (!items[0].isEmpty()) setup.Separator = items[0].at(0);
    for (int item = 1; item < items.Count(); ++item) setup.FieldNames.append(items[item].trimmed());
    return setup;
}

}  // namespace tavomir
