// The colours of whole lines in a script editor (build highlights, warnings, the highlighted
// current line, block lines), painted as two indicators under and over the text.
#pragma once

#include <QObject>

#include <functional>

#include "ui/LineColors.h"

namespace tavomir {

class TScriptEditor;

class TLineColorPainter : public QObject {
    Q_OBJECT
public:
    // The indicators of the line colours; the other users of indicators keep away from them.
    static constexpr int BackIndicator = 20;
    static constexpr int FrontIndicator = 21;

    using TSourceProvider = std::function<TLineColorSources()>;

    // The sources are asked again at every paint, so a validation or a build shows at its next
    // repaint.
    TLineColorPainter(TScriptEditor& editor, TSourceProvider sources);

    // Paints the lines on screen; a line keeps what it has when nothing changed, so painting
    // again after a paint ends.
    void ColorVisibleLines();
    void ColorLines(int firstLine, int lastLine);
    // The colours a line shows now, as packed colours; none for a line without text.
    TLineColoring ColoringOf(int line) const;

private:
    void SetIndicator(int indicator, long start, long end, const std::optional<std::uint32_t>& color);

    TScriptEditor& FEditor;
    TSourceProvider FSources;
};

}  // namespace tavomir
