// TGameIconList: reading and writing the icon list of the game-icon font.
#include "text/TGameIconList.h"

#include "platform/FileReads.h"
#include "platform/ScriptFileLines.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString ClassMarker = QStringLiteral("<input class=\"class\"");
const QString PointMarker = QStringLiteral("<input class=\"point\"");
// The page shows the reference as text, so its ampersand is itself escaped there; the code's
// digits start right after the "x".
const QString CodeStart = QStringLiteral("value=\"&amp;#x");
const QString NameStart = QStringLiteral("value=\".icon-");
const QString AutoCode = QStringLiteral("gameicons_auto");

// The text after the marker up to the first of the ends; empty when the marker is missing.
QString TextAfter(const QString& line, const QString& marker, const QList<QChar>& ends) {
    const qsizetype markerAt = line.indexOf(marker);
    if (markerAt < 0) return {};
    const qsizetype start = markerAt + marker.size();
    // The order of the ends is their priority: a name stops at a quote only when no underscore
    // follows the marker.
    for (const QChar end : ends) {
        const qsizetype endAt = line.indexOf(end, start);
        if (endAt >= 0) return line.mid(start, endAt - start);
    }
    return line.mid(start);
}

TStringListD ItemsOf(const QString& line) {
    TStringListD items(u',');
    items.SetDelimitedText(line);
    return items;
}

// "(ace)" gives ace: one parenthesis off each end.
QString WithoutParentheses(QString item) {
    if (item.startsWith(u'(')) item.remove(0, 1);
    if (item.endsWith(u')')) item.chop(1);
    return item;
}

}  // namespace

QStringList TGameIconList::LinesFromPreviewPage(const QStringList& pageLines) {
    QStringList lines;
    // Starts at the second line, since each code line is paired with the line before it.
    for (qsizetype index = 1; index < pageLines.size(); ++index) {
        const QString& codeLine = pageLines.at(index);
        const QString& classLine = pageLines.at(index - 1);
        if (!codeLine.contains(PointMarker) || !classLine.contains(ClassMarker)) continue;
        const QString code = TextAfter(codeLine, CodeStart, {u';'});
        const QString name = TextAfter(classLine, NameStart, {u'_', u'"'});
        // Both values go in with one arg call, so a "%2" inside a name is not replaced. Name ace
        // and code e900 give HTMLKEY=,(ace),"&#xe900;",gameicons, the four items Load asks for.
        lines.append(QStringLiteral("HTMLKEY=,(%1),\"&#x%2;\",gameicons").arg(name, code));
    }
    return lines;
}

void TGameIconList::Load(const QStringList& lines) {
    FLines = lines;
    FNames.clear();
    FReferences.clear();
    FLineOfName.clear();
    for (qsizetype index = 0; index < FLines.size(); ++index) {
        const TStringListD items = ItemsOf(FLines.at(index));
        if (items.Count() <= 3) continue;
        FNames.append(WithoutParentheses(items[1]));
        FReferences.append(items[2]);
        FLineOfName.append(static_cast<int>(index));
    }
}

bool TGameIconList::LoadFile(const QString& fileName) {
    const TFileBytes file = ReadFileBounded(fileName);
    // An unreadable file leaves the list loaded before as it was.
    if (file.Check != TFileCheck::Readable) return false;
    Load(ScriptTextLines(file.Bytes));
    return true;
}

QString TGameIconList::IconGlyph(const QString& text) const {
    if (text.size() < 2) return {};
    // An unknown name gives index -1, for which value returns an empty string.
    return FReferences.value(FNames.indexOf(text.mid(1, text.size() - 2)));
}

int TGameIconList::IconIndexForCode(const QString& code) const {
    bool isNumber = false;
    const long long number = code.trimmed().toLongLong(&isNumber);
    // Text that doesn't fit a long long also counts as a name, while an icon named only by digits
    // can't be found by name here.
    if (!isNumber) return static_cast<int>(FNames.indexOf(code));
    if (number < 1 || FNames.isEmpty()) return -1;
    // With 3 icons, code 3 gives (3 - 1) % 3 = 2, the last one, and code 4 gives 0, the first
    // again.
    return static_cast<int>((number - 1) % FNames.size());
}

// The indexes come in list order and hold only until the next Load.
QList<int> TGameIconList::FilteredIndexes(const QString& filter) const {
    QList<int> indexes;
    for (qsizetype index = 0; index < FNames.size(); ++index)
        if (filter.isEmpty() || FNames.at(index).contains(filter, Qt::CaseInsensitive)) indexes.append(static_cast<int>(index));
    return indexes;
}

// Both lookups tolerate a bad index: it becomes line -1, which reads as empty.
QString TGameIconList::LineOf(int index) const { return FLines.value(FLineOfName.value(index, -1)); }

QString TGameIconList::HtmlKeyInsert(const QList<int>& indexes, bool useAutoCode, const QString& fontLine) const {
    QString text = fontLine.isEmpty() ? QString() : fontLine + LineEnd;
    for (const int index : indexes) {
        if (!useAutoCode) {
            text += LineOf(index) + LineEnd;
            continue;
        }
        TStringListD items = ItemsOf(LineOf(index));
        // The line of an index outside the list is empty and has no third item to replace.
        if (items.Count() > 2) items.Put(2, AutoCode);
        text += items.GetDelimitedText() + LineEnd;
    }
    return text;
}

QString TGameIconList::GameIconsInsert(const QList<int>& indexes) const {
    QString text;
    for (const int index : indexes) {
        const QString name = FNames.value(index);
        text += QStringLiteral("[%1]=GAMEICONS(\"%2\")").arg(name.toUpper(), name) + LineEnd;
    }
    return text;
}

QString GameIconFontLine(const QString& family, const QString& colorText) {
    // The style name here must stay the same as the last item LinesFromPreviewPage writes.
    return QStringLiteral("HTMLFONT=gameicons,") + family + QStringLiteral(",16,,") + colorText;
}

}  // namespace tavomir
