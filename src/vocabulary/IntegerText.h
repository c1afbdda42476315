// Strict reading of decimal integer texts, shared by the list and range parsers.
#pragma once

#include <QStringView>

#include <optional>

namespace tavomir {

// A 32-bit decimal integer with an optional sign and nothing else (no blanks, no hex).
inline std::optional<int> ParseInteger(QStringView text) {
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace tavomir
