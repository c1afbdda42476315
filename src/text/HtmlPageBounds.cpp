// The bounds an HTML page must keep before it is laid out.
#include "text/HtmlPageBounds.h"

#include <QStringView>

#include <algorithm>
#include <vector>

#include "deck/ScriptLimits.h"

namespace tavomir {

namespace {

// Elements that never hold others, so they open no level; and those the parser closes by
// itself when the next of their kind starts, which would otherwise seem to nest.
constexpr QStringView VoidElements[] = {u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input",
                                        u"link", u"meta", u"param", u"source", u"track", u"wbr"};
// An element the parser closes by itself when another of its group starts, as long as no element
// of the bounds lies between: "<tr><td>a<td>b<tr>" is one table of two cells, not eight levels.
struct TImpliedEnd {
    QStringView Name;
    QStringView Group[2];
    QStringView Bounds[2];
};
constexpr TImpliedEnd ImpliedEnds[] = {
    {u"tr", {u"tr", u"tr"}, {u"table", u"table"}},  {u"td", {u"td", u"th"}, {u"tr", u"table"}},
    {u"th", {u"td", u"th"}, {u"tr", u"table"}},    {u"li", {u"li", u"li"}, {u"ul", u"ol"}},
    {u"dt", {u"dt", u"dd"}, {u"dl", u"dl"}},       {u"dd", {u"dt", u"dd"}, {u"dl", u"dl"}},
    {u"option", {u"option", u"option"}, {u"select", u"select"}}, {u"p", {u"p", u"p"}, {u"div", u"body"}},
};

bool IsOneOf(QStringView name, const auto& names) {
    return std::any_of(std::begin(names), std::end(names),
                       [name](QStringView item) { return name.compare(item, Qt::CaseInsensitive) == 0; });
}

struct TTag {
    QStringView Name;
    bool Closing = false;
    bool SelfClosed = false;
    qsizetype End = 0;  // the position after ">"
};

// "<name ...>", "</name>" or "<name .../>" at position; a tag without name (a comment, a
// declaration, a lone "<") has an empty name.
TTag ReadTag(const QString& page, qsizetype position) {
    TTag tag;
    qsizetype at = position + 1;
    if (at < page.size() && page.at(at) == u'/') {
        tag.Closing = true;
        ++at;
    }
    const qsizetype nameStart = at;
    while (at < page.size() && (page.at(at).isLetterOrNumber() || page.at(at) == u'-')) ++at;
    if (at == nameStart || !page.at(nameStart).isLetter()) {
        tag.End = position + 1;
        return tag;
    }
    tag.Name = QStringView(page).mid(nameStart, at - nameStart);
    const qsizetype close = page.indexOf(u'>', at);
    tag.End = close < 0 ? page.size() : close + 1;
    tag.SelfClosed = close > 0 && page.at(close - 1) == u'/';
    return tag;
}

// The open elements: each level remembers its name, so that a closing tag closes its own.
class TOpenElements {
public:
    void Open(QStringView name) {
        CloseImpliedEnd(name);
        FNames.push_back(name);
        if (name.compare(u"table", Qt::CaseInsensitive) == 0) ++FTables;
        FDeepest = std::max(FDeepest, qsizetype(FNames.size()));
        FDeepestTables = std::max(FDeepestTables, FTables);
    }
    // Closes up to the nearest open element of the name; a stray closing tag closes nothing.
    void Close(QStringView name) {
        for (auto open = FNames.rbegin(); open != FNames.rend(); ++open) {
            if (open->compare(name, Qt::CaseInsensitive) != 0) continue;
            const auto first = std::prev(open.base());
            FTables -= std::count_if(first, FNames.end(),
                                     [](QStringView item) { return item.compare(u"table", Qt::CaseInsensitive) == 0; });
            FNames.erase(first, FNames.end());
            return;
        }
    }
    qsizetype Deepest() const { return FDeepest; }
    qsizetype DeepestTables() const { return FDeepestTables; }

private:
    void CloseImpliedEnd(QStringView name) {
        const auto implied = std::find_if(std::begin(ImpliedEnds), std::end(ImpliedEnds),
                                          [name](const TImpliedEnd& end) { return name.compare(end.Name, Qt::CaseInsensitive) == 0; });
        if (implied == std::end(ImpliedEnds)) return;
        for (auto open = FNames.rbegin(); open != FNames.rend(); ++open) {
            if (IsOneOf(*open, implied->Bounds)) return;
            if (IsOneOf(*open, implied->Group)) {
                Close(*open);
                return;
            }
        }
    }

    std::vector<QStringView> FNames;
    qsizetype FTables = 0;
    qsizetype FDeepest = 0;
    qsizetype FDeepestTables = 0;
};

QString OverBound(qsizetype bound, const char* what) {
    return QStringLiteral("HTML text refused: more than %1 %2").arg(bound).arg(QLatin1String(what));
}

}  // namespace

QString HtmlPageOverBounds(const QString& page) {
    TOpenElements open;
    qsizetype cells = 0;
    qsizetype elements = 0;
    for (qsizetype position = page.indexOf(u'<'); position >= 0; position = page.indexOf(u'<', position)) {
        if (page.mid(position, 4) == u"<!--") {
            const qsizetype end = page.indexOf(QStringLiteral("-->"), position + 4);
            if (end < 0) break;
            position = end + 3;
            continue;
        }
        const TTag tag = ReadTag(page, position);
        position = tag.End;
        if (tag.Name.isEmpty()) continue;
        if (tag.Closing) {
            open.Close(tag.Name);
            continue;
        }
        if (++elements > ScriptLimits::MaxHtmlElements) return OverBound(ScriptLimits::MaxHtmlElements, "elements");
        if (tag.Name.compare(u"td", Qt::CaseInsensitive) == 0 || tag.Name.compare(u"th", Qt::CaseInsensitive) == 0)
            if (++cells > ScriptLimits::MaxHtmlTableCells)
                return OverBound(ScriptLimits::MaxHtmlTableCells, "table cells");
        if (tag.SelfClosed || IsOneOf(tag.Name, VoidElements)) continue;
        open.Open(tag.Name);
        if (open.Deepest() > ScriptLimits::MaxHtmlNesting)
            return OverBound(ScriptLimits::MaxHtmlNesting, "levels of elements nested in one another");
        if (open.DeepestTables() > ScriptLimits::MaxHtmlTableNesting)
            return OverBound(ScriptLimits::MaxHtmlTableNesting, "levels of tables nested in one another");
    }
    return {};
}

}  // namespace tavomir
