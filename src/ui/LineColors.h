// Which colours the script editor gives a whole line: a line the build highlighted, a line that
// drew a warning, the highlighted current line, and the lines that open or close a block.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

#include "deck/TKeyedList.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

// A colour of the settings file that stands for no colour: whoever paints takes the editor's own.
inline constexpr std::uint32_t NoneColor = 0x1FFFFFFF;
inline std::uint32_t ColorOrFallback(std::uint32_t color, std::uint32_t fallback) {
    return color == NoneColor ? fallback : color;
}

// The words whose lines the editor paints in the structure colour; a line's key only has to
// begin with one (a LINKAUTO line is a LINK line).
const QStringList& BlockWords();

// What a line's colours are chosen from: the deck's state after its last validation and build,
// and the colours of the settings.
struct TLineColorSources {
    const std::vector<THighlight>* BuildHighlights = nullptr;
    // The lines that drew a warning, compared without regard to case.
    const TKeyedList<>* ErrorLines = nullptr;
    // Empty when no line is highlighted.
    QString CurrentLineKey;
    std::uint32_t CurrentLineFront = 0;
    std::uint32_t CurrentLineBack = 0;
    std::uint32_t Structure = 16711680;
    std::uint32_t ErrorFront = 16777215;
    std::uint32_t ErrorBack = 0;
};

// Packed colours (red in the lowest byte); a colour left out keeps the highlighter's own.
struct TLineColoring {
    std::optional<std::uint32_t> Front;
    std::optional<std::uint32_t> Back;
    bool operator==(const TLineColoring&) const = default;
};

// The key the build and the current-line highlight compare lines by: the line without its
// leading blanks, its spaces removed, upper-cased.
QString LineColorKey(const QString& line);

// The first that applies: the last build highlight of the line's key, the warning colours, the
// current-line colours, the structure colour as foreground, or none.
TLineColoring ChooseLineColors(const QString& line, const TLineColorSources& sources);

}  // namespace tavomir
