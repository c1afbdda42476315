// Splitting, joining and label references of a VISUAL line's parameters.
#include "visual/VisualParamItems.h"

#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// param -> blanks (quoted | unquoted) blanks ; a quote opens and closes a quoted stretch.
QStringList WrittenItems(const QString& params) {
    QStringList items;
    if (params.trimmed().isEmpty()) return items;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype position = 0; position < params.size(); ++position) {
        if (params[position] == u'"') quoted = !quoted;
        if (params[position] == u',' && !quoted) {
            items.append(params.mid(start, position - start).trimmed());
            start = position + 1;
        }
    }
    items.append(params.mid(start).trimmed());
    return items;
}

}  // namespace

QString TParamItems::WrittenFrom(int index) const { return WrittenSlice(index, Count() - index); }

QString TParamItems::WrittenSlice(int first, int count) const {
    if (first >= Count() || count <= 0) return {};
    return Written.mid(first, count).join(u',');
}

TParamItems SplitParamItems(const QString& params) {
    TStringListD values;
    values.SetCommaText(params);
    TParamItems items;
    for (int index = 0; index < values.Count(); ++index) items.Values.append(values[index]);
    items.Written = WrittenItems(params);
    // Odd quoting the two readers part differently: the values, quoted where the list needs it,
    // stand for what was written.
    if (items.Written.size() != items.Values.size()) {
        items.Written.clear();
        for (const QString& value : items.Values) {
            TStringListD one;
            one.Add(value);
            items.Written.append(one.GetCommaText());
        }
    }
    return items;
}

void JoinParamItems(QStringList& items, int index) {
    if (index <= 0 || index >= items.size()) return;
    const QString joined = items[index];
    items[index - 1] += joined == u")" ? joined : u',' + joined;
    items.removeAt(index);
}

void JoinParamItems(TParamItems& items, int index) {
    JoinParamItems(items.Values, index);
    JoinParamItems(items.Written, index);
}

namespace {

// Items 1 .. last appended to item 0 as JoinParamItems does one by one, then taken out at once.
void JoinIntoFirst(QStringList& items, int last) {
    QString& first = items[0];
    for (int index = 1; index <= last; ++index) {
        if (items[index] != u")") first += u',';
        first += items[index];
    }
    items.erase(items.begin() + 1, items.begin() + last + 1);
}

}  // namespace

void JoinOpenFirstItem(TParamItems& items) {
    if (items.Count() < 2 || !items.Values[0].contains(u'(') || items.Values[0].contains(u')')) return;
    int last = 1;
    while (last < items.Count() - 1 && !items.Values[last].contains(u')')) ++last;
    JoinIntoFirst(items.Values, last);
    JoinIntoFirst(items.Written, last);
}

QString ReplaceLabelRefs(const QString& text, const QStringList& labelNames) {
    QString result = text;
    for (const QString& name : labelNames) {
        const QString bare = name.startsWith(u'[') && name.endsWith(u']') ? name.mid(1, name.size() - 2) : name;
        if (bare.isEmpty()) continue;
        result.replace(u'[' + bare + u']', u'{' + bare + QStringLiteral("?}"), Qt::CaseInsensitive);
    }
    return result;
}

}  // namespace tavomir
