// TDeckResources: what a deck's drawing lines share from line to line: the LAYER pictures, the
// chroma and HTML key colours with their tolerance levels, the brush bitmap, the vertex styles,
// the parameters of the last picture drawn, the tile factor and the line to highlight.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <utility>
#include <vector>

#include "deck/TDeckDrawingProperties.h"
#include "deck/TKeyedList.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TDrawParams.h"
#include "vocabulary/ValueHolders.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

class TDeckResources {
public:
    TDeckResources();

    TKeyedList<TObjLayer>& Layers() { return FLayers; }
    const TKeyedList<TObjLayer>& Layers() const { return FLayers; }

    // The parameters of the last picture drawn, which the next picture starts from.
    TDrawParams& DrawParams() { return FDrawParams; }
    const TDrawParams& DrawParams() const { return FDrawParams; }

    // The colours a picture's background is keyed out by, and their tolerances.
    const std::vector<TColor>& ChromaKeyColors() const { return FChromaKeyColors; }
    const std::vector<int>& ChromaKeyLevels() const { return FChromaKeyLevels; }
    void SetChromaKeyColors(std::vector<TColor> colors) { FChromaKeyColors = std::move(colors); }
    void SetChromaKeyLevels(std::vector<int> levels) { FChromaKeyLevels = std::move(levels); }
    const std::vector<TColor>& HtmlKeyColors() const { return FHtmlKeyColors; }
    const std::vector<int>& HtmlKeyLevels() const { return FHtmlKeyLevels; }
    void SetHtmlKeyColors(std::vector<TColor> colors) { FHtmlKeyColors = std::move(colors); }
    // The HTML key colours back to white alone, tolerance 0.
    void ResetHtmlKeys();
    // The chroma and HTML key colours back to white alone, tolerance 0.
    void ResetKeys();

    // The bitmap brushes and text paint with; none while null.
    const QImage& BrushBitmap() const { return FBrushBitmap; }
    void SetBrushBitmap(QImage bitmap) { FBrushBitmap = std::move(bitmap); }

    // Styles 1 to VertexStyleCount, as a new deck starts them.
    const std::array<TVertexStyle, VertexStyleCount>& VertexStyles() const { return FVertexStyles; }

    // Tile size over picture size when a tile's width or height is 0.
    double TileFactor() const { return FTileFactor; }
    void SetTileFactor(double value) { FTileFactor = value; }

    // The line (upper case, no blanks) whose last object is tinted, with the colours of the tint.
    const QString& HighlightLine() const { return FHighlightLine; }
    void SetHighlightLine(const QString& line) { FHighlightLine = line; }
    TColor HighlightColor() const { return FHighlightColor; }
    TColor HighlightBackColor() const { return FHighlightBackColor; }

private:
    void InitVertexStyles();

    TKeyedList<TObjLayer> FLayers{true, false, TDuplicates::Error};
    TDrawParams FDrawParams;
    std::vector<TColor> FChromaKeyColors{0xFFFFFF};
    std::vector<int> FChromaKeyLevels{0};
    std::vector<TColor> FHtmlKeyColors{0xFFFFFF};
    std::vector<int> FHtmlKeyLevels{0};
    QImage FBrushBitmap;
    std::array<TVertexStyle, VertexStyleCount> FVertexStyles;
    double FTileFactor = 1.0;
    QString FHighlightLine;
    TColor FHighlightColor = 0xFFFFFF;  // white
    TColor FHighlightBackColor = 0x0000FF;  // on red
};

}  // namespace tavomir
