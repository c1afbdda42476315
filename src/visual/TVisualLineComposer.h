// TVisualLineComposer: writes one object of the visual editor as its directive line, for the
// script or for drawing its picture.
#pragma once

#include <QString>

namespace tavomir {

class TVisualEditorState;
class TVisualObject;
struct TDirectiveLineForm;

class TVisualLineComposer {
public:
    explicit TVisualLineComposer(const TVisualEditorState& state) : FState(state) {}

    // name=range,data,position,other parameters;;inline comment
    QString Compose(const TVisualObject& object, const TDirectiveLineForm& form) const;

private:
    QString RangeText(const TVisualObject& object, const TDirectiveLineForm& form) const;
    QString CardsRangeText(const TVisualObject& object, bool omitFullRange) const;
    QString DataText(const TVisualObject& object, bool renderForm) const;
    QString PositionText(const TVisualObject& object, bool forceCoords) const;
    QString CoordinatesText(const TVisualObject& object) const;
    // Empty when omission is asked and the range is every card.
    QString OmittedOrAllCards(bool omit) const;

    const TVisualEditorState& FState;
};

}  // namespace tavomir
