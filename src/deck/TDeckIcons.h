// TDeckIcons: the deck's ICON definitions with their lookups, the random layout that deals them
// onto a grid, and the areas of the icons drawn on the current card that COOICON reads.
#pragma once

#include <QHash>
#include <QPointF>
#include <QString>

#include <functional>

#include "deck/TKeyedList.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TDrawParams.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// The value of an icon's expression (its factors, offsets and angle) with the deck's counters.
using TIconExpressionEvaluator = std::function<double(const QString& expression)>;
// Card pixels in the deck's unit, across or (vertical) down.
using TPixelToUnit = std::function<double(int pixels, bool vertical)>;

class TDeckIcons {
public:
    // ICON definitions. Keys are found in any letter case; a key that is not defined gives the
    // defaults of an ICON line without values. A key defined again takes all the new values.
    void DefineIcon(const QString& key, const TIconData& icon);
    void ClearIcons() { FIconKeys.Clear(); }
    bool IsIconDefined(const QString& key) const { return FIconKeys.ObjectOf(key) != nullptr; }
    // With a key length, keys are compared padded to that length with the character 255, so a
    // key shorter than the ICONS line's key length still matches.
    QString GetIconFile(const QString& key, int keyLength = 0) const;
    QPointF GetIconFactors(const QString& key, const TIconExpressionEvaluator& evaluate) const;
    QPointF GetIconOffsets(const QString& key, const TIconExpressionEvaluator& evaluate) const;
    double GetIconAngle(const QString& key, const TIconExpressionEvaluator& evaluate) const;
    bool GetIconFlags(const QString& key) const;
    TDrawParams GetIconDrawParams(const QString& key) const;
    QString GetIconBoundary(const QString& key) const;
    // The copies a random layout deals; 1 when the number is not an integer.
    int GetIconNumber(const QString& key) const;
    int GetIconTotal() const;
    // One key a line, each as often as its copies, in definition order.
    QString GetIconDeal() const;
    int GetShortestIconKey() const;
    int GetLongestIconKey() const;
    // The key string of every defined icon dealt onto a grid of the columns so that touching
    // edges match, each turned tile preceded by "+" per step and key character; the picks come
    // from the run's random generator. betweenPasses runs after each pass (window messages); a
    // false answer ends the layout (Cancel).
    QString RandomIconLayout(int columns, int keyLength, const QString& borderText, bool repeatUntilComplete,
                             bool squareGrid, TProgramRandom& random,
                             const std::function<bool()>& betweenPasses = {}) const;

    // The areas of the icons drawn on the card, in card pixels, under their keys.
    void AddIconArea(const QString& key, const TRectLTRB& rect);
    int CountIconAreas(const QString& key) const;
    void ClearIconAreas() {
        FDrawnIcons.Clear();
        FDrawnCounts.clear();
    }
    const TKeyedList<TRectData>& DrawnIcons() const { return FDrawnIcons; }
    // The coordinate text, in the deck's unit, of the areas of the icons whose keys the key
    // text holds (instance 0: all of them), or of a section, point, triangle or line of it.
    QString IconBoxPoint(const QString& keyText, const QString& typeCode, int instance,
                         const QString& heightPercent, const QString& widthPercent,
                         const TPixelToUnit& toUnit) const;

private:
    TKeyedList<TIconData> FIconKeys;
    TKeyedList<TRectData> FDrawnIcons;
    // The areas under each key so far: an ICONS line of many keys numbers each one's area without
    // a look through all the areas before it.
    QHash<QString, int> FDrawnCounts;
};

// A boundary turned n steps clockwise: the last edge character moves to the front; a "|"
// sequence lists the turned boundaries itself and gives item n modulo its count.
QString RotateBoundary(const QString& boundary, int steps);
// The edge character of a border item for the index-th tile along that border, once for every
// edge of a tile; empty for an empty item or a blank.
QString BorderChar(const QString& borderItem, int index, int edges);
// Keys that only fill the ICONS line's grid; their areas are not recorded.
bool IsFillerIconKey(const QString& key);
// How many numbers the coordinate text of an area code holds: 2 for a point, 6 for a triangle,
// 4 for a line, a rectangle and any code that names none.
int AreaCoordinateCount(const QString& code);

}  // namespace tavomir
