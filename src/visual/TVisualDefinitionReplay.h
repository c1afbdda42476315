// TVisualDefinitionReplay: puts the definitions (EDGE, BRUSH, FONT, FONTRANGE, ICON and the HTML
// ones) that stand before an object in the visual editor's commands list back into the deck, so
// that the object is drawn with what the build would have drawn it with.
#pragma once

#include <QImage>

#include <cstdint>

namespace tavomir {

class TLog;
class TVisualEditorState;
struct TWindowRoles;
class TVisualObject;

class TVisualDefinitionReplay {
public:
    // The definitions' executors report through the window's roles when they are given.
    TVisualDefinitionReplay(TVisualEditorState& state, TLog& log, const TWindowRoles* roles = nullptr)
        : FState(state), FLog(log), FRoles(roles) {}

    // Each works on the commands list from position 0 to lastPosition inclusive (nothing when it
    // is negative). The first three apply only the last such definition of that stretch, the
    // others every one in list order. FONT and FONTRANGE set the font of the bitmap being drawn.
    void ApplyLastEdge(int lastPosition);
    void ApplyLastBrush(int lastPosition);
    void ApplyLastFont(int lastPosition, QImage& bitmap);
    void ApplyFontRanges(int lastPosition, QImage& bitmap);
    void ApplyIcons(int lastPosition);
    void ApplyHtmlBorders(int lastPosition);
    void ApplyHtmlFonts(int lastPosition);
    void ApplyHtmlImages(int lastPosition);
    void ApplyHtmlKeys(int lastPosition);
    void ApplyHtmlMargins(int lastPosition);

    // One definition object through its executor, for the shown card: BRUSH, EDGE and FONTRANGE
    // test their range (a definition that leaves the card out is not applied), ICON, HTMLIMAGE
    // and HTMLKEY do not. False for an object that is no definition, or that did not apply.
    bool Apply(const TVisualObject& object, QImage* bitmap);

private:
    void ApplyLast(std::uint8_t tool, int lastPosition, QImage* bitmap);
    void ApplyEvery(std::uint8_t tool, int lastPosition, QImage* bitmap);
    const TVisualObject* ObjectAt(int position) const;
    int LastPosition(int lastPosition) const;

    TVisualEditorState& FState;
    TLog& FLog;
    const TWindowRoles* FRoles;
};

}  // namespace tavomir
