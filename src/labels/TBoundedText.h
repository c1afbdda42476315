// TBoundedText: a label function's result built piece by piece and bounded like one script line,
// so that a call asking for billions of items stops with a message instead of filling memory.
#pragma once

#include <QString>
#include <QStringView>

#include "deck/ScriptLimits.h"

namespace tavomir {

class TBoundedText {
public:
    static constexpr qsizetype MaxSize = ScriptLimits::MaxLineLength;

    // Adds the piece; false, with nothing added, once the text would pass the bound.
    bool Append(QStringView piece);
    // Adds the item, after the separator when an item came before it (an empty one too).
    bool AddItem(QStringView item, QStringView separator = u"|");
    // For work that gives up before its text grows past the bound (many empty pieces).
    void SetOverflowed() { FOverflowed = true; }
    // Whether an addition was refused: the text is incomplete.
    bool Overflowed() const { return FOverflowed; }
    const QString& Text() const { return FText; }
    qsizetype ItemCount() const { return FItems; }

private:
    QString FText;
    qsizetype FItems = 0;
    bool FOverflowed = false;
};

}  // namespace tavomir
