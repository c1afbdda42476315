// The Screentop export's JSON texts.
#include "table/ScreentopJson.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "deck/TDeck.h"
#include "geometry/Geometry.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/RectTexts.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Builds two JSON texts, one for card variants and one for anchors, as an outer object whose keys
// are running numbers. Variants start as range, offset and asset sequences, which are spread into
// one entry per card, sorted by card number, named and written. Anchors start as frame rectangles,
// which are freed of duplicates, measured against a reference area and turned into points around
// the container's centre. Both end in AppendMember and JoinedObject, which expect values that are
// already JSON text.
struct TVariantEntry {
    QString Key;  // the card number left-padded with "0" to 8 digits
    QString Card;
    QString FrontAsset;
    QString FrontOffset;
    QString BackCard;
    QString BackAsset;
    QString BackOffset;
};

QStringList SequenceItems(const QString& text) { return SplitSequence(text).Items(); }

// Repeats a short list as often as needed: with two items, index 3 gives the second one. The list
// must not be empty, as its size is the divisor.
const QString& ItemAt(const QStringList& items, int index) { return items[index % items.size()]; }

// Spaces around the number are accepted, but the rest must be an integer as a whole: " 12 " gives
// 12, while "12a" and an empty text give none.
std::optional<int> IntegerOf(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// An offset left empty counts as 0: "Read data from the script" empties the offsets that are 0.
std::optional<int> OffsetOf(const QString& text) { return text.trimmed().isEmpty() ? 0 : IntegerOf(text); }

// Rounds to the nearest integer, halves to the even neighbour.
long long RoundEven(double value) { return std::llrint(std::nearbyint(value)); }

QString JsonString(const QString& text) {
    QString quoted(u'"');
    for (const QChar character : text) {
        // Quotes and backslashes would end or distort the JSON string, so they get a backslash in
        // front.
        if (character == u'"' || character == u'\\') {
            quoted += u'\\';
            quoted += character;
        } else if (character.unicode() < 0x20) {
            quoted += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            quoted += character;
        }
    }
    return quoted + u'"';
}

// One member of the outer object: its key line, its own members and the closing line.
void AppendMember(QStringList& lines, int key, const std::vector<std::pair<QString, QString>>& members, bool last) {
    lines.append(QStringLiteral("  \"%1\": {").arg(key));
    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto& [name, value] = members[index];
        QString line = QStringLiteral("    \"") + name + QStringLiteral("\": ") + value;
        // Commas go between members but not after the last, since JSON allows no trailing comma.
        if (index + 1 < members.size()) line += u',';
        lines.append(line);
    }
    lines.append(last ? QStringLiteral("  }") : QStringLiteral("  },"));
}

// The list is taken by value, so the braces added here do not reach the caller's lines. Without
// members the result is still a valid empty object.
QString JoinedObject(QStringList lines) {
    lines.prepend(QStringLiteral("{"));
    lines.append(QStringLiteral("}"));
    return lines.join(u'\n');
}

// Spreads the sequences into entries. The front ranges set the count, and the other sequences are
// paired with them by position and start over when shorter. Within a range, back cards start over
// too: fronts 1 to 4 with backs 10 and 11 get 10, 11, 10, 11.
std::vector<TVariantEntry> VariantEntries(const TSggVariantFields& fields) {
    const QStringList frontRanges = SequenceItems(fields.FrontRange);
    const QStringList frontOffsets = SequenceItems(fields.FrontOffset);
    const QStringList frontAssets = SequenceItems(fields.FrontAsset);
    const QStringList backRanges = SequenceItems(fields.BackRange);
    const QStringList backOffsets = SequenceItems(fields.BackOffset);
    const QStringList backAssets = SequenceItems(fields.BackAsset);
    std::vector<TVariantEntry> entries;
    for (int i = 0; i < frontRanges.size(); ++i) {
        const QStringList cards = RangeToList(frontRanges[i], true);
        const QStringList backCards = RangeToList(ItemAt(backRanges, i), true);
        for (int j = 0; j < cards.size(); ++j) {
            const std::optional<int> card = IntegerOf(cards[j]);
            // An item that is not an integer has no sort key, so it is dropped before it can take
            // a running number.
            if (!card) continue;
            entries.push_back({QStringLiteral("%1").arg(*card, 8, 10, QLatin1Char('0')), cards[j].trimmed(),
                               ItemAt(frontAssets, i).trimmed(), ItemAt(frontOffsets, i),
                               // No back range leaves no back card, and the entry is left out.
                               backCards.isEmpty() ? QString() : ItemAt(backCards, j), ItemAt(backAssets, i).trimmed(),
                               ItemAt(backOffsets, i)});
        }
    }
    // The zeros in the key make text order agree with number order: "00000009" comes before
    // "00000012", though "9" would come after "12". The stable sort leaves entries of the same
    // card in the order of their ranges.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TVariantEntry& a, const TVariantEntry& b) { return a.Key < b.Key; });
    return entries;
}

// The name patterns: a label's items when the name is "[LABEL]" of the deck, else the name.
QStringList NamePatterns(const QString& name, const TLabelList& labels) {
    const QString trimmed = name.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
        const QString upper = trimmed.toUpper();
        // Label names are compared with their brackets on. A bracketed name that matches no label
        // is used as it stands.
        for (const TLabel& label : labels)
            if (label.Name.compare(upper, Qt::CaseInsensitive) == 0) return SequenceItems(label.Value);
    }
    return {trimmed};
}

// The name, with " (1)", " (2)"... added when it was written before (compared without case).
QString UniqueName(const QString& name, QSet<QString>& used) {
    QString unique = name;
    // Counts up until a free name is found: a third "Card" skips "Card (1)" and becomes "Card
    // (2)". The set holds lower-case names, so "card" and "Card" collide.
    for (int suffix = 1; used.contains(unique.toLower()); ++suffix) unique = name + QStringLiteral(" (%1)").arg(suffix);
    used.insert(unique.toLower());
    return unique;
}

// The first of several equal texts stays in its place. Texts are compared, not numbers, so the
// same rectangle written in two ways is kept twice.
QStringList DistinctCoords(const QStringList& frameCoords) {
    QStringList kept;
    for (const QString& coords : frameCoords)
        if (!kept.contains(coords)) kept.append(coords);
    return kept;
}

// Scales the area into the container with its proportions kept and puts the origin in the middle.
// The longer side fills the container's and the other is shortened by the ratio. In an area of 200
// by 100 and a container of 1000 by 1000, a centre at (50, 50) gives x = 250 - 500 = -250 and y =
// 250 - 250 = 0. Both sides of the area must be nonzero.
QPoint AnchorPoint(const QPointF& centre, const TSggArea& area, double containerWidth, double containerHeight) {
    const double w = area.Width;
    const double h = area.Height;
    const double cx = centre.x() - area.MinX;
    const double cy = centre.y() - area.MinY;
    if (w >= h) {
        const double ratio = h / w;
        return {int(RoundEven(cx * containerWidth / w - containerWidth / 2)),
                int(RoundEven(cy * containerHeight * ratio / h - containerHeight * ratio / 2))};
    }
    const double ratio = w / h;
    return {int(RoundEven(cx * containerWidth * ratio / w - containerWidth * ratio / 2)),
            int(RoundEven(cy * containerHeight / h - containerHeight / 2))};
}

}  // namespace

QString BuildVariantsJson(const TSggVariantFields& fields, const TLabelList& labels) {
    const std::vector<TVariantEntry> entries = VariantEntries(fields);
    const QStringList patterns = NamePatterns(fields.Name, labels);
    QSet<QString> usedNames;
    struct TWritten {
        int Key;
        std::vector<std::pair<QString, QString>> Members;
    };
    // Entries are collected before any line is written, because which one is last, and so goes
    // without a comma, is known only after the skipping.
    std::vector<TWritten> written;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const TVariantEntry& entry = entries[index];
        // The running number counts skipped entries as well: if the second of three is left out,
        // the keys are 1 and 3. Names follow the same number.
        const int n = int(index) + 1;
        const std::optional<int> card = IntegerOf(entry.Card);
        const std::optional<int> frontOffset = OffsetOf(entry.FrontOffset);
        const std::optional<int> backCard = IntegerOf(entry.BackCard);
        const std::optional<int> backOffset = OffsetOf(entry.BackOffset);
        // One missing or unreadable number leaves the entry out, as no asset index could be worked
        // out from it.
        if (!card || !frontOffset || !backCard || !backOffset) continue;
        // Patterns take turns by running number: "A§" and "B§" give A1, B2, A3.
        QString name = ItemAt(patterns, n - 1);
        name.replace(u'§', QString::number(n));
        written.push_back({n,
                           {{QStringLiteral("kind"), JsonString(fields.Kind.trimmed())},
                            {QStringLiteral("name"), JsonString(UniqueName(name, usedNames))},
                            {QStringLiteral("frontFillColor"), JsonString(QStringLiteral("#ffffff"))},
                            {QStringLiteral("backFillColor"), JsonString(QStringLiteral("#ffffff"))},
                            {QStringLiteral("strokeColor"), JsonString(QStringLiteral("#000000"))},
                            {QStringLiteral("frontAsset"), JsonString(entry.FrontAsset)},
                            {QStringLiteral("frontAssetIndex"), QString::number(*card + *frontOffset)},
                            {QStringLiteral("backAsset"), JsonString(entry.BackAsset)},
                            {QStringLiteral("backAssetIndex"), QString::number(*backCard + *backOffset)}}});
    }
    QStringList lines;
    for (std::size_t index = 0; index < written.size(); ++index)
        AppendMember(lines, written[index].Key, written[index].Members, index + 1 == written.size());
    return JoinedObject(lines);
}

// Gives the area that anchor positions are measured in: the whole card, or for relative positions
// the box around all frames. Frames of 30 by 40 at (10, 20) and 20 by 10 at (50, 20) give a corner
// at (10, 20) and a size of 60 by 40.
TSggArea AnchorReferenceArea(const QStringList& frameCoords, bool relative, double cardWidth, double cardHeight) {
    if (!relative || frameCoords.isEmpty()) return {0, 0, double(RoundEven(cardWidth)), double(RoundEven(cardHeight))};
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int index = 0; index < frameCoords.size(); ++index) {
        const TFloatRectValues rect = ParseFloatRect(frameCoords[index]);
        const double right = rect[0] + rect[2];
        const double bottom = rect[1] + rect[3];
        // The first frame sets the limits; starting from 0 would stretch the box to the card's
        // corner.
        minX = index == 0 ? rect[0] : std::min(minX, rect[0]);
        minY = index == 0 ? rect[1] : std::min(minY, rect[1]);
        maxX = index == 0 ? right : std::max(maxX, right);
        maxY = index == 0 ? bottom : std::max(maxY, bottom);
    }
    // Just the size is rounded; the corner keeps its fractions.
    return {minX, minY, double(RoundEven(maxX - minX)), double(RoundEven(maxY - minY))};
}

TSggAnchorsResult BuildAnchorsJson(const TSggAnchorFields& fields, const QStringList& frameCoords, double cardWidth,
                                   double cardHeight) {
    const QStringList kept = DistinctCoords(frameCoords);
    // A container size that is not an integer becomes 1000, and an offset that is not one becomes
    // 0, so bad input does not stop the export.
    const double containerWidth = IntegerOf(fields.ContainerWidth).value_or(1000);
    const double containerHeight = IntegerOf(fields.ContainerHeight).value_or(1000);
    const int offsetX = IntegerOf(fields.OffsetX).value_or(0);
    const int offsetY = IntegerOf(fields.OffsetY).value_or(0);
    const TSggArea area = AnchorReferenceArea(kept, fields.Relative, cardWidth, cardHeight);
    QStringList lines;
    for (int index = 0; index < kept.size(); ++index) {
        const int s = index + 1;
        QPoint point;
        // An area without width or height would mean dividing by zero. The anchor then stays at
        // (0, 0), and the offset is not added either.
        if (area.Width != 0 && area.Height != 0) {
            const TFloatRectValues rect = ParseFloatRect(kept[index]);
            point = AnchorPoint(FloatRectCentre(QRectF(rect[0], rect[1], rect[2], rect[3])), area, containerWidth,
                                containerHeight) +
                    QPoint(offsetX, offsetY);
        }
        QString name = fields.Name;
        name.replace(u'§', QString::number(s));
        // Capacity and the three settings after it go in unquoted, so the fields must already hold
        // valid JSON values such as a number or true.
        AppendMember(lines, s,
                     {{QStringLiteral("kind"), JsonString(fields.Kind.trimmed())},
                      {QStringLiteral("name"), JsonString(name)},
                      {QStringLiteral("x"), QString::number(point.x())},
                      {QStringLiteral("y"), QString::number(point.y())},
                      {QStringLiteral("capacity"), fields.Capacity},
                      {QStringLiteral("autoRotate"), fields.AutoRotate},
                      {QStringLiteral("setContainer"), fields.SetContainer},
                      {QStringLiteral("setTile"), fields.SetTile}},
                     s == kept.size());
    }
    // The count is that of the distinct frames, which can be lower than the number of frames
    // passed in.
    return {JoinedObject(lines), int(kept.size()), {}};
}

TSggAnchorsResult BuildAnchorsJson(const TSggAnchorFields& fields, TDeck& deck) {
    QString expression = fields.Frames.trimmed();
    // An empty frames field stands for the expression "*".
    if (expression.isEmpty()) expression = QStringLiteral("*");
    const int count = deck.CountFrameMatches(expression);
    // With no match there is no JSON at all, just a count of 0 and a message quoting the
    // expression used.
    if (count == 0) return {{}, 0, QStringLiteral("Frames not found <") + expression + u'>'};
    QStringList coords;
    // Matches are numbered from 1, so the loop includes the count itself.
    for (int s = 1; s <= count; ++s) coords.append(deck.GetFrameCoords(s, expression, true));
    return BuildAnchorsJson(fields, coords, deck.Geometry().CardWidth, deck.Geometry().CardHeight);
}

}  // namespace tavomir
