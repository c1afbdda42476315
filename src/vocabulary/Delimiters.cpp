// Finding pairs of delimiters in a text.
#include "vocabulary/Delimiters.h"

namespace tavomir {

TDelimiterPair FindDelimiterPair(QStringView text, QStringView opener, QStringView closer) {
    // Both delimiters are compared over the opener's length, as the script's block forms expect.
    const qsizetype width = opener.size();
    if (width == 0) return {};
    const QStringView closerKey = closer.left(width);
    int open = 0;
    for (qsizetype index = 0; index + width <= text.size(); ++index) {
        const QStringView here = text.mid(index, width);
        if (here == opener) {
            open = static_cast<int>(index + 1);
        } else if (open > 0 && here == closerKey) {
            return {open, static_cast<int>(index + 1)};
        }
    }
    return {open, 0};
}

TDelimiterPair FindDelimiterPairOutside(QStringView text, QChar opener, QChar closer, QChar zoneEnd,
                                        QChar zoneStart) {
    int open = 0;
    bool inZone = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        if (inZone) {
            if (character == zoneEnd) inZone = false;
            continue;
        }
        if (character == opener) {
            open = static_cast<int>(index + 1);
        } else if (character == closer && open > 0) {
            return {open, static_cast<int>(index + 1)};
        }
        if (character == zoneStart) inZone = true;
    }
    return {open, 0};
}

int PosOutsideQuoteChar(QChar character, QStringView text, QChar quote, int start) {
    bool quoted = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar here = text[index];
        if (here == quote) {
            quoted = !quoted;
            if (quote != character) continue;
        }
        if (!quoted && here == character && index + 1 >= start) return static_cast<int>(index + 1);
    }
    return 0;
}

bool IsEnclosedBy(QStringView text, int leftPosition, int rightPosition, QChar closer, QChar opener) {
    if (!text.contains(opener) || !text.contains(closer)) return false;
    bool openerFound = false;
    for (int depth = 0, index = leftPosition - 2; index >= 0 && index < text.size(); --index) {
        if (text[index] == closer) ++depth;
        else if (text[index] == opener && depth-- == 0) {
            openerFound = true;
            break;
        }
    }
    if (!openerFound) return false;
    for (qsizetype depth = 0, index = rightPosition; index >= 0 && index < text.size(); ++index) {
        if (text[index] == opener) ++depth;
        else if (text[index] == closer && depth-- == 0) return true;
    }
    return false;
}

}  // namespace tavomir
