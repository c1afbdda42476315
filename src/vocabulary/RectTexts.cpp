// Rectangles and coordinates written as texts.
#include "vocabulary/RectTexts.h"

#include <algorithm>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Converts rectangles between comma texts and numbers, builds sort keys for frames and merges
// rectangle lists. Readers split with SplitCommaText and turn unusable items into 0 instead of
// reporting an error, so a zero rectangle can also mean bad input. WriteCommaText is the writing
// side and quotes the items for which this function is true: those with a comma, a double quote, a
// blank or a control character.
bool NeedsCommaQuotes(const QString& item) {
    return std::any_of(item.begin(), item.end(), [](QChar character) {
        return character.unicode() <= 32 || character == u',' || character == u'"';
    });
}

double PointNumberOrZero(const QString& item) { return ParsePointFloat(item).value_or(0); }

// Leading zeros make text order equal number order, which FrameSortKey relies on. Eight digits
// cover 0 to 99999.999.
QString PaddedThousandths(double value) {
    return QString::number(ToThousandths(value)).rightJustified(8, u'0');
}

}  // namespace

QString WriteCommaText(const QStringList& items) {
    QStringList written;
    for (const QString& item : items) {
        if (!NeedsCommaQuotes(item)) {
            written.append(item);
            continue;
        }
        // Inner quotes are doubled before the outer ones are added: a"b is written as "a""b".
        written.append(u'"' + QString(item).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"');
    }
    return written.join(u',');
}

QStringList SplitPlainDelimited(const QString& text, QChar delimiter) {
    QStringList items;
    ForEachDelimitedItem(text, delimiter, [&](QStringView item) { items.append(item.toString()); });
    return items;
}

TIntRectValues ParseIntRect(const QString& commaText) {
    const QStringList items = SplitCommaText(commaText);
    // Items after the fourth are ignored here, while ParseFloatRect demands exactly four and
    // otherwise returns zeros.
    if (items.size() < 4) return {0, 0, 0, 0};
    TIntRectValues values{};
    for (int index = 0; index < 4; ++index) values[index] = ParseInteger(items[index]).value_or(0);
    return values;
}

QString IntRectText(int a, int b, int c, int d) { return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d); }

TFloatRectValues ParseFloatRect(const QString& commaText) {
    const QStringList items = SplitCommaText(commaText);
    if (items.size() != 4) return {0, 0, 0, 0};
    TFloatRectValues values{};
    for (int index = 0; index < 4; ++index) values[index] = PointNumberOrZero(items[index]);
    return values;
}

QString RectParenText(int a, int b, int c, int d) {
    return QStringLiteral("(%1)(%2)(%3)(%4)").arg(a).arg(b).arg(c).arg(d);
}

QString MarkSizeUnknown(const QString& commaText) {
    QStringList items = SplitCommaText(commaText);
    // Items 3 and 4 are the width and height; a shorter list gets marks only for the items it has.
    for (int index = 2; index < 4 && index < items.size(); ++index) items[index] = SizeMarker;
    return WriteCommaText(items);
}

bool HasTwoSizeMarks(const QString& text) { return CountOccurrencesNoCase(SizeMarker, text) == 2; }

// Sorts by the centre, not the corner: "10,20,4,6" has its centre at 12 and 23, so the key is
// "00012000" and "00023000" followed by the text, or the two swapped with rowsFirst. Missing items
// count as 0.
QString FrameSortKey(const QString& rectText, bool rowsFirst) {
    const QStringList items = SplitCommaText(rectText);
    double values[4] = {0, 0, 0, 0};
    for (int index = 0; index < 4 && index < items.size(); ++index) values[index] = PointNumberOrZero(items[index]);
    const QString centreX = PaddedThousandths(values[0] + values[2] / 2);
    const QString centreY = PaddedThousandths(values[1] + values[3] / 2);
    return (rowsFirst ? centreY + centreX : centreX + centreY) + rectText;
}

// 16 is the length of the two eight-digit numbers in front, so it must change together with
// PaddedThousandths.
QString StripFrameSortKey(const QString& keyedText) { return keyedText.mid(16); }

QString AnchorCodeList() {
    QStringList codes;
    for (const TFrameInfo& info : FrameInfoTable) codes.append(QString::fromUtf16(info.Code));
    return codes.join(u',');
}

bool IsAnchorKeyword(const QString& text) {
    // Each capital "O" is dropped before the lookup, so "O" alone counts as empty and passes.
    const QString code = QString(text).remove(u'O');
    if (code.isEmpty()) return true;
    // These four are refused before the table is asked, whatever group it has for them.
    if (code == u"TS" || code == u"BS" || code == u"SL" || code == u"SR") return false;
    return FrameInfoGroup(code) != 0;
}

void AddRectData(std::vector<TRectData>& list, const TRectLTRB& rectangle) {
    TRectData data(0);
    // SetRect takes the four edges, while the entry is read back as a corner with width and
    // height.
    data.SetRect(rectangle.Left, rectangle.Top, rectangle.Right, rectangle.Bottom);
    list.push_back(data);
}

// The rectangle passed in is part of the union, so it must hold a meaningful start value. Edges 0,
// 0, 10, 10 and an entry with left 5 and width 10 give a right edge of 15. An empty list leaves it
// unchanged.
void UnionOfRectList(std::vector<TRectData>& list, TRectLTRB& rectangle) {
    for (const TRectData& data : list) {
        rectangle.Left = std::min(rectangle.Left, data.Left);
        rectangle.Top = std::min(rectangle.Top, data.Top);
        rectangle.Right = std::max(rectangle.Right, data.Left + data.Width);
        rectangle.Bottom = std::max(rectangle.Bottom, data.Top + data.Height);
    }
    // The entries are used up, so a second call does not merge them again.
    list.clear();
}

}  // namespace tavomir
