// The text rules of Ctrl+Space completion: which label or frame name the text before the caret
// begins, and the menu items offered for it.
#pragma once

#include <QString>
#include <QStringList>

#include "vocabulary/TLabel.h"

namespace tavomir {

enum class TCompletionMode { Label, Frame };

struct TCompletionStart {
    TCompletionMode Mode = TCompletionMode::Label;
    // Upper-cased, with its "[" or "<"; empty when the text before the caret begins no name.
    QString Prefix;
};

// The frames the completion offers: references "<NAME>" and, at the same index, their
// coordinate texts.
struct TCompletionFrames {
    QStringList References;
    QStringList Coordinates;
};

// Scans left from the character before the caret (0-based column): "[" starts a label name,
// "<" a frame reference, "]" and ">" end a name (the prefix starts after them), and the start
// of the line gives no prefix.
TCompletionStart FindCompletionStart(const QString& line, int caretColumn);

// "name<tab>value" for every label whose name begins with the prefix, or "<ref><tab>coordinates"
// for every frame reference that does; values longer than 32 characters are cut and end in
// "...". Sorted without duplicates; when nothing matches, every label.
QStringList CompletionItems(const TCompletionStart& start, const TLabelList& labels, const TCompletionFrames& frames);

// What choosing an item inserts: its caption up to the tab.
QString CompletionInsertText(const QString& caption);

}  // namespace tavomir
