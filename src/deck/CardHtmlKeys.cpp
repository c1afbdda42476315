// The HTMLKEY entries and HTMLIMAGE definitions of the card state.
#include "deck/CardHtmlKeys.h"

#include <QRegularExpression>

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/PatternMatches.h"
#include "vocabulary/THImage.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Z keeps a replacement on one line.
QString KeptOnOneLine(const TObjStrBool& entry, const QString& replacement) {
    return entry.SingleLine ? QStringLiteral("<nobr>") + replacement + QStringLiteral("</nobr>") : replacement;
}

// A pattern's replacement for one found text: the "from" elements in the found text are replaced
// by the "to" ones (used round when there are fewer), then the found text takes the place of the
// marker: inside the style tag with F, else the whole replacement goes in the tag.
class TFoundTextReplacement {
public:
    TFoundTextReplacement(TCardState& state, const TObjStrBool& entry)
        : FEntry(entry), FFrom(ExpandCardBraces(state, entry.From).split(u'|')),
          FTo(ExpandCardBraces(state, entry.To).split(u'|')) {}

    QString operator()(QString found) const {
        for (qsizetype index = 0; index < FFrom.size(); ++index)
            if (!FFrom[index].isEmpty()) found.replace(FFrom[index], FTo[index % FTo.size()]);
        if (FEntry.FontOnFound)
            return KeptOnOneLine(FEntry, QString(FEntry.Replacement).replace(FEntry.Marker, WrapInHtmlTag(found, FEntry.Font)));
        return KeptOnOneLine(FEntry, WrapInHtmlTag(FEntry.Replacement, FEntry.Font).replace(FEntry.Marker, found));
    }

private:

    const TObjStrBool& FEntry;
    QStringList FFrom;
    QStringList FTo;
};

}  // namespace

QString ApplyHtmlKeys(TCardState& state, const QString& text, int card) {
    QString result = text;
    const TKeyedList<TObjStrBool>& keys = state.Carried.OutputTables.HtmlKeys();
    for (int index = 0; index < keys.Count(); ++index) {
        TObjStrBool* entry = keys.Object(index);
        if (!entry) continue;
        const QString& key = keys.Key(index);
        const Qt::CaseSensitivity sensitivity = entry->CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        // A pattern counts as met when its text up to the last character is in the text.
        const QString sought = entry->RegularExpression ? key.chopped(key.isEmpty() ? 0 : 1) : key;
        const QString searched = entry->CaseSensitive ? result : result.toUpper();
        if (searched.contains(sought)) {
            entry->AddCount(1);
            entry->AddToList(QString::number(card));
        }
        const QString whole = KeptOnOneLine(*entry, WrapInHtmlTag(entry->Replacement, entry->Font));
        if (!entry->RegularExpression) {
            if (!key.isEmpty()) result.replace(key, whole, sensitivity);
            continue;
        }
        const QRegularExpression pattern(key, entry->CaseSensitive ? QRegularExpression::NoPatternOption
                                                                   : QRegularExpression::CaseInsensitiveOption);
        if (!pattern.isValid()) continue;
        if (entry->Marker.isEmpty()) {
            // Taken literally: "$1" in the text is no group reference.
            result = ReplacePatternMatches(result, pattern, [&whole](const QString&) { return whole; });
        } else {
            result = ReplacePatternMatches(result, pattern, TFoundTextReplacement(state, *entry));
        }
    }
    return result;
}

void DefineHtmlImage(TCardState& state, THImage image, bool caseSensitive) {
    TListHImage& images = state.Carried.HtmlImages;
    if (!caseSensitive) image.Name = image.Name.toUpper();
    const int index = images.IndexOfName(image.Name);
    if (index >= 0) {
        images.GetImage(index) = std::move(image);
        return;
    }
    images.Add(std::make_unique<THImage>(std::move(image)));
}

void DeleteHtmlImage(TCardState& state, const QString& tag) {
    TListHImage& images = state.Carried.HtmlImages;
    const int index = images.IndexOfName(tag.toUpper());
    if (index >= 0) images.Delete(index);
}

}  // namespace tavomir
