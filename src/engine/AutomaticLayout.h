// The automatic layout of a script's linked data, shared by the main window and batch mode:
// validate, generate a VISUAL block from the linked fields, append it, validate again.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TDeck;
class TEngine;

// The three switches of a layout: random colours, white on black, the fields shuffled.
struct TAutoLayout {
    bool Color = false;
    bool Inverse = false;
    bool Random = false;
};

// The block of a deck validation found valid; nothing for a deck that is not valid, whose labels
// are only what validation got to before it stopped.
std::optional<QStringList> AutoLayoutLines(TDeck& deck, const QString& visualOptions, TAutoLayout layout);

// The line end a script's text uses: that of its first line, CR LF for a text of one line.
QString ScriptLineEnd(const QString& scriptText);
// What appending the lines to the script adds at its end: each line on a line of its own, with
// the script's last line ended first when it has no line end.
QString AppendedLinesText(const QString& scriptText, const QStringList& lines, const QString& lineEnd);

// The layout without a window: the script's text with the block appended and validated again;
// nothing when the script itself was not valid (the log says why).
std::optional<QString> RunAutomaticLayout(TEngine& engine, TDeck& deck, const QString& scriptText,
                                          const QString& visualOptions, TAutoLayout layout,
                                          const TWindowRoles& roles = {});

}  // namespace tavomir
