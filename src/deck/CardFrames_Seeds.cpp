// The frames of a card state as the input of the area fillers: the seeds of a VORONOI diagram at
// the frames' centres and the pieces of a BACKGROUND mosaic over the frames, each coloured and
// weighted by the tag of its frame.
#include "deck/CardFrames.h"

#include "deck/CardCoordinates.h"

namespace tavomir {

namespace {

constexpr double DefaultPieceWeight = 0.02;

// The text after the marker read as an integer, divided by 100; the fallback when it is none.
double HundredthsAfter(const QString& text, qsizetype marker, double fallback) {
    if (marker < 0) return fallback;
    bool isInteger = false;
    const int value = text.mid(marker + 1).toInt(&isInteger);
    return isInteger ? value / 100.0 : fallback;
}

// One coloured piece of a tag: "#RRGGBB" ["%" growth] ["$" weight] ["@"].
struct TTagColorItem {
    QString Color;
    double Growth = 0;
    double Weight = DefaultPieceWeight;
    bool Round = false;
};

TTagColorItem ReadTagColorItem(QString item) {
    TTagColorItem piece;
    if (item.endsWith(u'@')) {
        piece.Round = true;
        item.chop(1);
    }
    const qsizetype percent = item.indexOf(u'%');
    const qsizetype dollar = item.indexOf(u'$', qMax<qsizetype>(percent, 0));
    piece.Weight = HundredthsAfter(item, dollar, DefaultPieceWeight);
    if (percent >= 0) {
        const qsizetype growthEnd = dollar < 0 ? item.size() : dollar;
        bool isInteger = false;
        const int growth = item.mid(percent + 1, growthEnd - percent - 1).toInt(&isInteger);
        piece.Growth = isInteger ? growth / 100.0 : 0;
        item.truncate(percent);
    } else if (dollar >= 0) {
        item.truncate(dollar);
    }
    piece.Color = item.left(ColorTextLength);
    return piece;
}

// A new item begins at every "#" after the first character.
QStringList SplitColorItems(const QString& text) {
    QStringList items;
    qsizetype start = 0;
    for (qsizetype position = 1; position <= text.size(); ++position) {
        if (position < text.size() && text[position] != u'#') continue;
        items.append(text.mid(start, position - start));
        start = position;
    }
    return items;
}

// Takes a leading marker character off the text.
bool TakeLeading(QString& text, QChar marker) {
    if (!text.startsWith(marker)) return false;
    text.remove(0, 1);
    return true;
}

}  // namespace

// The seed is the frame's centre in card pixels. Its tag gives the colour (or a colour list of
// seven-character colours) and, after a "%", the weight in hundredths; untagged frames get a
// random colour.
TKeyedList<TVoroSeed> MakeVoronoiSeeds(const TDeckGeometry& units, TCardState& state, const QString& reference) {
    TKeyedList<TVoroSeed> seeds;
    TCarriedState& carried = state.Carried;
    const TColorParser parseColor = [&carried](const QString& text) { return carried.Colors.ParseColor(text); };
    TRunContext& run = carried.Run;
    for (const QString& entry :
         carried.Frames.ExpandReference(reference, true, run.Counters, &carried.Labels.List(), run)) {
        const qsizetype separator = entry.lastIndexOf(u'¦');
        const QStringList values = entry.left(separator < 0 ? entry.size() : separator).split(u',');
        if (values.size() != 4) continue;
        const QPointF point(UnitToPixelX(units, state, false, ParseCoordX(units, state, values[0])) +
                                SizeToPixelX(units, false, ParseCoordX(units, state, values[2])) / 2.0,
                            UnitToPixelY(units, state, false, ParseCoordY(units, state, values[1])) +
                                SizeToPixelY(units, false, ParseCoordY(units, state, values[3])) / 2.0);
        QString tag = separator < 0 ? QString() : carried.FrameTags.GetFrameTag(entry.mid(separator + 1));
        const qsizetype percent = tag.indexOf(u'%');
        const double weight = HundredthsAfter(tag, percent, 1);
        if (percent >= 0) tag.truncate(percent);
        TColor color = 0;
        QString colorList;
        if (tag.isEmpty()) {
            color = TColor(run.Random.Below(16777216));
        } else {
            color = carried.Colors.ParseColor(tag.left(ColorTextLength));
            if (tag.size() > ColorTextLength) colorList = tag;
        }
        seeds.Add(QString::number(seeds.Count() + 1),
                  std::make_unique<TVoroSeed>(point, color, weight, colorList, parseColor));
    }
    return seeds;
}

// One white window piece per frame (left out for a tag beginning "!"), round for "@", weighted
// by "$" in hundredths; each colour of a tag's colour list adds a coloured piece, the frame grown
// on every side by its "%" in hundredths of the frame's width and height.
TKeyedList<TObjRect> BuildMosaicPieces(const TDeckGeometry& units, TCardState& state, const QString& reference) {
    TKeyedList<TObjRect> pieces;
    int frameNumber = 0;
    TCarriedState& carried = state.Carried;
    TRunContext& run = carried.Run;
    for (const QString& entry :
         carried.Frames.ExpandReference(reference, true, run.Counters, &carried.Labels.List(), run)) {
        const qsizetype separator = entry.lastIndexOf(u'¦');
        const QStringList values = entry.left(separator < 0 ? entry.size() : separator).split(u',');
        if (values.size() != 4) continue;
        const QString key = QString::number(++frameNumber);
        const double x = ParseCoordX(units, state, values[0]), y = ParseCoordY(units, state, values[1]);
        const TRectLTRB rectangle{UnitToPixelX(units, state, false, x), UnitToPixelY(units, state, false, y),
                                  UnitToPixelX(units, state, false, x + ParseCoordX(units, state, values[2])) - 1,
                                  UnitToPixelY(units, state, false, y + ParseCoordY(units, state, values[3])) - 1};
        QString tag = separator < 0 ? QString() : carried.FrameTags.GetFrameTag(entry.mid(separator + 1));
        const bool colorList = tag.contains(u'#');
        const bool hidden = TakeLeading(tag, u'!');
        const bool round = TakeLeading(tag, u'@');
        double weight = DefaultPieceWeight;
        if (!colorList && tag.startsWith(u'$')) weight = HundredthsAfter(tag, 0, DefaultPieceWeight);
        if (!hidden) pieces.Add(key, std::make_unique<TObjRect>(rectangle, 0, round ? 1 : 0, weight, 0xFFFFFF));
        if (!colorList) continue;
        const TObjRect frame(rectangle, 0, 0, 0, 0);
        for (const QString& item : SplitColorItems(tag)) {
            const TTagColorItem piece = ReadTagColorItem(item);
            pieces.Add(key, std::make_unique<TObjRect>(frame.Inflated(piece.Growth), 1, piece.Round ? 1 : 0,
                                                       piece.Weight, carried.Colors.ParseColor(piece.Color)));
        }
    }
    return pieces;
}

}  // namespace tavomir
