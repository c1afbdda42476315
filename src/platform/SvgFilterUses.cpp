// How often an SVG document's filter effects are painted.
#include "platform/SvgFilterUses.h"

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <vector>

namespace tavomir {

namespace {

// Far beyond any budget, and far from overflowing when added up.
constexpr qint64 CountCap = qint64(1) << 50;

qint64 CappedSum(qint64 a, qint64 b) { return std::min(CountCap, a + b); }

struct TSvgElement {
    bool Filtered = false;
    qsizetype UseTarget = -1;  // the element a <use> shows, once its name is found
    QString UseTargetName;
    std::vector<qsizetype> Children;
};

// "filter" in an inline style with a value other than "none".
bool StyleHasFilter(QStringView style) {
    for (qsizetype at = style.indexOf(u"filter", 0, Qt::CaseInsensitive); at >= 0;
         at = style.indexOf(u"filter", at + 6, Qt::CaseInsensitive)) {
        QStringView rest = style.sliced(at + 6).trimmed();
        if (!rest.startsWith(u':')) continue;
        rest = rest.sliced(1);
        const qsizetype end = rest.indexOf(u';');
        const QStringView value = (end < 0 ? rest : rest.first(end)).trimmed();
        if (!value.isEmpty() && value.compare(u"none", Qt::CaseInsensitive) != 0) return true;
    }
    return false;
}

bool HasFilter(const QXmlStreamAttributes& attributes) {
    const QStringView filter = attributes.value(QLatin1String("filter")).trimmed();
    if (!filter.isEmpty() && filter.compare(u"none", Qt::CaseInsensitive) != 0) return true;
    return StyleHasFilter(attributes.value(QLatin1String("style")));
}

// The id a <use> names with "#id" in its href (with or without the xlink prefix).
QString UseTargetName(const QXmlStreamAttributes& attributes) {
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.name() != u"href") continue;
        const QStringView value = attribute.value().trimmed();
        if (value.startsWith(u'#')) return value.sliced(1).toString();
    }
    return {};
}

class TSvgFilterCount {
public:
    explicit TSvgFilterCount(const QByteArray& svgText) : FText(svgText) {}

    qint64 Count() {
        if (!Read()) return FallbackCount();
        for (TSvgElement& element : FElements)
            if (!element.UseTargetName.isEmpty()) element.UseTarget = FIds.value(element.UseTargetName, -1);
        qint64 total = 0;
        for (const qsizetype root : FRoots) total = CappedSum(total, Shown(root));
        return total;
    }

private:
    // The elements in document order with their children; the contents of <filter> elements
    // are the effects themselves, and <style> text only says whether a sheet names a filter.
    bool Read() {
        QXmlStreamReader reader(FText);
        std::vector<qsizetype> open;
        int insideFilter = 0;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (insideFilter > 0 || reader.name() == u"filter") {
                    ++insideFilter;
                    continue;
                }
                if (reader.name() == u"style" &&
                    reader.readElementText(QXmlStreamReader::IncludeChildElements).contains(u"filter", Qt::CaseInsensitive))
                    FSheetNamesFilter = true;
                if (reader.name() == u"style") continue;
                const qsizetype index = FElements.size();
                const QXmlStreamAttributes attributes = reader.attributes();
                TSvgElement element;
                element.Filtered = HasFilter(attributes);
                if (reader.name() == u"use") element.UseTargetName = UseTargetName(attributes);
                if (const QStringView id = attributes.value(QLatin1String("id")); !id.isEmpty())
                    FIds.insert(id.toString(), index);
                FElements.push_back(std::move(element));
                if (open.empty()) FRoots.push_back(index);
                else FElements[std::size_t(open.back())].Children.push_back(index);
                open.push_back(index);
            } else if (token == QXmlStreamReader::EndElement) {
                if (insideFilter > 0) --insideFilter;
                else if (!open.empty()) open.pop_back();
            }
        }
        return !reader.hasError();
    }

    // Every element, when the document names a filter anywhere.
    qint64 FallbackCount() const {
        if (!FText.contains("filter") && !FText.contains("FILTER") && !FText.contains("Filter")) return 0;
        qint64 elements = 0;
        for (qsizetype at = FText.indexOf('<'); at >= 0 && at + 1 < FText.size(); at = FText.indexOf('<', at + 1))
            if (std::isalpha(static_cast<unsigned char>(FText.at(at + 1)))) ++elements;
        return elements;
    }

    // The filter effects painted where the element is shown, its children and what a <use>
    // shows included; worked out without recursion, since elements may nest 100,000 deep, and
    // once for each element. A <use> that comes back to itself shows nothing more.
    qint64 Shown(qsizetype root) {
        if (FShown.empty()) FShown.assign(FElements.size(), -1);
        std::vector<std::pair<qsizetype, bool>> stack{{root, false}};
        std::vector<bool> onStack(FElements.size(), false);
        while (!stack.empty()) {
            const auto [index, expanded] = stack.back();
            stack.pop_back();
            const TSvgElement& element = FElements[std::size_t(index)];
            if (expanded) {
                qint64 count = element.Filtered || FSheetNamesFilter ? 1 : 0;
                for (const qsizetype child : element.Children) count = CappedSum(count, Known(child));
                if (element.UseTarget >= 0) count = CappedSum(count, Known(element.UseTarget));
                FShown[std::size_t(index)] = count;
                onStack[std::size_t(index)] = false;
                continue;
            }
            if (FShown[std::size_t(index)] >= 0 || onStack[std::size_t(index)]) continue;
            onStack[std::size_t(index)] = true;
            stack.push_back({index, true});
            for (const qsizetype child : element.Children)
                if (FShown[std::size_t(child)] < 0 && !onStack[std::size_t(child)]) stack.push_back({child, false});
            if (const qsizetype target = element.UseTarget;
                target >= 0 && FShown[std::size_t(target)] < 0 && !onStack[std::size_t(target)])
                stack.push_back({target, false});
        }
        return Known(root);
    }

    qint64 Known(qsizetype index) const { return std::max<qint64>(0, FShown[std::size_t(index)]); }

    const QByteArray& FText;
    std::vector<TSvgElement> FElements;
    std::vector<qsizetype> FRoots;
    QHash<QString, qsizetype> FIds;
    std::vector<qint64> FShown;
    bool FSheetNamesFilter = false;
};

}  // namespace

qint64 CountSvgFilterUses(const QByteArray& svgText) { return TSvgFilterCount(svgText).Count(); }

}  // namespace tavomir
