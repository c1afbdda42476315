// Places of visual objects from their parameters and from the card bitmap, and line directions.
#include "visual/VisualPlaces.h"

#include <algorithm>
#include <array>

#include "visual/VisualParamItems.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// The two tools whose four position items are two points rather than a corner and a size.
enum : std::uint8_t {
    ToolLine = 24,
    ToolTrack = 38,
};

// The shapes whose place starts at the second parameter.
constexpr std::array<std::uint8_t, 15> ShapeTools = {3, 4, 6, 10, 11, 24, 25, 26, 27, 29, 30, 31, 34, 38, 39};

// Takes off a single trailing "%", so "50%" and "50" both give 50, while an empty or unreadable
// text gives 0.
double NumberOrZero(QString text) {
    text = text.trimmed();
    if (text.endsWith(u'%')) text.chop(1);
    return ParsePointFloat(text).value_or(0.0);
}

// item -> number "%" | "0"
std::optional<double> PlainPercent(QString item) {
    item = item.trimmed();
    if (item == u"0") return 0.0;
    if (!item.endsWith(u'%')) return std::nullopt;
    item.remove(u'%');
    return ParsePointFloat(item);
}

bool IsTextTool(std::uint8_t tool) {
    // The range test must come first, as the tool number indexes the table.
    return tool < VisualToolsCount && !QStringView(VisualToolsTable[tool].TextCaption).isEmpty();
}

bool IsShapeTool(std::uint8_t tool) {
    return std::find(ShapeTools.begin(), ShapeTools.end(), tool) != ShapeTools.end();
}

}  // namespace

std::uint8_t LineDirection(const QStringList& items, int firstPositionItem, bool twoPoints) {
    // QStringList::value gives an empty text past the end, so missing items count as 0 here.
    const double x = NumberOrZero(items.value(firstPositionItem));
    const double y = NumberOrZero(items.value(firstPositionItem + 1));
    const double xOrWidth = NumberOrZero(items.value(firstPositionItem + 2));
    const double yOrHeight = NumberOrZero(items.value(firstPositionItem + 3));
    // Equality counts as right and down, so a line of no length gets direction 1. The two points
    // (80, 10) and (20, 60) run left and down, which gives 3.
    const bool right = twoPoints ? xOrWidth >= x : xOrWidth >= 0;
    const bool down = twoPoints ? yOrHeight >= y : yOrHeight >= 0;
    if (right) return down ? 1 : 2;
    return down ? 3 : 4;
}

std::optional<TFloatRect> RectFromParams(std::uint8_t tool, const QString& params, const TFloatRect& cardArea,
                                         double originPercentX, double originPercentY) {
    // Index of the first position item. The shape list is asked first, so it decides for a tool
    // that is also a text tool.
    int first = 0;
    if (IsShapeTool(tool))
        first = 1;
    else if (IsTextTool(tool))
        first = 2;
    else
        return std::nullopt;
    const QStringList items = SplitParamItems(params).Values;
    std::array<double, 4> percents{};
    for (int index = 0; index < 4; ++index) {
        // A missing item reads as empty, which is neither "0" nor a percentage, so a short line
        // gives no place.
        const std::optional<double> percent = PlainPercent(items.value(first + index));
        if (!percent) return std::nullopt;
        percents[index] = *percent;
    }
    // The origin shrinks or enlarges the base that all four percentages refer to. On an area 400
    // wide with origin 50 the base is 200: x 10% gives left 20, and a width of 30% gives right 80.
    const double width = (cardArea.Right - cardArea.Left) * originPercentX / 100;
    const double height = (cardArea.Bottom - cardArea.Top) * originPercentY / 100;
    const double left = width * percents[0] / 100;
    const double top = height * percents[1] / 100;
    const bool twoPoints = tool == ToolLine || tool == ToolTrack;
    // With two points the third and fourth items are positions already, so the corner is not
    // added.
    const double right = width * percents[2] / 100 + (twoPoints ? 0 : left);
    const double bottom = height * percents[3] / 100 + (twoPoints ? 0 : top);
    // The card area's own offset is added only now, after all the scaling.
    return TFloatRect{float(cardArea.Left + left), float(cardArea.Top + top), float(cardArea.Left + right),
                      float(cardArea.Top + bottom)};
}

TFloatRect CardRectToView(const TFloatRect& cardArea, const TRectLTRB& cardRect, QSize cardSizePx) {
    // A card without pixels maps nothing: the object covers the card area.
    if (cardSizePx.width() <= 0 || cardSizePx.height() <= 0) return cardArea;
    // View pixels per card pixel, separately for each direction: a card 800 pixels wide shown 400
    // wide gives 0.5.
    const double scaleX = double(cardArea.Right - cardArea.Left) / cardSizePx.width();
    const double scaleY = double(cardArea.Bottom - cardArea.Top) / cardSizePx.height();
    return {float(cardArea.Left + cardRect.Left * scaleX), float(cardArea.Top + cardRect.Top * scaleY),
            float(cardArea.Left + cardRect.Right * scaleX), float(cardArea.Top + cardRect.Bottom * scaleY)};
}

// Sorts each pair of sides, which loses the drawing direction; LineDirection reads that from the
// items instead.
TFloatRect NormalizedRect(const TFloatRect& rect) {
    return {std::min(rect.Left, rect.Right), std::min(rect.Top, rect.Bottom), std::max(rect.Left, rect.Right),
            std::max(rect.Top, rect.Bottom)};
}

}  // namespace tavomir
