// TPageDecorations: what validation records for the printed pages beside the cards (the font of
// the page texts, the HEADER and FOOTER labels and the PAGEIMAGE watermark), for the page layout
// to read.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

// The style bits of page fonts, as TPageFont and TObjText hold them.
enum TPageFontStyle : std::uint8_t {
    PAGE_FONT_BOLD = 1,
    PAGE_FONT_ITALIC = 2,
    PAGE_FONT_UNDERLINE = 4,
    PAGE_FONT_STRIKEOUT = 8,
};

// The font of page texts: PAGEFONT changes it, and HEADER, FOOTER and PAGETEXT copy it as it
// stands at their line.
struct TPageFont {
    QString Name = QStringLiteral("Arial");
    int Size = 10;            // points
    std::uint8_t Style = 0;   // TPageFontStyle bits
    TColor Color = 0;         // black

    bool operator==(const TPageFont&) const = default;
};

// One HEADER or FOOTER line. The text keeps its page tokens; the page layout replaces them on
// each page.
struct TPageLabel {
    QString Text;
    QString PageRange;  // pages, not cards
    TPageFont Font;
    int Counter = 0;    // for the page layout's own use
};

enum class TPageLabelAlignment { Left, Center, Right };

// The labels of the page header or of the page footer, one list per alignment, each in script
// order.
class TPageLabelList {
public:
    // Appends the label to the list of "LEFT", "CENTER" or "RIGHT" (upper case); any other
    // alignment adds nothing and answers false.
    bool Add(const QString& alignment, const TPageLabel& label);
    const std::vector<TPageLabel>& Labels(TPageLabelAlignment alignment) const;
    bool IsEmpty() const;
    void Clear();

private:
    std::array<std::vector<TPageLabel>, 3> FLists;
};

// The PAGEIMAGE watermark; no file means none.
struct TPageWatermark {
    QString File;                // as written in the script
    bool Proportional = false;   // keep the aspect ratio
    bool SkipEven = false;       // none on even pages
    bool SkipOdd = false;        // none on odd pages
};

}  // namespace tavomir
