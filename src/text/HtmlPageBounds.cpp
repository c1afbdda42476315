// The bounds an HTML page must keep before it is laid out.
#include "text/HtmlPageBounds.h"

#include <QStringView>

#include <algorithm>
#include <vector>

#include "deck/ScriptLimits.h"
#include "text/HtmlTreeShape.h"

namespace tavomir {

namespace {

// Elements that never hold others, so they open no level; and those the parser closes by
// itself when the next of their kind starts, which would otherwise seem to nest.
constexpr QStringView VoidElements[] = {u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input",
                                        u"link", u"meta", u"param", u"source", u"track", u"wbr"};
// Elements whose content the parser reads as text up to their closing tag: "<!--" starts no
// comment there, so the tags after it still count.
constexpr QStringView RawTextElements[] = {u"iframe",   u"noembed", u"noframes", u"noscript", u"plaintext",
                                           u"script",   u"style",   u"textarea", u"title",    u"xmp"};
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

QString OverNesting() { return OverBound(ScriptLimits::MaxHtmlNesting, "levels of elements nested in one another"); }
QString OverTableNesting() {
    return OverBound(ScriptLimits::MaxHtmlTableNesting, "levels of tables nested in one another");
}
QString OverElements() { return OverBound(ScriptLimits::MaxHtmlElements, "elements"); }

// The position after the comment that starts at position, where the parser ends it: "<!-->" and
// "<!--->" are whole comments, and "--!>" ends one as "-->" does; -1 when it runs to the end of
// the page.
qsizetype CommentEnd(const QString& page, qsizetype position) {
    const QStringView rest = QStringView(page).sliced(position + 4);
    if (rest.startsWith(u'>')) return position + 5;
    if (rest.startsWith(u"->")) return position + 6;
    for (qsizetype dashes = page.indexOf(u"--", position + 4); dashes >= 0; dashes = page.indexOf(u"--", dashes + 1)) {
        const QStringView after = QStringView(page).sliced(dashes + 2);
        if (after.startsWith(u'>')) return dashes + 3;
        if (after.startsWith(u"!>")) return dashes + 4;
    }
    return -1;
}

// Hands each tag the parser can see to visit, in order, until visit answers false: a comment is
// passed over where the parser ends it, except inside raw text, and a "<" that starts no tag is
// text.
template <typename TVisit>
void ForEachTag(const QString& page, TVisit visit) {
    QStringView rawText;
    for (qsizetype position = page.indexOf(u'<'); position >= 0; position = page.indexOf(u'<', position)) {
        if (rawText.isEmpty() && QStringView(page).sliced(position).startsWith(u"<!--")) {
            position = CommentEnd(page, position);
            if (position < 0) break;
            continue;
        }
        const TTag tag = ReadTag(page, position);
        position = tag.End;
        if (tag.Name.isEmpty()) continue;
        if (tag.Closing && tag.Name.compare(rawText, Qt::CaseInsensitive) == 0) rawText = {};
        if (!tag.Closing && rawText.isEmpty() && IsOneOf(tag.Name, RawTextElements)) rawText = tag.Name;
        if (!visit(tag)) return;
    }
}

// The bounds read from the tags as they stand: quick, and enough for most pages that pass them.
// Every start tag the parser can see is counted, so the elements bound also bounds the parser's
// work on the pages that pass.
QString TagsOverBounds(const QString& page, qsizetype& elements) {
    TOpenElements open;
    qsizetype cells = 0;
    QString refused;
    ForEachTag(page, [&](const TTag& tag) {
        if (tag.Closing) {
            open.Close(tag.Name);
            return true;
        }
        if (++elements > ScriptLimits::MaxHtmlElements) refused = OverElements();
        else if ((tag.Name.compare(u"td", Qt::CaseInsensitive) == 0 || tag.Name.compare(u"th", Qt::CaseInsensitive) == 0) &&
                 ++cells > ScriptLimits::MaxHtmlTableCells)
            refused = OverBound(ScriptLimits::MaxHtmlTableCells, "table cells");
        if (!refused.isEmpty()) return false;
        if (tag.SelfClosed || IsOneOf(tag.Name, VoidElements)) return true;
        open.Open(tag.Name);
        if (open.Deepest() > ScriptLimits::MaxHtmlNesting) refused = OverNesting();
        else if (open.DeepestTables() > ScriptLimits::MaxHtmlTableNesting) refused = OverTableNesting();
        return refused.isEmpty();
    });
    return refused;
}

// The bounds read from the tree the layout library's parser builds, which the layout recurses
// through: a self-closed "<div/>" still opens a level there, and a formatting element closed by
// its block is opened again in the next one. The parser is bounded in memory as well, with its
// errors kept as the layout library's parse keeps them; a page it cannot read within that bound
// is read again without them, to tell which bound it passes.
QString TreeOverBounds(const QString& page) {
    constexpr qsizetype bound = ScriptLimits::MaxHtmlParserMemory;
    THtmlTreeShape tree = MeasureHtmlTree(page, bound, THtmlParseErrors::Kept);
    const bool readWhole = tree.Parsed;
    if (!readWhole) tree = MeasureHtmlTree(page, bound, THtmlParseErrors::Dropped);
    if (tree.Depth > ScriptLimits::MaxHtmlNesting) return OverNesting();
    if (tree.TableDepth > ScriptLimits::MaxHtmlTableNesting) return OverTableNesting();
    if (tree.Elements > ScriptLimits::MaxHtmlElements) return OverElements();
    if (!readWhole) return QStringLiteral("HTML text refused: more than %1 MB to read its elements").arg(bound >> 20);
    return {};
}

}  // namespace

qsizetype CountHtmlElements(const QString& page) {
    qsizetype elements = 0;
    ForEachTag(page, [&elements](const TTag& tag) {
        if (!tag.Closing) ++elements;
        return true;
    });
    return elements;
}

QString HtmlElementsOverBound(qsizetype elements) {
    return elements > ScriptLimits::MaxHtmlElements ? OverElements() : QString();
}

QString HtmlPageOverBounds(const QString& page) {
    qsizetype elements = 0;
    if (QString refused = TagsOverBounds(page, elements); !refused.isEmpty()) return refused;
    // A page without start tags gives the parser nothing to nest.
    return elements == 0 ? QString() : TreeOverBounds(page);
}

}  // namespace tavomir
