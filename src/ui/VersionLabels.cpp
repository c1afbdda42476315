// Comparing, filtering and naming the data versions of the main window's version list.
#include "ui/VersionLabels.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>

#include "vocabulary/CardRanges.h"

namespace tavomir {

namespace {

// label line -> NAME "=" value {"|" value}
struct TLabelLine {
    // Trimmed, unlike the values, which keep their spaces and so differ when only a space does.
    QString Name;
    QStringList Values;
};

std::optional<TLabelLine> ParseLabelLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return std::nullopt;
    // The split keeps empty parts, so "NAME=" still gives one empty value. The list is therefore
    // never empty, which the modulo in CollectDifferences relies on.
    return TLabelLine{line.left(equals).trimmed(), line.mid(equals + 1).split(u'|')};
}

QStringList VersionLines(const QString& text) { return text.split(u'\n', Qt::SkipEmptyParts); }

// The differing positions of one active line against one context line of the same name.
void CollectDifferences(const TLabelLine& active, const TLabelLine& context, QStringList& cards) {
    // A shorter context list is repeated: active A|B|A|C against context A|B compares the fourth
    // value C with B and reports only position 4. Positions count from 1, like cards.
    const qsizetype contextCount = context.Values.size();
    for (qsizetype position = 0; position < active.Values.size(); ++position)
        if (active.Values[position] != context.Values[position % contextCount]) cards.append(QString::number(position + 1));
}

}  // namespace

QString DiffLabelVersions(const QString& contextText, const QString& activeText) {
    const QStringList contextLines = VersionLines(contextText);
    QStringList cards;
    for (const QString& activeLine : VersionLines(activeText)) {
        const std::optional<TLabelLine> active = ParseLabelLine(activeLine);
        if (!active) continue;
        for (const QString& contextLine : contextLines) {
            const std::optional<TLabelLine> context = ParseLabelLine(contextLine);
            // Names match in any case. A name found in no context line reports nothing, and one
            // found in several is compared with each.
            if (context && context->Name.compare(active->Name, Qt::CaseInsensitive) == 0)
                CollectDifferences(*active, *context, cards);
        }
    }
    // The positions of all labels go into one list, so the result says which cards differ but not
    // in which label.
    return CompactRange(cards.join(u','));
}

QString FilterLabelVersion(const QString& versionText, const QString& range) {
    QStringList lines;
    for (const QString& line : VersionLines(versionText)) {
        const std::optional<TLabelLine> label = ParseLabelLine(line);
        if (!label) {
            // Lines without an equals sign pass through unchanged.
            lines.append(line);
            continue;
        }
        QStringList kept;
        for (qsizetype position = 0; position < label->Values.size(); ++position)
            if (RangeListContains(range, static_cast<int>(position + 1))) kept.append(label->Values[position]);
        // The text up to the equals sign is copied as written. For range 1,3 the line "NAME=a|b|c"
        // becomes "NAME=a|c"; with no position in range, "NAME=" remains.
        lines.append(line.left(line.indexOf(u'=') + 1) + kept.join(u'|'));
    }
    return lines.join(u'\n');
}

QString VersionSheetName(const QString& versionTime) {
    QString name = versionTime;
    // Colons are not allowed in Excel sheet names or Windows file names, so 12:30 becomes 12_30.
    return name.replace(u':', u'_');
}

QString VersionExportFileName(const QString& scriptFile, const QString& dataFolder, const QString& versionTime) {
    const QString sheet = VersionSheetName(versionTime);
    // No separator is added, so dataFolder has to end with one.
    if (scriptFile.isEmpty()) return dataFolder + sheet + QStringLiteral(".xlsx");
    const QFileInfo script(scriptFile);
    // QFileInfo gives "." as the path of a bare file name. "deck.txt" therefore gets no folder,
    // while "./deck.txt" keeps its "./".
    const QString folder = script.path() == QStringLiteral(".") && !scriptFile.startsWith(u'.') ? QString() : script.path() + u'/';
    // Only the last extension is dropped: "cards/my.deck.txt" at 12:30 gives
    // "cards/my.deck_12_30.xlsx".
    return folder + script.completeBaseName() + u'_' + sheet + QStringLiteral(".xlsx");
}

}  // namespace tavomir
